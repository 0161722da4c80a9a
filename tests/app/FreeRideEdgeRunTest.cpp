// The free ride's world is closed: a bus held at full throttle up the west
// street from the ride's start crosses the ring road and comes to a stand at
// the city's north wall, and stays there, instead of driving off the world.

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "tests/app/AppRunTest.h"

namespace {

class FreeRideEdgeRunTest : public app_test::AppRunTest {};

TEST_F(FreeRideEdgeRunTest, FullThrottleNorthEndsAtTheCitysWall) {
    // The shipped check-point ride's way into the free ride, then throttle only.
    std::ifstream shipped("content/scripts/free_ride_checkpoints.txt");
    std::string script, line;
    while (std::getline(shipped, line)) {
        if (line.rfind("wait line notification", 0) == 0) break;
        script += line + "\n";
    }
    for (int i = 0; i < 6; ++i) script += "after 10 print\n";
    const std::string file = (dir / "north.txt").string();
    std::ofstream(file) << script;
    const std::string out = run(130, file);

    std::vector<double> speeds, distances;
    const std::regex summary(R"(summary scene ingame bus \S+ speed ([0-9.]+) km/h distance ([0-9.]+) m)");
    for (auto it = std::sregex_iterator(out.begin(), out.end(), summary); it != std::sregex_iterator(); ++it) {
        speeds.push_back(std::stod((*it)[1]));
        distances.push_back(std::stod((*it)[2]));
    }
    // The six prints; the run's closing summary follows them.
    ASSERT_GE(distances.size(), 6u) << out;
    speeds.resize(6);
    distances.resize(6);
    // Under way at first, then stopped by the wall and held there.
    EXPECT_GT(speeds[1], 30.0) << out;
    EXPECT_LT(speeds.back(), 1.0) << out;
    EXPECT_NEAR(distances[4], distances[5], 0.5) << out;
    EXPECT_GT(distances.back(), 300.0) << out;
    EXPECT_LT(distances.back(), 400.0) << out;
}

} // namespace
