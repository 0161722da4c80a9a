// The demo test scenes: in the build list, reached from the developer console
// (OpenTestScene <n>) or `--test-scene NAME`, never from the player's menus.
//   TestDebugOverlays  frame-rate readout, snow switcher, weather buttons (sky
//                      exposure and snow), a mover driving the city's roads, a
//                      self-destroying object, a type search
//   TestPromotion      the cross-promotion library's controls
//   TestVideo          the promotion video player on the files of a folder
//   TestBanner         the banner screen's size, position and promotion option

#include <memory>
#include <string>
#include <tuple>

#include "content/Registry.h"
#include "content/scenes/CityLayout.h"
#include "content/scenes/SnowFlakes.h"
#include "content/scenes/TestSceneWidgets.h"
#include "content/scenes/TitleWidgets.h"
#include "engine/core/Engine.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "tools/authoring/SplineRoadMaker.h"
#include "engine/scene/SceneManager.h"
#include "engine/spline/Spline.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "frame/scenes/SceneLoading.h"
#include "tools/debug/DelayDistroy.h"
#include "tools/debug/DemoScript1.h"
#include "tools/debug/SDKBannarTest.h"
#include "tools/debug/ShowTestInfo.h"
#include "tools/debug/SimpleMoveDemo.h"
#include "tools/debug/Snow.h"
#include "engine/ui/RawImage.h"
#include "engine/video/VideoPlayer.h"
#include "services/ads/SDKBannerAdComponent.h"
#include "services/promotion/PromotVideoPlayer.h"
#include "tools/demos/MedaiPlayerTestDemo.h"
#include "tools/demos/QuenvoDemo.h"
#include "ui/controls/DropDownItem.h"
#include "ui/controls/DropDownItemElement.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Toggle.h"
#include "tools/screenshots/MobileScreenshotDemo.h"
#include "tools/screenshots/MobileScreenshotManager.h"
#include "world/daytime/WeatherCtrl.h"
#include "world/route/GridRoadBuilder.h"

namespace {
namespace t = content::title;
namespace ts = content::test_scene;
using engine::GameObject;
using engine::Vector2;

// A row of buttons, four to a row, from the top left.
void DemoButtons(GameObject* canvas, std::initializer_list<std::pair<const char*, std::function<void()>>> list,
                 float top = 200) {
    int i = 0;
    for (const auto& [name, action] : list) {
        // The column is i % 4 and the row is i / 4, divided as whole numbers before the cast. The
        // sixth button, i = 5, lands in column 1 of row 1: x = -150 and y = top - 80.
        const Vector2 at{-450.0f + 300.0f * static_cast<float>(i % 4), top - 80.0f * static_cast<float>(i / 4)};
        t::make_label(t::make_button(name, canvas, at, {280, 64}, action)->game_object(), name, 22);
        ++i;
    }
}

// The demo component holds references to the controls made here, and each button calls one of its
// methods through ts::Call. The controls are therefore made and assigned first, and the buttons
// come last.
void BuildTestPromotion(engine::Scene&) {
    GameObject* canvas = ts::make_panel("Cross-promotion", false);
    auto* demo = GameObject::create("TestPromotion")->add_component<Quenvo::QuenvoDemo>();
    demo->platform = ts::make_drop_down(canvas, "Platform", {-450, 250});
    demo->bundleDrowDown = ts::make_drop_down(canvas, "Bundle", {-150, 250});
    demo->bannerType = ts::make_drop_down(canvas, "BannerType", {150, 250});
    demo->bannerPosition = ts::make_drop_down(canvas, "BannerPosition", {-450, -150});
    demo->bannerAdItem = GameObject::create("Banner")->add_component<SDKBannerAdComponent>();
    demo->bundleInput = ts::make_field(canvas, "BundleInput", {-150, -150});
    demo->startHead = ts::make_field(canvas, "StartHead", {-450, -230});
    demo->startHead->set_text("mailto:");
    demo->targetEmail = ts::make_field(canvas, "TargetEmail", {-150, -230});
    demo->CullInstallFlagToggle = ts::make_toggle(canvas, "CullInstalled", "Cull installed", {150, -150}, {280, 50});
    using D = Quenvo::QuenvoDemo;
    // Thirteen buttons fill four rows, at y = 170, 90, 10 and -70, between the drop-downs at 250
    // and the controls at -150. Up to sixteen fit; a seventeenth would open a fifth row at -150,
    // on top of those controls.
    DemoButtons(canvas,
                {{"InitWithTimeout", ts::Call(demo, [](D& d) { d.MoreGamesList_InitWithCheckTimeout(); })},
                 {"ShowAndCheck", ts::Call(demo, [](D& d) { d.MoreGameList_ShowAndCheck(false); })},
                 {"ShowForceTimeout", ts::Call(demo, [](D& d) { d.MoreGameList_ShowAndCheck(true); })},
                 {"ShowWithDelay", ts::Call(demo, [](D& d) { d.MoreGameList_ShowWithDelay(); })},
                 {"AddBundle", ts::Call(demo, [](D& d) { d.AddBundle(); })},
                 {"ShowBanner", ts::Call(demo, [](D& d) { d.ShowBannerAd(); })},
                 {"HideBanner", ts::Call(demo, [](D& d) { d.HideBannerAd(); })},
                 {"ReloadBanner", ts::Call(demo, [](D& d) { d.CheckReload(); })},
                 {"Interstitial", ts::Call(demo, [](D& d) { d.ShowInterstitialAds(); })},
                 {"MoreGames", ts::Call(demo, [](D& d) { d.OpenMoreGamesWindow(); })},
                 {"PublisherPage", ts::Call(demo, [](D& d) { d.OpenAcountMakertUrl(); })},
                 {"RatePage", ts::Call(demo, [](D& d) { d.OpenGameMarketPage(); })},
                 {"SendEmail", ts::Call(demo, [](D& d) { d.SendEmail(); })}},
                170);
}

// Each kind of drop-down stands once above and once below the middle, so that
// one of each is free whichever edge the banner takes; the lower ones open upwards.
void BuildTestBanner(engine::Scene&) {
    GameObject* canvas = ts::make_panel("Banner", false);
    auto* panel = GameObject::create("TestBanner")->add_component<SDKBannarTest>();
    panel->admobBannerLoader = GameObject::create("Banner")->add_component<SDKBannerAdComponent>();
    const char* kinds[3] = {"Size", "Position", "Option"};
    // Entry i of this table belongs to entry i of the names above. The pointers lead straight to
    // the panel's own lists, so the loop below fills the panel itself; reordering one table
    // without the other would put drop-downs into the wrong list.
    std::vector<engine::Ref<DropDownItem>>* lists[3] = {&panel->bannerSizeTypeItemList, &panel->positionTypeItemList,
                                                        &panel->bannerPromotOptionTypeItemList};
    for (int i = 0; i < 3; ++i) {
        // The three kinds stand at x = -300, 0 and 300.
        const float x = -300.0f + 300.0f * static_cast<float>(i);
        lists[i]->emplace_back(ts::make_drop_down(canvas, (std::string(kinds[i]) + "Top").c_str(), {x, 180}));
        DropDownItem* lower = ts::make_drop_down(canvas, (std::string(kinds[i]) + "Bottom").c_str(), {x, -180});
        lower->direction = DropDownItem::DropDownDirction::Up;
        lists[i]->emplace_back(lower);
    }
    using B = SDKBannarTest;
    // With the top at 0 the buttons sit in the free band between the drop-downs at 180 and those
    // at -180.
    DemoButtons(canvas,
                {{"CloseBanner", ts::Call(panel, [](B& b) { b.CloseBannerAd(); })},
                 {"ShowBanner", ts::Call(panel, [](B& b) { b.ShowBannerAd(); })}},
                0);
}

// One media object does the playing and is given to both the promotion player and the demo, so the
// demo reaches the same playback either through the player or directly. The player shows its
// picture on the raw image of the Screen object.
void BuildTestVideo(engine::Scene&) {
    GameObject* canvas = ts::make_panel("Video player", false);
    auto* demo = GameObject::create("TestVideo")->add_component<MedaiPlayerTestDemo>();
    GameObject* screen = t::make_rect("Screen", canvas, {340, 30}, {400, 225})->game_object();
    auto* player = screen->add_component<Quenvo::PromotVideoPlayer>();
    player->videoRawImage = screen->add_component<engine::RawImage>();
    auto* media = GameObject::create("Media", screen->transform())->add_component<engine::VideoPlayer>();
    // Nothing is to start on its own here; playback waits for the buttons below.
    media->play_on_awake = false;
    player->videoCtrl = media;
    demo->videoPlayer = player;
    demo->scrMedia = media;
    demo->folderInputField = ts::make_field(canvas, "Folder", {-350, 250}, {560, 44});
    demo->videoFileInputField = ts::make_field(canvas, "File", {-350, 195}, {560, 44});
    demo->stateInfoText = ts::make_line(canvas, "State", {0, -300}, {1200, 40});
    demo->infoText = ts::make_line(canvas, "MuteInfo", {450, 250}, {300, 40});
    demo->videoSoundMute = ts::make_toggle(canvas, "Mute", "Mute", {450, 195}, {200, 44});
    // Six slots in one row, from x = -545 to 405 with 20 units between neighbours. They get an
    // empty caption and an empty action here, and the demo receives them in order from left to
    // right.
    for (int i = 0; i < 6; ++i) {
        const std::string name = "File" + std::to_string(i);
        engine::Button* button = t::make_button(name.c_str(), canvas, {-545.0f + 190.0f * i, -230}, {170, 50}, [] {});
        t::make_label(button->game_object(), "", 18);
        demo->buttons.emplace_back(button);
    }
    using M = MedaiPlayerTestDemo;
    int i = 0;
    // The list type is written out because auto cannot deduce one from bare nested braces.
    // ScanFolder reads the demo's videoFolder when it is pressed, not when the scene is built, so
    // it uses the folder set at that moment.
    for (const auto& [name, action] : std::initializer_list<std::pair<const char*, std::function<void()>>>{
             {"Load", ts::Call(demo, [](M& m) { m.LoadVideo(); })},
             {"Play", ts::Call(demo, [](M& m) { m.Play(); })},
             {"Pause", ts::Call(demo, [](M& m) { m.Pause(); })},
             {"Stop", ts::Call(demo, [](M& m) { m.Stop(); })},
             {"UnLoad", ts::Call(demo, [](M& m) { m.UnLoad(); })},
             {"Loop", ts::Call(demo, [](M& m) { m.ToggleInverseLoop(); })},
             {"NextSpeed", ts::Call(demo, [](M& m) { m.NextSpeed(); })},
             {"NormalSpeed", ts::Call(demo, [](M& m) { m.NormalSpeed(); })},
             {"ScanFolder", ts::Call(demo, [](M& m) { m.ScanVideoFile(m.videoFolder); })},
             {"StreamFolder", ts::Call(demo, [](M& m) { m.ChangeToStreamFolder(); })},
             {"CacheFolder", ts::Call(demo, [](M& m) { m.ChangeToCacheDir(); })}}) {
        // Eleven buttons make rows of 4, 4 and 3 at y = 120, 50 and -20. The fourth column ends at
        // x = 25 + 85 = 110, just short of the video screen's left edge at 140, so a fifth column
        // would run into the picture.
        const Vector2 at{-545.0f + 190.0f * static_cast<float>(i % 4), 120.0f - 70.0f * static_cast<float>(i / 4)};
        t::make_label(t::make_button(name, canvas, at, {170, 56}, action)->game_object(), name, 20);
        ++i;
    }
}

// One snow effect: a full-screen layer of falling flakes with its particle settings.
GameObject* SnowEffect(const char* name, GameObject* parent, int count, float fall, float drift, float minSize,
                       float maxSize, unsigned seed) {
    GameObject* effect = t::make_rect(name, parent, {0, 0}, {1280, 720})->game_object();
    auto* particles = effect->add_component<engine::ParticleSystem>();
    // The same numbers feed two components. The particle system takes the count as its rate, and
    // speed and size divided by 100: a fall of 80 becomes 0.8 and a largest size of 6 becomes
    // 0.06. SnowFlakes takes them unscaled, along with the drift, smallest size and seed, which
    // the particle system does not get. A change to one side needs the matching change on the
    // other.
    particles->rate_over_time = static_cast<float>(count);
    particles->start_speed = fall / 100.0f;
    particles->start_size = maxSize / 100.0f;
    auto* flakes = effect->add_component<SnowFlakes>();
    flakes->count = count;
    flakes->fallSpeed = fall;
    flakes->drift = drift;
    flakes->minSize = minSize;
    flakes->maxSize = maxSize;
    // The five effects built in this file each pass a different seed, so no two layers start from
    // the same one.
    flakes->seed = seed;
    return effect;
}

// The weather buttons: the sky the camera clears to (the scene's skybox while the
// scene is loaded) and a light and a heavy snow of their own, hidden at first.
void WeatherButtons(engine::Scene& scene, GameObject* canvas, engine::Camera* camera) {
    auto sky = std::make_shared<engine::Material>("Sky", "Skybox");
    sky->set_color("_Tint", engine::Color(0.26f, 0.32f, 0.4f, 1));
    sky->set_float("_Exposure", 1.73f);
    engine::RenderSettings& settings = engine::RenderSettings::current();
    // Has to be read before the next line replaces the skybox; afterwards it would hold this
    // scene's own sky and there would be nothing to go back to. The shared pointer also keeps the
    // earlier material alive in the meantime.
    std::shared_ptr<engine::Material> before = settings.skybox;
    settings.skybox = sky;
    camera->clear_flags = engine::CameraClearFlags::Skybox;
    // Leaving the scene gives the next one back the sky it had before.
    engine::SceneManager& scenes = engine::Engine::current().scenes();
    // The listener has to know its own id to remove itself, but the id exists only once
    // add_listener has returned. The listener therefore captures a shared box, and the box is
    // filled with the result of the call.
    auto id = std::make_shared<engine::Event<engine::Scene*>::Id>();
    *id = scenes.scene_unloaded.add_listener([&scenes, id, left = &scene, sky, before](engine::Scene* s) {
        // The event reports other scenes too, and those are passed over. The captured scene
        // pointer is only compared, never followed, so it does not matter whether the scene still
        // exists by then.
        if (s != left) return;
        engine::RenderSettings& now = engine::RenderSettings::current();
        // The old sky returns only while this scene's sky is still in place. If another scene has
        // already set its own, that one stays.
        if (now.skybox == sky) now.skybox = before;
        // The listener has done its work after this one unload; left in place, it would pile up
        // with each visit to the scene.
        scenes.scene_unloaded.remove_listener(*id);
    });

    GameObject* layer = t::make_canvas("WeatherSnow", -1);
    // The numbers are count, fall, drift, smallest size, largest size and seed. The light snow has
    // 90 flakes falling at 80, the heavy one 320 smaller flakes falling at 300 with more drift.
    GameObject* light = SnowEffect("SmallSnow", layer, 90, 80, 20, 3, 6, 44);
    GameObject* heavy = SnowEffect("BigSnow", layer, 320, 300, 90, 2, 5, 55);
    light->set_active(false);
    heavy->set_active(false);

    auto* weather = GameObject::create("Weather")->add_component<WeatherCtrl>();
    // The very material that was set as the skybox above, so what the weather component changes on
    // it shows in the sky at once.
    weather->sky = sky;
    weather->snow1 = light;
    weather->snow2 = heavy;
    int i = 0;
    // The braces need one common type for all three tuples. The literals decay to plain character
    // pointers, and ts::Call has to return the same type for every lambda, or the loop no longer
    // compiles.
    for (const auto& [name, label, action] :
         {std::tuple{"Normal", "Normal", ts::Call(weather, [](WeatherCtrl& w) { w.SetNormal(); })},
          std::tuple{"SmallSnow", "Small snow", ts::Call(weather, [](WeatherCtrl& w) { w.SetSmallSnow(); })},
          std::tuple{"BigSnow", "Big snow", ts::Call(weather, [](WeatherCtrl& w) { w.SetBigSnow(); })}}) {
        // The buttons stand at y = 200, 130 and 60. The screenshot buttons share this column from
        // -95 downwards, so one more at -10 would still fit, but a fifth at -80 would overlap
        // them.
        const Vector2 at{520.0f, 200.0f - 70.0f * static_cast<float>(i++)};
        t::make_label(t::make_button(name, canvas, at, {200, 56}, action)->game_object(), label, 22);
    }
}

// The capture demo: the screen with its interface, the chase camera alone, the camera list, and clearing every
// shot, with the wall clock under them. Shots go to the pictures folder.
void ScreenshotButtons(GameObject* canvas, engine::Camera* camera) {
    using MobileScreenshot::MobileScreenshotDemo;
    using MobileScreenshot::MobileScreenshotManager;
    // A manager is made only when the search finds none, so one that is already there is used
    // instead of being doubled.
    if (!engine::find_object_of_type<MobileScreenshotManager>(true))
        GameObject::create("ScreenshotManager", canvas->transform())->add_component<MobileScreenshotManager>();
    auto* demo = GameObject::create("ScreenshotDemo")->add_component<MobileScreenshotDemo>();
    // This has to be the first entry, because ShotCamera asks for the camera at index 0.
    demo->cameraList.emplace_back(camera);
    using D = MobileScreenshotDemo;
    const std::pair<const char*, std::function<void()>> buttons[] = {
        {"ShotScreen", ts::Call(demo, [](D& d) { d.GetScreenshot(); })},
        {"ShotCamera", ts::Call(demo, [](D& d) { d.GetScreenshotWithSingleCamera(0); })},
        {"ShotCameraList", ts::Call(demo, [](D& d) { d.GetScreenshotWithCameraList(); })},
        {"ClearShots", ts::Call(demo, [](D& d) { d.ClearAllScreenshots(); })}};
    // Runs parallel to the buttons above: entry i is where the demo keeps its reference to button
    // i. ClearShots has no such place, hence the null that the loop checks for. The loop's limit
    // of 4 has to match both arrays.
    engine::Ref<engine::Button>* slots[] = {&demo->screenshotUIButton, &demo->screenshotSingleCameraButton,
                                            &demo->screenshotCameraListButton, nullptr};
    for (int i = 0; i < 4; ++i) {
        // The buttons go down in steps of 62, at y = -95, -157, -219 and -281. With a height of 54
        // that leaves 8 units between them.
        engine::Button* b = t::make_button(buttons[i].first, canvas, {520, -95.0f - 62.0f * static_cast<float>(i)}, {200, 54},
                                           buttons[i].second);
        t::make_label(b->game_object(), buttons[i].first, 20);
        if (slots[i]) *slots[i] = b;
    }
    demo->timeText = ts::make_line(canvas, "Clock", {-150, -320}, {260, 40});
}

// The order of the steps matters: the road network comes first because the mover starts on it, the
// camera hangs from the mover, and the weather and screenshot buttons are given that camera. The
// scene itself is passed on only so that the weather part can recognise its own unloading.
void BuildTestDebugOverlays(engine::Scene& scene) {
    GameObject* canvas = ts::make_panel("Debug overlays", false);
    GameObject* holder = GameObject::create("TestDebugOverlays");
    // Bottom left, clear of the snow switcher's buttons at the top left.
    holder->add_component<ShowTestInfo>()->info = ts::make_line(canvas, "Fps", {-520, -320}, {200, 40});

    // The snow over the world, under the panel and the switcher (the GUI pass draws over every canvas).
    GameObject* effects = t::make_canvas("SnowEffects", -1);
    auto* snow = effects->add_component<Snow>();
    // The numbers follow SnowEffect's order: count, fall, drift, smallest and largest size, seed.
    // FastSnow has a drift of 0, while Blizzard drifts at 260 against a fall of 420. Unlike the
    // two weather snows, these three are not switched off here.
    snow->Blizzard = SnowEffect("Blizzard", effects, 260, 420, 260, 2, 4, 11);
    snow->FastSnow = SnowEffect("FastSnow", effects, 160, 360, 0, 3, 5, 22);
    snow->FluffySnow = SnowEffect("FluffySnow", effects, 70, 60, 15, 8, 14, 33);

    // The city's streets with a mover driving them; its camera looks on it from behind and above,
    // with the sky over the streets ahead.
    GameObject* city = GameObject::create("City");
    engine::GameObject* sun = GameObject::create("Sun", city->transform());
    sun->transform()->set_rotation(engine::math::euler(50, 30, 0));
    auto* light = sun->add_component<engine::Light>();
    light->type = engine::LightType::Directional;
    light->intensity = 0.9f;
    engine::RenderSettings::current().ambient_sky_color = engine::Color(0.5f, 0.53f, 0.58f, 1);
    // The cell size and point spacing match those in BuildCityRoads, so the mover drives on the
    // same street plan as the city scene. Change them together.
    GridRoadBuilder::Options options;
    options.cellSize = content::kCityCell;
    options.pointSpacing = 30;
    const auto network = GridRoadBuilder::Build(*city, content::CityGrid(), options);
    // One material is shared by every strip, so a change of colour reaches all the roads.
    auto asphalt = std::make_shared<engine::Material>("Road");
    asphalt->set_color(engine::Color(0.22f, 0.22f, 0.25f, 1));
    for (engine::Spline* road : network.roads) {
        // Each lane's own strip, laid by the road maker from the lane's spline.
        GameObject* strip = GameObject::create(road->game_object()->name() + "_Mesh", road->transform());
        // The mesh filter and renderer are in place before the road maker joins them on the same
        // object.
        strip->add_component<engine::MeshFilter>();
        strip->add_component<engine::MeshRenderer>()->set_shared_material(asphalt);
        auto* maker = strip->add_component<SplineRoadMaker>();
        maker->targetSpline = road;
        maker->roadWidth = 6;
        maker->meshColliderFlag = false;
        // Called last, when the spline, the width and the collider flag are all set; called
        // earlier, it would run with the maker's default values.
        maker->GetRequireComponent();
    }
    GameObject* ground = GameObject::create("Ground", city->transform());
    // Slightly below zero, so that the ground does not share a plane with anything laid at y = 0,
    // since coplanar faces flicker.
    ground->transform()->set_position({0, -0.05f, 0});
    ground->add_component<engine::MeshFilter>()->set_shared_mesh(engine::MeshBuilder::plane(2000, 2000));
    auto grass = std::make_shared<engine::Material>("Grass");
    grass->set_color(engine::Color(0.3f, 0.5f, 0.27f, 1));
    ground->add_component<engine::MeshRenderer>()->set_shared_material(grass);

    GameObject* mover = GameObject::create("Mover");
    mover->add_component<engine::MeshFilter>()->set_shared_mesh(engine::MeshBuilder::box({3, 3, 3}));
    auto paint = std::make_shared<engine::Material>("Mover");
    paint->set_color(engine::Color(0.95f, 0.75f, 0.15f, 1));
    mover->add_component<engine::MeshRenderer>()->set_shared_material(paint);
    auto* move = mover->add_component<SimpleMoveDemo>();
    move->speed = 12;
    // Calling front() on an empty list is undefined, so without roads the mover simply stays at
    // the origin and gets no target.
    if (!network.roads.empty()) {
        // The mover is placed on the first point of the first road and then given that same point
        // as its target, so it starts on the road instead of crossing open ground to reach it.
        engine::SplineControlPoint* start = network.roads.front()->first_control_point();
        mover->transform()->set_position(start->world_position());
        move->SetTargetPoint(start);
    }
    // As a child of the mover, the camera follows it without any code of its own.
    GameObject* eye = GameObject::create("MainCamera", mover->transform());
    eye->set_tag(engine::Camera::kMainCameraTag);
    auto* camera = eye->add_component<engine::Camera>();
    camera->far_clip_plane = 1500;
    camera->background_color = engine::Color(0.55f, 0.65f, 0.78f, 1);
    // Low enough that the sky shows above the streets ahead.
    eye->transform()->set_local_position({0, 30, -55});
    // The aim is a point 40 ahead of the mover at the mover's height. From 55 behind and 30 above,
    // that is 95 forward and 30 down, a tilt of about 18 degrees. It has to follow the placing of
    // both mover and camera, because it is worked out once from their positions and then kept as
    // the camera's rotation relative to the mover.
    eye->transform()->look_at(mover->transform()->position() + mover->transform()->forward() * 40.0f);
    WeatherButtons(scene, canvas, camera);
    ScreenshotButtons(canvas, camera);

    GameObject* shortLived = GameObject::create("ShortLived");
    shortLived->add_component<DelayDistroy>();

    auto* search = canvas->add_component<DemoScript1>();
    // The type is given as a string, so the compiler will not notice if the name stops matching a
    // type.
    search->targetTypeName = "Text";
    search->includeInactive = true;
}

} // namespace

// Hands the four builders to the build list without calling them. They share one signature that
// takes the scene, although only the overlay scene makes use of it.
CONTENT_SETUP(demo_test_scenes) {
    engine.scenes().add_to_build_list("TestDebugOverlays", BuildTestDebugOverlays);
    engine.scenes().add_to_build_list("TestPromotion", BuildTestPromotion);
    engine.scenes().add_to_build_list("TestVideo", BuildTestVideo);
    engine.scenes().add_to_build_list("TestBanner", BuildTestBanner);
}
