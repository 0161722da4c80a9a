// The banner test scene, played from its shipped script: the console opens it
// and every drop-down and button the script presses is there to be pressed.

#include <gtest/gtest.h>

#include <string>

#include "tests/app/AppRunTest.h"

namespace {

class BannerTestRunTest : public app_test::AppRunTest {};

TEST_F(BannerTestRunTest, TheScriptOpensTheSceneFromTheConsoleAndPressesItsDropDowns) {
    const std::string out = run(30, "content/scripts/banner_test.txt");
    EXPECT_NE(out.find("scene TestBanner at "), std::string::npos) << out;
    EXPECT_NE(out.find("summary scene TestBanner"), std::string::npos) << out;
    EXPECT_EQ(out.find("script line"), std::string::npos) << out;
}

} // namespace
