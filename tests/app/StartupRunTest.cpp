#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "tests/app/AppRunTest.h"

namespace {

class StartupRunTest : public app_test::AppRunTest {
protected:
    static double cover_time(const std::string& out) {
        std::smatch m;
        if (!std::regex_search(out, m, std::regex("scene Cover at ([0-9.]+) s"))) return -1;
        return std::stod(m[1]);
    }
};

TEST_F(StartupRunTest, FirstAndLaterStartsOpenTheTitleAfterTheLogosWithoutAPromotionService) {
    std::string first = run(20);
    EXPECT_NE(first.find("scene Splash at "), std::string::npos) << first;
    double t1 = cover_time(first);
    EXPECT_GE(t1, 2.5) << first;
    EXPECT_LE(t1, 3.5) << first;

    // The second start would show the more-games list, but with no promotion
    // service configured none can come: the title opens as the logos end.
    std::string second = run(20);
    double t2 = cover_time(second);
    EXPECT_GE(t2, 2.5) << second;
    EXPECT_LE(t2, 3.5) << second;
    EXPECT_EQ(second.find("open url"), std::string::npos);
}

} // namespace
