// Damaged and hostile save files: each loads without a crash, keeps or
// recovers the saved progress and says clearly what it did.

#include <gtest/gtest.h>

#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>

#include "engine/prefs/Prefs.h"
#include "engine/prefs/SqlitePrefsStore.h"
#include "support/EngineTest.h"

namespace fs = std::filesystem;

namespace {

// Each test plants a prefs.db in the fixture's data folder, through raw SQLite or as raw bytes,
// then opens it with SqlitePrefsStore. It judges the load by the values that come back, by the
// load notes and by the copies set aside as prefs.db.damaged-. The helpers go past the store's own
// code, so what a file holds does not depend on it. Several tests then write and open a second
// store on the same path, which shows what really reached the disk. Since path() is one fixed
// name, loops over cases clear what the round before left.
class SaveFileTest : public testing_support::EngineTest {
protected:
    std::string path() const { return (data_dir() / "prefs.db").string(); }

    // A save written straight through SQLite, rows as given (SQL values).
    void make_save(const std::vector<std::string>& rows, bool wal = false) {
        sqlite3* db = nullptr;
        // A failed ASSERT leaves only this helper; the calling test runs on.
        ASSERT_EQ(sqlite3_open(path().c_str(), &db), SQLITE_OK);
        std::string sql = std::string(wal ? "PRAGMA journal_mode=WAL;" : "") +
                          "CREATE TABLE prefs(key TEXT PRIMARY KEY, kind TEXT, value);";
        // Each row is pasted in as SQL text. The value column has no declared type, so SQLite
        // stores what is written without converting it: 12.0 stays a real and 'abc' stays text,
        // even where kind says int.
        for (const auto& r : rows) sql += "INSERT INTO prefs(key, kind, value) VALUES(" + r + ");";
        char* err = nullptr;
        EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &err), SQLITE_OK) << (err ? err : "");
        // The message is allocated by SQLite and so goes back through sqlite3_free; after a
        // success it is still null, which that call ignores.
        sqlite3_free(err);
        sqlite3_close(db);
    }

    // A file written straight through SQLite with the statements given.
    void make_file(const std::string& sql) {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(path().c_str(), &db), SQLITE_OK);
        char* err = nullptr;
        // One call runs the statements in order and stops at the first that fails, so later ones
        // may rely on earlier ones.
        EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &err), SQLITE_OK) << (err ? err : "");
        sqlite3_free(err);
        sqlite3_close(db);
    }

    // Every note's text gets a newline after it, so an empty result means the load gave no notes
    // at all.
    static std::string notes_text(engine::SqlitePrefsStore& s) {
        std::string out;
        for (const auto& n : s.take_load_notes()) out += n.text + "\n";
        return out;
    }

    // rfind at position 0 matches only at the start of the name. Journal files are left out, so a
    // copy kept together with its -wal and -shm counts once. Directory order is unspecified, so
    // tests index the result only after asserting that it holds a single entry.
    std::vector<fs::path> damaged_copies() const {
        std::vector<fs::path> out;
        for (const auto& e : fs::directory_iterator(data_dir()))
            if (e.path().filename().string().rfind("prefs.db.damaged-", 0) == 0 &&
                e.path().extension() != ".db-wal" && e.path().string().find("-wal") == std::string::npos &&
                e.path().string().find("-shm") == std::string::npos)
                out.push_back(e.path());
        return out;
    }
};

// Each round puts one odd row beside a good one in a fresh file. The good row must load, and no
// copy may be set aside: a bad value is not damage to the file.
TEST_F(SaveFileTest, HostileRowsAreSkippedOrClampedAndTheRestLoads) {
    struct Case {
        const char* row;
        // Empty for the row whose key is NULL, which has nothing to look up.
        const char* key;
        std::function<void(const std::optional<engine::PrefValue>&)> check;
        const char* note;  // a fragment of the note, "" for none
    };
    auto absent = [](const std::optional<engine::PrefValue>& v) { EXPECT_FALSE(v); };
    // The inner lambda holds its own copy of n, since the parameter is gone by the time the check
    // runs. Its ASSERT returns before an empty optional is dereferenced.
    auto int_of = [](int n) {
        return [n](const std::optional<engine::PrefValue>& v) {
            ASSERT_TRUE(v);
            EXPECT_EQ(v->kind, engine::PrefValue::Kind::Int);
            EXPECT_EQ(v->i, n);
        };
    };
    // An int out of range is clamped to the nearer end: 2147483648 is INT_MAX + 1, the smallest
    // value too big, and loads as INT_MAX. A float out of range is dropped instead: 1e300 is far
    // above the float maximum of about 3.4e38. The real 12.0 has no fraction, so it loads as 12
    // without a note. The NULL key can be stored because SQLite allows NULL in a TEXT PRIMARY KEY.
    const std::vector<Case> cases = {
        {"NULL, 'int', 5", "", absent, "without a key"},
        {"'nokind', NULL, 5", "nokind", absent, "\"nokind\" has no kind"},
        {"'blob', 'blob', x'00ff'", "blob", absent, "unknown kind \"blob\""},
        {"'big', 'int', 99999999999", "big", int_of(INT_MAX), "99999999999 is out of range"},
        {"'edge', 'int', 2147483648", "edge", int_of(INT_MAX), "2147483648 is out of range"},
        {"'low', 'int', -99999999999", "low", int_of(INT_MIN), "out of range"},
        {"'text', 'int', 'abc'", "text", absent, "\"text\" is not a whole number"},
        {"'nullint', 'int', NULL", "nullint", absent, "\"nullint\" is not a whole number"},
        {"'hugef', 'float', 1e300", "hugef", absent, "\"hugef\" is out of range"},
        {"'nulls', 'string', NULL", "nulls", absent, "\"nulls\" has no text"},
        {"'whole', 'int', 12.0", "whole", int_of(12), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        // Without this, CREATE TABLE in make_save would fail on the table of the case before.
        // Removing a file that is not there is no error, which covers the first round.
        fs::remove(path());
        make_save({"'UserData_money', 'int', 1000", c.row});
        engine::SqlitePrefsStore store(path());
        const std::string notes = notes_text(store);
        // An empty fragment asks for more than its absence: the load must give no notes whatever.
        if (*c.note) EXPECT_NE(notes.find(c.note), std::string::npos) << notes;
        else EXPECT_EQ(notes, "");
        if (*c.key) c.check(store.get(c.key));
        EXPECT_EQ(store.get("UserData_money")->i, 1000);
        EXPECT_TRUE(damaged_copies().empty());
        // The store still writes, the skipped rows left alone.
        store.set("UserData_money", engine::PrefValue::of_int(1100));
    }
}

TEST_F(SaveFileTest, AFileThatIsNoDatabaseIsKeptAsideAndANewSaveStarts) {
    // The first string has no SQLite header. The second opens with the real 16-byte one and then
    // holds junk, so looking at the header alone would accept it. The zero byte is added
    // separately because a string built from a literal ends at the first zero.
    for (const std::string& bytes : {std::string("this is not a save game at all, but it is long enough"),
                                    std::string("SQLite format 3") + std::string(1, '\0') + std::string(200, '\x7f')}) {
        // Clears the copy of the first round, so that exactly one is expected below. The list is
        // complete before the first removal, so the directory is not changed while it is being
        // walked.
        for (const auto& c : damaged_copies()) fs::remove(c);
        { std::ofstream(path(), std::ios::binary) << bytes; }
        engine::SqlitePrefsStore store(path());
        const std::string notes = notes_text(store);
        EXPECT_NE(notes.find("is damaged"), std::string::npos) << notes;
        EXPECT_NE(notes.find("is kept as " + path() + ".damaged-"), std::string::npos) << notes;
        ASSERT_EQ(damaged_copies().size(), 1u);
        EXPECT_EQ(store.damaged_copy(), damaged_copies()[0].string());
        std::ifstream kept(damaged_copies()[0], std::ios::binary);
        // The copy must match the original byte for byte; the empty braces stand for the
        // end-of-stream iterator.
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), bytes);
        EXPECT_TRUE(store.keys().empty());
        // The next round overwrites this save with its junk; the one written in the last round is
        // what the reopened store reads.
        store.set("UserData_money", engine::PrefValue::of_int(7));
    }
    engine::SqlitePrefsStore reopened(path());
    EXPECT_EQ(notes_text(reopened), "");
    EXPECT_EQ(reopened.get("UserData_money")->i, 7);
}

TEST_F(SaveFileTest, ADamagedPageLosesOnlyItsOwnRows) {
    std::vector<std::string> rows{"'UserData_money', 'int', 1000", "'level1_nowStars', 'int', 3"};
    // A row's key, kind and text come to at least 7 + 6 + 40 = 53 bytes, so a 4096-byte table page
    // holds at most 77 fillers.
    for (int i = 0; i < 400; ++i)
        rows.push_back("'filler" + std::to_string(i) + "', 'string', '" + std::string(40, 'a' + i % 26) + "'");
    rows.push_back("'UserData_nowlevel', 'int', 4");  // the last row, far from the damage
    make_save(rows);
    // Scribble over one page in the middle of the table.
    const auto size = fs::file_size(path());
    // The junk covers bytes 16384 to 20479, which is page 5 at SQLite's default page size. A file
    // of more than 8 pages leaves whole ones on both sides of it.
    ASSERT_GT(size, 8 * 4096u);
    {
        // Opening for both in and out keeps the rest of the file; out alone would empty it. The
        // block closes the stream, so the junk is written before the store opens the file.
        std::fstream f(path(), std::ios::in | std::ios::out | std::ios::binary);
        f.seekp(static_cast<std::streamoff>(4 * 4096));
        const std::string junk(4096, '\xA5');
        f.write(junk.data(), static_cast<std::streamsize>(junk.size()));
    }
    engine::SqlitePrefsStore store(path());
    const std::string notes = notes_text(store);
    EXPECT_NE(notes.find("is damaged"), std::string::npos) << notes;
    EXPECT_NE(notes.find("saved values were recovered"), std::string::npos) << notes;
    ASSERT_EQ(damaged_copies().size(), 1u);
    // The copy is the whole damaged file, not just the part that could be read.
    EXPECT_EQ(fs::file_size(damaged_copies()[0]), size);
    EXPECT_EQ(store.get("UserData_money")->i, 1000);
    EXPECT_EQ(store.get("level1_nowStars")->i, 3);
    EXPECT_EQ(store.get("UserData_nowlevel")->i, 4);
    const std::size_t recovered = store.keys().size();
    // Of 403 rows, losing one page of at most 77 leaves 326 or more, hence the bound of 300. The
    // upper bound shows that the junk really cost some rows.
    EXPECT_GT(recovered, 300u);
    EXPECT_LT(recovered, rows.size());

    // The new file is sound and holds what was recovered.
    engine::SqlitePrefsStore reopened(path());
    EXPECT_EQ(notes_text(reopened), "");
    EXPECT_EQ(reopened.keys().size(), recovered);
    EXPECT_EQ(reopened.get("UserData_money")->i, 1000);
}

TEST_F(SaveFileTest, ALockedSaveLoadsAndItsRefusedWritesWaitForTheLock) {
    make_save({"'UserData_money', 'int', 1000"}, /*wal=*/true);
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(path().c_str(), &other), SQLITE_OK);
    // BEGIN IMMEDIATE takes the write lock at once and holds it until the rollback. In WAL mode
    // readers are not blocked by it, so the load below can still see 1000. The UPDATE matches no
    // row and changes nothing.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE; UPDATE prefs SET value = 5 WHERE key = 'x';", nullptr, nullptr,
                           nullptr),
              SQLITE_OK);

    // The store goes in behind engine::prefs(), the layer that answers with the refused value and
    // counts it as unsaved.
    engine::prefs().set_store(std::make_unique<engine::SqlitePrefsStore>(path()));
    auto& p = engine::prefs();
    EXPECT_EQ(p.get_int("UserData_money"), 1000);
    p.set_int("UserData_money", 1500);  // waits for the lock, then is kept in memory
    EXPECT_EQ(p.get_int("UserData_money"), 1500);
    EXPECT_EQ(p.unsaved_count(), 1u);
    EXPECT_TRUE(log().contains("Progress is not being saved"));
    EXPECT_TRUE(log().contains("locked"));

    // The lock has to go before the next write, or that one would be refused as well.
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    // Nobody asks for a retry: writing another key also carries out the waiting 1500, as the count
    // of 0 and the second store show.
    p.set_int("UserData_nowlevel", 2);
    EXPECT_EQ(p.unsaved_count(), 0u);
    engine::SqlitePrefsStore reopened(path());
    EXPECT_EQ(reopened.get("UserData_money")->i, 1500);
    EXPECT_EQ(reopened.get("UserData_nowlevel")->i, 2);
}

// Runs `check` as a user who may read but not write the data folder: in a
// child process as "nobody" when the tests run as root (root writes anywhere),
// else here with the folder made read-only. Answers the check's verdict.
bool as_reader(const fs::path& dir, const std::function<bool()>& check) {
    if (::geteuid() != 0) {
        // Only the folder loses its write bit, so no new file can be made beside the save; the
        // files in it keep their own permissions.
        fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec);
        bool ok = check();
        // Given back before returning, because the caller deletes files in this folder on its next
        // round.
        fs::permissions(dir, fs::perms::owner_all);
        return ok;
    }
    // fork copies unwritten stdio buffers, so they are emptied first and cannot be printed twice.
    std::fflush(nullptr);
    pid_t child = ::fork();
    // The child leaves through _exit, so it never runs the parent's remaining tests or exit
    // handlers. Its only answer is the exit code: 0 for true, 1 for false, 3 if it could not
    // change user.
    if (child == 0) {
        // The group has to change first: once root is given up, the process may no longer change
        // it.
        if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(3);
        ::_exit(check() ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // A child ended by a signal has no exit code and counts as a failed check.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST_F(SaveFileTest, ASaveThatCannotBeWrittenStillLoads) {
    for (bool journal_left : {false, true}) {
        SCOPED_TRACE(journal_left ? "with -wal and -shm files left" : "a clean file");
        for (const auto& e : fs::directory_iterator(data_dir())) fs::remove(e.path());
        make_save({"'UserData_money', 'int', 1000"}, /*wal=*/true);
        sqlite3* writer = nullptr;
        if (journal_left) {
            // An open connection keeps the journal files; its last write lives in the -wal file only.
            ASSERT_EQ(sqlite3_open(path().c_str(), &writer), SQLITE_OK);
            // With automatic checkpoints off, 1200 stays in the -wal file while prefs.db still
            // holds 1000, so a reader that passed over the log would answer 1000.
            ASSERT_EQ(sqlite3_exec(writer, "PRAGMA wal_autocheckpoint=0; UPDATE prefs SET value = 1200;", nullptr,
                                   nullptr, nullptr),
                      SQLITE_OK);
            ASSERT_TRUE(fs::exists(path() + "-wal"));
        }
        const int expected = journal_left ? 1200 : 1000;
        const bool ok = as_reader(data_dir(), [&] {
            try {
                engine::SqlitePrefsStore store(path());
                auto v = store.get("UserData_money");
                // A save that is merely read-only must not be taken for damaged and set aside.
                if (!v || v->i != expected || !store.damaged_copy().empty()) return false;
                try {
                    store.set("UserData_money", engine::PrefValue::of_int(5));
                    return false;  // a write cannot go through here
                } catch (const engine::PrefsWriteError&) {
                }
                // The refused 5 must not show: the store still answers with what is on disk.
                return store.get("UserData_money")->i == expected;
            } catch (const std::exception& e) {
                // The check may be running in the child, whose test failures would not reach the
                // parent, so the reason goes to stderr.
                std::fprintf(stderr, "%s\n", e.what());
                return false;
            }
        });
        EXPECT_TRUE(ok);
        // Closed only after the check, since the last connection to close folds the log in and
        // removes it. In the clean round the pointer is null, which sqlite3_close accepts.
        sqlite3_close(writer);
        EXPECT_TRUE(damaged_copies().empty());
    }
}

// Files that would keep the loader busy for good (each of these once did):
// they load, keep what they can, and take writes.
TEST_F(SaveFileTest, AHostileFileIsReadWithBoundedWork) {
    const std::string table = "CREATE TABLE prefs(key TEXT PRIMARY KEY, kind TEXT NOT NULL, value);";
    struct Case {
        const char* name;
        std::function<void()> make;
        // Whether the load must set a copy aside and say so.
        bool damaged;
        // The full contents expected after the load; a key beyond these fails the size check.
        std::vector<std::pair<const char*, int>> kept;
    };
    const std::vector<Case> cases = {
        {"a view of endless rows in place of the table",
         [&] {
             // The recursion has no end condition, so reading this view row by row would give k1,
             // k2, k3 and so on without end.
             make_file("CREATE VIEW prefs AS WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c) "
                       "SELECT x AS rowid, 'k' || x AS key, 'int' AS kind, x AS value FROM c;");
         },
         true, {}},
        {"a trigger that works for ever on every write",
         [&] {
             // The row goes in before the trigger exists; after it, this very INSERT would never
             // finish, because count(*) waits for the end of an endless list.
             make_file(table + "CREATE TABLE t(x); INSERT INTO prefs VALUES('UserData_money', 'int', 1000);"
                               "CREATE TRIGGER tr AFTER INSERT ON prefs BEGIN INSERT INTO t WITH RECURSIVE c(x) AS "
                               "(SELECT 1 UNION ALL SELECT x + 1 FROM c) SELECT count(*) FROM c; END;");
         },
         false, {{"UserData_money", 1000}}},
        {"a damaged key index and a row at a far rowid",
         [&] {
             // The second rowid is 2 to the power of 62, so stepping through the rowids one at a
             // time from 1 could not get there. With the key index overwritten as well, both rows
             // have to be found through the table itself.
             make_file(table + "INSERT INTO prefs(rowid, key, kind, value) VALUES(1, 'UserData_money', 'int', 1000);"
                               "INSERT INTO prefs(rowid, key, kind, value) VALUES(4611686018427387904, 'far', 'int', 3);");
             std::fstream f(path(), std::ios::in | std::ios::out | std::ios::binary);
             f.seekp(2 * 4096);  // page 3, the key index
             const std::string junk(4096, '\xA5');
             f.write(junk.data(), static_cast<std::streamsize>(junk.size()));
         },
         true, {{"UserData_money", 1000}, {"far", 3}}},
        {"a file far larger than a save",
         [&] {
             make_file(table + "INSERT INTO prefs VALUES('UserData_money', 'int', 1000);");
             // 17 << 20 is 17825792 bytes. The added part reads as zeros and the real pages are
             // untouched, so the row is still found although the file counts as damaged.
             fs::resize_file(path(), 17u << 20);
         },
         true, {{"UserData_money", 1000}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Takes away the set-aside copies and journal files as well as the save, since the checks
        // count copies in this folder.
        for (const auto& e : fs::directory_iterator(data_dir())) fs::remove_all(e.path());
        c.make();
        engine::SqlitePrefsStore store(path());
        const std::string notes = notes_text(store);
        EXPECT_EQ(notes.find("damaged save game is kept as") != std::string::npos, c.damaged) << notes;
        EXPECT_EQ(damaged_copies().size(), c.damaged ? 1u : 0u);
        EXPECT_EQ(store.keys().size(), c.kept.size());
        for (const auto& [key, value] : c.kept) {
            ASSERT_TRUE(store.get(key)) << key;
            EXPECT_EQ(store.get(key)->i, value) << key;
        }
        // In the trigger case this write must come back too, although the file was not set aside.
        store.set("UserData_money", engine::PrefValue::of_int(7));
        engine::SqlitePrefsStore reopened(path());
        EXPECT_EQ(reopened.get("UserData_money")->i, 7);
    }
}

TEST_F(SaveFileTest, AFolderThatIsAFileCannotBeOpenedAndSaysWhy) {
    { std::ofstream(data_dir() / "notadir") << "x"; }
    try {
        // A path cannot go on below a plain file, so the constructor has to throw instead of
        // handing out a store that cannot save.
        engine::SqlitePrefsStore store((data_dir() / "notadir" / "prefs.db").string());
        ADD_FAILURE() << "opened";
    } catch (const engine::PrefsWriteError& e) {
        EXPECT_NE(std::string(e.what()).find("cannot open"), std::string::npos) << e.what();
    }
}

} // namespace

namespace {

TEST_F(SaveFileTest, APrefsTableOfAnotherShapeIsRebuiltFromItsRows) {
    // Neither shape makes key unique by itself: the first has no constraint, the second allows one
    // key once for each kind. The same key could therefore fill several rows.
    for (const char* table : {"CREATE TABLE prefs(key TEXT, kind TEXT, value)",
                              "CREATE TABLE prefs(key TEXT, kind TEXT, value, PRIMARY KEY(key, kind))"}) {
        SCOPED_TRACE(table);
        for (const auto& e : fs::directory_iterator(data_dir())) fs::remove(e.path());
        {
            sqlite3* db = nullptr;
            ASSERT_EQ(sqlite3_open(path().c_str(), &db), SQLITE_OK);
            const std::string sql = std::string(table) +
                                    "; INSERT INTO prefs VALUES('UserData_money', 'int', 1000);"
                                    "INSERT INTO prefs VALUES('NowDay', 'int', 100);";
            ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
            sqlite3_close(db);
        }
        {
            engine::SqlitePrefsStore store(path());
            const std::string notes = notes_text(store);
            EXPECT_NE(notes.find("a preferences table of another shape"), std::string::npos) << notes;
            // The original is set aside even though both of its rows could be read.
            ASSERT_EQ(damaged_copies().size(), 1u);
            EXPECT_EQ(store.get("UserData_money")->i, 1000);
            EXPECT_EQ(store.get("NowDay")->i, 100);
            // Writes go through again, and a key stays one row.
            store.set("UserData_money", engine::PrefValue::of_int(1100));
            store.set("UserData_money", engine::PrefValue::of_int(1200));
        }
        engine::SqlitePrefsStore reopened(path());
        EXPECT_EQ(notes_text(reopened), "");
        EXPECT_EQ(reopened.get("UserData_money")->i, 1200);
        // Two keys after two more writes to UserData_money: the writes replaced its row instead of
        // adding others.
        EXPECT_EQ(reopened.keys().size(), 2u);
    }
}

TEST_F(SaveFileTest, ASaveThatCannotBeCreatedOnAFullDiskLeavesNoFileBehindAndSaysSo) {
    // A process whose files may not grow stands in for a full disk.
    std::fflush(nullptr);
    // The limit holds for a whole process, so it is set in a child and the test runner can still
    // write.
    pid_t child = ::fork();
    if (child == 0) {
        ::signal(SIGXFSZ, SIG_IGN);
        // A limit of 0 bytes still lets a file be created, only not filled, so an empty prefs.db
        // could stay behind. With SIGXFSZ ignored, a write past the limit fails with an error
        // instead of ending the process.
        rlimit none{0, 0};
        if (::setrlimit(RLIMIT_FSIZE, &none) != 0) ::_exit(3);
        try {
            engine::SqlitePrefsStore store(path());
            ::_exit(4);  // opened: it must not claim a save it cannot write
        } catch (const engine::PrefsWriteError& e) {
            if (std::string(e.what()).find("cannot be created") == std::string::npos) ::_exit(5);
        }
        std::error_code ec;
        // The prefix also catches journal files and damaged copies. With the error code, a folder
        // that cannot be opened gives no entries instead of throwing.
        for (const auto& e : fs::directory_iterator(data_dir(), ec))
            if (e.path().filename().string().rfind("prefs.db", 0) == 0) ::_exit(6);
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    // The code names the step that failed: 3 the limit could not be set, 4 the store opened, 5 the
    // message was another, 6 a file was left.
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

} // namespace
