// The shipped title script: music off, then the career button, and a second
// run on the same data folder that still has the music off.

#include <gtest/gtest.h>

#include <string>

#include "tests/app/AppRunTest.h"

namespace {

class TitleRunTest : public app_test::AppRunTest {
protected:
    // The stored music volume as text ("" when not stored).
    std::string stored_music_volume() { return stored("AudioManager_MusicVolume"); }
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
