// The shipped title script: music off, then the career button, and a second
// run on the same data folder that still has the music off.

#include <gtest/gtest.h>

#include <fstream>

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

// A player who unlocked free ride (by an advert, say) before ever pressing
// Career is past the first start: Career leads to the garage, not to level 1.
TEST_F(TitleRunTest, CareerAfterAnUnlockGoesToTheGarageNotToLevelOne) {
    const std::string script = (dir / "career_after_unlock.txt").string();
    std::ofstream(script) << "wait scene Cover\n"
                             "after 0.5 pref FreeModeIsUnLock 1\n"
                             "after 0.5 click Canvas/Menu/Career\n"
                             "wait scene Garage within 10\n";
    const std::string out = run(20, script);
    EXPECT_EQ(out.find("script line"), std::string::npos) << out;
    EXPECT_EQ(out.find("scene ingame"), std::string::npos) << out;
}

} // namespace
