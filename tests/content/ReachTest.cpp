// Every component class the game registers is met where a player or a
// developer reaches it: in a scene of the build list (as it stands after its
// start-up) or in an object template the game instantiates. A class counts as
// met when it or a class derived from it stands there. The few that stand
// nowhere are listed below, each with its reason; a listed class that is met
// after all fails the test too, so the list stays as short as it is true.

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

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
#include "support/EngineTest.h"

namespace {

// Classes no scene or template holds, by registered name, each with its reason.
const std::map<std::string, std::string> kUnplaced = {
    // A class of no screen: an editor aid, a development form, or one the game's own way replaces.
    {"SoundSettingAudioInfoViewer", "an inspector of one audio source for the editor; no screen of the game shows a source's state"},
    {"SoundSetting_AudioSource", "registers a scene's own audio sources; this game plays every sound through the audio manager's groups"},
    {"SoundVolumeCheck", "registers its object's own audio source; this game plays every sound through the audio manager's groups"},
    {"ChangeTips", "cycles tip pictures on a loading screen; the game has no tip pictures (its screens are flat colours)"},
    {"EnterSceneScript", "a one-scene button of development scenes; the console's OpenTestScene and the menus open scenes here"},
    {"SceneLoading", "the development scene loader with its drop-downs; the console's OpenTestScene serves the developer here"},
    {"SceneLoadingList", "the scene names of that development loader"},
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
    {"PagePoint1", "page dots of a PageSelect pager; the level list pages with its own arrows and holds no PageSelect"},
    {"HintBlackScreen", "made by the hint overlay when a black fade is asked for, never held by a template"},
    {"HintInfo", "made by the hint overlay for each toast, never held by a template"},
    {"HintInfoManage", "the hint overlay, made by code on its first use and kept across scenes"},
    {"AnchorLocalPosition", "an editor helper that moves an object without its children"},
    {"ApplyLayout", "lays items onto placeholders; no panel of the game has a varying row of items on placeholders"},
    {"ChangeImage", "image groups switched by a type name; no screen of the game has one"},
    {"ImageSlot", "a pointer gauge with a warning range; the game's gauges are fill bars (fuel, stats)"},
    {"ScrollRectAdjust", "fades a list's scrollbar and asks for more rows; no list of the game shows a scrollbar or loads rows later"},
    {"ScrollbarAdjust", "a wide grab area for a thin scrollbar; no list of the game shows a scrollbar"},
    {"TweenSaver", "holds a reference to a global tween and has no behaviour"},
    {"UITBtnTrigger", "the global-tween form of the tween trigger; the game's triggers use the widget library's form"},
    {"WidgetButton", "opens a widget by a push record; the top bar opens its panels with its own clicks"},
    {"WidgetPopAndCacheButton", "hides the whole widget stack to show the scene; no screen of the game offers that"},
    {"TestWindow", "the menu of a scene built on the window registry; this game's menus are the title's and the top bar's"},
    {"VantorSoundErrorTest", "the engine-sound panel: added to a level's bus under --dev only (its Sound button), never by a player's scene"},
    {"Tip", "a tip that holds the game until tapped; the levels' tips are the tip dialog (\"Tip/Panel\")"},
    {"WeatherCtrl", "sky-exposure and snow buttons that never take the snow away again; no screen of the game has weather buttons: a ride's weather is the preset its level row picks"},

    // ---- placed by other work in progress ----
    {"RewardMoneyScript", "the win panel's extra reward: the win panel is being rebuilt by other work, which places it"},
    {"RewardResponses", "the win panel's coin responder: the win panel is being rebuilt by other work, which places it"},
    {"ButtonScaleTween_FlyReward", "the flying gift's press scale: placed with the flying gift (adverts)"},
    // missions/nodes
    {"HideUiSprite", "placed with the missions"},
    {"MissionArrowTrigger", "placed with the missions"},
    {"NodeCalculate", "placed with the missions"},
    // missions/rule
    {"FreeModeUI", "placed with the missions"},
    // missions/selection
    {"LevelAndScenePanelControl", "placed with the missions"},
    {"ModeSelect_Career", "placed with the missions"},
    // missions/tasks
    {"MissionW", "placed with the missions"},
    // services/ads
    {"MyAppStart", "placed with the adverts, analytics and promotion"},
    {"WatchAdButtonWithTwoStates", "placed with the adverts, analytics and promotion"},
    {"WatchAdGetReward", "placed with the adverts, analytics and promotion"},
    {"WatchAdGetRewardButtonEffect", "placed with the adverts, analytics and promotion"},
    // services/analytics
    {"FaceBookButton", "placed with the adverts, analytics and promotion"},
    {"KeepAnalyticsSingle", "placed with the adverts, analytics and promotion"},
    {"OpenApp", "placed with the adverts, analytics and promotion"},
    {"TwitterButton", "placed with the adverts, analytics and promotion"},
    // services/promotion
    {"PromotItem_UnSpecialItem", "placed with the adverts, analytics and promotion"},
    {"PromotVideo", "placed with the adverts, analytics and promotion"},
    {"PromotVideoAspectAdjust", "placed with the adverts, analytics and promotion"},
    // services/rateme
    {"RateShowScrpit", "placed with the adverts, analytics and promotion"},
    {"RatemeButton", "placed with the adverts, analytics and promotion"},
    // tools/authoring
    {"AnimatorStatePreview", "placed with the tools"},
    {"AxisForward", "placed with the tools"},
    {"FixToTarget", "placed with the tools"},
    {"GetColorData", "placed with the tools"},
    {"GridSetPosition", "placed with the tools"},
    {"MaterialReplace", "placed with the tools"},
    {"MultipleRename", "placed with the tools"},
    {"ObjectSelector", "placed with the tools"},
    {"PivotBottomOffset", "placed with the tools"},
    {"ReNameByMeshFilter", "placed with the tools"},
    {"SaveMesh", "placed with the tools"},
    {"SceneObjectReplace", "placed with the tools"},
    {"SelectorComponentCondition", "placed with the tools"},
    {"SelectorCondition", "placed with the tools"},
    {"SelectorEditorFlagCondition", "placed with the tools"},
    {"SelectorImageCondition", "placed with the tools"},
    {"SelectorMeshFilterCondition", "placed with the tools"},
    {"SelectorNameCondition", "placed with the tools"},
    {"SelectorRendererCondition", "placed with the tools"},
    {"SelectorTagAndLayerCondition", "placed with the tools"},
    {"SelectorTextCondition", "placed with the tools"},
    {"SelectorTransformCondition", "placed with the tools"},
    {"SetObjectLayer", "placed with the tools"},
    {"SetParent", "placed with the tools"},
    {"SnapTransformValue", "placed with the tools"},
    {"SplineConnector", "placed with the tools"},
    {"SplineCustom", "placed with the tools"},
    {"SplineFenceMaker", "placed with the tools"},
    {"SplinePlaneMaker", "placed with the tools"},
    {"SplineRectangleMaker", "placed with the tools"},
    {"SplineSegmentManager", "placed with the tools"},
    {"SplineSelector", "placed with the tools"},
    {"TerrainDataViewer", "placed with the tools"},
    {"TerrainPlaneSetter", "placed with the tools"},
    {"TransformAdjust", "placed with the tools"},
    {"TransformAdjustRandom", "placed with the tools"},
    {"TransformCenterPositionTrack", "placed with the tools"},
    {"TransformTrack", "placed with the tools"},
    {"TriangleCounter", "placed with the tools"},
    // tools/console
    {"KeshHintInfo.ConsoleCenter", "placed with the tools"},
    {"KeshHintInfo.ConsoleStart", "placed with the tools"},
    // tools/debug
    {"DemoScript2", "placed with the tools"},
    {"GizmoNameLabel", "placed with the tools"},
    {"LoadMissionToText", "placed with the tools"},
    {"LoadingAnimate", "placed with the tools"},
    {"MultipleTemplatesManager", "placed with the tools"},
    {"TestButton", "placed with the tools"},
    {"TrafficNavigationRoadAdapterTest", "placed with the tools"},
    {"setrssss", "placed with the tools"},
    {"triggrttrrtrt", "placed with the tools"},
    // tools/screenshots
    {"MobileScreenshot.MobileScreenshotDemo", "placed with the tools"},
    // vehicle/camera
    {"BezierCurve", "placed with the vehicle"},
    {"CameraSpcData", "placed with the vehicle"},
    {"CarCameraButton", "placed with the vehicle"},
    {"OrthoCameraSetter", "placed with the vehicle"},
    {"OverrideTavoCamera", "placed with the vehicle"},
    {"SetSmoothFollowCameraPosition", "placed with the vehicle"},
    {"ShowCarCameraInfo", "placed with the vehicle"},
    {"VantorCockpitCamera", "placed with the vehicle"},
    {"VantorWheelCamera", "placed with the vehicle"},
    // vehicle/cockpit
    {"CarShakeSpark", "placed with the vehicle"},
    {"Player", "placed with the vehicle"},
    {"TLJHear", "placed with the vehicle"},
    {"ThrottleCtrl1", "placed with the vehicle"},
    {"Trailer", "placed with the vehicle"},
    {"WheelFollow", "placed with the vehicle"},
    // vehicle/controller
    {"VantorDashboardInputs", "placed with the vehicle"},
    {"VantorMobileButtons", "placed with the vehicle"},
    {"VantorUIController", "placed with the vehicle"},
    // vehicle/passengers
    {"BusParkMission", "placed with the vehicle"},
    {"SetGroundPosition", "placed with the vehicle"},
    {"StudentsStanPoint", "placed with the vehicle"},
    // world/daytime
    {"BuildLightmapDayTimeHandle", "placed with the world"},
    {"DayTimeSystemClock", "placed with the world"},
    {"LampCull", "placed with the world"},
    {"LightChange", "placed with the world"},
    {"LightShadowState", "placed with the world"},
    {"ReflectionCubeMapTrigger", "placed with the world"},
    {"RenderSkyboxCubemap", "placed with the world"},
    {"SkyBoxRotationControl", "placed with the world"},
    {"TimeControlActive", "placed with the world"},
    // world/pedestrians
    {"Replace", "placed with the world"},
    {"SetIKPosition", "placed with the world"},
    // world/route
    {"TrafficNavigationRoadAdapter", "placed with the world"},
    {"TrafficPathAdapter", "placed with the world"},
    // world/scenery
    {"LevelCreator", "placed with the world"},
    {"RoadPoint", "placed with the world"},
    // world/traffic
    {"AICar", "placed with the world"},
};

// The game's folders (the engine's own classes are the platform, met through them).
const char* const kGameFolders[] = {"frame", "ui", "vehicle", "missions", "world", "garage", "services", "tools",
                                    "content", "app"};

// Registered name (unique, where two classes share a C++ name) -> the class's C++ name, read from the ENGINE_CLASS lines of the sources.
std::map<std::string, std::string> registered_classes() {
    const std::regex line(R"re(ENGINE_CLASS\(\s*([A-Za-z_:][A-Za-z0-9_:]*)\s*,[^,]+,\s*"([^"]+)"\s*\))re");
    std::map<std::string, std::string> classes;
    for (const char* folder : kGameFolders) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
            if (entry.path().extension() != ".cpp") continue;
            std::ifstream in(entry.path());
            std::stringstream text;
            text << in.rdbuf();
            const std::string source = text.str();
            for (auto it = std::sregex_iterator(source.begin(), source.end(), line); it != std::sregex_iterator(); ++it) {
                std::string cpp = (*it)[1];
                if (const auto colons = cpp.rfind("::"); colons != std::string::npos) cpp = cpp.substr(colons + 2);
                classes[(*it)[2]] = cpp;
            }
        }
    }
    return classes;
}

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

TEST_F(ReachTest, EveryComponentClassIsPlacedInAShippedSceneOrTemplateOrListedWithItsReason) {
    const std::map<std::string, std::string> classes = registered_classes();
    ASSERT_GT(classes.size(), 300u) << "run from the source tree's root";

    std::set<std::string> met;
    auto& scenes = engine().scenes();
    for (int i = 0; i < scenes.build_list_count(); ++i) {
        scenes.load_scene(i);
        run_frames(30);
        for (engine::Scene* scene : scenes.loaded_scenes_and_kept())
            for (engine::GameObject* root : scene->root_objects()) collect(*root, met);
    }
    auto& resources = engine().resources();
    for (const std::string& path : resources.paths_under(""))
        if (resources.has_template(path))
            if (engine::GameObject* root = resources.load_template(path)) collect(*root, met);

    std::set<std::string> unplaced;
    for (const auto& [name, cpp] : classes)
        if (!met.count(name)) unplaced.insert(name);
    for (const std::string& name : unplaced)
        EXPECT_TRUE(kUnplaced.count(name)) << name << " (" << classes.at(name) << ") stands in no scene or template";
    for (const auto& [name, reason] : kUnplaced)
        EXPECT_TRUE(unplaced.count(name)) << name << " is placed now: take it off the list";
}

} // namespace
