#pragma once
// Runs the game executable's main loop as the command line would, on a data
// folder of its own that lives as long as the test: a run returns what the
// game printed on standard output, and the saved preferences can be read back
// from that folder's prefs.db between runs.

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>

#include <sqlite3.h>

#include "app/GameApp.h"

namespace app_test {

class AppRunTest : public ::testing::Test {
protected:
    std::filesystem::path dir;

    AppRunTest() {
        std::random_device rd;
        dir = std::filesystem::temp_directory_path() / ("busgame-run-" + std::to_string(rd()));
        std::filesystem::create_directories(dir);
    }
    ~AppRunTest() override {
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }

    // One run of at most `seconds`, with a script or none; the run must end cleanly.
    std::string run(double seconds, const std::string& script = "") {
        busgame::AppOptions o;
        o.seconds = seconds;
        o.data_dir = dir.string();
        o.script = script;
        testing::internal::CaptureStdout();
        int code = busgame::GameApp::run(o);
        std::string out = testing::internal::GetCapturedStdout();
        EXPECT_EQ(code, 0) << out;
        return out;
    }

    // The stored value of a preference as text ("" when not stored).
    std::string stored(const std::string& key) {
        sqlite3* db = nullptr;
        std::string value;
        if (sqlite3_open((dir / "prefs.db").string().c_str(), &db) == SQLITE_OK) {
            sqlite3_stmt* st = nullptr;
            if (sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = ?", -1, &st, nullptr) == SQLITE_OK &&
                sqlite3_bind_text(st, 1, key.c_str(), -1, SQLITE_TRANSIENT) == SQLITE_OK &&
                sqlite3_step(st) == SQLITE_ROW) {
                value = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
            }
            sqlite3_finalize(st);
        }
        sqlite3_close(db);
        return value;
    }
};

} // namespace app_test
