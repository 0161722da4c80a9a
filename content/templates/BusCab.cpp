// The cab of every bus, at the front left of the body, laid out from its own
// windscreen (its height and width differ from bus to bus):
//
//   Cab                         at the driver's side of the windscreen's foot
//     Dashboard                 shown only in the driver's-seat view (the body
//                               is hidden there): the panel, the windscreen's
//                               pillars and header, the instrument cluster
//       SteeringWheel           turned by the cockpit
//       SpeedNeedle, RpmNeedle, WaterNeedle   on their dials
//       Display                 a small world-space canvas: the radio's
//                               equaliser Bars, the tell-tales and the texts
//       WheelGrips (GripL, GripR), ElbowL, ElbowR   where the driver's hands hold, how the arms bend
//     WiperLeft, WiperRight     the wiper arms on the windscreen's outside
//     Seat, Driver              the seated driver (DriverMan) with hands on the wheel
//   IndicatorLeft, IndicatorRight, ReverseLamp, BrakeLamp, NearBeam, FarBeam
//                               lamps that glow (and light) while on

#include "content/templates/BusCab.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "content/Registry.h"
#include "content/scenes/FollowCameraRig.h"
#include "content/templates/FigureBuilder.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Animator.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "vehicle/cockpit/CarInsideRadio.h"
#include "vehicle/cockpit/CarMachineCtrl.h"
#include "vehicle/camera/OverrideTavoCamera.h"
#include "vehicle/camera/SmoothFollowData.h"
#include "vehicle/cockpit/DriverMan.h"
#include "world/pedestrians/AnimatorIKControl.h"
#include "frame/audio/SoundBank.h"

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

constexpr float kWheelTilt = 35.0f;     // degrees the steering wheel leans back from upright
constexpr float kWheelRadius = 0.21f;
constexpr float kNeedleZero = 120.0f;   // a dial's zero, turned from straight up (lower left)
constexpr float kSeatedEye = 1.2f;      // the driver's eyes above the figure's root, seated
constexpr float kDriverBack = -1.06f;   // the driver's root behind the windscreen's foot
constexpr float kFloor = 0.6f;          // the bus's floor above its root

struct CabLayout {
    float front, driver_x, screen_bottom, screen_top, eye_height;
    // The eye in the bus's frame: just in front of the driver's face.
    Vector3 eye() const { return {driver_x, screen_bottom + eye_height, front - 0.05f + kDriverBack - 0.01f}; }
};

// The windscreen as the body mesh makes it (BusTemplates' body_mesh).
CabLayout cab_layout(float width, float length, float height) {
    const float box = height - 0.55f;
    const float glass = std::min(1.0f, box * 0.35f);
    return {length * 0.5f, -width * 0.25f, height - glass - 0.65f, height - 0.25f, 0.42f};
}

using engine::Color;

// Adds a box turned by `q` about its centre's own origin, then moved to `at`.
void add_box(engine::Mesh& into, const Vector3& size, const Vector3& at, const Color& color,
             const engine::Quaternion& q = engine::math::kIdentity, const Vector3& centre = {0, 0, 0}) {
    auto box = engine::MeshBuilder::box(size);
    std::vector<Vector3> v = box->vertices(), n = box->normals();
    for (Vector3& p : v) p = q * (p + centre);
    for (Vector3& d : n) d = q * d;
    box->set_vertices(std::move(v));
    box->set_normals(std::move(n));
    engine::MeshBuilder::append(into, *box, at, color);
}

std::shared_ptr<engine::Mesh> dashboard_mesh(float width, float screen, float to_middle) {
    auto mesh = std::make_shared<engine::Mesh>("CabDashboard");
    const Color panel(0.2f, 0.2f, 0.22f, 1), dark(0.08f, 0.08f, 0.09f, 1), frame(0.32f, 0.32f, 0.34f, 1);
    add_box(*mesh, {width - 0.2f, 0.08f, 0.5f}, {to_middle, -0.04f, 0.2f}, panel);
    add_box(*mesh, {width - 0.2f, 0.5f, 0.04f}, {to_middle, -0.29f, -0.05f}, panel * 0.8f + Color(0, 0, 0, 0.2f));
    add_box(*mesh, {0.48f, 0.22f, 0.05f}, {0, 0.1f, 0.02f}, dark);
    add_box(*mesh, {0.52f, 0.03f, 0.16f}, {0, 0.225f, -0.03f}, dark);
    for (float sx : {-1.0f, 1.0f}) add_box(*mesh, {0.1f, screen, 0.1f}, {to_middle + sx * (width * 0.5f - 0.08f), screen * 0.5f, 0.45f}, frame);
    add_box(*mesh, {width, 0.16f, 0.12f}, {to_middle, screen + 0.06f, 0.45f}, frame);
    return mesh;
}

std::shared_ptr<engine::Mesh> steering_wheel_mesh() {
    auto mesh = std::make_shared<engine::Mesh>("CabSteeringWheel");
    const Color black(0.1f, 0.1f, 0.11f, 1), grey(0.35f, 0.35f, 0.38f, 1);
    constexpr int kSegments = 20;
    const float seg = 2 * engine::math::kPi * kWheelRadius / kSegments * 1.08f;
    for (int i = 0; i < kSegments; ++i) {
        const float a = 360.0f * static_cast<float>(i) / kSegments;
        const float r = a * engine::math::kDeg2Rad;
        add_box(*mesh, {seg, 0.03f, 0.03f}, {std::cos(r) * kWheelRadius, std::sin(r) * kWheelRadius, 0}, black,
                engine::math::euler(0, 0, a + 90));
    }
    add_box(*mesh, {kWheelRadius * 2, 0.028f, 0.015f}, {0, 0, 0.005f}, black);
    add_box(*mesh, {0.028f, kWheelRadius, 0.015f}, {0, -kWheelRadius * 0.5f, 0.005f}, black);
    add_box(*mesh, {0.09f, 0.09f, 0.04f}, {0, 0, -0.005f}, grey);
    add_box(*mesh, {0.05f, 0.05f, 0.3f}, {0, 0, 0.17f}, black);
    return mesh;
}

engine::GameObject* dial(engine::GameObject& parent, const std::string& name, Vector3 at, float radius) {
    static std::shared_ptr<engine::Mesh> mesh;
    if (!mesh) {
        mesh = std::make_shared<engine::Mesh>("CabDial");
        const Color face(0.12f, 0.12f, 0.14f, 1), mark(0.9f, 0.9f, 0.85f, 1);
        auto disc = engine::MeshBuilder::cylinder(1.0f, 0.01f, 24, true);
        std::vector<Vector3> v = disc->vertices(), n = disc->normals();
        const engine::Quaternion face_driver = engine::math::euler(-90, 0, 0);
        for (Vector3& p : v) p = face_driver * Vector3(p.x * 0.075f, p.y, p.z * 0.075f);
        for (Vector3& d : n) d = face_driver * d;
        disc->set_vertices(std::move(v));
        disc->set_normals(std::move(n));
        engine::MeshBuilder::append(*mesh, *disc, {0, 0, 0}, face);
        for (int i = 0; i <= 8; ++i) {
            const float a = kNeedleZero - 30.0f * static_cast<float>(i);
            add_box(*mesh, {0.006f, 0.014f, 0.004f}, {0, 0, -0.007f}, mark, engine::math::euler(0, 0, a), {0, 0.06f, 0});
        }
    }
    engine::GameObject* go = part(parent, name, at);
    go->transform()->set_local_scale({radius / 0.075f, radius / 0.075f, 1});
    go->add_component<engine::MeshFilter>()->set_shared_mesh(mesh);
    go->add_component<engine::MeshRenderer>()->set_shared_materials({FigureBuilder::paint(Color::white())});
    return go;
}

engine::GameObject* needle(engine::GameObject& parent, const std::string& name, Vector3 at, float length, float zero) {
    auto mesh = std::make_shared<engine::Mesh>("Cab" + name);
    add_box(*mesh, {0.007f, length, 0.004f}, {0, 0, 0}, Color(1, 0.35f, 0.1f, 1), engine::math::euler(0, 0, zero),
            {0, length * 0.5f - 0.01f, 0});
    add_box(*mesh, {0.016f, 0.016f, 0.006f}, {0, 0, 0.001f}, Color(0.3f, 0.3f, 0.3f, 1));
    engine::GameObject* go = part(parent, name, at);
    go->add_component<engine::MeshFilter>()->set_shared_mesh(mesh);
    go->add_component<engine::MeshRenderer>()->set_shared_materials({FigureBuilder::paint(Color::white())});
    return go;
}

engine::GameObject* wiper(engine::GameObject& parent, const std::string& name, Vector3 at, float arm) {
    auto mesh = std::make_shared<engine::Mesh>("CabWiper");
    const Color black(0.04f, 0.04f, 0.05f, 1);
    add_box(*mesh, {arm, 0.018f, 0.015f}, {-arm * 0.5f, 0, 0}, black);
    add_box(*mesh, {arm * 0.75f, 0.03f, 0.02f}, {-arm * 0.58f, 0, 0.012f}, black);
    add_box(*mesh, {0.05f, 0.05f, 0.03f}, {0, 0, 0}, black);
    engine::GameObject* go = part(parent, name, at);
    go->add_component<engine::MeshFilter>()->set_shared_mesh(mesh);
    go->add_component<engine::MeshRenderer>()->set_shared_materials({FigureBuilder::paint(Color::white())});
    return go;
}

// The driver's seat, its post reaching down `post` metres to the floor.
std::shared_ptr<engine::Mesh> seat_mesh(float post) {
    auto mesh = std::make_shared<engine::Mesh>("CabSeat");
    const Color cloth(1, 1, 1, 1);
    add_box(*mesh, {0.5f, 0.1f, 0.5f}, {0, 0.38f, -0.12f}, cloth);
    add_box(*mesh, {0.5f, 0.7f, 0.08f}, {0, 0.75f, -0.4f}, cloth, engine::math::euler(-8, 0, 0));
    add_box(*mesh, {0.22f, post, 0.22f}, {0, 0.33f - post * 0.5f, -0.12f}, cloth * 0.6f + Color(0, 0, 0, 0.4f));
    return mesh;
}

// A lamp's glowing lenses, shown with the lamp; `level` keeps them upright in a tilted lamp.
void glow(engine::GameObject& lamp, std::vector<Vector3> at, Vector3 size, Color color, bool level = false) {
    auto mesh = std::make_shared<engine::Mesh>(lamp.name() + "Glow");
    for (const Vector3& p : at) add_box(*mesh, size, p, Color::white());
    engine::GameObject* go = part(lamp, "Glow", {0, 0, 0});
    if (level) go->transform()->set_local_rotation(engine::math::inverse(lamp.transform()->local_rotation()));
    auto paint = std::make_shared<engine::Material>(lamp.name() + "Glow");
    paint->set_color(color);
    paint->set_color("_EmissionColor", color);
    go->add_component<engine::MeshFilter>()->set_shared_mesh(mesh);
    go->add_component<engine::MeshRenderer>()->set_shared_materials({paint});
}

} // namespace

void add_bus_cab(engine::GameObject& root, engine::GameObject& chassis, float width, float length, float height) {
    engine::Resources& res = engine::Engine::current().resources();
    const float front = length * 0.5f;
    const float side = width * 0.5f - 0.25f;
    const float back = -length * 0.5f;
    const CabLayout lay = cab_layout(width, length, height);

    // The cab's origin: the driver's side of the windscreen's foot, just inside it.
    engine::GameObject* cab = part(root, "Cab", {lay.driver_x, lay.screen_bottom, front - 0.05f});
    const float to_middle = -lay.driver_x;  // from the cab's x to the bus's middle
    engine::GameObject* dash = part(*cab, "Dashboard", {0, 0, -0.45f});
    dash->add_component<engine::MeshFilter>()->set_shared_mesh(dashboard_mesh(width, lay.screen_top - lay.screen_bottom, to_middle));
    dash->add_component<engine::MeshRenderer>()->set_shared_materials({FigureBuilder::paint(engine::Color::white())});

    engine::GameObject* wheel = part(*dash, "SteeringWheel", {0, 0.08f, -0.25f});
    wheel->transform()->set_local_euler_angles({kWheelTilt, 0, 0});
    wheel->add_component<engine::MeshFilter>()->set_shared_mesh(steering_wheel_mesh());
    wheel->add_component<engine::MeshRenderer>()->set_shared_materials({FigureBuilder::paint(engine::Color::white())});
    // Where the hands hold the rim (at ten to two; the wheel turns beneath them).
    engine::GameObject* grips = part(*dash, "WheelGrips", {0, 0.08f, -0.25f});
    grips->transform()->set_local_euler_angles({kWheelTilt, 0, 0});
    engine::GameObject* grip_l = part(*grips, "GripL", {-kWheelRadius * 0.87f, kWheelRadius * 0.4f, -0.05f});
    engine::GameObject* grip_r = part(*grips, "GripR", {kWheelRadius * 0.87f, kWheelRadius * 0.4f, -0.05f});
    engine::GameObject* elbow_l = part(*dash, "ElbowL", {-0.4f, -0.35f, -0.6f});
    engine::GameObject* elbow_r = part(*dash, "ElbowR", {0.4f, -0.35f, -0.6f});

    engine::GameObject* speed_dial = dial(*dash, "SpeedDial", {-0.11f, 0.1f, -0.01f}, 0.075f);
    engine::GameObject* rpm_dial = dial(*dash, "RpmDial", {0.11f, 0.1f, -0.01f}, 0.075f);
    (void)speed_dial;
    (void)rpm_dial;
    engine::GameObject* speed_needle = needle(*dash, "SpeedNeedle", {-0.11f, 0.1f, -0.022f}, 0.065f, kNeedleZero);
    engine::GameObject* rpm_needle = needle(*dash, "RpmNeedle", {0.11f, 0.1f, -0.022f}, 0.065f, kNeedleZero);
    engine::GameObject* water_needle = needle(*dash, "WaterNeedle", {0, 0.05f, -0.022f}, 0.035f, 90.0f);

    // The display: a world-space canvas on the dashboard, right of the cluster, facing the driver.
    engine::GameObject* display = engine::GameObject::create("Display", dash->transform());
    display->add_component<engine::RectTransform>()->set_size_delta({200, 120});
    display->add_component<engine::Canvas>()->set_render_mode(engine::Canvas::RenderMode::WorldSpace);
    display->transform()->set_local_position({0.38f, 0.1f, 0.02f});
    display->transform()->set_local_scale({0.0015f, 0.0015f, 0.0015f});
    ui_rect(*display, "Screen", {0, 0}, {200, 120})->set_color(engine::Color(0.05f, 0.07f, 0.1f, 1));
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
    for (auto [name, at] : {std::pair{"SpeedText", engine::Vector2(-50, -40)}, std::pair{"DirText", engine::Vector2(50, -40)}}) {
        engine::GameObject* go = engine::GameObject::create(name, display->transform());
        auto* rt = go->add_component<engine::RectTransform>();
        rt->set_anchored_position(at);
        rt->set_size_delta({90, 34});
        auto* text = go->add_component<engine::Text>();
        text->set_font_size(24);
        text->set_color(engine::Color(0.9f, 0.95f, 1, 1));
        text->set_alignment(engine::TextAnchor::MiddleCenter);
        (std::string(name) == "SpeedText" ? ctrl->speedText : ctrl->dirText) = text;
    }
    ctrl->dirText->set_text("D");

    // The wipers lie along the windscreen's foot, pointing left, and sweep up.
    const float arm = std::min(0.95f, (lay.screen_top - lay.screen_bottom) * 0.8f);
    ctrl->swperLeft = wiper(*cab, "WiperLeft", {to_middle - 0.05f, 0.06f, 0.09f}, arm);
    ctrl->swperRight = wiper(*cab, "WiperRight", {to_middle + width * 0.5f - 0.2f, 0.06f, 0.09f}, arm);

    // The driver sits back from the wheel, eyes a little above the windscreen's foot.
    const FigureLook& look = FigureBuilder::adult_looks()[0];
    engine::GameObject* seat = part(*cab, "Seat", {0, lay.eye_height - kSeatedEye, kDriverBack});
    const float seat_root = lay.screen_bottom + lay.eye_height - kSeatedEye;
    seat->add_component<engine::MeshFilter>()->set_shared_mesh(seat_mesh(std::max(0.05f, seat_root + 0.33f - kFloor)));
    seat->add_component<engine::MeshRenderer>()->set_shared_materials({FigureBuilder::paint(engine::Color(0.2f, 0.22f, 0.3f, 1))});
    engine::GameObject* driver = part(*cab, "Driver", {0, lay.eye_height - kSeatedEye, kDriverBack});
    FigureLook shirt = look;
    shirt.shirt = engine::Color(0.25f, 0.38f, 0.6f, 1);  // the company's shirt
    FigureBuilder::build(*driver, shirt);
    auto* animator = FigureBuilder::add_animator(
        *driver, shirt, {{"IdleDrive", "Drive"}, {"DriveTurnLeft", "DriveLeft"}, {"DriveTurnRight", "DriveRight"}}, {},
        true, 0.0f);
    driver->add_component<DriverMan>();
    auto* hands = driver->add_component<AnimatorIKControl>();
    hands->animator = animator;
    hands->iKConfigures = {{true, engine::AvatarIKGoal::LeftHand, grip_l->transform(), 1.0f},
                           {true, engine::AvatarIKGoal::RightHand, grip_r->transform(), 1.0f}};
    hands->iKHintConfigures = {{true, engine::AvatarIKHint::LeftElbow, elbow_l->transform(), 1.0f},
                               {true, engine::AvatarIKHint::RightElbow, elbow_r->transform(), 1.0f}};

    // This bus's own driver's-seat eye: in the driver's head, looking out of its windscreen.
    auto* eye = root.add_component<OverrideTavoCamera>();
    eye->cameraData = driver_seat_view(lay.eye());
    eye->cameraName = eye->cameraData->name;

    const engine::Color amber(1, 0.6f, 0);
    ctrl->leftBackLight = lamp(root, "IndicatorLeft", {-side, 1.0f, back}, engine::LightType::Point, amber, 1.0f);
    ctrl->rightBackLight = lamp(root, "IndicatorRight", {side, 1.0f, back}, engine::LightType::Point, amber, 1.0f);
    ctrl->backRunLight = lamp(root, "ReverseLamp", {0, 0.8f, back}, engine::LightType::Point, engine::Color::white(), 1.0f);
    ctrl->breakLight = lamp(root, "BrakeLamp", {0, 1.2f, back}, engine::LightType::Point, engine::Color::red(), 1.0f);
    // Each lamp glows where it sits on the body (front and back corners for the indicators).
    glow(*ctrl->leftBackLight, {{0, 0, -0.04f}, {0, 0, length + 0.08f}}, {0.25f, 0.15f, 0.05f}, amber);
    glow(*ctrl->rightBackLight, {{0, 0, -0.04f}, {0, 0, length + 0.08f}}, {0.25f, 0.15f, 0.05f}, amber);
    glow(*ctrl->backRunLight, {{-0.35f, 0, -0.04f}, {0.35f, 0, -0.04f}}, {0.18f, 0.12f, 0.05f}, engine::Color::white());
    glow(*ctrl->breakLight, {{-side + 0.05f, 0, -0.04f}, {side - 0.05f, 0, -0.04f}}, {0.3f, 0.12f, 0.05f},
         engine::Color::red());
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
    const float lamp_x = width * 0.5f - 0.35f;
    glow(*ctrl->nearLight, {{-lamp_x, 0.1f, 0.04f}, {lamp_x, 0.1f, 0.04f}}, {0.38f, 0.2f, 0.04f},
         engine::Color(1, 0.97f, 0.85f), true);
    glow(*ctrl->farLight, {{-lamp_x, 0.1f, 0.045f}, {lamp_x, 0.1f, 0.045f}}, {0.3f, 0.14f, 0.04f},
         engine::Color(1, 1, 0.95f), true);

    ctrl->flashSoundClip = res.load<engine::AudioClip>("Sounds/Bus/Flash");
    ctrl->breakSoundClip = res.load<engine::AudioClip>("Sounds/Bus/BrakeSqueal");

    ctrl->drivingCapViewObjectList = {dash};
    if (auto* body = chassis.get_component<engine::MeshRenderer>()) ctrl->vehicleViewRendererList = {body};
}

CONTENT_SETUP(bus_cab_sounds) {
    // Traffic cars: a hit on this layer counts as an NPC hit.
    if (engine::LayerMask::name_to_layer("NpcCar") < 0) engine::LayerMask::set_layer_name(9, "NpcCar");
    engine.resources().register_asset("Sounds/Bus/Flash", SoundBank::clip("Flash", 0.992f));
    engine.resources().register_asset("Sounds/Bus/BrakeSqueal", SoundBank::clip("BrakeSqueal", 1.2f));
}

} // namespace content
