// Costs of the engine core: each-frame dispatch, routine resumes and
// preferences writes (against a bare SQLite insert and a whole-file rewrite).

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/prefs/Prefs.h"
#include "engine/prefs/SqlitePrefsStore.h"

namespace {

// The smallest useful component: its update is one increment, so the benchmarks built on it time
// the engine's calls and not the work done in them.
class Ticker : public engine::Behaviour {
    ENGINE_INLINE_COMPONENT(Ticker, engine::Behaviour)
public:
    int ticks = 0;
    void update() override { ++ticks; }
};

void BM_FrameDispatch(benchmark::State& state) {
    engine::Engine e;
    // At 1/60 s a frame it takes 60,000 frames to add up 1000 s, which keeps fixed steps from
    // weighing on the figures.
    e.time().set_fixed_delta_time(1000.0f);
    const int n = static_cast<int>(state.range(0));
    for (int i = 0; i < n; ++i) engine::GameObject::create("T")->add_component<Ticker>();
    // One frame outside the timing, so that work done only on the new components' first frame is
    // not counted.
    e.step(1.0 / 60.0);
    for (auto _ : state) e.step(1.0 / 60.0);
    // The rate is behaviours a second and kInvert turns it into seconds for one: a 50 µs frame
    // over 10,000 behaviours gives 5e-9, which the console prints as 5n.
    state.counters["ns_per_behaviour"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * n, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FrameDispatch)->Arg(10000)->Unit(benchmark::kMicrosecond);

// The baseline for the frame: the same components' update called through a
// bare loop of virtual calls, with nothing of the engine's frame around it.
void BM_BareVirtualLoop(benchmark::State& state) {
    engine::Engine e;
    const int n = static_cast<int>(state.range(0));
    std::vector<engine::Component*> items;
    // Held as base pointers, so that the loop below calls update through the virtual table.
    for (int i = 0; i < n; ++i) items.push_back(engine::GameObject::create("T")->add_component<Ticker>());
    for (auto _ : state) {
        for (engine::Component* c : items) c->update();
        // Makes the compiler treat the tick counts as observed, so it cannot merge or drop the
        // increments of successive iterations.
        benchmark::ClobberMemory();
    }
    state.counters["ns_per_behaviour"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * n, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_BareVirtualLoop)->Arg(10000)->Unit(benchmark::kMicrosecond);

// Suspends once a frame and never returns, so a routine started from it gives one resume a frame
// for as long as the benchmark runs.
engine::Routine loop_forever() {
    for (;;) co_await engine::NextFrame{};
}

void BM_RoutineResume(benchmark::State& state) {
    engine::Engine e;
    e.time().set_fixed_delta_time(1000.0f);
    const int n = static_cast<int>(state.range(0));
    for (int i = 0; i < n; ++i) {
        auto* t = engine::GameObject::create("R")->add_component<Ticker>();
        t->start_routine(loop_forever());
    }
    // The step also calls the Tickers' update, so ns_per_resume includes the dispatch that
    // BM_FrameDispatch measures; compare the two to see what the routines add.
    for (auto _ : state) e.step(1.0 / 60.0);
    state.counters["ns_per_resume"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * n, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_RoutineResume)->Arg(10000)->Unit(benchmark::kMicrosecond);

// Clears the database and the -wal and -shm files SQLite keeps beside it, so that a run does not
// start from an earlier run's rows. Removing a file that is not there is no error.
std::string temp_file(const char* name) {
    auto p = std::filesystem::temp_directory_path() / name;
    std::filesystem::remove(p);
    std::filesystem::remove(p.string() + "-wal");
    std::filesystem::remove(p.string() + "-shm");
    return p.string();
}

void BM_PrefsWrite(benchmark::State& state) {
    std::string path = temp_file("busgame-bench-prefs.db");
    engine::EngineOptions o;
    o.prefs = std::make_unique<engine::SqlitePrefsStore>(path);
    engine::Engine e(std::move(o));
    int i = 0;
    // The value goes 1, 0, 1, 0, so each write differs from the one before it and cannot be
    // skipped as unchanged.
    for (auto _ : state) engine::prefs().set_int("car1_isunlock", ++i & 1);
}
BENCHMARK(BM_PrefsWrite)->Unit(benchmark::kMicrosecond);

// The same row written with nothing but SQLite, in the same journal mode.
void BM_BareSqliteInsert(benchmark::State& state) {
    std::string path = temp_file("busgame-bench-bare.db");
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    sqlite3_exec(db, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
    // In WAL mode FULL syncs the log at each commit, so the time of an insert includes the disk
    // sync.
    sqlite3_exec(db, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
    sqlite3_exec(db, "CREATE TABLE prefs(key TEXT PRIMARY KEY, kind TEXT NOT NULL, value)", nullptr, nullptr,
                 nullptr);
    sqlite3_stmt* st = nullptr;
    // Prepared once, outside the loop, so parsing the SQL is not timed. The key is the primary
    // key, so the table stays at one row.
    sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO prefs(key, kind, value) VALUES('car1_isunlock','int',?1)", -1,
                       &st, nullptr);
    int i = 0;
    for (auto _ : state) {
        // A statement that has been stepped must be reset before it takes a new binding; on the
        // first pass this does nothing. No transaction is open, so each step commits by itself.
        sqlite3_reset(st);
        sqlite3_bind_int(st, 1, ++i & 1);
        sqlite3_step(st);
    }
    // The statement goes first: sqlite3_close refuses to close a connection that still has one.
    sqlite3_finalize(st);
    sqlite3_close(db);
}
BENCHMARK(BM_BareSqliteInsert)->Unit(benchmark::kMicrosecond);

// The naive alternative: every write rewrites a 10,000-entry key-value file.
void BM_RewriteKeyValueFile(benchmark::State& state) {
    std::string path = temp_file("busgame-bench-prefs.txt");
    std::map<std::string, std::string> values;
    for (int i = 0; i < 10000; ++i) values["key" + std::to_string(i)] = std::to_string(i * 7);
    int i = 0;
    for (auto _ : state) {
        values["car1_isunlock"] = std::to_string(++i & 1);
        std::string tmp = path + ".tmp";
        {
            std::FILE* f = std::fopen(tmp.c_str(), "w");
            for (const auto& [k, v] : values) std::fprintf(f, "%s=%s\n", k.c_str(), v.c_str());
            // fsync sees only what the kernel holds, so the stdio buffer has to be flushed before
            // it.
            std::fflush(f);
            fsync(fileno(f));
            std::fclose(f);
        }
        // The rename comes after the sync and close, so the old file is replaced in one move by a
        // complete new one.
        std::rename(tmp.c_str(), path.c_str());
    }
}
BENCHMARK(BM_RewriteKeyValueFile)->Unit(benchmark::kMicrosecond);

// Resident memory in KiB (Linux).
double resident_kib() {
    long pages = 0, resident = 0;
    if (std::FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(f);
    }
    return static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE)) / 1024.0;
}

// Report lines and log entries of ten hours of a free ride (a line and an
// entry every two seconds, as the route and day-time lines come): the memory
// after the tenth hour against the first (counters, not times).
void BM_ReportAndLogOverTenHours(benchmark::State& state) {
    // One line every 2 s makes 3600 / 2 = 1800 an hour; hour 1, i 3 is stamped 3606.00 s.
    constexpr int kPerHour = 1800;
    for (auto _ : state) {
        engine::Engine e;
        double first_hour = 0;
        for (int hour = 0; hour < 10; ++hour) {
            for (int i = 0; i < kPerHour; ++i) {
                e.report().line("route 1234.5 m crossings 12 at " + std::to_string(hour * 3600 + i * 2) + ".00 s");
                e.log().write(engine::LogLevel::Info, "Route shown to the target " + std::to_string(i));
            }
            // Taken after a full hour, so that memory claimed while the buffers first fill belongs
            // to the baseline and the growth covers the nine hours after it.
            if (hour == 0) first_hour = resident_kib();
        }
        state.counters["kept_lines"] = static_cast<double>(e.report().lines().size());
        state.counters["kept_entries"] = static_cast<double>(e.log().entries().size());
        state.counters["rss_growth_kib"] = resident_kib() - first_hour;
    }
}
// One pass is enough for counters, and a second would start from a heap the first had already
// grown.
BENCHMARK(BM_ReportAndLogOverTenHours)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
