// The authoring tools' command line, tool by tool on its own engine: what each
// prints and writes, and the files the game reads back.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <tuple>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "content/Content.h"
#include "engine/core/Engine.h"
#include "tools/authoring/AuthoringCommand.h"
#include "tools/authoring/ObjMeshReader.h"
#include "tools/authoring/TerrainFile.h"

namespace {

// Gives each test a temporary folder of its own, which the tools get as their data folder, so
// files left by one test cannot be read by another.
class AuthoringToolsTest : public ::testing::Test {
protected:
    std::filesystem::path dir;
    AuthoringToolsTest() {
        std::random_device rd;
        dir = std::filesystem::temp_directory_path() / ("busgame-tools-" + std::to_string(rd()));
        std::filesystem::create_directories(dir);
    }
    ~AuthoringToolsTest() override {
        // The error_code overload reports a failed removal instead of throwing out of the
        // destructor.
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    // Runs one tool; its output in `out`.
    int run(const std::vector<std::string>& args, std::string& out) {
        // Capturing starts just before the tool and ends just after it, so `out` holds this run's
        // text alone; an earlier result in the same string is replaced.
        testing::internal::CaptureStdout();
        const int code = AuthoringCommand::Run(args, content::register_content, dir.string());
        out = testing::internal::GetCapturedStdout();
        return code;
    }
    // A bare file name given to a tool ends up in the "authored" subfolder, so checks that open
    // the file directly need this path.
    std::string authored(const std::string& name) { return (dir / "authored" / name).string(); }
};

bool Has(const std::string& out, const std::string& text) { return out.find(text) != std::string::npos; }

TEST_F(AuthoringToolsTest, AWrittenRoadReadsBackAsTheMakerBuiltIt) {
    std::string out;
    // A width of 4 puts the edges 2 to either side of the line, so the road from x = 0 to 10 has
    // corners at z = -2 and 2.
    ASSERT_EQ(run({"spline-road", "--points", "0,0,0;10,0,0", "--width", "4", "--out", "Road.obj"}, out), 0) << out;
    std::vector<ObjMeshReader::Group> groups;
    std::string error;
    ASSERT_TRUE(ObjMeshReader::ReadFile(authored("Road.obj"), groups, &error)) << error;
    ASSERT_EQ(groups.size(), 1u);
    // A copy, so recalculating normals below leaves the mesh that was read as it is.
    engine::Mesh m = *groups[0].mesh;
    EXPECT_EQ(groups[0].name, "Road");
    ASSERT_EQ(m.vertex_count(), 4);
    // X mirrored back: the corners as built (in the order the faces name them).
    std::vector<engine::Vector3> corners = m.vertices();
    auto less = [](const engine::Vector3& a, const engine::Vector3& b) {
        return std::tie(a.x, a.y, a.z) < std::tie(b.x, b.y, b.z);
    };
    // Sorted by x, then y, then z, because the file's vertex order is not part of what is checked.
    std::sort(corners.begin(), corners.end(), less);
    EXPECT_EQ(corners, (std::vector<engine::Vector3>{{0, 0, -2}, {0, 0, 2}, {10, 0, -2}, {10, 0, 2}}));
    // The winding turned back: both triangles face up again.
    ASSERT_EQ(m.triangles().size(), 6u);
    // Normals are worked out again from the triangle winding, so a y of 1 shows that the faces
    // point up.
    m.recalculate_normals();
    for (const auto& n : m.normals()) EXPECT_NEAR(n.y, 1.0f, 1e-5);
    // Bad text is refused with its line.
    EXPECT_FALSE(ObjMeshReader::Read("v 0 0 0\nv 1 0 0\nf 1 2 9\n", "Bad", groups, &error));
    EXPECT_TRUE(Has(error, "line 3")) << error;
    EXPECT_TRUE(groups.empty());
    EXPECT_FALSE(ObjMeshReader::Read("v 0 zero 0\n", "Bad", groups, &error));
}

TEST_F(AuthoringToolsTest, TerrainFilesAreMadeEditedAndRefusedWhenTheyDoNotFit) {
    std::string out;
    // This run also creates the "authored" folder that the bad files below are written into.
    ASSERT_EQ(run({"terrain-new", "--resolution", "5", "--size", "40,10,40", "--out", "Flat.terrain"}, out), 0) << out;
    // Grid unit 40 / 5 = 8: world (16, 5, 8) is grid point (2, 1), half the height.
    ASSERT_EQ(run({"terrain-set", "--file", "Flat.terrain", "--at", "16,5,8", "--at", "400,5,8"}, out), 0) << out;
    // Height 5 of a possible 10 is stored as 0.5. The second point, x = 400, would be column 50 of
    // a 5-point grid, so it is skipped, yet the run still returns 0.
    EXPECT_TRUE(Has(out, "grid point 2,1 now 0.5")) << out;
    EXPECT_TRUE(Has(out, "1 of 2 points changed")) << out;
    engine::TerrainData data;
    ASSERT_TRUE(TerrainFile::Read(authored("Flat.terrain"), data));
    EXPECT_FLOAT_EQ(data.get_height(2, 1), 0.5f);
    // Only raising: a lower height leaves the point.
    ASSERT_EQ(run({"terrain-set", "--file", "Flat.terrain", "--at", "16,2,8", "--mode", "raise"}, out), 0);
    // Height 2 is 0.2 of the full 10, below the stored 0.5. Leaving the point alone is not an
    // error either.
    EXPECT_TRUE(Has(out, "unchanged")) << out;
    ASSERT_EQ(run({"terrain-info", "--file", "Flat.terrain"}, out), 0);
    EXPECT_TRUE(Has(out, "resolution 5, size 40,10,40, grid unit 8,10,8")) << out;
    EXPECT_TRUE(Has(out, "heights 0..0.5")) << out;
    // A resolution of 2 needs four heights, each from 0 to 1. The texts have, in turn, three
    // heights, a vertical size of 0, a height of 2, and no JSON at all.
    for (const char* text : {"{\"resolution\": 2, \"size\": [1, 1, 1], \"heights\": [0, 0, 0]}",
                             "{\"resolution\": 2, \"size\": [1, 0, 1], \"heights\": [0, 0, 0, 0]}",
                             "{\"resolution\": 2, \"size\": [1, 1, 1], \"heights\": [0, 0, 0, 2]}", "not json"}) {
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // it is read.
        std::ofstream(authored("Bad.terrain")) << text;
        // Declared inside the loop, so a message from the previous text cannot satisfy the check.
        std::string error;
        EXPECT_FALSE(TerrainFile::Read(authored("Bad.terrain"), data, &error)) << text;
        EXPECT_FALSE(error.empty());
    }
    EXPECT_FLOAT_EQ(data.get_height(2, 1), 0.5f);  // a refused file changes nothing
    // The country tile of the outskirts level: asphalt, grass and gravel in its layer map.
    ASSERT_EQ(run({"terrain-info", "--template", "RoadLevel/Outskirts"}, out), 0);
    EXPECT_TRUE(Has(out, "1 terrains in RoadLevel/Outskirts")) << out;
    // The shares are rounded one by one to a single decimal, which is why they add up to 100.1.
    EXPECT_TRUE(Has(out, "layers 3, details 0\nlayer map 65x65: layer 0 10.8%, layer 1 83.1%, layer 2 6.2%")) << out;
}

TEST_F(AuthoringToolsTest, SplineToolsPrintTheirResults) {
    std::string out;
    ASSERT_EQ(run({"spline-segments", "--points", "0,0,0;5,0,0;10,0,0;30,0,0", "--cull"}, out), 0);
    // The point at x = 5 goes but x = 10 stays, although all four lie on one straight line; lying
    // on a line is not enough to be culled.
    EXPECT_TRUE(Has(out, "4 points became 3\n0,0,0;10,0,0;30,0,0")) << out;
    ASSERT_EQ(run({"spline-segments", "--points", "0,0,0;35,0,0", "--add", "--max-distance", "10"}, out), 0);
    // Steps of 10 reach x = 20. The 15 left over is longer than the limit, so it is halved into
    // two steps of 7.5 rather than cut into 10 and 5.
    EXPECT_TRUE(Has(out, "0,0,0;10,0,0;20,0,0;27.5,0,0;35,0,0")) << out;
    EXPECT_EQ(run({"spline-segments", "--points", "0,0,0;35,0,0", "--add"}, out), 2);  // no max distance
    ASSERT_EQ(run({"spline-connect", "--spline", "0,0,0;10,0,0", "--spline", "10.3,0,0;20,0,0"}, out), 0);
    // The ends lie 0.3 apart and become one joint, which keeps the first spline's x = 10 and drops
    // 10.3.
    EXPECT_TRUE(Has(out, "2 splines became 1\nSpline1 0,0,0;10,0,0;20,0,0")) << out;
    ASSERT_EQ(run({"spline-nearest", "--points", "0,0,0;10,0,0;20,0,0", "--at", "12,0,0"}, out), 0);
    // Points count from zero: x = 12 is 2 from point 1 and 8 from point 2.
    EXPECT_TRUE(Has(out, "point 1 at 10,0,0, 2 away")) << out;
    ASSERT_EQ(run({"color", "--color", "1,0.5,0,1"}, out), 0);
    // 0.5 x 255 is 127.5, cut down to 127 and not rounded up. The whole output is compared,
    // leading quote included.
    EXPECT_EQ(out, "'255,127,0,255\n");
}

TEST_F(AuthoringToolsTest, SceneToolsActOnTheNamedObjectsOfAScene) {
    std::string out;
    ASSERT_EQ(run({"select", "--scene", "TestDebugOverlays", "--root", "SnowEffects", "--name-has", "snow"}, out), 0);
    // The lower-case "snow" finds "Snow", so the search ignores case, and the root itself can be a
    // result.
    EXPECT_TRUE(Has(out, "select: 3 found")) << out;  // FastSnow, FluffySnow and their parent
    EXPECT_TRUE(Has(out, "SnowEffects/FastSnow RectTransform")) << out;
    ASSERT_EQ(run({"transform", "--scene", "TestDebugOverlays", "--object", "ShortLived", "--property", "scale", "--op",
                   "multiply", "--value", "2,2,2"}, out), 0);
    EXPECT_TRUE(Has(out, "transform: ShortLived position 0,0,0 rotation 0,0,0 scale 2,2,2")) << out;
    ASSERT_EQ(run({"rename", "--scene", "TestDebugOverlays", "--object", "SnowEffects/Blizzard", "--new", "_LOD", "--tail"}, out), 0);
    EXPECT_TRUE(Has(out, "rename: Blizzard -> Blizzard_LOD")) << out;
    ASSERT_EQ(run({"grid", "--scene", "TestDebugOverlays", "--root", "SnowEffects", "--columns", "2", "--offset", "10,0,10"}, out), 0);
    // Two columns 10 apart fill row by row, so 0,0,10 is the first column of the second row, the
    // place of the third object.
    EXPECT_TRUE(Has(out, "grid: SnowEffects/FluffySnow position 0,0,10")) << out;
    // An unknown object or scene gives exit code 2, the same as the missing option in the spline
    // test.
    EXPECT_EQ(run({"transform", "--scene", "TestDebugOverlays", "--object", "NoSuchThing", "--value", "1,1,1"}, out), 2);
    EXPECT_EQ(run({"select", "--scene", "NoSuchScene"}, out), 2);
}

} // namespace
