// The game started on hostile or damaged save folders: it runs to its end,
// keeps or recovers the saved progress and says what happened.

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

#include "tests/app/AppRunTest.h"

namespace {

// Starts the whole game for one second on a save folder put into a chosen state, then judges it by
// its exit code and its two output streams. A test first writes prefs.db, or a plain file, into
// the fixture's folder, then calls run_once, and may read the balance back through coins. What a
// run leaves in the folder is what the next run in the same test finds.
class SaveRunTest : public app_test::AppRunTest {
protected:
    void make_save(const std::string& sql) {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open((dir / "prefs.db").string().c_str(), &db), SQLITE_OK);
        // SQLite lets a primary key that is not an INTEGER one hold NULL, and the untyped value
        // column takes 99999999999 as it is, so the hostile rows really get in.
        EXPECT_EQ(sqlite3_exec(db, ("CREATE TABLE prefs(key TEXT PRIMARY KEY, kind TEXT, value);" + sql).c_str(),
                               nullptr, nullptr, nullptr),
                  SQLITE_OK);
        sqlite3_close(db);
    }
    // A run of 1 s: standard output and standard error.
    std::pair<std::string, std::string> run_once(const std::string& data_dir) {
        busgame::AppOptions o;
        o.seconds = 1;
        o.data_dir = data_dir;
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        int code = busgame::GameApp::run(o);
        std::string out = testing::internal::GetCapturedStdout();
        std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(code, 0) << out << err;
        return {out, err};
    }
    static int coins(const std::string& out) {
        std::smatch m;
        // Gives -1 when no summary line matches. The sign is accepted so that a negative balance
        // would show up as itself, and std::stoi throws above 2147483647, so an unclamped
        // 99999999999 fails the test too.
        return std::regex_search(out, m, std::regex(R"(summary .* coins (-?\d+) time)")) ? std::stoi(m[1]) : -1;
    }
};

TEST_F(SaveRunTest, HostileRowsAreSkippedAndOutOfRangeCoinsAreClamped) {
    struct Case {
        const char* rows;
        int coins;
    };
    const Case cases[] = {
        {"INSERT INTO prefs VALUES(NULL, 'int', 3); INSERT INTO prefs VALUES('UserData_nowlevel', NULL, 2);"
         "INSERT INTO prefs VALUES('UserData_money', 'int', 1000);",
         1000},
        {"INSERT INTO prefs VALUES('UserData_money', 'int', 99999999999);", 2147483647},
        {"INSERT INTO prefs VALUES('UserData_money', 'int', -40);", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rows);
        // make_save creates the table anew, which fails if the previous case's file is still here.
        std::filesystem::remove(dir / "prefs.db");
        make_save(c.rows);
        auto [out, err] = run_once(dir.string());
        EXPECT_EQ(coins(out), c.coins) << out;
        EXPECT_EQ(out.find("notice "), std::string::npos) << out;
    }
}

TEST_F(SaveRunTest, ADamagedSaveIsKeptAsideAndTheGameStartsOnANewOne) {
    { std::ofstream(dir / "prefs.db", std::ios::binary) << std::string(3000, '\x5a'); }
    auto [out, err] = run_once(dir.string());
    EXPECT_NE(err.find("is damaged"), std::string::npos) << err;
    EXPECT_NE(err.find("is kept as " + (dir / "prefs.db").string() + ".damaged-"), std::string::npos) << err;
    EXPECT_EQ(coins(out), 500) << out;  // the shipped user row
    int kept = 0;
    // The search at position 0 matches only the start of the name, so each kept copy adds 1.
    for (const auto& e : std::filesystem::directory_iterator(dir))
        kept += e.path().filename().string().rfind("prefs.db.damaged-", 0) == 0;
    EXPECT_EQ(kept, 1);
    // The new save is sound: the next start says nothing.
    auto [out2, err2] = run_once(dir.string());
    EXPECT_EQ(err2.find("damaged"), std::string::npos) << err2;
}

TEST_F(SaveRunTest, ASaveFolderThatCannotBeOpenedIsToldToThePlayer) {
    { std::ofstream(dir / "file") << "x"; }
    // A plain file stands where the folder should be, yet run_once still expects exit code 0.
    auto [out, err] = run_once((dir / "file").string());
    EXPECT_NE(err.find("Progress will not be saved this run"), std::string::npos) << err;
    EXPECT_NE(out.find("notice Progress is not being saved"), std::string::npos) << out;
}

} // namespace
