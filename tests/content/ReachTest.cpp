// Every component class the game registers is met where a player reaches it:
// in a player's scene of the build list (as it stands after its start-up), in
// a level the level rows name (built with its steps), or in an object
// template the game's code instantiates (its path, or the folder it builds a
// path in, written in the game's own sources; the template declarations and
// the developer scenes do not count). The developer test scenes count for the
// developer tools' classes only. A class counts as met when it or a class
// derived from it stands there. The few that stand nowhere are listed below,
// each with its reason; a listed class that is met after all fails the test
// too, so the list stays as short as it is true.

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/Content.h"
#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/os/Screen.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "frame/data/DataExtensions.h"
#include "frame/data/LevelDataData.h"
#include "missions/nodes/EasyTemplateNode.h"
#include "engine/core/Engine.h"
#include "support/EngineTest.h"

namespace {

// Classes no scene or template holds, by registered name, each with its reason.
const std::map<std::string, std::string> kUnplaced = {
    {"AdvertVideoCard", "made when the level skip's rewarded video starts, on a canvas of its own over every scene"},
    // A class of no screen: an editor aid, a development form, or one the game's own way replaces.
    {"SoundSettingAudioInfoViewer", "an inspector of one audio source for the editor; no screen of the game shows a source's state"},
    {"SoundSetting_AudioSource", "registers a scene's own audio sources; this game's sources register as they are made (the vehicle's sound factory, the stops' ambience) and the video cards follow the sound switch through their own mute"},
    {"SoundVolumeCheck", "registers its object's own audio source; this game's sources register as they are made (the vehicle's sound factory, the stops' ambience) and the video cards follow the sound switch through their own mute"},
    {"ChangeTips", "cycles tip pictures on a loading screen; the game has no tip pictures (its screens are flat colours)"},
    {"AutoQuitApplication", "quits an unattended demo after a delay; the command line's --seconds bounds a run here"},
    {"Dontde", "an editor clean-up tool (removes every \"Tree\"); kept objects use dont_destroy_on_load"},
    {"CarButtonDrag", "the older garage UI: no scene wires it, the garage shows the looping scroll lists instead"},
    {"CarListView", "the older garage UI: no scene wires it, the garage shows the looping scroll lists instead"},
    {"CarPreviewButton", "the older garage UI: no scene wires it, the garage shows the looping scroll lists instead"},
    {"CheckCarBuyWithCoin", "the older garage UI: no scene wires it, the vehicle's unlock panel hides itself once owned"},
    {"FlyingMoney", "the older flying reward text; the game's rewards fly with GetRewardAnim"},
    {"ItemBuyButton", "the older garage UI: no scene wires it, the garage shows the looping scroll lists instead"},
    {"ItemListCtrl", "the older garage UI: no scene wires it, the garage shows the looping scroll lists instead"},
    {"NewUnlockItem", "the older garage UI: no scene wires it, items unlock through the unlock pop-up"},
    {"ColorAniamtion", "a colour loop over a gradient; no screen of the game pulses a colour"},
    {"RotateFollow", "a needle that follows the camera's tilt; no screen of the game has one"},
    {"ClickChangeSprite", "swaps two sprites of a button; the game's buttons have no sprite pairs"},
    {"HintBlackScreen", "made by the hint overlay when a black fade is asked for, never held by a template"},
    {"HintInfo", "made by the hint overlay for each toast, never held by a template"},
    {"HintInfoManage", "the hint overlay, made by code on its first use and kept across scenes"},
    {"AnchorLocalPosition", "an editor helper that moves an object without its children"},
    {"ApplyLayout", "lays items onto placeholders; no panel of the game has a varying row of items on placeholders"},
    {"ChangeImage", "image groups switched by a type name; no screen of the game has one"},
    {"ImageSlot", "a pointer gauge with a warning range; the game's gauges are fill bars (fuel, stats)"},
    {"ScrollbarAdjust", "a wide grab area for a thin scrollbar; no list of the game shows a scrollbar"},
    {"TweenSaver", "holds a reference to a global tween and has no behaviour"},
    {"UITBtnTrigger", "the global-tween form of the tween trigger; the game's triggers use the widget library's form"},
    {"WidgetPopAndCacheButton", "hides the whole widget stack to show the scene; no screen of the game offers that"},
    {"TestWindow", "the menu of a scene built on the window registry; this game's menus are the title's and the top bar's"},
    {"VantorSoundErrorTest", "the engine-sound panel: added to a level's bus under --dev only (its Sound button), never by a player's scene"},
    {"Tip", "a tip that holds the game until tapped; the levels' tips are the tip dialog (\"Tip/Panel\")"},


    // Scene components whose screens this game builds in its own way, demo and authoring classes.
    {"RewardMoneyScript", "multiplies the level's time bonus; this game's win panel shows no time bonus (its coins are in the reward table), so its bonus video pays the rule's bonus through a coin responder"},
    {"MissionArrowTrigger", "a flag-only trigger of scene-authored mission arrows; contacts with it change nothing and the game's route arrow needs none"},
    {"NodeCalculate", "a node counter that only scene bindings count; no level of the game counts nodes"},
    {"FreeModeUI", "switches scene-authored free-ride and career variants; the level rule itself switches the game's two HUD variants"},
    {"LevelAndScenePanelControl", "the show/hide switch of a combined level-and-map panel; the garage opens the level list and the map as their own widgets"},
    {"ModeSelect_Career", "a career mode that is not open yet; every career mode of this game is open"},
    {"MissionW", "the mission reward-and-time banner of scene-authored missions; the levels show their tasks in the mission info bar"},
    {"MyAppStart", "a scene-placed advert SDK start-up; the game starts the mediation through its kept AdMediationManagers"},
    {"WatchAdButtonWithTwoStates", "a generic two-look advert button; the game's advert buttons are the shop's, the unlock pop-up's and the flying gift's own"},
    {"WatchAdGetRewardButtonEffect", "added at run time by WatchAdGetReward (the win panel's bonus video) to its buttons when the panel first shows, never held by a template"},
    {"KeepAnalyticsSingle", "keeps one scene-placed analytics holder; the game's analytics is a service made by code, one per run"},
    {"OpenApp", "a store-link button of a cross-promotion page; the game promotes other apps through its promotion cards"},
    {"PromotItem_UnSpecialItem", "a promotion card for any set of resource types; the game's promotion cards are its icon, interstitial and video kinds"},
    {"PromotVideo", "a stand-alone video advert of a promoted game; the promotion manager has no call that shows one, so the game's videos play in the more-games list's cards"},
    {"RatemeButton", "a bare rate button; the game's rate-me dialog has its own buttons"},
    {"AnimatorStatePreview", "an editor preview: it plays an animator's states in the editor's view, which shows nothing a command could print or save"},
    {"AxisForward", "an authoring component, run by `busgame --tool face` on a headless engine"},
    {"FixToTarget", "an authoring component, run by `busgame --tool fix-to` on a headless engine"},
    {"GetColorData", "an authoring component, run by `busgame --tool color` on a headless engine"},
    {"GridSetPosition", "an authoring component, run by `busgame --tool grid` on a headless engine"},
    {"MaterialReplace", "an authoring component, run by `busgame --tool replace-material` on a headless engine"},
    {"MultipleRename", "an authoring component, run by `busgame --tool rename` on a headless engine"},
    {"ObjectSelector", "an authoring component, run by `busgame --tool select` on a headless engine"},
    {"PivotBottomOffset", "an authoring component, run by `busgame --tool pivot-bottom` on a headless engine"},
    {"ReNameByMeshFilter", "an authoring component, run by `busgame --tool rename-by-mesh` on a headless engine"},
    {"SaveMesh", "an authoring component, run by `busgame --tool export-mesh` and the spline makers on a headless engine"},
    {"SceneObjectReplace", "an authoring component, run by `busgame --tool replace-object` on a headless engine"},
    {"SelectorComponentCondition", "an authoring component, run by `busgame --tool select --with-component` on a headless engine"},
    {"SelectorCondition", "an authoring component, run by `busgame --tool select` on a headless engine"},
    {"SelectorEditorFlagCondition", "marks a place for a condition on editor flags and culls nothing: a command would show no behaviour"},
    {"SelectorImageCondition", "an authoring component, run by `busgame --tool select --sprite` on a headless engine"},
    {"SelectorMeshFilterCondition", "an authoring component, run by `busgame --tool select --single-submesh` on a headless engine"},
    {"SelectorNameCondition", "an authoring component, run by `busgame --tool select --name-has` on a headless engine"},
    {"SelectorRendererCondition", "an authoring component, run by `busgame --tool select --single-material` on a headless engine"},
    {"SelectorTagAndLayerCondition", "an authoring component, run by `busgame --tool select --tag` on a headless engine"},
    {"SelectorTextCondition", "an authoring component, run by `busgame --tool select --font` on a headless engine"},
    {"SelectorTransformCondition", "an authoring component, run by `busgame --tool select --where` on a headless engine"},
    {"SetObjectLayer", "an authoring component, run by `busgame --tool set-layer` on a headless engine"},
    {"SetParent", "an authoring component, run by `busgame --tool detach` on a headless engine"},
    {"SnapTransformValue", "an authoring component, run by `busgame --tool snap` on a headless engine"},
    {"SplineConnector", "an authoring component, run by `busgame --tool spline-connect` on a headless engine"},
    {"SplineCustom", "an authoring component, run by `busgame --tool spline-nearest` on a headless engine"},
    {"SplineFenceMaker", "an authoring component, run by `busgame --tool spline-fence` on a headless engine"},
    {"SplinePlaneMaker", "an authoring component, run by `busgame --tool spline-plane` on a headless engine"},
    {"SplineRectangleMaker", "an authoring component, run by `busgame --tool spline-tube` on a headless engine"},
    {"SplineSegmentManager", "an authoring component, run by `busgame --tool spline-segments` on a headless engine"},
    {"SplineSelector", "an authoring component, run by `busgame --tool spline-select` on a headless engine"},
    {"TerrainDataViewer", "an authoring component, run by `busgame --tool terrain-info` on a headless engine"},
    {"TerrainPlaneSetter", "an authoring component, run by `busgame --tool terrain-set` on a headless engine"},
    {"TransformAdjust", "an authoring component, run by `busgame --tool transform` on a headless engine"},
    {"TransformAdjustRandom", "an authoring component, run by `busgame --tool transform-random` on a headless engine"},
    {"TransformCenterPositionTrack", "an authoring component, run by `busgame --tool center` on a headless engine"},
    {"TransformTrack", "an authoring component, run by `busgame --tool track` on a headless engine"},
    {"TriangleCounter", "an authoring component, run by `busgame --tool count-triangles` on a headless engine"},
    {"KeshHintInfo.ConsoleCenter", "the developer console, made by code on its first use and kept across scenes"},
    {"KeshHintInfo.ConsoleStart", "the console's Return-key opener, made by code with the console under --dev"},
    {"DemoScript2", "a demo-scene placeholder without behaviour"},
    {"GizmoNameLabel", "an editor-only label of demo scenes without behaviour in a build"},
    {"LoadMissionToText", "a demo-scene component without behaviour in a build"},
    {"LoadingAnimate", "a loading-scene car animation without behaviour in a build; the loading screen shows its progress bar"},
    {"MultipleTemplatesManager", "a demo-scene holder of templates without behaviour in a build"},
    {"TestButton", "a demo-scene button without behaviour in a build"},
    {"TrafficNavigationRoadAdapterTest", "a demo-scene probe without behaviour in a build"},
    {"setrssss", "a leftover demo-scene component with empty hooks"},
    {"triggrttrrtrt", "a demo trigger that only logs contacts; no level holds it"},
    {"BezierCurve", "the Bezier path option of the camera animations; no camera animation of the game takes it"},
    {"CameraSpcData", "scene data of view names for scene-authored camera buttons; the game's camera button cycles the follow camera's views"},
    {"CarCameraButton", "scene data of scene-authored camera buttons; the game's camera button cycles the follow camera's views"},
    {"OrthoCameraSetter", "an orthographic camera setter; no screen of the game has an orthographic camera"},
    {"SetSmoothFollowCameraPosition", "an editor aid for placing follow-camera views"},
    {"ShowCarCameraInfo", "a camera glide of a vehicle showroom; the garage turns its camera with the orbit camera"},
    {"VantorCockpitCamera", "marks a cockpit camera; the game's buses have no cockpit camera"},
    {"VantorWheelCamera", "marks a wheel camera; the game's buses have no wheel camera"},
    {"Player", "a walking character of a demo; the player of this game only drives"},
    {"TLJHear", "a steering-linked part of a vehicle model; the game's buses have none"},
    {"ThrottleCtrl1", "a throttle button of the vehicle's own controls; the game's pedals are the control panel's"},
    {"Trailer", "a trailer for vehicle templates; no vehicle of the game pulls one"},
    {"WheelFollow", "a visual wheel pose follower; the game's buses pose their wheel meshes in the vehicle controller"},
    {"VantorDashboardInputs", "a scene-authored dashboard the vehicle writes into; the game's buses turn the needles of their cab's own dashboard"},
    {"VantorMobileButtons", "the vehicle's own mobile controls; the game drives through the control panel"},
    {"VantorUIController", "a pedal button of the vehicle's own mobile controls; the game drives through the control panel"},
    {"BusParkMission", "the older bus stop; the levels use the current stops"},
    {"SetGroundPosition", "its ground finder serves the dancers by code; the game's builders place their objects at their heights"},
    {"StudentsStanPoint", "an editor aid marking a stop's places; the stops place their passengers by code"},
    {"DayTimeSystemClock", "made by code only for a free ride that starts at the local time; the game's free ride goes on from its saved time"},
    {"Replace", "a placeholder swapped at load for a template; the game's builders make their objects directly"},
    {"SetIKPosition", "pins one limb with an offset and a half-second fade-in; the standing pedestrians pin their limbs in their IK pass through AnimatorIKControl instead"},
    {"TrafficNavigationRoadAdapter", "static road-spline conversions the route guidance calls; no object holds it"},
    {"TrafficPathAdapter", "the road builder, an authoring tool the game never calls"},
    {"LevelCreator", "an authoring aid that thins a road level's mission spots, run by `busgame --tool mission-spots` on a headless engine"},
    {"RoadPoint", "waypoint links of scene-authored road tiles; the game's traffic follows its lane chains"},
    {"AICar", "a stand-alone waypoint car no other component refers to; the city's traffic cars are the traffic system's"},
    // Met in the developer test scenes only.
    {"DropDownItem", "a drop-down list; only the developer overlay scene has one, no player's screen does"},
    {"DropDownItemElement", "an entry of that drop-down list"},
    {"ScreenPickArm", "the colour picker's screen-pick button; the picker stands in its developer test scene only"},
    {"ScrollableText", "a scrolling message log; only a developer test scene shows one"},
    {"SnowFlakes", "the snow picture of the developer overlay scene; no player's screen shows it"},
    {"WeatherCtrl", "the developer overlay scene's weather buttons; a level's weather comes from its row and the weather chooser"},
    {"SceneLoading", "the development scene loader's drop-down of the test scenes; it stands in every developer test scene, which a player never reaches"},
    {"SceneLoadingList", "the list of test scenes that development loader offers"},
    {"EnterSceneScript", "the developer test scenes' Back, to the title through the loading scene"},
};

// The game's folders (the engine's own classes are the platform, met through them).
const char* const kGameFolders[] = {"frame", "ui", "vehicle", "missions", "world", "garage", "services", "tools",
                                    "content", "app"};

// Registered name (unique, where two classes share a C++ name) -> the class's
// C++ name and its source file, read from the ENGINE_CLASS lines of the sources.
struct ClassSource {
    // The bare class name, without its namespace. It appears in the failure message only; the
    // comparison itself goes by the registered name, which is the map's key.
    std::string cpp;
    // Relative to the source root and with forward slashes on every platform, because the test
    // looks for the prefix "tools/" in it to tell the developer tools' classes from the others.
    std::string file;
};
// Takes the classes from the source text and not from the running engine, since the text also
// tells which file a class comes from. The folders are relative paths, so the working directory
// must be the root of the source tree; the directory iterator throws when a folder does not exist.
std::map<std::string, ClassSource> registered_classes() {
    // Group 1 is the C++ name, with its namespace if one is written, and group 2 the registered
    // name in quotes. The middle argument is skipped and may not hold a comma. As the pattern's
    // spaces and its skipped part also match line ends, a registration broken over several lines
    // is still found, provided the file is searched as one text.
    const std::regex line(R"re(ENGINE_CLASS\(\s*([A-Za-z_:][A-Za-z0-9_:]*)\s*,[^,]+,\s*"([^"]+)"\s*\))re");
    std::map<std::string, ClassSource> classes;
    for (const char* folder : kGameFolders) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
            // Registrations are looked for in source files only; one written in a header would not
            // enter the map, and its class would then not be checked at all.
            if (entry.path().extension() != ".cpp") continue;
            std::ifstream in(entry.path());
            std::stringstream text;
            text << in.rdbuf();
            // The text needs a named string here: the regex iterators and their matches point into
            // it, so it has to live until the inner loop is done.
            const std::string source = text.str();
            for (auto it = std::sregex_iterator(source.begin(), source.end(), line); it != std::sregex_iterator(); ++it) {
                std::string cpp = (*it)[1];
                // Cuts everything up to the last pair of colons, so "a::b::C" becomes "C"; a name
                // without a namespace stays as it is.
                if (const auto colons = cpp.rfind("::"); colons != std::string::npos) cpp = cpp.substr(colons + 2);
                // Keyed by the registered name, as two classes in different namespaces may share
                // their C++ name. If the same registered name turned up twice, the file read later
                // would replace the earlier one.
                classes[(*it)[2]] = {cpp, entry.path().generic_string()};
            }
        }
    }
    return classes;
}

// The scenes a player never reaches: the developer test scenes and the files that build them.
bool DeveloperScene(const std::string& name) { return name.rfind("Test", 0) == 0; }
// These must equal the paths the directory walk yields, letter for letter. When a developer scene
// file is renamed or a new one is added, this list has to follow; otherwise the template paths
// written in that file count as if the player's game used them, and classes seen only by
// developers pass as reachable.
const char* const kDeveloperSceneFiles[] = {"content/scenes/DemoTestScenes.cpp", "content/scenes/ToolTestScenes.cpp",
                                            "content/scenes/TestSceneWidgets.cpp"};

// Every string literal of the game's sources, but those of the template
// declarations and of the developer scenes' files.
std::set<std::string> code_literals() {
    // Captures the text between two quotes when it holds no backslash and no further quote.
    // Template paths need no escapes, so a path or a folder prefix written in the code is caught
    // whole, such as "Bus/" with its closing slash.
    const std::regex literal(R"re("([^"\\]*)")re");
    // A template's declaration names its own path. Left in the text, it would make every template
    // declared this way look as though the code instantiated it, and the test could no longer find
    // a template that nothing uses.
    const std::regex declaration(R"re(CONTENT_TEMPLATE\("[^"]*"\))re");
    std::set<std::string> literals;
    for (const char* folder : kGameFolders) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
            const auto ext = entry.path().extension();
            // Headers are read too, unlike in the search for registrations, because inline code in
            // a header can name a template path as well as a source file can.
            if (ext != ".cpp" && ext != ".h") continue;
            const std::string file = entry.path().generic_string();
            bool developer = false;
            // The left side is a std::string, so this compares the text of the paths and not two
            // pointers. One match among the listed files is enough to leave the file out.
            for (const char* d : kDeveloperSceneFiles) developer |= file == d;
            if (developer) continue;
            std::ifstream in(entry.path());
            std::stringstream text;
            text << in.rdbuf();
            // The declarations have to go before the literals are searched for, since afterwards a
            // declared path could not be told from a used one. The result is kept in a named
            // string because the iterators below point into it.
            const std::string source = std::regex_replace(text.str(), declaration, "");
            for (auto it = std::sregex_iterator(source.begin(), source.end(), literal); it != std::sregex_iterator(); ++it)
                literals.insert((*it)[1]);
        }
    }
    // A set of the bare texts, without the file each came from: the lookup only asks whether a
    // text is written anywhere in the code.
    return literals;
}

// Whether the game's code instantiates the template: its path is written in
// the code, or the folder the code builds it in ("Bus/" and a vehicle key).
bool instantiated_by_code(const std::string& path, const std::set<std::string>& literals) {
    // A path written out in full settles it for any template, including those without a folder and
    // those under "Node/".
    if (literals.count(path)) return true;
    const auto slash = path.find('/');
    // For "Bus/car1" the slash is at index 3, so the first four characters, "Bus/", are looked up.
    // Only the first folder counts: "A/B/c" asks for "A/". Paths under "Node/" are held to the
    // stricter rule and need their full path in the code, so the mere prefix "Node/" in some
    // source does not make every node template count as used.
    return slash != std::string::npos && path.rfind("Node/", 0) != 0 && literals.count(path.substr(0, slash + 1));
}

// Adds the class names found on this object and on everything below it to the set. It never clears
// the set, so calls for many scenes, levels and templates build up one result.
void collect(const engine::GameObject& object, std::set<std::string>& met) {
    for (const auto& component : object.components())
        for (const engine::ClassInfo* c = &component->class_info(); c; c = c->base()) met.insert(c->name());
    for (engine::Transform* child : object.transform()->children()) collect(*child->game_object(), met);
}

class ReachTest : public testing_support::EngineTest {
protected:
    ReachTest() {
        engine().screen().set_size(1280, 720);
        content::register_content(engine());
    }
};

TEST_F(ReachTest, EveryComponentClassIsPlacedOnAPlayersPathOrListedWithItsReason) {
    const std::map<std::string, ClassSource> classes = registered_classes();
    // Stops the test when too few registrations were read, since a comparison against a nearly
    // empty map would say nothing about the game.
    ASSERT_GT(classes.size(), 300u) << "run from the source tree's root";

    // Kept apart so that a class standing only in a developer scene is not taken as reachable by a
    // player. Names pass from the second set to the first further down, and then only for classes
    // whose source lies under "tools/".
    std::set<std::string> met, developer_met;
    auto& scenes = engine().scenes();
    auto& resources = engine().resources();
    std::set<std::string> built;  // templates the player's scenes built as they started
    for (int i = 0; i < scenes.build_list_count(); ++i) {
        // Decided from the name in the build list: a scene whose name begins with "Test" is a
        // developer scene. The match is on the start of the name and on its exact case, so the
        // name alone decides which set the scene's classes go to.
        const bool developer = DeveloperScene(scenes.scene_name_at(i));
        scenes.load_scene(i);
        // Classes that a scene's code adds while it starts, and not just those it is loaded with,
        // are to count; the frames give that code time to run before the objects are collected.
        run_frames(30);
        for (engine::Scene* scene : scenes.loaded_scenes_and_kept())
            for (engine::GameObject* root : scene->root_objects()) collect(*root, developer ? developer_met : met);
        // Notes which templates are loaded once a player's scene has started. This covers
        // templates whose path the code puts together in a way the literal search cannot
        // recognise. It has to happen before the template loop further down, which loads templates
        // itself and would make the loaded state meaningless as a sign of use.
        if (!developer)
            for (const std::string& path : resources.paths_under(""))
                if (resources.has_template(path) && resources.is_loaded(path)) built.insert(path);
    }
    // The levels of the level rows, each with the steps its file names, and the free ride's.
    std::vector<std::string> levels = {"Level/Level_FreeMode"};
    // The level files are derived from the row keys, so a new level row is tested without a change
    // here. Each key must lead to a level that can be created, or the test stops at that path.
    for (const std::string& key : DataExtensions::GetKeysList<LevelDataData>()) {
        // Two families of keys exist, and the longer prefix is the one tested for. Any key without
        // it is taken to begin with "level", whose five characters are then cut off without a
        // further check.
        const bool harbour = key.rfind("scene2level", 0) == 0;
        // Swaps the key's prefix for the file's and keeps the rest: "level12" loses 5 characters
        // and becomes "Level/Level12", while "scene2level3" loses 11 and becomes
        // "Level/Scene2Level3".
        levels.push_back(std::string(harbour ? "Level/Scene2Level" : "Level/Level") +
                         key.substr(std::string(harbour ? "scene2level" : "level").size()));
    }
    for (const std::string& path : levels) {
        // Adds the level's path to the message of a failure inside this round, as the null check
        // below does not say which level it was.
        SCOPED_TRACE(path);
        EasyTemplateNode* level = EasyTemplateNode::CreateFromData(path);
        ASSERT_NE(level, nullptr);
        // The level's content has to be loaded before the collecting: creating the node comes
        // first, this call second, and the walk over its objects last. No frames are run in
        // between, so what counts is what stands there straight after the build.
        level->LoadAsset();
        collect(*level->game_object(), met);
        // Removed at once and not at the end of a frame, because no frame passes between two
        // levels and their objects would otherwise pile up.
        engine::destroy_immediate(level->game_object());
    }
    // Read once ahead of the loop, since this goes through the source files of all the game's
    // folders.
    const std::set<std::string> literals = code_literals();
    // A template counts when a player's scene had it loaded or when the code names it. Its classes
    // are read from the template itself, so no instance has to be made. Templates that meet
    // neither condition are passed over, and a class found only in them ends up as unplaced.
    for (const std::string& path : resources.paths_under(""))
        if (resources.has_template(path) && (built.count(path) || instantiated_by_code(path, literals)))
            if (engine::GameObject* root = resources.load_template(path)) collect(*root, met);
    // The developer tools' own classes may stand in the developer scenes only.
    for (const std::string& name : developer_met)
        if (auto it = classes.find(name); it != classes.end() && it->second.file.rfind("tools/", 0) == 0) met.insert(name);

    // Holds registered game classes only, because the loop goes over the map read from the
    // sources. The two checks below compare it with the list in both directions, so the list must
    // match it exactly.
    std::set<std::string> unplaced;
    for (const auto& [name, source] : classes)
        if (!met.count(name)) unplaced.insert(name);
    // Each name is an expectation of its own, so one run shows all the classes without a place.
    // Such a class either needs a place in a player's scene, level or used template, or an entry
    // with its reason in the list at the top.
    for (const std::string& name : unplaced)
        EXPECT_TRUE(kUnplaced.count(name)) << name << " (" << classes.at(name).cpp << ", " << classes.at(name).file
                                            << ") stands on no player's path";
    // The other direction: an entry fails once its class is met. It fails as well when no source
    // registers that name any more, since an unknown name is never in the unplaced set; renaming
    // or deleting a class therefore means changing its entry too. The reason text is for the
    // reader and plays no part in the check.
    for (const auto& [name, reason] : kUnplaced)
        EXPECT_TRUE(unplaced.count(name)) << name << " is placed now: take it off the list";
}

} // namespace
