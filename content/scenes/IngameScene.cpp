// The level scene "ingame" (build index 4): the level rule with its task
// record, the follow camera, the HUD with its result panels and the task
// message bar, the driving controls, the engine button and its start tween,
// the door buttons and the black cover.
// The level and the vehicle come from their templates when the rule starts.

#include <memory>
#include <string>

#include "content/scenes/EconomyWidgets.h"
#include "content/Registry.h"
#include "content/scenes/EngineSoundDevPanel.h"
#include "tools/console/DeveloperTools.h"
#include "content/scenes/BusStopServices.h"
#include "content/scenes/CityTraffic.h"
#include "content/scenes/DialogAnchor.h"
#include "content/scenes/FollowCameraRig.h"
#include "content/scenes/IngameDayTime.h"
#include "content/scenes/IngameHud.h"
#include "content/scenes/LevelRuleHud.h"
#include "content/scenes/IngameMinimap.h"
#include "content/scenes/IngameRoute.h"
#include "content/scenes/GameSounds.h"
#include "missions/selection/ModeInfo.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "frame/scenes/CitySceneAutoLoad.h"
#include "garage/Coins.h"
#include "missions/nodes/HideUiSprite.h"
#include "missions/nodes/MissionArrow.h"
#include "engine/render/QuadMeshBuilder.h"
#include "missions/rule/CarParkGameRule.h"
#include "missions/tasks/InGameMission.h"
#include "ui/tween/UITween.h"
#include "vehicle/camera/CarBackCameraDeal.h"
#include "vehicle/camera/SmoothFollow.h"
#include "vehicle/camera/SmoothFollowCarBack.h"
#include "vehicle/cockpit/TruckUi.h"

namespace content {

namespace {

// The target arrow: a flat arrow one unit wide, long and high, pointing along
// +z (a shaft and a head), its faces lit as a solid.
std::shared_ptr<engine::Mesh> make_arrow_mesh() {
    engine::QuadMeshBuilder b;
    using V = engine::Vector3;
    // The outline seen from above, clockwise (x right, z forward).
    const engine::Vector2 outline[7] = {{-0.2f, -0.5f}, {-0.2f, 0.05f}, {-0.5f, 0.05f}, {0, 0.5f},
                                        {0.5f, 0.05f},  {0.2f, 0.05f},  {0.2f, -0.5f}};
    const float top = 0.5f, bottom = -0.5f;
    auto at = [&](int i, float y) { return V(outline[i].x, y, outline[i].y); };
    // Top and bottom: the shaft's rectangle and the head's triangle (a quad with two equal corners).
    b.quad(at(0, top), at(1, top), at(5, top), at(6, top), {0, 1, 0});
    b.quad(at(2, top), at(3, top), at(4, top), at(4, top), {0, 1, 0});
    b.quad(at(6, bottom), at(5, bottom), at(1, bottom), at(0, bottom), {0, -1, 0});
    b.quad(at(4, bottom), at(4, bottom), at(3, bottom), at(2, bottom), {0, -1, 0});
    for (int i = 0; i < 7; ++i) {
        const int j = (i + 1) % 7;
        const engine::Vector2 d = outline[j] - outline[i];
        const V normal = glm::normalize(V(-d.y, 0, d.x));
        b.quad(at(j, bottom), at(j, top), at(i, top), at(i, bottom), normal);
    }
    return b.finish("Arrow");
}
engine::RectTransform* Rect(const std::string& name, engine::GameObject* parent, engine::Vector2 position,
                            engine::Vector2 size) {
    engine::GameObject* go = engine::GameObject::create(name, parent->transform());
    auto* rect = go->add_component<engine::RectTransform>();
    rect->set_anchored_position(position);
    rect->set_size_delta(size);
    return rect;
}

// A caption "Label" over the whole of its object; it never takes a press.
engine::Text* Caption(engine::GameObject* parent, const std::string& text, int size, engine::Color colour) {
    const engine::Vector2 area = parent->get_component<engine::RectTransform>()->size_delta();
    auto* label = Rect("Label", parent, {0, 0}, area)->game_object()->add_component<engine::Text>();
    label->set_text(text);
    label->set_font_size(size);
    label->set_alignment(engine::TextAnchor::MiddleCenter);
    label->set_color(colour);
    label->set_raycast_target(false);
    return label;
}

engine::Button* MakeButton(const std::string& name, engine::GameObject* parent, engine::Vector2 position,
                           const std::string& caption) {
    engine::RectTransform* rect = Rect(name, parent, position, {160, 160});
    rect->game_object()->add_component<engine::Image>();
    Caption(rect->game_object(), caption, 28, engine::Color(0.12f, 0.1f, 0.08f, 1));
    return rect->game_object()->add_component<engine::Button>();
}

// A half-transparent notice panel with its text; presses pass through it.
void Notice(engine::GameObject* panel, const std::string& text) {
    auto* face = panel->add_component<engine::Image>();
    face->set_color(engine::Color(0, 0, 0, 0.35f));
    face->set_raycast_target(false);
    Caption(panel, text, 36, engine::Color(1, 1, 1, 1));
}

engine::Text* MakeText(const std::string& name, engine::GameObject* parent, engine::Vector2 position) {
    return Rect(name, parent, position, {200, 40})->game_object()->add_component<engine::Text>();
}

// A show/hide tween by id that slides its object in from below.
void SlideTween(engine::GameObject* go, const std::string& id) {
    auto* tween = go->add_component<UITween>();
    tween->tweenName = id;
    tween->tweenType = UITween::UITweenType::uiPosition;
    // Out of sight below a 720 or a taller (4:3) screen.
    tween->showStartPosition = {0, -700, 0};
    tween->showTargetPosition = {0, 0, 0};
    tween->hidePosition = {0, -700, 0};
}
} // namespace

CONTENT_SCENE(4, "ingame") {
    content::add_game_sounds();  // the level's sound groups and music, also when it is loaded on its own
    content::set_scene_music(ModeInfo::GetSington()->IsInFreeMode() ? "free" : "mission");
    engine::GameObject* canvas = engine::GameObject::create("Canvas");
    canvas->add_component<engine::RectTransform>();
    canvas->add_component<engine::Canvas>();
    // Laid out for 1280x720; other shapes (4:3) see all of it, scaled to fit.
    auto* scaler = canvas->add_component<engine::CanvasScaler>();
    scaler->set_ui_scale_mode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->set_reference_resolution({1280, 720});
    scaler->set_screen_match_mode(engine::CanvasScaler::ScreenMatchMode::Expand);
    canvas->add_component<engine::GraphicRaycaster>();

    // Wired while inactive: the rule's creation hook reads what is assigned here.
    engine::GameObject* rule_object = engine::GameObject::create("CarParkGameRule");
    rule_object->set_active(false);
    auto* rule = rule_object->add_component<CarParkGameRule>();
    rule->ingameMission = rule_object->add_component<InGameMission>();
    rule->followCamera = build_follow_camera();
    // The rear view when reversing from the outside views, angled inside a parking area.
    if (rule->followCamera) {
        auto* rear = rule->followCamera->game_object()->add_component<SmoothFollowCarBack>();
        rear->useCameraList = {"Camera", "Camera1"};
        rule->followCamera->game_object()->add_component<CarBackCameraDeal>();
    }

    // The on-screen driving controls: pedals, the stored steering scheme and
    // the drive/reverse switch, shown once the engine is started.
    if (engine::GameObject* controls = engine::Engine::current().resources().instantiate("MobileCarControl")) {
        controls->set_name("MobileCarControl");
        rule->controlRoot = controls;
        rule->truckUI = controls->get_component<TruckUi>();
    }

    engine::GameObject* free_hud = Rect("FreeMode", canvas, {0, 320}, {400, 60})->game_object();
    engine::GameObject* pro_hud = Rect("ProMode", canvas, {0, 320}, {400, 60})->game_object();
    rule->freeModeShow = free_hud;
    rule->proModeShow = pro_hud;
    // The coins a check point pays, right of the HUD's clock (which stands at the top's middle).
    rule->checkPointRewardRatioText = MakeText("CheckPointReward", free_hud, {150, 0});
    rule->checkPointRewardRatioText->game_object()->get_component<engine::RectTransform>()->set_size_delta({60, 40});
    rule->checkPointRewardRatioText->set_font_size(24);
    rule->checkPointRewardRatioText->set_alignment(engine::TextAnchor::MiddleCenter);
    content::build_fuel_gauge(free_hud);

    // The player's coins, in the top right corner beside the best stars, like the HUD;
    // the box swells as coins come in.
    engine::RectTransform* coins_rect = Rect("MoneyTween", canvas, {470, -40}, {100, 40});
    coins_rect->set_anchors({1, 1}, {1, 1});
    coins_rect->set_anchored_position({470 - 640, -40});
    engine::GameObject* coins = coins_rect->game_object();
    coins->add_component<engine::Image>()->set_color(engine::Color(1, 0.8f, 0.2f, 1));
    engine::Text* coin_count = MakeText("Count", coins, {0, 0});
    coin_count->game_object()->get_component<engine::RectTransform>()->set_size_delta({96, 38});
    coin_count->set_font_size(24);
    coin_count->set_alignment(engine::TextAnchor::MiddleCenter);
    coin_count->set_color(engine::Color(0.12f, 0.1f, 0.08f, 1));
    coins->add_component<Coins>()->text = coin_count;
    auto* coin_tween = coins->add_component<UITween>();
    coin_tween->tweenName = "Money";
    coin_tween->tweenType = UITween::UITweenType::uiScale;
    coin_tween->showStartScale = {1, 1, 1};
    coin_tween->showTargetScale = {1.3f, 1.3f, 1};
    coin_tween->hideScale = {1, 1, 1};
    rule->moneyTween = coin_tween;
    coins->add_component<HideUiSprite>();  // hidden with the HUD in cut-scenes

    engine::Ref<CarParkGameRule> rule_ref(rule);
    rule->openDoorButton = MakeButton("OpenDoor", canvas, {0, -240}, "Open doors");
    rule->openDoorButton->on_click.add_listener([rule_ref] {
        if (rule_ref) rule_ref->OpenDoorClicked();
    });
    rule->closeDoorButton = MakeButton("CloseDoor", canvas, {0, -240}, "Close doors");
    rule->closeDoorButton->on_click.add_listener([rule_ref] {
        if (rule_ref) rule_ref->CloseButtonCliced();
    });
    engine::GameObject* door = Rect("Door", canvas, {0, -700}, {300, 120})->game_object();
    Notice(door, "Doors");
    SlideTween(door, "Door");

    // The engine notice slides in when the engine starts and away again 1.5 s later.
    engine::GameObject* start_panel = Rect("EnginStart", canvas, {0, -700}, {360, 90})->game_object();
    Notice(start_panel, "Engine on");
    SlideTween(start_panel, "EnginStart");
    if (auto* tween = start_panel->get_component<UITween>()) {
        tween->useTweenOverCall = true;
        tween->ShowOverNextIDToPlayer = "EnginStart";
        tween->ShowOverNextIDToPlayerDelay = 1.5f;
        tween->showOverIsUseShow = false;
    }

    engine::Button* engine_button = MakeButton("EnginButton", canvas, {0, -160}, "Start engine");
    engine_button->on_click.add_listener([rule_ref] {
        if (rule_ref) rule_ref->EngineClicked();
    });
    rule->enginButton = engine_button;
    rule->enginTweenTime = 1.0f;

    // The HUD with its panels and the task message bar, over the level's own buttons.
    build_ingame_hud(*canvas, *rule);
    build_level_rule_hud(*canvas, *rule);
    // The minimap in the HUD; the time of day and the weather.
    build_ingame_minimap(*canvas);
    build_ingame_day_time(*rule);
    // The passengers' template source, the bus ambience and the stop panels.
    build_bus_stop_services(*canvas);

    engine::RectTransform* black = Rect("BlackPanel", canvas, {0, 0}, {1280, 720});
    auto* black_image = black->game_object()->add_component<engine::Image>();
    black_image->set_color(engine::Color(0, 0, 0, 1));
    black_image->set_raycast_target(false);
    rule->blackPanel = black_image;

    // The free ride's quit question opens here, above the HUD.
    add_dialog_anchor(canvas->transform());
    // For developers: the engine-sound panel on the level's bus.
    if (tools::DeveloperTools::Enabled()) build_engine_sound_dev_panel();

    // The streets to drive on: the city comes in with the first level of a run.
    engine::GameObject* city_loader = engine::GameObject::create("CityLoader");
    city_loader->add_component<CitySceneAutoLoad>()->delayTime = 0;

    // The arrow over the bus towards the nearest target: it rides on the
    // vehicle (given to it when the vehicle is spawned), its mesh floating
    // above the roof.
    engine::GameObject* arrow_object = engine::GameObject::create("MissionArrow");
    auto* arrow = arrow_object->add_component<MissionArrow>();
    arrow->arrowMat = std::make_shared<engine::Material>("MissionArrow");
    engine::GameObject* arrow_mesh = engine::GameObject::create("Mesh", arrow_object->transform());
    arrow_mesh->transform()->set_local_position({0, 5.5f, 0});
    arrow_mesh->transform()->set_local_scale({1.2f, 0.4f, 2.0f});
    arrow_mesh->add_component<engine::MeshFilter>()->set_shared_mesh(make_arrow_mesh());
    arrow_mesh->add_component<engine::MeshRenderer>()->set_shared_materials({arrow->arrowMat});
    rule->arrow = arrow;
    AddRouteGuidance(*rule);

    rule->npcRoot = engine::GameObject::create("NpcRoot");
    rule->npcRoot->set_active(false);

    rule->cameraList = {"Camera", "FristCamera", "Camera1"};
    rule->MusicList = {"Radio1", "Radio2", "Radio3"};
    content::BuildLevelTraffic();
    rule_object->set_active(true);
}

} // namespace content
