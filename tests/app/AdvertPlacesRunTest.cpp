// The adverts where a player meets them, played from scripts against the
// advert stand-in (its rewarded videos become ready shortly after start).

#include <gtest/gtest.h>

#include <string>

#include "tests/app/AppRunTest.h"

namespace {

class AdvertPlacesRunTest : public app_test::AppRunTest {
protected:
    static int count(const std::string& out, const std::string& text) {
        int n = 0;
        for (std::size_t p = out.find(text); p != std::string::npos; p = out.find(text, p + 1)) ++n;
        return n;
    }
};

TEST_F(AdvertPlacesRunTest, ThePausePanelSkipsTheLevelForAVideoOnce) {
    const std::string out = run(40, "content/scripts/skip_level_video.txt");
    EXPECT_EQ(out.find("script line"), std::string::npos) << out;
    EXPECT_EQ(count(out, "scene ingame at "), 2) << out;
    EXPECT_NE(out.find("level 2 coins"), std::string::npos) << out;
    EXPECT_EQ(stored("UserData_nowlevel"), "2");
    EXPECT_EQ(stored("level2_isunlock"), "1");
    EXPECT_NE(stored("level3_isunlock"), "1");
}

} // namespace
