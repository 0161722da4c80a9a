// Scene overlays: what the scene tools change is saved, the next tool builds
// on it, and the game applies it when it loads the scene.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "content/Content.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneManager.h"
#include "support/EngineTest.h"
#include "tools/authoring/AuthoringCommand.h"
#include "tools/authoring/SceneOverlay.h"

namespace {

using engine::GameObject;

// Checks scene overlays from both ends: through the shipped script and a freshly started engine,
// and directly on a small scene. The byte-for-byte reader here serves the first test, which runs
// the script, compares the overlay it saved with the shipped one and then loads the scene with
// overlays installed. The fixture builds a three-object yard and captures it before any change,
// and its tests then apply hand-written files and look at the objects, the log and the lines that
// would be saved.
std::string ReadAll(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(SceneOverlayGameTest, TheShippedToolScriptReLaysItsTestSceneAndTheGameLoadsItSo) {
    std::random_device rd;
    const auto dir = std::filesystem::temp_directory_path() / ("busgame-overlay-" + std::to_string(rd()));
    std::filesystem::create_directories(dir);
    testing::internal::CaptureStdout();
    // The content paths are relative, so the test has to run from the folder that holds content.
    const int code = AuthoringCommand::Run({"script", "content/tools/debug_overlays_scene.txt"}, content::register_content,
                                           dir.string());
    const std::string out = testing::internal::GetCapturedStdout();
    ASSERT_EQ(code, 0) << out;
    EXPECT_NE(out.find("rename: 3 earlier changes"), std::string::npos) << out;  // each command built on the last
    // The shipped overlay is what the shipped script makes.
    const auto saved = dir / "authored" / "TestDebugOverlays.overlay";
    EXPECT_EQ(ReadAll(saved), ReadAll("content/tools/TestDebugOverlays.overlay"));
    {
        // The inner block ends the engine's life before its data folder is deleted below.
        engine::EngineOptions options;
        options.data_dir = dir.string();
        engine::Engine eng(std::move(options));
        content::register_content(eng);
        // Installed after the scenes are registered and before one is loaded, because the overlay
        // is applied as part of loading.
        SceneOverlay::Install(eng);
        ASSERT_TRUE(eng.scenes().load_scene("TestDebugOverlays"));
        eng.step(1.0 / 60.0);
        // The old names must be gone as well as the new ones present, which tells a rename from an
        // added object.
        EXPECT_EQ(GameObject::find("Mover"), nullptr);
        GameObject* bus = GameObject::find("Bus");
        ASSERT_NE(bus, nullptr);
        auto* renderer = bus->get_component<engine::MeshRenderer>();
        ASSERT_NE(renderer, nullptr);
        EXPECT_EQ(renderer->shared_materials().at(0)->name(), "Grass");
        GameObject* camera = GameObject::find("Bus/MainCamera");
        ASSERT_NE(camera, nullptr);
        const engine::Vector3 p = camera->transform()->local_position();
        EXPECT_FLOAT_EQ(p.x, 0);
        EXPECT_FLOAT_EQ(p.y, 45);
        EXPECT_FLOAT_EQ(p.z, -70);
        EXPECT_NE(GameObject::find("City/Meadow"), nullptr);
        EXPECT_EQ(GameObject::find("City/Ground"), nullptr);
    }
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}

class SceneOverlayTest : public testing_support::EngineTest {
protected:
    // Loads the yard, runs one frame and only then captures it. The capture has to come before any
    // overlay is applied, because it fixes the built paths by which lines name their objects.
    void SetUp() override {
        engine().scenes().add_to_build_list("Yard", [](engine::Scene&) {
            GameObject* shed = GameObject::create("Shed");
            GameObject* door = GameObject::create("Door", shed->transform());
            door->transform()->set_local_position({1, 0, 0});
            door->add_component<engine::MeshRenderer>()->set_shared_material(std::make_shared<engine::Material>("Wood"));
            GameObject::create("Gate");
        });
        ASSERT_TRUE(engine().scenes().load_scene("Yard"));
        step();
        overlay.Capture(*engine().scenes().active_scene());
    }
    // Binary mode keeps the line ends as given, so the \r\n in one of the lines reaches the reader
    // on every platform.
    std::string write(const std::string& text) {
        const auto p = data_dir() / "Yard.overlay";
        std::ofstream(p, std::ios::binary) << text;
        return p.string();
    }
    SceneOverlay overlay;
};

TEST_F(SceneOverlayTest, LinesThatDoNotFitAreLoggedAndTheRestApplies) {
    // The first four changes apply, and they all say Shed/Door although the door is called Hatch
    // and hangs under Gate after the first two. By the time Gate is to go under Shed/Door, the
    // door is already its child, so that would close a loop. The last line has neither property
    // nor value.
    const std::string file = write(
        "# a comment\n"
        "Shed/Door\tname\tHatch\n"
        "Shed/Door\tparent\tGate\n"
        "Shed/Door\tposition\t2,3,4\r\n"
        "Shed/Door\tmaterials\tSteel\n"
        "Nowhere\tname\tX\n"           // no such object
        "Gate\tposition\t1,nan,2\n"   // not a number
        "Gate\tscale\t1,2\n"          // two numbers
        "Gate\tparent\tShed/Door\n"   // under its own child
        "Gate\tcolour\tred\n"         // no such property
        "Gate\tname\ta/b\n"           // a name with a separator
        "Shed/Door\tmaterials\t\n"     // no material named
        "Gate\n");
    int applied = 0;
    std::string error;
    // Lines that are refused don't make the call fail; they show up in the count and the log.
    ASSERT_TRUE(overlay.ApplyFile(file, &error, &applied)) << error;
    EXPECT_EQ(applied, 4);
    int warnings = 0;
    for (const auto& e : log().entries()) warnings += e.text.find("Scene overlay") != std::string::npos ? 1 : 0;
    // One for each bad line: seven with a property that can't be applied, and the bare Gate.
    EXPECT_EQ(warnings, 8);
    GameObject* hatch = GameObject::find("Gate/Hatch");
    ASSERT_NE(hatch, nullptr);
    EXPECT_FLOAT_EQ(hatch->transform()->local_position().y, 3);
    EXPECT_EQ(hatch->get_component<engine::MeshRenderer>()->shared_materials().at(0)->name(), "Steel");
    // The refused parent line must leave Gate at the root.
    EXPECT_EQ(GameObject::find("Gate")->transform()->parent(), nullptr);
    // A tool's change after the mark joins the applied lines; the lines keep the built paths.
    overlay.Mark();
    hatch->transform()->set_local_scale({2, 2, 2});
    GameObject::find("Gate")->set_name("Arch");
    const auto lines = overlay.Lines();
    // The four applied lines and the two new changes come out as one list, sorted by path and
    // property. Gate keeps its built name as the key even though it is now called Arch.
    const std::vector<std::string> expected{"Gate\tname\tArch",           "Shed/Door\tmaterials\tSteel", "Shed/Door\tname\tHatch",
                                            "Shed/Door\tparent\tGate",    "Shed/Door\tposition\t2,3,4", "Shed/Door\tscale\t2,2,2"};
    EXPECT_EQ(lines, expected);
    // Six lines, but they concern two objects, the gate and the door.
    EXPECT_EQ(overlay.ChangedObjects(), 2);
}

TEST_F(SceneOverlayTest, AFileThatIsNoOverlayIsRefusedAndAMissingOneChangesNothing) {
    std::string error;
    // A missing file counts as success, since a scene needn't have an overlay.
    EXPECT_TRUE(overlay.ApplyFile((data_dir() / "none.overlay").string(), &error));
    EXPECT_FALSE(overlay.ApplyFile(data_dir().string(), &error));
    EXPECT_NE(error.find("is not a file"), std::string::npos) << error;
    // One byte over the limit, the smallest size that must be refused.
    std::ofstream(data_dir() / "big.overlay") << std::string(SceneOverlay::kMaxFileBytes + 1, '#');
    EXPECT_FALSE(overlay.ApplyFile((data_dir() / "big.overlay").string(), &error));
    EXPECT_NE(error.find("larger"), std::string::npos) << error;
    // The door still has its built path after all three calls.
    EXPECT_NE(GameObject::find("Shed/Door"), nullptr);
}

} // namespace
