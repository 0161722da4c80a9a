// The catalogues of scenes, layers, tags, input axes and resources against the
// game's content: every name a catalogue gives is the one the engine and the
// content use, and every path the game loads by name is catalogued or named
// here with the reason it is not.

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/Content.h"
#include "content/scenes/WidgetStack.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/DPadAxis.h"
#include "engine/input/Input.h"
#include "engine/input/VirtualJoystick.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/render/Camera.h"
#include "engine/render/Font.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "frame/catalogue/CatalogueGenerator.h"
#include "frame/catalogue/SRInput.h"
#include "frame/catalogue/SRLayerMask.h"
#include "frame/catalogue/SRLayers.h"
#include "frame/catalogue/SRResources.h"
#include "frame/catalogue/SRScenes.h"
#include "frame/catalogue/SRSortingLayers.h"
#include "frame/catalogue/SRTags.h"
#include "support/EngineTest.h"
#include "vehicle/cockpit/AccelerometerAxis.h"
#include "vehicle/cockpit/MobileButtonDirHandle.h"

namespace {

using engine::catalog::ResourceEntry;
using Kind = engine::catalog::ResourceKind;

// The content is registered in the constructor, so a test body can look up scenes, templates and
// assets straight away. Tests that need more, such as a scene of their own, add it to this same
// engine on top of the content.
class CataloguesTest : public testing_support::EngineTest {
protected:
    CataloguesTest() { content::register_content(engine()); }

    // A linear search by exact, case-sensitive path. The result points into the catalogue's own
    // list, which is handed out by reference, so the caller doesn't own it; null means that no
    // folder, however deep, has an entry of that path.
    static const ResourceEntry* Catalogued(const std::string& path) {
        for (const ResourceEntry& e : SRResources::GetContentsRecursive())
            if (e.path() == path) return &e;
        return nullptr;
    }
    // The content provides the entry's asset, of the entry's kind.
    bool Provided(const ResourceEntry& e) {
        engine::Resources& res = engine().resources();
        switch (e.kind()) {
        // A template is only looked up, not loaded. The kinds below are loaded, and a null result
        // counts as not provided.
        case Kind::ObjectTemplate: return res.has_template(e.path());
        case Kind::Text: return res.load_text(e.path()) != nullptr;
        case Kind::Font: return res.load<engine::Font>(e.path()) != nullptr;
        case Kind::AudioClip: return res.load<engine::AudioClip>(e.path()) != nullptr;
        case Kind::PhysicMaterial: return res.load<engine::PhysicMaterial>(e.path()) != nullptr;
        // The catalogue has one kind for pictures while the engine has two types for them, so
        // either one satisfies the entry.
        case Kind::Texture:
            return res.load<engine::Sprite>(e.path()) != nullptr || res.load<engine::Texture2D>(e.path()) != nullptr;
        // Kinds without a case of their own go through the untyped load, which shows that an asset
        // exists but not which type it has.
        default: return res.load_asset(e.path()) != nullptr;
        }
    }
};

// The loop goes from the catalogue to the build list, so a wrong index or name fails there. The
// equal counts cover the other direction: a scene added to the build list without an entry makes
// the list longer than the catalogue.
TEST_F(CataloguesTest, EveryCataloguedSceneIsInTheBuildListUnderItsIndex) {
    for (const auto& scene : SRScenes::All()) {
        SCOPED_TRACE(scene.name);
        EXPECT_EQ(engine().scenes().scene_name_at(scene.index), scene.name);
    }
    EXPECT_EQ(SRScenes::Cover().index, 1);  // the splash opens the game at 0
    EXPECT_EQ(static_cast<int>(SRScenes::All().size()), engine().scenes().build_list_count());
    // These names are looked up by text, so dropping or renaming one of them fails here even when
    // the catalogue and the build list still agree with each other.
    for (const char* name : {"Cover", "Garage", "ingame", "Loading"}) {
        bool catalogued = std::any_of(SRScenes::All().begin(), SRScenes::All().end(),
                                      [&](const auto& s) { return s.name == name; });
        EXPECT_TRUE(catalogued) << name;
    }
    EXPECT_EQ(SRScenes::Garage().name, "Garage");
}

// The catalogue folder of the source tree (the build's content folder links the tree's).
std::string SourceCatalogues(engine::Engine& e) {
    // canonical() resolves the link first; without it parent_path() would give the build folder,
    // not the source tree. A content folder that resolves to tree/content gives
    // tree/frame/catalogue. canonical() throws when the folder doesn't exist.
    return (std::filesystem::canonical(e.resources().content_dir()).parent_path() / "frame" / "catalogue").string();
}

// The catalogues are generated in memory from the running engine and compared with the files on
// disk, so nothing in the source tree is written. Differences names the files that don't match,
// and an empty list means that the tree is up to date.
TEST_F(CataloguesTest, TheCataloguesAreWhatTheContentGivesAndANewAssetMakesThemDiffer) {
    const std::string folder = SourceCatalogues(engine());
    ASSERT_TRUE(std::filesystem::is_directory(folder)) << folder;
    EXPECT_EQ(CatalogueGenerator::Differences(CatalogueGenerator::Generate(engine()), folder),
              std::vector<std::string>{})
        << "the catalogues are out of date: run `busgame --tool catalogue` and commit frame/catalogue";
    // A template added without its entry: the resource catalogue no longer matches.
    engine().resources().register_template("Garage/NewShowroom", [](engine::GameObject&) {});
    // The registered template changes the header and the source of the resource catalogue and no
    // other file. The vectors are compared in order, so the header has to be named first.
    EXPECT_EQ(CatalogueGenerator::Differences(CatalogueGenerator::Generate(engine()), folder),
              (std::vector<std::string>{"SRResources.h", "SRResources.cpp"}));
}

// A run of characters that can't stand in an identifier becomes one underscore, and none is left
// at the end: in "boy (3)" the space and bracket give one underscore and the closing bracket gives
// nothing. A leading digit gets an underscore in front. So does "folder", which would otherwise
// clash with the folder() member of SRResources.
TEST_F(CataloguesTest, MemberNamesFollowTheIdentifierRule) {
    struct Case {
        const char* name;
        const char* member;
    } cases[] = {{"Ignore Raycast", "Ignore_Raycast"}, {"boy (3)", "boy_3"}, {"90Road", "_90Road"},
                 {"Particle System", "Particle_System"}, {"a  b", "a_b"}, {"folder", "_folder"}, {"car1", "car1"}};
    for (const Case& c : cases) EXPECT_EQ(CatalogueGenerator::MemberName(c.name), c.member) << c.name;
}

TEST_F(CataloguesTest, EveryCataloguedLayerIsTheEnginesLayerOfThatNumber) {
    // A fixed count, so adding or removing a layer has to be matched here. The assertion ends the
    // test early, before the loop could pass over a list that is too short.
    ASSERT_EQ(SRLayers::All().size(), 17u);
    for (const auto& layer : SRLayers::All()) {
        SCOPED_TRACE(layer.name);
        // Name and number are checked in both directions, because two layers that share a name
        // could pass the first lookup and still fail the second. The mask is the single bit of the
        // index, so layer 4 gives 1 << 4 = 16.
        EXPECT_EQ(engine::LayerMask::layer_to_name(layer.index), layer.name);
        EXPECT_EQ(engine::LayerMask::name_to_layer(layer.name), layer.index);
        EXPECT_EQ(layer.mask(), 1 << layer.index);
    }
    EXPECT_EQ(SRLayers::Water().index, 4);
    EXPECT_EQ(SRLayers::Water().mask(), 16);
    struct Mask {
        int constant;
        const SRLayers::Entry& layer;
    };
    // A mask can be had as a constant or from the layer's entry. Each pair listed here must give
    // the same bits, or code that uses one would select other layers than code that uses the
    // other.
    for (Mask m : {Mask{SRLayerMask::Default, SRLayers::Default()},
                   Mask{SRLayerMask::Ignore_Raycast, SRLayers::Ignore_Raycast()}, Mask{SRLayerMask::UI, SRLayers::UI()},
                   Mask{SRLayerMask::Vehicle, SRLayers::Vehicle()}, Mask{SRLayerMask::Ground, SRLayers::Ground()},
                   Mask{SRLayerMask::CarCreatTrigger, SRLayers::CarCreatTrigger()},
                   Mask{SRLayerMask::NpcCar, SRLayers::NpcCar()}, Mask{SRLayerMask::ParkArea, SRLayers::ParkArea()}})
        EXPECT_EQ(m.constant, m.layer.mask()) << m.layer.name;
    // A mask built from names at run time equals the constants joined with |, so the two forms can
    // be mixed.
    EXPECT_EQ(engine::LayerMask::get_mask({"Vehicle", "Ground"}), SRLayerMask::Vehicle | SRLayerMask::Ground);
    // "All" leaves out the highest layer.
    EXPECT_FALSE(engine::LayerMask(SRLayerMask::All).contains(31));
    // Layer 30 is the highest one that "All" holds. With bit 31 clear, the mask stays non-negative
    // as a 32-bit int.
    EXPECT_TRUE(engine::LayerMask(SRLayerMask::All).contains(30));
    // The engine has no sorting layers: the two of the project are names and ids only.
    EXPECT_EQ(SRSortingLayers::New_Layer().name, "New Layer");
    EXPECT_EQ(SRSortingLayers::New_Layer().id, 637762035);
}

TEST_F(CataloguesTest, TheTagsTheGameGivesAreCatalogued) {
    // Taking the tag as a std::string makes the search compare text and not pointers.
    auto tagged = [](const std::string& tag) {
        return std::find(SRTags::All().begin(), SRTags::All().end(), tag) != SRTags::All().end();
    };
    EXPECT_EQ(std::string(engine::Camera::kMainCameraTag), SRTags::MainCamera);
    engine::GameObject* bus = engine().resources().load_template("Bus/car1");
    ASSERT_NE(bus, nullptr);
    EXPECT_EQ(bus->tag(), SRTags::Player);
    EXPECT_EQ(engine::GameObject::create("Plain")->tag(), SRTags::Untagged);
    // The widget stack's canvas: a tag the project's first list did not have.
    engine().scenes().add_to_build_list("Stack", [](engine::Scene& scene) { content::build_widget_stack(scene); });
    // The load is followed by one step before the tag is searched, which gives the engine its turn
    // to bring the scene in. The assertion after it needs the built canvas, not just the
    // registered builder.
    engine().scenes().load_scene("Stack");
    step();
    ASSERT_NE(engine::GameObject::find_with_tag(SRTags::Parent), nullptr);
    for (const char* tag : {SRTags::Player, SRTags::MainCamera, SRTags::Parent, SRTags::Car_Collider})
        EXPECT_TRUE(tagged(tag)) << tag;
    EXPECT_EQ(SRTags::All().size(), 17u);
}

TEST_F(CataloguesTest, TheDrivingAxesAreTheOnesTheOnScreenControlsWrite) {
    engine::GameObject* controls = engine().resources().load_template("MobileCarControl");
    ASSERT_NE(controls, nullptr);
    // A set, because several controls may write the same axis. The equality below then fails both
    // for an axis that no control writes any more and for a new one that the catalogue's three
    // names don't cover.
    std::set<std::string> written;
    for (auto* pad : controls->get_components_in_children<engine::DPadAxis>(true)) written.insert(pad->axis_name);
    for (auto* stick : controls->get_components_in_children<engine::VirtualJoystick>(true)) {
        written.insert(stick->horizontal_axis_name);
        written.insert(stick->vertical_axis_name);
    }
    for (auto* wheel : controls->get_components_in_children<MobileButtonDirHandle>(true))
        written.insert(wheel->axisName);
    for (auto* tilt : controls->get_components_in_children<AccelerometerAxis>(true)) written.insert(tilt->axisName);
    EXPECT_EQ(written, (std::set<std::string>{SRInput::Horizontal.name, SRInput::Vertical.name, SRInput::Jump.name}));
    // Once the player holds the pedals, the axes are in the registry the bus reads.
    engine().scenes().add_to_build_list("Controls", [](engine::Scene&) {
        engine::Engine::current().resources().instantiate("MobileCarControl");
    });
    // So far only the name fields of the template were read. The registry is filled by controls
    // that run, so the template is instantiated in a scene and given two frames before the
    // registry is asked.
    engine().scenes().load_scene("Controls");
    run_frames(2);
    EXPECT_TRUE(engine().input().has_axis(SRInput::Horizontal.name));
    // The input settings' standard axes that no control of the game writes.
    for (const auto* axis : {&SRInput::Fire1, &SRInput::Fire2, &SRInput::Fire3, &SRInput::Mouse_X, &SRInput::Mouse_Y,
                             &SRInput::Mouse_ScrollWheel, &SRInput::Submit, &SRInput::Cancel, &SRInput::LeftVertical,
                             &SRInput::LeftHorizontal}) {
        // Two separate checks: the first finds a control whose name field holds the axis, the
        // second finds an axis that reached the registry in some other way during the two frames.
        EXPECT_FALSE(written.count(axis->name)) << axis->name;
        EXPECT_FALSE(engine().input().has_axis(axis->name)) << axis->name;
    }
}

TEST_F(CataloguesTest, EveryResourceEntryIsProvidedByTheContentWithItsKind) {
    const auto& all = SRResources::GetContentsRecursive();
    EXPECT_EQ(&all, &SRResources::GetContentsRecursive());  // built once
    // The recursive list must be the root's own entries plus the recursive list of each direct
    // subfolder. Deeper folders are already inside those lists, so adding them as well would count
    // their entries twice.
    std::size_t sum = SRResources::GetContents().size();
    for (const auto* sub : SRResources::folder().subfolders()) sum += sub->GetContentsRecursive().size();
    EXPECT_EQ(all.size(), sum);
    std::set<std::string> paths;
    for (const ResourceEntry& e : all) {
        SCOPED_TRACE(e.path());
        EXPECT_TRUE(Provided(e));
        // insert() reports false in its second member when the path is already in the set, so a
        // duplicate fails at its second appearance.
        EXPECT_TRUE(paths.insert(e.path()).second);  // no path twice
        // The name is the last segment of the path: "Sounds/Bus/Brake" has its last slash at 10,
        // so the text from 11 on is "Brake". A path without a slash works too, since npos + 1
        // wraps to 0 and the whole path, such as "changer", is compared.
        EXPECT_EQ(e.path().substr(e.path().find_last_of('/') + 1), e.name());
    }
    EXPECT_EQ(SRResources::Sounds::Bus::Brake().path(), "Sounds/Bus/Brake");
    EXPECT_EQ(SRResources::changer().path(), "changer");
    std::size_t templates = SRResources::GetContentsRecursive(Kind::ObjectTemplate).size();
    std::size_t texts = SRResources::GetContentsRecursive(Kind::Text).size();
    // The parts add up as 1 + 1 + 41 + 10 + 11 = 64. A text asset added to or removed from the
    // content changes this number.
    EXPECT_EQ(texts, 64u);  // the game data, the advert settings, 41 downtown level files, the harbour's 10 and 11 music scores
    // Strictly less, because the catalogue must also hold entries that are neither templates nor
    // texts.
    EXPECT_LT(templates + texts, all.size());
    // GetContents without "Recursive" looks at the root folder alone, so a font in a subfolder
    // would not be counted here.
    EXPECT_EQ(SRResources::GetContents(Kind::Font).size(), 1u);
}

// The entry lies in the Window folder, one level below the root, which is what tells the two
// unload calls apart. Its template is registered from the start, yet is_loaded() turns true only
// once the template has been loaded.
TEST_F(CataloguesTest, UnloadingAFolderDropsItsBuiltTemplates) {
    const ResourceEntry& shop = SRResources::Window::ShopWindow();
    EXPECT_FALSE(shop.is_loaded());
    ASSERT_NE(engine().resources().load_template(shop.path()), nullptr);
    EXPECT_TRUE(shop.is_loaded());
    SRResources::UnloadAll();  // the root's own entries only
    EXPECT_TRUE(shop.is_loaded());
    SRResources::UnloadAllRecursive();
    EXPECT_FALSE(shop.is_loaded());
    EXPECT_NE(engine().resources().load_template(shop.path()), nullptr);  // built again on the next load
    // Named assets stay with the content.
    SRResources::HintFont().unload();
    EXPECT_TRUE(SRResources::HintFont().is_loaded());
}

// A new path that the game loads by name belongs in the first list when it has an entry, or in the
// second one with a reason when it has none. The test can't find such paths by itself: it knows
// just those written here.
TEST_F(CataloguesTest, EveryPathTheGameLoadsByNameIsCataloguedOrNamedHere) {
    // What the game's code loads by a literal path (or a literal folder plus a key).
    std::vector<std::string> catalogued{
        "changer", "FadeCanvas", "Dialog", "MessageBox", "HintFont", "InfoContact", "MobileCarControl", "SDKManager",
        "ExitGame", "AdMediationManagers", "AdMediationEvents", "QuenvoManagers", "PromotMoreGamesList",
        "RatemeLevelHandler", "AdMediationSettings", "game_data", "Level/Level_FreeMode", "LevelList/LevelIcon",
        "Window/ShopWindow", "Window/DailyBonusWindow", "Window/LevelWindow", "Window/SettingWindow",
        "Effects/TyreSmokeAsphalt", "Effects/TyreSmokeSand", "Effects/ContactSparkle", "Splash/StudioLogo",
        "Splash/GameLogo", "Level/FreeModeCheckPointManager", "peopleTemplateLoader", "LoadBar/EatInfo",
        "LoadBar/PackageInfo", "LoadBar/GasInfo", "LoadBar/RestInfo", "LoadBar/PoliceInfo", "LoadBar/HospitalInfo",
        "RoadMapData/90Road", "RoadMapData/0Road", "TrafficInfoPoint", "OilAddCanvas", "PPAddCanvas",
        "DailyBonusCanvas", "Screenshot/Logo"};
    // The numbered families are spelled out by their ranges, inclusive at both ends: 8 buses, 25
    // levels and 10 levels of the second scene add 43 paths. When a family grows, its upper bound
    // has to grow with it.
    for (int i = 1; i <= 8; ++i) catalogued.push_back("Bus/car" + std::to_string(i));
    for (int i = 1; i <= 25; ++i) catalogued.push_back("Level/Level" + std::to_string(i));
    for (int i = 1; i <= 10; ++i) catalogued.push_back("Level/Scene2Level" + std::to_string(i));
    for (const std::string& path : catalogued) {
        const ResourceEntry* e = Catalogued(path);
        // An assertion and not an expectation, since the next line dereferences the entry. The
        // first missing path therefore ends the test and hides later ones.
        ASSERT_NE(e, nullptr) << path;
        EXPECT_TRUE(Provided(*e)) << path;
    }
    // Loaded by name but not catalogued, and why.
    struct Named {
        const char* path;
        const char* why;
    };
    const Named notCatalogued[] = {
        {"WidgetDatabase", "the widget stack's database, a data asset of no catalogue kind"},
        {"ModeInfo", "the mode singleton is made as a plain object when no template exists"},
        {"MobileScreenshotManager", "the level's HUD builds its screenshot manager; no scene needs the template"},
    };
    // This holds the exceptions to account: once one of these paths gets an entry the test fails,
    // and the path has to move to the list above. The reason is printed with the failure.
    for (const Named& n : notCatalogued) EXPECT_EQ(Catalogued(n.path), nullptr) << n.path << ": " << n.why;
    // Folders whose entries come from the game data.
    for (const char* folder : {"ShowBus/", "CarTex/"}) {
        // One entry below the folder is enough. The slash at the end of the prefix keeps a folder
        // whose name merely begins the same way from matching.
        bool any = std::any_of(SRResources::GetContentsRecursive().begin(), SRResources::GetContentsRecursive().end(),
                               [&](const ResourceEntry& e) { return e.path().starts_with(folder); });
        EXPECT_TRUE(any) << folder;
    }
}

} // namespace
