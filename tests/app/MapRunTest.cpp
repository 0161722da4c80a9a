// The shipped harbour script on a fresh data folder: the second map bought
// with coins on the map screen, its first level played to the win in the
// harbour, and the two maps that are not sold shown locked without their
// unlock controls.

#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "tests/app/AppRunTest.h"

namespace {

class MapRunTest : public app_test::AppRunTest {};

TEST_F(MapRunTest, TheHarbourIsBoughtWithCoinsAndItsFirstLevelIsWon) {
    const std::string out = run(300, "content/scripts/harbour_map.txt");
    EXPECT_EQ(out.find("script line"), std::string::npos) << out;
    EXPECT_NE(out.find("coins -1000 (map) now 100"), std::string::npos) << out;
    EXPECT_EQ(stored("scene2_isunlock"), "1");
    EXPECT_EQ(stored("UserData_nowScene"), "scene4");  // the last card looked at
    // The harbour's own level, its own row and its own street (the quay's task).
    EXPECT_NE(out.find("task 2 completed: TASK2 Drive 100 m along the quay"), std::string::npos) << out;
    ASSERT_TRUE(std::regex_search(out, std::regex(R"(level 1 won at [0-9.]+ s stars \d)"))) << out;
    EXPECT_EQ(stored("scene2level1_isLevelCompleted"), "1");
    EXPECT_NE(stored("level1_isLevelCompleted"), "1");
    // The maps not sold: chosen, locked, with nothing to buy them by.
    EXPECT_NE(stored("scene3_isunlock"), "1");
    EXPECT_NE(stored("scene4_isunlock"), "1");
    const auto hills = out.find("screenshot maps_hills.png");
    ASSERT_NE(hills, std::string::npos) << out;
    const std::string after = out.substr(hills);
    EXPECT_NE(after.find("pressable Canvas/ScenePanel(Clone)/Cards/Card_3 button"), std::string::npos) << out;
    for (const char* control : {"/Buy_", "/Watch_"}) EXPECT_EQ(after.find(control), std::string::npos) << control;
}

} // namespace
