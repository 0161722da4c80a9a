// Road-tile layouts as files: what is written reads back, and a file that does
// not hold a layout is refused with its reason.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "tools/authoring/RoadLevelFile.h"

namespace {

// Writes a two-tile layout to a temporary folder, reads it back and compares part of its values,
// then gives the reader a series of files it has to refuse. The same path and the same result
// object serve both halves, so the values of the good read are still there to show that a refusal
// leaves them alone. The folder is removed at the end.
TEST(RoadLevelFileTest, ALayoutReadsBackAndBrokenFilesAreRefused) {
    std::random_device rd;
    const auto dir = std::filesystem::temp_directory_path() / ("busgame-roadlevel-" + std::to_string(rd()));
    std::filesystem::create_directories(dir);
    const std::string path = (dir / "L.roadlevel").string();
    RoadLevelFile::Layout layout;
    layout.levelTemplate = "RoadLevel/Recorded";
    layout.names = {"Straight", "Corner"};
    layout.positions = {{0, 0, 130}, {0, 0, 260}};
    layout.angles = {{0, 0, 0}, {0, 90, 0}};
    layout.endPosition = {130, 0, 260};
    layout.endAngle = {0, 270, 0};
    layout.bestTime = 26;
    layout.weather = 3;
    ASSERT_TRUE(RoadLevelFile::Write(path, layout));
    RoadLevelFile::Layout back;
    ASSERT_TRUE(RoadLevelFile::Read(path, back));
    EXPECT_EQ(back.names, layout.names);
    EXPECT_FLOAT_EQ(back.positions[1].z, 260);
    EXPECT_FLOAT_EQ(back.angles[1].y, 90);
    EXPECT_FLOAT_EQ(back.endAngle.y, 270);
    EXPECT_EQ(back.weather, 3);

    // A valid start and end, spliced into the texts so that each of those breaks on one point: no
    // template, two numbers in a position, 1e300 (beyond the range of a float), a negative
    // weather.
    const std::string pose = R"("start": {"position": [0,0,0], "angles": [0,0,0]}, "end": {"position": [0,0,0], "angles": [0,0,0]})";
    for (const std::string& text :
         {std::string("not json"), std::string(R"({"tiles": [], )") + pose + "}",
          std::string(R"({"template": "T", "tiles": [{"name": "A", "position": [0, 0], "angles": [0,0,0]}], )") + pose + "}",
          std::string(R"({"template": "T", "tiles": [{"name": "A", "position": [0,1e300,0], "angles": [0,0,0]}], )") + pose + "}",
          std::string(R"({"template": "T", "tiles": [], "start": {"position": [0,0,0], "angles": [0,0,0]}})"),
          std::string(R"({"template": "T", "tiles": [], "weather": -1, )") + pose + "}"}) {
        // The stream is a temporary, so it is flushed and closed at the semicolon, before the read
        // below.
        std::ofstream(path, std::ios::trunc) << text;
        std::string error;
        EXPECT_FALSE(RoadLevelFile::Read(path, back, &error)) << text;
        EXPECT_FALSE(error.empty());
    }
    std::string error;
    EXPECT_FALSE(RoadLevelFile::Read(dir.string(), back, &error));
    EXPECT_EQ(back.names, layout.names);  // a refused file changes nothing
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}

} // namespace
