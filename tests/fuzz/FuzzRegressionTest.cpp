// Replays the kept fuzz inputs (the seed corpus and every input that once
// crashed a reader) through the readers the fuzzers drive: each must load
// without a crash or a sanitizer report, and within the fuzzers' own time-out
// (scripts/fuzz.sh runs them with -timeout=10), so that an input that would
// stop a fuzzing run stops this replay first.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "fuzz/FuzzTargets.h"

namespace fs = std::filesystem;

namespace {

TEST(FuzzRegressionTest, EveryKeptInputLoadsCleanly) {
    int replayed = 0;
    for (const auto& reader : busgame::fuzz::readers()) {
        for (const char* kind : {"corpus", "regressions"}) {
            const fs::path dir = fs::path("fuzz") / kind / reader.name;
            if (!fs::is_directory(dir)) continue;
            for (const auto& entry : fs::directory_iterator(dir)) {
                if (!entry.is_regular_file() || entry.path().filename() == ".keep") continue;
                SCOPED_TRACE(entry.path().string());
                std::ifstream in(entry.path(), std::ios::binary);
                const std::string bytes{std::istreambuf_iterator<char>(in), {}};
                const auto start = std::chrono::steady_clock::now();
                reader.run(bytes);
                const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
                EXPECT_LT(seconds, 10.0) << "an input the fuzzer would stop on as a time-out";
                ++replayed;
            }
        }
    }
    // The seeds at least: a test run from the wrong folder replays nothing.
    EXPECT_GE(replayed, 4);
}

} // namespace
