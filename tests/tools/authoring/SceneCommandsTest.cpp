// The scene commands on a small yard: what each prints, what it saves into the
// scene's overlay, and the one line and exit status 2 of every bad argument.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Font.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneManager.h"
#include "engine/terrain/Terrain.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tools/authoring/AuthoringCommand.h"

namespace {

using engine::GameObject;

// Runs the authoring commands against a small scene built in code and checks their printed text,
// their exit status and the overlay file they leave. This helper makes the meshed objects of that
// scene; the builder below places them at round coordinates so that results can be worked out by
// hand. The fixture gives each test its own data folder, and its runner passes that folder and the
// scene builder to the command entry point. Since the folder outlives a single run, a later
// command in the same test finds what an earlier one saved, unless the test deletes it.
GameObject* Block(const std::string& name, engine::Vector3 at, engine::Vector3 size, const std::string& material,
                  engine::Transform* parent = nullptr) {
    GameObject* go = GameObject::create(name, parent);
    go->transform()->set_local_position(at);
    go->add_component<engine::MeshFilter>()->set_shared_mesh(engine::MeshBuilder::box(size, name + "Mesh"));
    go->add_component<engine::MeshRenderer>()->set_shared_material(std::make_shared<engine::Material>(material));
    return go;
}

// Shed (a 2 m box, tagged, with its ShedTarget ahead), Crate (4 m up, on the water layer), Pole with a Lamp,
// and a sign: an image with a sprite and a bold text.
void BuildYard(engine::Scene&) {
    GameObject* shed = Block("Shed", {0, 0, 0}, {2, 2, 2}, "Wood");
    shed->set_tag("Building");
    // Straight ahead on Z, so turning the shed towards it needs no yaw or pitch: with a roll of 90
    // the expected rotation is exactly 0,0,90.
    GameObject::create("ShedTarget", shed->transform())->transform()->set_local_position({0, 0, 10});
    // The box is 1 high around its pivot, so it reaches 0.5 below it, and standing it on the
    // ground gives y 0.5.
    GameObject* crate = Block("Crate", {4, 4, 0}, {1, 1, 1}, "Wood");
    crate->set_layer(engine::LayerMask::name_to_layer("Water"));
    // The pole has no mesh of its own, which the tests rely on: pivot-bottom must refuse it, and a
    // search without MeshFilter must find it.
    GameObject* pole = GameObject::create("Pole");
    pole->transform()->set_local_position({10, 0, 0});
    // World position 10,5,0, the value expected once the lamp is detached from the pole.
    GameObject::create("Lamp", pole->transform())->transform()->set_local_position({0, 5, 0});
    GameObject* sign = GameObject::create("Sign");
    sign->add_component<engine::Image>()->set_sprite(std::make_shared<engine::Sprite>("Arrow", engine::Vector2(8, 8)));
    auto* text = GameObject::create("Label", sign->transform())->add_component<engine::Text>();
    text->set_font(std::make_shared<engine::Font>("Sans"));
    text->set_font_style(engine::Text::FontStyle::Bold);
    // A field: a 2x2 layer map, three texels of grass and one of sand.
    auto field = std::make_shared<engine::TerrainData>("Field");
    field->set_heightmap_resolution(3);
    field->set_size({20, 4, 20});
    // The middle of the 3x3 height samples. The others stay at 0, which gives the range 0..0.5 in
    // the printout.
    field->set_height(1, 1, 0.5f);
    field->terrainLayers.resize(2);
    field->set_alphamap_resolution(2);
    // One texel of four goes wholly to layer 1, hence 25.0% against 75.0% for layer 0.
    field->set_alphamap(1, 1, {0, 1});
    GameObject::create("Field")->add_component<engine::Terrain>()->set_terrain_data(field);
    // Six candidate mission spots in a row, two final spots and the start point.
    GameObject* spots = GameObject::create("Spots");
    // M0 to M5 stand at x -10 to -15, so an x value that starts with -1 shows that a position came
    // from this row.
    for (int i = 0; i < 6; ++i)
        GameObject::create("M" + std::to_string(i), spots->transform())->transform()->set_local_position({-10.0f - i, 0, 0});
    GameObject* finals = GameObject::create("Finals");
    for (int i = 0; i < 2; ++i)
        GameObject::create("F" + std::to_string(i), finals->transform())->transform()->set_local_position({-20, 0, 1.0f * i});
    GameObject::create("Start");
}

class SceneCommandsTest : public ::testing::Test {
protected:
    std::filesystem::path dir;
    std::string out, err;
    SceneCommandsTest() {
        std::random_device rd;
        // A random suffix keeps test processes that run side by side out of each other's folders.
        dir = std::filesystem::temp_directory_path() / ("busgame-commands-" + std::to_string(rd()));
        std::filesystem::create_directories(dir);
    }
    ~SceneCommandsTest() override {
        // The overload with an error code doesn't throw for a file system error, which would end
        // the program if it escaped a destructor.
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    // Runs one command line in the fixture's folder and returns its exit status. Both streams are
    // captured for the length of the call, and out and err are replaced each time, so a check must
    // read them before the next run.
    int run(std::vector<std::string> args) {
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        const int code = AuthoringCommand::Run(
            args, [](engine::Engine& e) { e.scenes().add_to_build_list("Yard", BuildYard); }, dir.string());
        err = testing::internal::GetCapturedStderr();
        out = testing::internal::GetCapturedStdout();
        return code;
    }
    // Gives the whole saved overlay of the yard as text, or an empty string when no command has
    // saved one.
    std::string overlay() {
        std::ifstream in(dir / "authored" / "Yard.overlay");
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
};

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST_F(SceneCommandsTest, EachCommandChangesTheYardAndSavesWhatItChanged) {
    struct Case {
        std::vector<std::string> args;
        const char* printed;
        const char* saved;  // a line of the overlay afterwards
    };
    // The numbers follow from the yard. Pole is unturned at x 10, so a world position becomes
    // local to it by taking 10 off x: Crate at 4,4,0 gives -6,4,0 for fix-to, and -6,0,0 for
    // track, where the axes 1,0,1 drop the height. The middle of Shed (0,0,0) and Crate (4,4,0) is
    // 2,2,0. In the random case both limits share x and y, so just z varies and the expected text
    // stops before it. After detach the parent value is empty, while the line still starts with
    // the built path.
    const std::vector<Case> cases{
        {{"transform-random", "--object", "Pole", "--op", "set", "--from", "2,0,0", "--to", "2,0,8", "--seed", "3"},
         "transform-random: Pole position 2,0,", "Pole\tposition\t2,0,"},
        {{"track", "--object", "Pole/Lamp", "--position-of", "Crate", "--position-axes", "1,0,1"},  // world 4,0,0
         "track: Pole/Lamp position -6,0,0", "Pole/Lamp\tposition\t-6,0,0"},
        {{"center", "--object", "Pole", "--item", "Shed", "--item", "Crate"}, "the items' middle is 2,2,0",
         "Pole\tposition\t2,2,0"},
        {{"fix-to", "--object", "Pole/Lamp", "--target", "Crate"}, "fix-to: Pole/Lamp position -6,4,0",
         "Pole/Lamp\tposition\t-6,4,0"},
        {{"face", "--object", "Shed", "--roll", "90"}, "face: Shed looks at Shed/ShedTarget", "Shed\trotation\t0,0,90"},
        {{"pivot-bottom", "--object", "Crate", "--move", "ground"}, "reaches 0.5 below the pivot",
         "Crate\tposition\t4,0.5,0"},
        {{"detach", "--object", "Pole/Lamp"}, "detach: Lamp position 10,5,0", "Pole/Lamp\tparent\t\n"},
        {{"rename-by-mesh", "--root", "Shed", "--except", "Crate"}, "rename-by-mesh: Shed -> ShedMesh", "Shed\tname\tShedMesh"},
        {{"replace-object", "--object", "Crate", "--with", "Shed", "--keep-scale"},
         "a copy of Shed stands in for Crate, which is hidden", "Crate\treplace\tShed\tkeep-scale"},
    };
    for (const Case& c : cases) {
        // Each case starts from the yard as built. Without this the earlier changes would pile up,
        // and Pole/Lamp, for one, would no longer be local to a pole at x 10.
        std::filesystem::remove_all(dir / "authored");
        std::vector<std::string> args = c.args;
        // The scene option goes in right after the command name, which keeps it out of the table
        // above.
        args.insert(args.begin() + 1, {"--scene", "Yard"});
        ASSERT_EQ(run(args), 0) << args[0] << "\n" << out << err;
        EXPECT_TRUE(Has(out, c.printed)) << args[0] << "\n" << out;
        EXPECT_TRUE(Has(overlay(), c.saved)) << args[0] << "\n" << overlay();
    }
}

TEST_F(SceneCommandsTest, ASecondCommandStartsFromWhatTheFirstSaved) {
    // This one command saves two lines, one that hides the crate and one that names its
    // replacement.
    ASSERT_EQ(run({"replace-object", "--scene", "Yard", "--object", "Crate", "--with", "Shed"}), 0) << err;
    ASSERT_EQ(run({"rename", "--scene", "Yard", "--object", "Pole", "--new", "Mast"}), 0) << err;
    // The lamp is addressed through the pole's new name, which works only if the rename was
    // applied first. The value is added to the position: 0,5,0 plus 0,1,0 gives 0,6,0.
    ASSERT_EQ(run({"transform", "--scene", "Yard", "--object", "Mast/Lamp", "--value", "0,1,0"}), 0) << err;
    // Two lines from replace-object and one from rename.
    EXPECT_TRUE(Has(out, "3 earlier changes")) << out;
    EXPECT_TRUE(Has(out, "transform: Mast/Lamp position 0,6,0")) << out;
    // The copy of the shed stands where the crate stood, under the crate's name.
    ASSERT_EQ(run({"select", "--scene", "Yard", "--type", "MeshRenderer", "--where", "position.y=4", "--active-only"}), 0);
    EXPECT_TRUE(Has(out, "select: 1 found\nCrate MeshRenderer")) << out;
    // The complete file, in order of path and then property rather than of the commands. The lamp
    // is stored under Pole, not Mast, because paths are those of the built scene.
    EXPECT_EQ(overlay(), "# Scene overlay of Yard: built path, property, value (tab separated)\n"
                         "Crate\tactive\t0\nCrate\treplace\tShed\nPole\tname\tMast\nPole/Lamp\tposition\t0,6,0\n");
}

TEST_F(SceneCommandsTest, SelectKeepsWhatTheConditionsAskFor) {
    // Without --type the matches are listed as Transform. --tag takes part of a tag, so Build
    // finds Building. Repeated --where conditions must all hold: under Pole both objects have
    // scale 1, but Lamp at y 5 fails position.y<1.
    const std::vector<std::tuple<std::vector<std::string>, std::string>> cases{
        {{"--with-component", "MeshFilter"}, "select: 2 found"},
        {{"--without-component", "MeshFilter", "--root", "Pole"}, "select: 2 found"},
        {{"--tag", "Build"}, "select: 1 found\nShed Transform"},
        {{"--not-tag", "Building", "--with-component", "MeshRenderer"}, "select: 1 found\nCrate Transform"},
        {{"--layer", "Water"}, "select: 1 found\nCrate Transform"},
        {{"--where", "position.x>3"}, "select: 2 found"},   // Crate and Pole (Lamp is at local x 0)
        {{"--where", "position.y<1", "--where", "scale.x=1", "--root", "Pole"}, "select: 1 found\nPole Transform"},
        {{"--type", "Image", "--sprite", "Arrow"}, "select: 1 found\nSign Image"},
        {{"--type", "Image", "--not-sprite", "Arrow"}, "select: 0 found"},
        {{"--type", "Text", "--font", "Sans", "--font-style", "bold"}, "select: 1 found\nSign/Label Text"},
        {{"--type", "Text", "--not-font-style", "bold"}, "select: 0 found"},
    };
    for (const auto& [options, expected] : cases) {
        std::vector<std::string> args{"select", "--scene", "Yard"};
        args.insert(args.end(), options.begin(), options.end());
        ASSERT_EQ(run(args), 0) << options[0] << "\n" << err;
        EXPECT_TRUE(Has(out, expected)) << options[0] << " " << options[1] << "\n" << out;
    }
}

TEST_F(SceneCommandsTest, MissionSpotsKeepsTheNumberAskedAndHidesTheRestInTheOverlay) {
    ASSERT_EQ(run({"mission-spots", "--scene", "Yard", "--missions", "Spots", "--finals", "Finals", "--start", "Start",
                   "--number", "4", "--seed", "9"}),
              0)
        << err;
    // Four of the six mission spots and one of the two finals stay; two mission spots and one
    // final go.
    EXPECT_TRUE(Has(out, "mission-spots: 5 spots stay, 3 go")) << out;
    const std::string saved = overlay();
    int hidden = 0;
    // Counts the lines that switch an object off, searching on from one character past the last
    // match.
    for (auto at = saved.find("\tactive\t0"); at != std::string::npos; at = saved.find("\tactive\t0", at + 1)) ++hidden;
    EXPECT_EQ(hidden, 3) << saved;
    // The start point stands 2.5 up where a removed mission spot was (on the row at x -10 .. -15).
    const auto line = saved.find("Start\tposition\t-1");
    ASSERT_NE(line, std::string::npos) << saved;
    EXPECT_NE(saved.find(",2.5,0\n", line), std::string::npos) << saved;
    // A second thinning starts from the first: two of the four spots left go.
    ASSERT_EQ(run({"mission-spots", "--scene", "Yard", "--missions", "Spots", "--finals", "Finals", "--start", "Start",
                   "--number", "2"}),
              0)
        << err;
    // Four mission spots and one final were left. Two missions and the final stay, and two
    // missions go.
    EXPECT_TRUE(Has(out, "mission-spots: 3 spots stay, 2 go")) << out;
    // By now two mission spots are left, so asking for six must fail instead of keeping fewer.
    EXPECT_EQ(run({"mission-spots", "--scene", "Yard", "--missions", "Spots", "--finals", "Finals", "--start", "Start",
                   "--number", "6"}),
              2);
}

TEST_F(SceneCommandsTest, TerrainInfoShowsEachTerrainOfTheSceneWithItsLayers) {
    ASSERT_EQ(run({"terrain-info", "--scene", "Yard"}), 0) << err;
    // The line breaks are part of the expected text, so the order of the printed lines is checked
    // as well.
    EXPECT_TRUE(Has(out, "terrain-info: 1 terrains in Yard\nterrain-info: Field\nresolution 3, size 20,4,20")) << out;
    EXPECT_TRUE(Has(out, "heights 0..0.5\ntrees 0, tree kinds 0, layers 2, details 0\n"
                         "layer map 2x2: layer 0 75.0%, layer 1 25.0%")) << out;
    // Shed has no terrain, and the next call names both a scene and a file; each ends with status
    // 2.
    EXPECT_EQ(run({"terrain-info", "--scene", "Yard", "--object", "Shed"}), 2);
    EXPECT_EQ(run({"terrain-info", "--scene", "Yard", "--file", "Field.terrain"}), 2);
}

TEST_F(SceneCommandsTest, BadArgumentsSayOneLineAndEndWithStatusTwo) {
    // Things for the commands to trip over: a folder with a mesh file's name, a file one level
    // above the authored folder, and a name that merely begins like the yard's overlay.
    std::filesystem::create_directories(dir / "authored" / "Folder.obj");
    std::ofstream(dir / "prefs.db") << "SQLite format 3";
    std::ofstream(dir / "authored" / "Yard.overlay.txt") << "x";
    // Longer than common file systems allow for one name, so the failure comes from the file
    // system itself.
    const std::string long_name(5000, 'n');
    // Besides unknown names and missing options, the table holds sizes that must be refused before
    // any work starts: 100000 units in steps of 0.001 would make 100 million segments, the grid
    // asks for as many columns, and the terrain resolution doesn't fit 32 bits. Relative outputs
    // are taken from the authored folder, so ../prefs.db points at the file written above. Crate
    // is used for face because it has no target object beside it, and Shed can't be replaced with
    // itself.
    const std::vector<std::vector<std::string>> cases{
        {"terrain-info", "--file", "missing.terrain"},
        {"terrain-info", "--file", dir.string()},
        {"terrain-info", "--file", long_name},
        {"terrain-set", "--file", (dir / "prefs.db").string(), "--at", "1,1,1"},
        {"terrain-new", "--out", "../prefs.db"},
        {"terrain-new", "--resolution", "99999999999", "--out", "T.terrain"},
        {"spline-road", "--points", "0,0,0;10,0,0", "--out", "../prefs.db"},
        {"spline-road", "--points", "0,0,0;10,0,0", "--out", "Folder.obj"},
        {"spline-road", "--points", "0,0,0;10,0,0", "--out", long_name + ".obj"},
        {"spline-segments", "--points", "0,0,0;100000,0,0", "--add", "--max-distance", "0.001"},
        {"grid", "--scene", "Yard", "--root", "Pole", "--columns", "100000000"},
        {"script", dir.string()},
        {"script", "missing.txt"},
        {"transform", "--scene", "Yard", "--object", "Nowhere", "--value", "1,1,1"},
        {"transform", "--scene", "Yard", "--object", "", "--value", "1,1,1"},
        {"transform", "--scene", "Nowhere", "--object", "Shed"},
        {"transform-random", "--scene", "Yard", "--object", "Shed", "--seed", "-4"},
        {"track", "--scene", "Yard", "--object", "Shed"},
        {"track", "--scene", "Yard", "--object", "Shed", "--position-of", "Nowhere"},
        {"center", "--scene", "Yard", "--object", "Shed"},
        {"center", "--scene", "Yard", "--object", "Shed", "--item", "Nowhere"},
        {"fix-to", "--scene", "Yard", "--object", "Shed", "--target", "Nowhere"},
        {"face", "--scene", "Yard", "--object", "Crate"},
        {"pivot-bottom", "--scene", "Yard", "--object", "Pole"},
        {"pivot-bottom", "--scene", "Yard", "--object", "Shed", "--move", "sideways"},
        {"detach", "--scene", "Yard", "--object", "Nowhere"},
        {"rename-by-mesh", "--scene", "Yard", "--root", "Nowhere"},
        {"replace-object", "--scene", "Yard", "--object", "Shed", "--with", "Shed"},
        {"replace-object", "--scene", "Yard", "--object", "Shed", "--with", "Nowhere"},
        {"select", "--scene", "Yard", "--layer", "Nowhere"},
        {"select", "--scene", "Yard", "--where", "colour.x>1"},
        {"select", "--scene", "Yard", "--where", "position.x"},
        {"select", "--scene", "Yard", "--sprite", "Arrow"},
        {"select", "--scene", "Yard", "--type", "Image", "--sprite", "Nowhere"},
        {"select", "--scene", "Yard", "--type", "Text", "--font-style", "wide"},
        {"replace-material", "--scene", "Yard", "--old", "Nowhere", "--new", "Wood"},
        {"set-layer", "--scene", "Yard", "--object", "Shed", "--layer", "Nowhere"},
        {"route-roads", "--scene", "Yard", "--out", "Roads.obj"},  // no traffic waypoints
        {"route-roads", "--scene", "Yard", "--out", "../prefs.db"},
        {"road-tiles", "--template", "Nowhere", "--out", "L.roadlevel"},
    };
    for (const auto& args : cases) {
        EXPECT_EQ(run(args), 2) << args[0] << " " << args[1] << " " << args[2] << "\n" << out << err;
        // Exactly one line break: a second message, or a usage text after the first, would fail
        // here.
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << args[0] << " " << args[2] << "\n" << err;
        EXPECT_TRUE(err.starts_with("busgame: " + args[0] + ": ")) << err;
    }
    // Nothing was written over: the save, the folder, and no overlay from a failed change.
    std::ifstream save(dir / "prefs.db");
    std::string head;
    std::getline(save, head);
    EXPECT_EQ(head, "SQLite format 3");
    EXPECT_TRUE(std::filesystem::is_directory(dir / "authored" / "Folder.obj"));
    // The failed scene commands must not leave even an empty overlay, since a later run would pick
    // it up.
    EXPECT_FALSE(std::filesystem::exists(dir / "authored" / "Yard.overlay"));
    // --force replaces a file of another kind when the author means it.
    std::ofstream(dir / "authored" / "Old.txt.obj") << "PNG";
    // The name ends in .obj but the content isn't a mesh, so the refusal depends on what the file
    // holds. The same call with --force then succeeds.
    EXPECT_EQ(run({"spline-road", "--points", "0,0,0;10,0,0", "--out", "Old.txt.obj"}), 2);
    EXPECT_EQ(run({"spline-road", "--points", "0,0,0;10,0,0", "--out", "Old.txt.obj", "--force"}), 0) << err;
}

} // namespace
