// The authoring tools from the command line: a script of tool commands builds
// a road, a tube and a terrain into the data folder, and the game's
// TestAuthored scene loads them.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/app/AppRunTest.h"
#include "tools/authoring/RoadLevelFile.h"

namespace app_test {
namespace {

// Runs tools inside the test's own process, through the same entry point as the command line. Tool
// calls and game runs of one test share the fixture's data folder, which is how a file saved by
// one step reaches the next.
class AuthoringRunTest : public AppRunTest {
protected:
    // busgame --tool ARGS..., its exit code and what it printed.
    int tool(std::vector<std::string> args, std::string& out) {
        // Put in front of the caller's words, so args reads as program name, tool switch, data
        // folder and then the tool's name with its options.
        args.insert(args.begin(), {"busgame", "--tool", "--data-dir", dir.string()});
        // The pointers refer to the strings held in args, so args must not grow or change once
        // this list is being filled.
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        testing::internal::CaptureStdout();
        const int code = busgame::GameApp::main(static_cast<int>(argv.size()), argv.data());
        // Replaces what out held, so after several calls it shows the last command's output only.
        out = testing::internal::GetCapturedStdout();
        return code;
    }
};

TEST_F(AuthoringRunTest, AScriptOfToolCommandsBuildsARoadATubeAndATerrainThatTheGameLoads) {
    std::string out;
    ASSERT_EQ(tool({"script", "content/tools/authoring.txt"}, out), 0) << out;
    EXPECT_NE(out.find("spline-road: 8 vertices, 6 triangles written to"), std::string::npos) << out;
    // Only the files' presence is checked here; what they contain is judged below by what the game
    // reports on loading them.
    for (const char* file : {"Road.obj", "Tube.obj", "Hills.terrain"})
        EXPECT_TRUE(std::filesystem::exists(dir / "authored" / file)) << file;
    busgame::AppOptions o;
    o.seconds = 0.2;
    // The same folder the tools wrote to; with another one the scene would not find the authored
    // files.
    o.data_dir = dir.string();
    o.test_scene = "TestAuthored";
    o.dev = true;
    testing::internal::CaptureStdout();
    ASSERT_EQ(busgame::GameApp::run(o), 0);
    const std::string game = testing::internal::GetCapturedStdout();
    // The same 8 vertices and 6 triangles the tool reported, so the mesh came through writing and
    // loading unchanged in size.
    EXPECT_NE(game.find("authored Road.obj mesh Road 8 vertices 6 triangles"), std::string::npos) << game;
    EXPECT_NE(game.find("authored Tube.obj mesh Tube 36 vertices"), std::string::npos) << game;
    EXPECT_NE(game.find("authored Hills.terrain terrain 33x33"), std::string::npos) << game;
}

TEST_F(AuthoringRunTest, TheTestSceneShowsWhatTheSceneToolsSaved) {
    std::string out;
    ASSERT_EQ(tool({"script", "content/tools/debug_overlays_scene.txt"}, out), 0) << out;
    busgame::AppOptions o;
    o.seconds = 0.2;
    o.data_dir = dir.string();
    o.test_scene = "TestDebugOverlays";
    o.dev = true;
    testing::internal::CaptureStdout();
    ASSERT_EQ(busgame::GameApp::run(o), 0);
    const std::string game = testing::internal::GetCapturedStdout();
    // The shipped overlay and then the data folder's, both with the script's four changes.
    EXPECT_NE(game.find("content/tools/TestDebugOverlays.overlay"), std::string::npos) << game;
    // The line must name this test's own folder, which tells the saved overlay apart from the
    // shipped one.
    EXPECT_NE(game.find("overlay TestDebugOverlays 4 changes from " + (dir / "authored").string()), std::string::npos) << game;
}

TEST_F(AuthoringRunTest, TheWorldBuildersWriteATileChainAndTheRouteRoadsThatTheTestSceneLaysOut) {
    std::string out;
    ASSERT_EQ(tool({"road-tiles", "--template", "RoadLevel/Outskirts", "--easy", "3", "--medium", "2", "--hard", "1", "--seed",
                    "5", "--out", "Chain.roadlevel"}, out), 0) << out;
    RoadLevelFile::Layout layout;
    std::string error;
    ASSERT_TRUE(RoadLevelFile::Read((dir / "authored" / "Chain.roadlevel").string(), layout, &error)) << error;
    // With two tiles or more, the loop below checks at least one step between tiles besides the
    // step from the start.
    ASSERT_GE(layout.names.size(), 2u);
    // A chain: each tile one cell from the one before, the first one north of the start.
    engine::Vector3 before = layout.startPosition;
    for (const auto& p : layout.positions) {
        // The x and z offsets are added: a step from (0, 0) to (130, 0) gives 130 and passes,
        // while a diagonal step of 130 each way gives 260 and a repeated cell gives 0, and both
        // fail. Height is not compared.
        EXPECT_FLOAT_EQ(std::abs(p.x - before.x) + std::abs(p.z - before.z), 130) << out;
        before = p;
    }
    // The best time grows by 13 for each tile, so a chain of six would have 78.
    EXPECT_FLOAT_EQ(layout.bestTime, 13.0f * static_cast<float>(layout.names.size()));
    ASSERT_EQ(tool({"route-roads", "--scene", "CityScene", "--out", "CityRoads.obj"}, out), 0) << out;
    EXPECT_NE(out.find("route-roads: 224 roads from the traffic waypoint chains"), std::string::npos) << out;
    // The level's road graph: every pair of its 64 crossings has a path, and the roads' straight middle points go.
    ASSERT_EQ(tool({"route-cache", "--scene", "ingame"}, out), 0) << out;
    // 64 times 64 is 4096, so paths are counted in both directions and a crossing paired with
    // itself counts too.
    EXPECT_NE(out.find("route-cache: 4096 crossing paths between 64 crossings"), std::string::npos) << out;
    ASSERT_EQ(tool({"route-thin", "--scene", "ingame"}, out), 0) << out;
    // 672 points over 224 roads is three each; dropping the middle one leaves two each, 448.
    EXPECT_NE(out.find("route-thin: 224 roads, 672 points became 448"), std::string::npos) << out;
    EXPECT_EQ(tool({"route-cache", "--scene", "TestDebugOverlays"}, out), 2);  // no route guidance
    busgame::AppOptions o;
    o.seconds = 0.2;
    o.data_dir = dir.string();
    o.test_scene = "TestAuthored";
    testing::internal::CaptureStdout();
    ASSERT_EQ(busgame::GameApp::run(o), 0);
    const std::string game = testing::internal::GetCapturedStdout();
    // The tile count comes from the layout read back above, so this holds for whatever number of
    // tiles the builder laid.
    EXPECT_NE(game.find("authored Chain.roadlevel road level " + std::to_string(layout.names.size()) + " tiles"),
              std::string::npos) << game;
    // Counted from 0, the last of 224 roads is Road223, so finding it shows that the game read the
    // file through to its end.
    EXPECT_NE(game.find("authored CityRoads.obj mesh Road223 4 vertices 2 triangles"), std::string::npos);
}

TEST_F(AuthoringRunTest, HelpListsEveryToolAndBadCommandsSayWhy) {
    std::string out;
    ASSERT_EQ(tool({"help"}, out), 0);
    // The spaces around the name make the match exact: "select" is not satisfied by
    // "spline-select", nor "transform" by "transform-random".
    for (const char* name : {"spline-fence", "spline-plane", "spline-road", "spline-tube", "spline-connect", "spline-segments",
                             "spline-nearest", "spline-select", "export-mesh", "terrain-new", "terrain-set", "terrain-info",
                             "transform", "grid", "snap", "rename", "count-triangles", "set-layer", "select",
                             "replace-material", "color", "script", "transform-random", "track", "center", "fix-to", "face",
                             "pivot-bottom", "detach", "rename-by-mesh", "replace-object", "road-tiles", "route-roads", "route-cache", "route-thin", "mission-spots"})
        EXPECT_NE(out.find(std::string("  ") + name + " "), std::string::npos) << name;
    // A refused command is expected to return 2. These are EXPECT checks, so one that fails does
    // not keep the others from running.
    EXPECT_EQ(tool({"no-such-tool"}, out), 2);
    EXPECT_EQ(tool({"spline-road", "--out", "R.obj"}, out), 2);                                 // no points
    EXPECT_EQ(tool({"spline-road", "--points", "0,0;1,0,0", "--out", "R.obj"}, out), 2);        // two numbers
    EXPECT_EQ(tool({"spline-road", "--points", "0,0,0", "--out", "R.obj"}, out), 2);            // one point is no road
    EXPECT_EQ(tool({"terrain-info", "--file", "missing.terrain"}, out), 2);
    // All three refused spline-road commands named R.obj as their output, so this one check covers
    // them: a refusal leaves no file behind.
    EXPECT_FALSE(std::filesystem::exists(dir / "authored" / "R.obj"));
}

} // namespace
} // namespace app_test
