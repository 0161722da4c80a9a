// The developer test scenes: in the build list, reached from the developer
// console (OpenTestScene <n>) or `--test-scene NAME`, never from the player's
// menus. Each has a Back button to the title.
//   TestServices     adverts, more games, rate-me, analytics, time freeze, preferences
//   TestDialogs      hints, message boxes, the daily bonus and its day rewind
//   TestEngineSound  leads to the level, where the engine-sound panel is
//   TestPathLog      the application's folders and a copy into the cache
//   TestColorPicker  the colour picker and a colour viewer

#include <string>

#include "content/Registry.h"
#include "content/scenes/ScreenPickArm.h"
#include "content/scenes/TestSceneWidgets.h"
#include "content/scenes/TitleWidgets.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "engine/input/Input.h"
#include "engine/core/Behaviour.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"
#include "engine/scene/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "vehicle/camera/AnimationInfo.h"
#include "vehicle/camera/KeshCameraTween.h"
#include "frame/scenes/SceneLoading.h"
#include "tools/debug/AdsTestDemo.h"
#include "tools/debug/ColorShow.h"
#include "tools/debug/ColorSlot.h"
#include "tools/debug/DailyBonusExample.h"
#include "tools/debug/LogApplicationPath.h"
#include "tools/debug/MessageBoxDemo.h"
#include "tools/debug/SDKDemoScene.h"
#include "tools/debug/VantorSoundErrorTest.h"
#include "tools/debug/hintTest.h"
#include "ui/scroll/ScrollableText.h"

namespace {
namespace t = content::title;
namespace ts = content::test_scene;
using engine::GameObject;
using engine::Vector2;

// A row of buttons, four to a row, from the top left.
void Buttons(GameObject* canvas, std::initializer_list<std::pair<const char*, std::function<void()>>> list) {
    // The running number gives both column and row: the sixth button has i = 5, so column 1 and
    // row 1, at (-150, 110). Steps of 300 by 90 leave gaps of 20 between buttons 280 by 70.
    int i = 0;
    for (const auto& [name, action] : list) {
        const Vector2 at{-450.0f + 300.0f * static_cast<float>(i % 4), 200.0f - 90.0f * static_cast<float>(i / 4)};
        // The name is both the object's name and its caption. The action is copied, because
        // elements of an initializer list are const and cannot be moved from.
        t::make_label(t::make_button(name, canvas, at, {280, 70}, action)->game_object(), name, 24);
        ++i;
    }
}

// Five to a row, smaller: the services panel has many.
void SmallButtons(GameObject* canvas, std::initializer_list<std::pair<const char*, std::function<void()>>> list,
                  float top) {
    int i = 0;
    for (const auto& [name, action] : list) {
        // Steps of 250 by 58 leave gaps of 14 and 8 between buttons 236 by 50. Five columns span x
        // -618 to 618, which still fits a width of 1280.
        const Vector2 at{-500.0f + 250.0f * static_cast<float>(i % 5), top - 58.0f * static_cast<float>(i / 5)};
        t::make_label(t::make_button(name, canvas, at, {236, 50}, action)->game_object(), name, 20);
        ++i;
    }
}

// Every operation of the services demo and the advert demo, their three switches, the analytics event
// and level fields, the time scale and, at the bottom, the advert log in a box that scrolls and clips it.
void BuildTestServices(engine::Scene&) {
    GameObject* canvas = ts::make_panel("Service tests", true);
    // The demo components live on an object of their own, outside the canvas, and reach the
    // controls through the fields set below.
    GameObject* holder = GameObject::create("TestServices");
    auto* demo = holder->add_component<SDKDemoScene>();
    demo->coverSceneName = "Cover";
    demo->gameScenName = "ingame";
    demo->levelInputField = ts::make_field(canvas, "EventName", {-500, -75}, {236, 44});
    // Both fields start with a usable value, so the buttons that read them can be tried without
    // typing first.
    demo->levelInputField->set_text("TestEvent");
    demo->levelIndexInputField = ts::make_field(canvas, "LevelIndex", {-250, -75}, {236, 44});
    demo->levelIndexInputField->set_text("1");
    demo->timeScaleText = ts::make_line(canvas, "TimeScale", {0, -75}, {236, 44});
    auto* dot = t::make_rect("Dot", canvas, {250, -75}, {16, 16});
    dot->game_object()->add_component<engine::Image>()->set_color(engine::Color(0.95f, 0.75f, 0.15f, 1));
    demo->dot = dot;
    auto* ads = holder->add_component<AdsTestDemo>();
    using A = AdsTestDemo;
    using S = SDKDemoScene;
    ads->mediationDebugLog = ts::make_toggle(canvas, "DebugLog", "Debug log", {-500, -128}, {236, 44});
    ads->autoRefetch = ts::make_toggle(canvas, "AutoFetch", "Fetch again", {-250, -128}, {236, 44});
    ads->showHouseadWhileNoAds = ts::make_toggle(canvas, "HouseAds", "House ads", {0, -128}, {236, 44});
    // The three toggles share this Ref. Each listener hands on the toggle's new state, and only if
    // the advert demo still exists.
    engine::Ref<A> adsRef(ads);
    ads->mediationDebugLog->on_value_changed.add_listener([adsRef](bool on) { if (adsRef) adsRef->ToggleMediationDebug(on); });
    ads->autoRefetch->on_value_changed.add_listener([adsRef](bool on) { if (adsRef) adsRef->ToggleAutoFetch(on); });
    ads->showHouseadWhileNoAds->on_value_changed.add_listener(
        [adsRef](bool on) { if (adsRef) adsRef->ToggleShowHouseAdsWhileNoInterstitialAd(on); });

    // The log: its text grows downwards from the top of a clipping box and scrolls inside it.
    GameObject* box = t::make_rect("Log", canvas, {-130, -255}, {980, 190})->game_object();
    box->add_component<engine::Image>()->set_color(engine::Color(0.1f, 0.1f, 0.13f, 1));
    box->add_component<engine::RectMask2D>();
    auto* log = box->add_component<ScrollableText>();
    engine::Text* text = ts::make_line(box, "Text", {0, 0}, {960, 190});
    auto* rt = text->game_object()->get_component<engine::RectTransform>();
    // make_line centres its text, so the anchors and the pivot are moved to the top centre here.
    // With the pivot at the top, a taller text grows downwards only and its first line stays in
    // place.
    rt->set_anchors({0.5f, 1}, {0.5f, 1});
    rt->set_pivot({0.5f, 1});
    // Set after the anchors, since the position is measured from them: the text begins 4 units
    // under the box's top edge.
    rt->set_anchored_position({0, -4});
    text->set_font_size(18);
    log->textCompoment = text;
    log->pageCount = 8;
    auto* scroll = box->add_component<engine::ScrollRect>();
    // The text's own rectangle is the scrolled content, so the distance it can scroll follows from
    // the text's height.
    scroll->set_content(rt);
    scroll->set_horizontal(false);
    // This joins the advert demo to the scrolling log, so it has to be set before a button gives
    // the demo something to report.
    ads->console = log;

    // ts::Call wraps each action so that it runs only while its component lives. The 25 buttons
    // fill five rows from y 215 to -17; the last row ends at -42, above the fields, whose top is
    // at -53.
    SmallButtons(canvas,
                 {{"Interstitial", ts::Call(ads, [](A& a) { a.ShowInterstitialAd(); })},
                  {"HouseAd", ts::Call(ads, [](A& a) { a.ShowInterstitialHouseAd(); })},
                  {"RewardVideo", ts::Call(ads, [](A& a) { a.ShowRewardVideo(); })},
                  {"FetchAds", ts::Call(ads, [](A& a) { a.FetchAds(); })},
                  {"Validate", ts::Call(ads, [](A& a) { a.ValidateIntegration(); })},
                  {"ShowBanner", ts::Call(ads, [](A& a) { a.ShowBannerAd(); })},
                  {"HideBanner", ts::Call(ads, [](A& a) { a.HideBannerAd(); })},
                  {"LoadBanner", ts::Call(ads, [](A& a) { a.LoadBannerAd(false); })},
                  {"BannerNoLoad", ts::Call(ads, [](A& a) { a.DisplayBanenrWithoutLoad(); })},
                  {"DestroyBanner", ts::Call(ads, [](A& a) { a.DestoryBanner(); })},
                  {"ShowAd", ts::Call(demo, [](S& d) { d.ShowAd(); })},
                  {"MoreGames", ts::Call(demo, [](S& d) { d.ShowMoreGames(); })},
                  {"PublishPage", ts::Call(demo, [](S& d) { d.ShowPublishPage(); })},
                  {"Rateme", ts::Call(demo, [](S& d) { d.ShowRateme(); })},
                  {"ResetRateme", ts::Call(demo, [](S& d) { d.ResetShowRateme(); })},
                  {"Analytics", ts::Call(demo, [](S& d) { d.TestAnalytics(); })},
                  {"Freeze", ts::Call(demo, [](S& d) { d.SetTimeScaleFreeze(); })},
                  {"Normal", ts::Call(demo, [](S& d) { d.SetTimeScaleNormal(); })},
                  {"LevelIndex", ts::Call(demo, [](S& d) { d.LevelIndexChange(); })},
                  {"TriggerComplete", ts::Call(demo, [](S& d) { d.TriggerComplete(); })},
                  {"WinMenuButton", ts::Call(demo, [](S& d) { d.ShowWinmenuButton(); })},
                  {"Reload", ts::Call(demo, [](S& d) { d.Reload(); })},
                  {"DeletePrefs", ts::Call(demo, [](S& d) { d.DeleteAllPlayerPrefs(); })},
                  {"CoverScene", ts::Call(demo, [](S& d) { d.LoadCoverScene(); })},
                  {"GameScene", ts::Call(demo, [](S& d) { d.LoadGameScene(); })}},
                 215);
}

// A few blocks on a green, and the camera flight keyed "test" that the hint test plays when it starts: a sweep
// around the blocks from high up to low beside them, behind the panel's buttons.
void FlyThroughWorld() {
    GameObject* sun = GameObject::create("Sun");
    sun->transform()->set_rotation(engine::math::euler(50, 30, 0));
    auto* light = sun->add_component<engine::Light>();
    light->type = engine::LightType::Directional;
    light->intensity = 0.9f;
    // The ambient colour belongs to the current render settings and not to an object made here; it
    // lights the sides that the sun does not reach.
    engine::RenderSettings::current().ambient_sky_color = engine::Color(0.5f, 0.53f, 0.58f, 1);
    // Every call makes a new material, so the three blocks keep separate colours although their
    // materials share a name.
    auto paint = [](const char* name, engine::Color colour) {
        auto m = std::make_shared<engine::Material>(name);
        m->set_color(colour);
        return m;
    };
    GameObject* ground = GameObject::create("Ground");
    ground->add_component<engine::MeshFilter>()->set_shared_mesh(engine::MeshBuilder::plane(200, 200));
    ground->add_component<engine::MeshRenderer>()->set_shared_material(paint("Grass", {0.3f, 0.5f, 0.27f, 1}));
    const engine::Color colours[] = {{0.85f, 0.55f, 0.2f, 1}, {0.35f, 0.6f, 0.85f, 1}, {0.8f, 0.3f, 0.3f, 1}};
    for (int i = 0; i < 3; ++i) {
        GameObject* block = GameObject::create("Block" + std::to_string(i));
        // The centre rises with the height, so each block stands on the ground: heights 4, 6 and 8
        // have their centres at 2, 3 and 4. In x they stand at -12, 0 and 12.
        block->transform()->set_position({-12.0f + 12.0f * static_cast<float>(i), 2.0f + static_cast<float>(i), 6});
        block->add_component<engine::MeshFilter>()->set_shared_mesh(
            engine::MeshBuilder::box({6, 4.0f + 2.0f * static_cast<float>(i), 6}));
        block->add_component<engine::MeshRenderer>()->set_shared_material(paint("Block", colours[i]));
    }
    GameObject* eye = GameObject::create("MainCamera");
    // The tag marks this as the main camera, for code that looks the camera up by its tag.
    eye->set_tag(engine::Camera::kMainCameraTag);
    auto* camera = eye->add_component<engine::Camera>();
    camera->far_clip_plane = 600;
    camera->clear_flags = engine::CameraClearFlags::SolidColor;
    camera->background_color = engine::Color(0.55f, 0.65f, 0.78f, 1);
    // Position and angles equal the start of the first flight stage, so the view does not jump
    // when the flight begins.
    eye->transform()->set_position({-30, 24, -30});
    eye->transform()->set_euler_angles({30, 45, 0});
    auto* tween = eye->add_component<KeshCameraTween>();
    // The key has to match the one the hint test plays; under another name the flight would not be
    // found.
    tween->AnimationName = "test";
    // This stage is filled completely before the next one is added, so the reference is not used
    // after a second AddAnimation, which could move the stored stages.
    AnimationInfo& high = tween->AddAnimation();
    high.durationTime = 4.0f;
    high._StartPosition = {-30, 24, -30};
    high._EndPosition = {0, 16, -32};
    high._StartRotation = {30, 45, 0};
    high._EndRotation = {22, 0, 0};
    // The second stage starts at exactly the position and angles where the first ends, so the two
    // join without a jump. A change to one end needs the same change to the other.
    AnimationInfo& low = tween->AddAnimation();
    low.durationTime = 4.0f;
    low._StartPosition = {0, 16, -32};
    low._EndPosition = {26, 6, -14};
    low._StartRotation = {22, 0, 0};
    // The turn runs from 45 through 0 to -50 while the eye passes from x -30 to 26, which keeps
    // the blocks in view from the left side to the right.
    low._EndRotation = {10, -50, 0};
}

void BuildTestDialogs(engine::Scene&) {
    // No backdrop here: a full-screen image on the canvas would cover the blocks and the camera
    // flight.
    GameObject* canvas = ts::make_panel("Dialog, hint and bonus tests", false);
    // The world is built before the hint test is added, so the flight it plays already exists when
    // it starts.
    FlyThroughWorld();
    GameObject* holder = GameObject::create("TestDialogs");
    auto* hints = holder->add_component<hintTest>();
    auto* boxes = holder->add_component<MessageBoxDemo>();
    auto* bonus = holder->add_component<DailyBonusExample>();
    // Eight buttons make two full rows of four, at y 200 and 110, which leaves the lower part of
    // the view open for the flight.
    Buttons(canvas, {{"Hint", ts::Call(hints, [](hintTest& h) { h.ClickButton(); })},
                     {"Money", ts::Call(hints, [](hintTest& h) { h.AddMoney(100); })},
                     {"BlackEnd", ts::Call(hints, [](hintTest& h) { h.ShowHint5(); })},
                     {"OkTip", ts::Call(boxes, [](MessageBoxDemo& m) { m.ShowOkTip(); })},
                     {"YesNo", ts::Call(boxes, [](MessageBoxDemo& m) { m.ShowYesNo(); })},
                     {"Options", ts::Call(boxes, [](MessageBoxDemo& m) { m.ShowOption(); })},
                     {"DailyBonus", ts::Call(bonus, [](DailyBonusExample& b) { b.OnOpen(); })},
                     {"OneDayLater", ts::Call(bonus, [](DailyBonusExample& b) { b.OneDayLater(); })}});
}

// The engine-sound panel needs a bus with its sounds: it is in the level (with --dev); this scene leads there.
void BuildTestEngineSound(engine::Scene&) {
    GameObject* canvas = ts::make_panel("Engine sound test", true);
    ts::make_line(canvas, "Where", {0, 120}, {900, 80})
        ->set_text("The engine-sound panel is in the level: press Sound at its left edge.");
    // The action captures nothing and calls a static function, so it needs no Ref and does not
    // depend on an object of this scene.
    t::make_label(t::make_button("Level", canvas, {0, -40}, {280, 80}, [] { SceneLoading::LoadLevel("ingame"); })
                      ->game_object(),
                  "Play the level", 26);
}

void BuildTestPathLog(engine::Scene&) {
    GameObject* canvas = ts::make_panel("Path logger", true);
    auto* panel = GameObject::create("TestPathLog")->add_component<LogApplicationPath>();
    panel->timeText = ts::make_line(canvas, "Time", {-450, -300}, {280, 40});
    // In this notation F2 asks for two decimals, so 3.5 reads as "3.50 s".
    panel->timeFormat = "{0:F2} s";
    // A tall field, because several paths have to fit in it. It starts at x -300, 10 units to the
    // right of the time line, which ends at -310.
    panel->infoText = ts::make_field(canvas, "Info", {150, -180}, {900, 260});
    // The list of items for the copy into the cache; it holds a single relative path.
    panel->ItemPaths = {"resources/AdMediationSettings.json"};
    Buttons(canvas, {{"Paths", ts::Call(panel, [](LogApplicationPath& p) { p.LogApplicationPathInfo(); })},
                     {"CopyToCache", ts::Call(panel, [](LogApplicationPath& p) { p.TryToCacheItem(); })},
                     {"OpenCache", ts::Call(panel, [](LogApplicationPath& p) { p.OpenCacheFolder(); })},
                     {"Reload", ts::Call(panel, [](LogApplicationPath& p) { p.Reload(); })}});
}

void BuildTestColorPicker(engine::Scene&) {
    GameObject* canvas = ts::make_panel("Colour picker", true);
    // The picker is on an object of its own; its images, markers and fields are made one after
    // another below and handed to it.
    auto* slot = GameObject::create("ColorPicker")->add_component<ColorSlot>();
    engine::RectTransform* strip = t::make_rect("HueStrip", canvas, {-400, 0}, {30, 360});
    slot->slotTextureImage = strip->game_object()->add_component<engine::Image>();
    engine::RectTransform* square = t::make_rect("Square", canvas, {-150, 0}, {256, 256});
    slot->colorTextureImage = square->game_object()->add_component<engine::Image>();
    slot->ColorImage = t::make_rect("Preview", canvas, {100, 100}, {120, 120})->game_object()->add_component<engine::Image>();
    // The hue arrow beside the strip, from hue 0 at its foot to 359 at its top.
    engine::RectTransform* arrow = t::make_rect("HueArrow", strip->game_object(), {25, -180}, {20, 12});
    auto* arrowImage = arrow->game_object()->add_component<engine::Image>();
    arrowImage->set_color(engine::Color(1, 1, 1, 1));
    // The arrow is only a marker, and so is the dot below: neither is a press target, so presses
    // are left to the strip and the square.
    arrowImage->set_raycast_target(false);
    slot->hArrowTransform = arrow;
    // The strip is 360 high, so its ends lie 180 from its centre, and the arrow travels the full
    // height. At x 25 and 20 wide, its left edge just touches the strip's right edge at 15.
    slot->hArrowBeginPositon = {25, -180, 0};
    slot->hArrowEndPosition = {25, 180, 0};
    // The dot on the square: saturation to the right, brightness upwards.
    engine::RectTransform* dot = t::make_rect("Dot", square->game_object(), {128, 128}, {14, 14});
    auto* dotImage = dot->game_object()->add_component<engine::Image>();
    dotImage->set_color(engine::Color(1, 1, 1, 1));
    dotImage->set_raycast_target(false);
    slot->svDotTransform = dot;
    // The square measures 256, so its corners lie 128 from its centre. The middle of the square,
    // half saturation and half brightness, is at (0, 0).
    slot->svDotBeginPositon = {-128, -128, 0};
    slot->svDotEndPosition = {128, 128, 0};
    engine::Ref<ColorSlot> picker(slot);
    // Holding the strip drags the hue; pressing or dragging on the square moves the dot.
    auto* hue = strip->game_object()->add_component<engine::EventTrigger>();
    // The press only raises a flag and the release lowers it; the listeners move nothing
    // themselves and leave it to the picker to follow the pointer while the flag is up.
    hue->add_entry(engine::EventTriggerType::PointerDown).add_listener([picker](engine::PointerEventData&) {
        if (picker) picker->_inChangeSlotFlag = true;
    });
    hue->add_entry(engine::EventTriggerType::PointerUp).add_listener([picker](engine::PointerEventData&) {
        if (picker) picker->_inChangeSlotFlag = false;
    });
    auto* sv = square->game_object()->add_component<engine::EventTrigger>();
    // Both kinds share one handler, so a single press places the dot at once and a drag goes on
    // moving it.
    for (auto kind : {engine::EventTriggerType::PointerDown, engine::EventTriggerType::Drag})
        sv->add_entry(kind).add_listener([picker](engine::PointerEventData&) {
            if (picker) picker->OnUpdateColorTransform();
        });
    // This flag goes up only when a real drag begins, so a plain press moves the dot without
    // raising it.
    sv->add_entry(engine::EventTriggerType::BeginDrag).add_listener([picker](engine::PointerEventData&) {
        if (picker) picker->_inChangeColorFlag = true;
    });
    sv->add_entry(engine::EventTriggerType::EndDrag).add_listener([picker](engine::PointerEventData&) {
        if (picker) picker->_inChangeColorFlag = false;
    });
    auto* arm = slot->game_object()->add_component<ScreenPickArm>();
    // The arm needs the picker to write the colour into and a line of text to report it; both are
    // set before the button that arms it is made.
    arm->slot = slot;
    arm->status = ts::make_line(canvas, "PickStatus", {100, -220}, {360, 40});
    engine::Ref<ScreenPickArm> armRef(arm);
    t::make_label(t::make_button("ScreenPick", canvas, {100, -160}, {220, 60}, [armRef] {
                      if (armRef) armRef->Arm();
                  })->game_object(),
                  "Screen pick", 24);
    // Opaque pure red has hue 0 with full saturation and brightness, which is where the arrow
    // (-180) and the dot (128, 128) were placed above, so markers and colour agree from the start.
    slot->_ColorValue = {255, 0, 0, 255};
    // The three arrays run in parallel and must keep the same order: index 3 stands for the field
    // named "R", the picker's rInputField and SetR. Reordering one alone would wire a field to the
    // wrong channel.
    const char* names[6] = {"H", "S", "V", "R", "G", "B"};
    // These are pointers to the picker's own members, so the loop can store each new field
    // straight into the picker.
    engine::Ref<engine::InputField>* fields[6] = {&slot->hInputField, &slot->sInputField, &slot->vInputField,
                                                   &slot->rInputField, &slot->gInputField, &slot->bInputField};
    void (ColorSlot::*setters[6])(engine::InputField*) = {&ColorSlot::SetH, &ColorSlot::SetS, &ColorSlot::SetV,
                                                          &ColorSlot::SetR, &ColorSlot::SetG, &ColorSlot::SetB};
    engine::Ref<ColorSlot> ref(slot);
    for (int i = 0; i < 6; ++i) {
        // The fields go down in steps of 60, from y 150 for H to -150 for B. At a height of 50
        // that leaves gaps of 10.
        engine::InputField* field = ts::make_field(canvas, names[i], {400, 150.0f - 60.0f * i}, {160, 50});
        *fields[i] = field;
        engine::Ref<engine::InputField> f(field);
        // Copied so that the listener holds the pointer itself; the array is local and gone by the
        // time a field is edited.
        auto setter = setters[i];
        // The event's text is not used: the setter receives the field and can read the text from
        // it. Both Refs are tested, since either object may be gone by then.
        field->on_end_edit.add_listener([ref, f, setter](const std::string&) {
            if (ref && f) ((*ref).*setter)(f.get());
        });
    }
    // The viewer stands on an object of its own and is given only its two texts; nothing here ties
    // it to the picker.
    auto* viewer = GameObject::create("ColorShow")->add_component<ColorShow>();
    viewer->targetText = ts::make_line(canvas, "Sample", {100, -100}, {200, 40});
    viewer->targetText->set_text("Sample");
    viewer->valueText = ts::make_line(canvas, "SampleValue", {100, -62}, {260, 36});
}

} // namespace

// After the game's own scenes, whatever their number, so that no index is claimed twice.
CONTENT_SETUP(tool_test_scenes) {
    // Only the names and builder functions are registered here; a builder runs when its scene is
    // loaded. The order of these five calls is the order of the scenes in the build list, so a new
    // one at the end leaves the others' places unchanged.
    engine.scenes().add_to_build_list("TestServices", BuildTestServices);
    engine.scenes().add_to_build_list("TestDialogs", BuildTestDialogs);
    engine.scenes().add_to_build_list("TestEngineSound", BuildTestEngineSound);
    engine.scenes().add_to_build_list("TestPathLog", BuildTestPathLog);
    engine.scenes().add_to_build_list("TestColorPicker", BuildTestColorPicker);
}
