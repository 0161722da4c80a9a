// The shipped title script: music off, then the career button, and a second
// run on the same data folder that still has the music off.

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>

#include <sqlite3.h>

#include "app/GameApp.h"

namespace {

class TitleRunTest : public ::testing::Test {
protected:
    std::filesystem::path dir;
    TitleRunTest() {
        std::random_device rd;
        dir = std::filesystem::temp_directory_path() / ("busgame-title-" + std::to_string(rd()));
        std::filesystem::create_directories(dir);
    }
    ~TitleRunTest() override {
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    std::string run(double seconds, const std::string& script) {
        busgame::AppOptions o;
        o.seconds = seconds;
        o.data_dir = dir.string();
        o.script = script;
        testing::internal::CaptureStdout();
        busgame::GameApp::run(o);
        return testing::internal::GetCapturedStdout();
    }
    // The stored music volume as text ("" when not stored).
    std::string stored_music_volume() {
        sqlite3* db = nullptr;
        std::string value;
        if (sqlite3_open((dir / "prefs.db").string().c_str(), &db) == SQLITE_OK) {
            sqlite3_stmt* st = nullptr;
            if (sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = 'AudioManager_MusicVolume'", -1, &st,
                                   nullptr) == SQLITE_OK &&
                sqlite3_step(st) == SQLITE_ROW) {
                value = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
            }
            sqlite3_finalize(st);
        }
        sqlite3_close(db);
        return value;
    }
};

TEST_F(TitleRunTest, MusicOffAndCareerGoThroughTheLoadingSceneAndTheSwitchStaysOff) {
    std::string out = run(12, "content/scripts/title_career.txt");
    std::size_t cover = out.find("scene Cover at ");
    std::size_t loading = out.find("scene Loading at ");
    std::size_t level = out.find("scene ingame at ");
    ASSERT_NE(cover, std::string::npos) << out;
    ASSERT_NE(loading, std::string::npos) << out;
    ASSERT_NE(level, std::string::npos) << out;
    EXPECT_LT(cover, loading);
    EXPECT_LT(loading, level);
    EXPECT_EQ(std::stod(stored_music_volume()), 0.0);

    std::string second = run(14, "");
    EXPECT_NE(second.find("scene Cover at "), std::string::npos) << second;
    EXPECT_EQ(std::stod(stored_music_volume()), 0.0);
}

} // namespace
