// The cab of every bus, at the front left of the body:
//
//   Cab
//     Dashboard                 shown only in the driver's-seat view (no mesh
//                               of its own: the body's dents skip the cab)
//       SteeringWheel           turned by the cockpit
//       SpeedNeedle, RpmNeedle, WaterNeedle
//       Display                 a small world-space canvas: the radio's
//                               equaliser Bars, the tell-tales and the texts
//     WiperLeft, WiperRight     the wiper arms
//     Driver                    the animated driver (DriverMan)
//   IndicatorLeft, IndicatorRight, ReverseLamp, BrakeLamp, NearBeam, FarBeam

#include "content/templates/BusCab.h"

#include <memory>
#include <string>

#include "content/Registry.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Animator.h"
#include "engine/render/Light.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "vehicle/cockpit/CarInsideRadio.h"
#include "vehicle/cockpit/CarMachineCtrl.h"
#include "vehicle/cockpit/DriverMan.h"

namespace content {

namespace {

using engine::Vector3;

engine::GameObject* part(engine::GameObject& parent, const std::string& name, Vector3 at) {
    engine::GameObject* go = engine::GameObject::create(name, parent.transform());
    go->transform()->set_local_position(at);
    return go;
}

engine::GameObject* lamp(engine::GameObject& root, const std::string& name, Vector3 at, engine::LightType type,
                         engine::Color color, float intensity) {
    engine::GameObject* go = part(root, name, at);
    auto* light = go->add_component<engine::Light>();
    light->type = type;
    light->color = color;
    light->intensity = intensity;
    go->set_active(false);
    return go;
}

// A lamp's reach, cone and downward tilt.
void beam(engine::GameObject& lamp, float range, float cone, float tilt) {
    auto* light = lamp.get_component<engine::Light>();
    light->range = range;
    light->spot_angle = cone;
    lamp.transform()->set_local_euler_angles({tilt, 0, 0});
}

engine::Image* ui_rect(engine::GameObject& parent, const std::string& name, engine::Vector2 at, engine::Vector2 size) {
    engine::GameObject* go = engine::GameObject::create(name, parent.transform());
    auto* rt = go->add_component<engine::RectTransform>();
    rt->set_anchored_position(at);
    rt->set_size_delta(size);
    return go->add_component<engine::Image>();
}

} // namespace

void add_bus_cab(engine::GameObject& root, engine::GameObject& chassis, float width, float length) {
    engine::Resources& res = engine::Engine::current().resources();
    const float front = length * 0.5f;
    const float side = width * 0.5f - 0.25f;
    const float back = -length * 0.5f;

    engine::GameObject* cab = part(root, "Cab", {-width * 0.25f, 1.6f, front - 1.0f});
    engine::GameObject* dash = part(*cab, "Dashboard", {0, 0, 0.4f});
    engine::GameObject* wheel = part(*dash, "SteeringWheel", {0, 0.1f, -0.3f});
    wheel->transform()->set_local_euler_angles({20, 0, 0});
    engine::GameObject* speed_needle = part(*dash, "SpeedNeedle", {-0.15f, 0.25f, 0});
    engine::GameObject* rpm_needle = part(*dash, "RpmNeedle", {0.15f, 0.25f, 0});
    engine::GameObject* water_needle = part(*dash, "WaterNeedle", {0, 0.2f, 0});

    // The display: a world-space canvas on the dashboard.
    engine::GameObject* display = engine::GameObject::create("Display", dash->transform());
    display->add_component<engine::RectTransform>()->set_size_delta({200, 120});
    display->add_component<engine::Canvas>()->set_render_mode(engine::Canvas::RenderMode::WorldSpace);
    display->transform()->set_local_position({0.4f, 0.2f, 0});
    display->transform()->set_local_scale({0.002f, 0.002f, 0.002f});
    auto* radio = display->add_component<CarInsideRadio>();
    engine::GameObject* bars = engine::GameObject::create("Bars", display->transform());
    bars->add_component<engine::RectTransform>();
    for (int i = 0; i < 6; ++i) {
        engine::Image* bar = ui_rect(*bars, "Bar" + std::to_string(i), {-50.0f + 20.0f * static_cast<float>(i), 0},
                                     {15, 0});
        bar->set_color(engine::Color::green());
        radio->bars.emplace_back(bar->game_object()->get_component<engine::RectTransform>());
    }

    auto* ctrl = root.add_component<CarMachineCtrl>();
    ctrl->steeringWheel = wheel;
    ctrl->insideSpeedArrow = speed_needle;
    ctrl->insideRpmArrow = rpm_needle;
    ctrl->insideWaterArrow = water_needle;
    ctrl->radioui = radio;
    ctrl->leftFlashUiLight = ui_rect(*display, "LeftTellTale", {-80, 45}, {20, 20});
    ctrl->rightFlashUiLight = ui_rect(*display, "RightTellTale", {80, 45}, {20, 20});
    ctrl->nearUiLight = ui_rect(*display, "NearTellTale", {-30, 45}, {20, 20});
    ctrl->farUiLight = ui_rect(*display, "FarTellTale", {0, 45}, {20, 20});
    ctrl->noLightUi = ui_rect(*display, "NoLightTellTale", {30, 45}, {20, 20});
    for (auto [name, at] : {std::pair{"SpeedText", engine::Vector2(-50, -45)}, std::pair{"DirText", engine::Vector2(50, -45)}}) {
        engine::GameObject* go = engine::GameObject::create(name, display->transform());
        go->add_component<engine::RectTransform>()->set_anchored_position(at);
        auto* text = go->add_component<engine::Text>();
        (std::string(name) == "SpeedText" ? ctrl->speedText : ctrl->dirText) = text;
    }
    ctrl->dirText->set_text("D");

    ctrl->swperLeft = part(*cab, "WiperLeft", {0, 0.6f, 0.9f});
    ctrl->swperRight = part(*cab, "WiperRight", {width * 0.45f, 0.6f, 0.9f});

    engine::GameObject* driver = part(*cab, "Driver", {0, -0.3f, -0.5f});
    auto* animator = driver->add_component<engine::Animator>();
    engine::AnimatorLayer layer;
    layer.states = {"IdleDrive", "DriveTurnLeft", "DriveTurnRight"};
    animator->set_layers({layer});
    driver->add_component<DriverMan>();

    ctrl->leftBackLight = lamp(root, "IndicatorLeft", {-side, 1.0f, back}, engine::LightType::Point,
                               engine::Color(1, 0.6f, 0), 1.0f);
    ctrl->rightBackLight = lamp(root, "IndicatorRight", {side, 1.0f, back}, engine::LightType::Point,
                                engine::Color(1, 0.6f, 0), 1.0f);
    ctrl->backRunLight = lamp(root, "ReverseLamp", {0, 0.8f, back}, engine::LightType::Point, engine::Color::white(), 1.0f);
    ctrl->breakLight = lamp(root, "BrakeLamp", {0, 1.2f, back}, engine::LightType::Point, engine::Color::red(), 1.0f);
    // The dipped beam lights the road some 40 m ahead, the full beam further
    // (the light falls off with the square of the distance over its reach, and
    // reaches the road at a grazing angle). Both are narrow and aimed nearly
    // level: a wide cone would also pour its whole strength onto the road just
    // before the bumper, and from the driver's seat that patch glares white
    // over half the view.
    ctrl->nearLight = lamp(root, "NearBeam", {0, 0.9f, front}, engine::LightType::Spot, engine::Color(1, 0.96f, 0.85f), 20.0f);
    beam(*ctrl->nearLight, 60.0f, 20.0f, 2.0f);
    ctrl->farLight = lamp(root, "FarBeam", {0, 0.9f, front}, engine::LightType::Spot, engine::Color(1, 0.96f, 0.85f), 30.0f);
    beam(*ctrl->farLight, 90.0f, 10.0f, 0.5f);

    ctrl->flashSoundClip = res.load<engine::AudioClip>("Sounds/Bus/Flash");
    ctrl->breakSoundClip = res.load<engine::AudioClip>("Sounds/Bus/BrakeSqueal");

    ctrl->drivingCapViewObjectList = {dash};
    if (auto* body = chassis.get_component<engine::MeshRenderer>()) ctrl->vehicleViewRendererList = {body};
}

CONTENT_SETUP(bus_cab_sounds) {
    // Traffic cars: a hit on this layer counts as an NPC hit.
    if (engine::LayerMask::name_to_layer("NpcCar") < 0) engine::LayerMask::set_layer_name(9, "NpcCar");
    engine.resources().register_asset("Sounds/Bus/Flash", std::make_shared<engine::AudioClip>("Flash", 0.992f));
    engine.resources().register_asset("Sounds/Bus/BrakeSqueal", std::make_shared<engine::AudioClip>("BrakeSqueal", 1.2f));
}

} // namespace content
