// The player's vehicles "Bus/car1" .. "Bus/car8": a rigid body with its contact
// box "ParkCube", four wheels (an extra rear axle on the articulated bus), the
// centre-of-mass marker, the body mesh that leans and dents, the cab's steering
// wheel, lamps, exhaust, and the controller with its torque curves, gear
// speeds, sounds and effect templates. Also the tyre-smoke and spark
// templates, the vehicle sounds and the ground surfaces they tell apart.
//
// The tuning follows the vehicle rows of the game data: the top speed is the
// row's base speed, and acceleration (engine torque per tonne) and handling
// (steering lock) grow with the price.

#include <cmath>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "content/Registry.h"
#include "content/templates/BusCab.h"
#include "content/templates/BusModel.h"
#include "content/templates/BusPassengerLayout.h"
#include "content/templates/TrafficTemplates.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/AnimationCurve.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/Light.h"
#include "engine/render/Mesh.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/resources/Resources.h"
#include "engine/render/Material.h"
#include "garage/Quildo.h"
#include "vehicle/cockpit/CarLightsCtrl.h"
#include "vehicle/cockpit/CarShakeSpark.h"
#include "vehicle/cockpit/VehicleAdditionBrake.h"
#include "vehicle/controller/BusTripReport.h"
#include "vehicle/controller/VantorCarControllerV2.h"
#include "frame/audio/SoundBank.h"

namespace content {

namespace {

using engine::Vector3;

// One vehicle's build and tuning.
struct BusTuning {
    const char* key;
    float length, width, height;  // body, metres
    float wheel_radius;
    float front_axle, rear_axle;  // z of the axles (body centre at z = 0)
    float extra_axle;             // z of an extra rear axle, 0 for none
    float mass;                   // kg
    float launch;                 // m/s² of pull in first gear, grows with the price
    float steer;                  // steering lock at standstill, degrees
    float top_speed;              // km/h: the vehicle row's base speed
    int gears;
};

// In the order of the vehicle rows' prices.
const BusTuning kBuses[] = {
    {"car1", 12.0f, 2.50f, 3.0f, 0.50f, 3.6f, -2.4f, 0.0f, 11000, 1.60f, 36.0f, 60.0f, 5},
    {"car2", 7.5f, 2.20f, 2.7f, 0.42f, 2.3f, -1.9f, 0.0f, 5500, 1.70f, 37.0f, 64.0f, 5},
    {"car3", 11.0f, 2.40f, 3.0f, 0.50f, 3.3f, -2.3f, 0.0f, 10000, 1.80f, 38.0f, 66.0f, 5},
    {"car4", 11.0f, 2.55f, 4.3f, 0.50f, 3.4f, -2.4f, 0.0f, 13000, 1.90f, 39.0f, 62.0f, 5},
    {"car5", 12.5f, 2.55f, 3.5f, 0.52f, 3.8f, -2.6f, 0.0f, 13500, 2.00f, 40.0f, 75.0f, 6},
    {"car6", 15.0f, 2.55f, 3.0f, 0.50f, 4.8f, -2.2f, -3.6f, 16000, 2.10f, 41.0f, 70.0f, 6},
    {"car7", 13.0f, 2.80f, 3.1f, 0.50f, 3.9f, -2.7f, 0.0f, 12500, 2.20f, 42.0f, 78.0f, 6},
    {"car8", 12.0f, 2.50f, 3.2f, 0.50f, 3.6f, -2.4f, 0.0f, 12500, 2.30f, 43.0f, 82.0f, 6},
};

constexpr float kSuspension = 0.3f;     // travel, metres
constexpr float kMountHeight = 0.6f;    // suspension tops above the root
constexpr float kGroundClearance = 0.55f;

std::shared_ptr<engine::AudioClip> clip(const std::string& name) {
    return engine::Engine::current().resources().load<engine::AudioClip>("Sounds/Bus/" + name);
}

std::shared_ptr<engine::PhysicMaterial> surface(const std::string& name) {
    return engine::Engine::current().resources().load<engine::PhysicMaterial>("PhysicMaterials/" + name);
}

// A box of the given size around the origin, each face a grid of n x n quads,
// so that a dent moves a patch of the panel rather than a whole corner.
std::shared_ptr<engine::Mesh> panel_box(const std::string& name, Vector3 size, int n) {
    auto mesh = std::make_shared<engine::Mesh>(name);
    std::vector<Vector3> vertices;
    std::vector<int> triangles;
    Vector3 h = size * 0.5f;
    // Each face: a normal axis, and two in-plane axes.
    const int axes[3][3] = {{0, 1, 2}, {1, 2, 0}, {2, 0, 1}};
    for (int f = 0; f < 3; ++f) {
        int na = axes[f][0], ua = axes[f][1], va = axes[f][2];
        for (int side : {-1, 1}) {
            int base = static_cast<int>(vertices.size());
            for (int i = 0; i <= n; ++i)
                for (int j = 0; j <= n; ++j) {
                    Vector3 p(0, 0, 0);
                    p[na] = h[na] * static_cast<float>(side);
                    p[ua] = -h[ua] + 2 * h[ua] * static_cast<float>(i) / static_cast<float>(n);
                    p[va] = -h[va] + 2 * h[va] * static_cast<float>(j) / static_cast<float>(n);
                    vertices.push_back(p);
                }
            for (int i = 0; i < n; ++i)
                for (int j = 0; j < n; ++j) {
                    int a = base + i * (n + 1) + j, b = a + 1, c = a + n + 1, d = c + 1;
                    bool flip = side < 0;
                    triangles.insert(triangles.end(), flip ? std::initializer_list<int>{a, b, c, b, d, c}
                                                           : std::initializer_list<int>{a, c, b, b, c, d});
                }
        }
    }
    mesh->set_vertices(std::move(vertices));
    mesh->set_triangles(std::move(triangles));
    mesh->recalculate_normals();
    mesh->recalculate_bounds();
    return mesh;
}

// A wheel: a short dark cylinder about the x axis with a light hub on each
// side, off the axle so that it shows the wheel turning.
std::shared_ptr<engine::Mesh> wheel_mesh(float radius, float width) {
    auto mesh = std::make_shared<engine::Mesh>("BusWheel");
    engine::MeshBuilder::append(*mesh, *engine::MeshBuilder::cylinder(radius, width, 16), {0, 0, 0},
                                {0.1f, 0.1f, 0.11f, 1});
    auto hub = engine::MeshBuilder::box({0.02f, radius * 0.5f, radius * 0.5f});
    for (float x : {-1.0f, 1.0f})
        engine::MeshBuilder::append(*mesh, *hub, {x * (width * 0.5f + 0.01f), radius * 0.35f, 0}, {0.8f, 0.8f, 0.82f, 1});
    return mesh;
}

// The paint of each vehicle, in the order of kBuses.
const engine::Color kPaints[] = {{0.96f, 0.76f, 0.1f, 1}, {0.85f, 0.18f, 0.15f, 1}, {0.15f, 0.4f, 0.8f, 1},
                                 {0.8f, 0.1f, 0.12f, 1},  {0.2f, 0.62f, 0.3f, 1},  {0.95f, 0.5f, 0.1f, 1},
                                 {0.92f, 0.92f, 0.9f, 1}, {0.1f, 0.3f, 0.6f, 1}};

std::shared_ptr<engine::Material> bus_material(const std::string& name, engine::Color color) {
    auto m = std::make_shared<engine::Material>(name);
    m->set_color(color);
    return m;
}

// The body with its windows all round the upper part, doors on the kerb side
// (right) and lamps front and back, as one mesh: it leans and dents as one,
// painted by its material (the pieces darken or light the paint by their
// vertex colours).
std::shared_ptr<engine::Mesh> body_mesh(const std::string& name, Vector3 size) {
    auto mesh = panel_box(name, size, 6);
    const engine::Color glass(0.15f, 0.18f, 0.25f, 1), door(0.3f, 0.3f, 0.32f, 1), head(1, 1, 1, 1),
        tail(0.9f, 0.1f, 0.1f, 1);
    auto piece = [&](Vector3 at, Vector3 extent, engine::Color c) {
        engine::MeshBuilder::append(*mesh, *engine::MeshBuilder::box(extent), at, c);
    };
    const float w = size.x * 0.5f, l = size.z * 0.5f, top = size.y * 0.5f;
    const float glass_h = std::min(1.0f, size.y * 0.35f), glass_y = top - glass_h * 0.5f - 0.25f;
    for (float sx : {-1.0f, 1.0f}) piece({sx * (w + 0.01f), glass_y, -0.3f}, {0.04f, glass_h, size.z - 2.6f}, glass);
    piece({0, glass_y - 0.2f, l + 0.01f}, {size.x - 0.3f, glass_h + 0.4f, 0.04f}, glass);
    piece({0, glass_y, -l - 0.01f}, {size.x - 0.6f, glass_h * 0.8f, 0.04f}, glass);
    for (float dz : {l - 1.4f, 0.0f}) piece({w + 0.02f, -0.15f, dz}, {0.04f, size.y - 0.5f, 1.2f}, door);
    for (float sx : {-1.0f, 1.0f}) {
        piece({sx * (w - 0.35f), -top + 0.45f, l + 0.02f}, {0.4f, 0.25f, 0.04f}, head);
        piece({sx * (w - 0.3f), -top + 0.55f, -l - 0.02f}, {0.3f, 0.35f, 0.04f}, tail);
    }
    return mesh;
}

// Torque factor of a gear over the speed measure of the driven wheels: full
// pull through the gear, fading past its end speed. Lower gears pull harder.
engine::AnimationCurve gear_curve(float factor, float end_speed) {
    return engine::AnimationCurve({engine::Keyframe(0.0f, factor * 0.9f), engine::Keyframe(end_speed * 0.5f, factor),
                                   engine::Keyframe(end_speed * 1.15f, factor),
                                   engine::Keyframe(end_speed * 1.7f, factor * 0.3f)});
}

// A wheel's visible tyre "<name>Mesh", standing on the ground under its axle.
engine::Transform* add_wheel_mesh(engine::GameObject& root, const std::string& name, float x, float z,
                                  const BusTuning& tuning) {
    engine::GameObject* mesh = engine::GameObject::create(name + "Mesh", root.transform());
    mesh->transform()->set_local_position({x, tuning.wheel_radius, z});
    mesh->add_component<engine::MeshFilter>()->set_shared_mesh(wheel_mesh(tuning.wheel_radius, 0.3f));
    mesh->add_component<engine::MeshRenderer>()->set_shared_materials({bus_material("Wheel", engine::Color::white())});
    return mesh->transform();
}

float track_of(const BusTuning& tuning) { return tuning.width * 0.5f - 0.3f; }
float box_height_of(const BusTuning& tuning) { return tuning.height - kGroundClearance; }

// The visible body "Chassis": leans with the chassis and dents.
engine::GameObject* add_body(engine::GameObject& root, const BusTuning& tuning) {
    const float box_height = box_height_of(tuning);
    engine::GameObject* chassis = engine::GameObject::create("Chassis", root.transform());
    chassis->transform()->set_local_position({0, kGroundClearance + box_height * 0.5f, 0});
    chassis->add_component<engine::MeshFilter>()->set_shared_mesh(
        body_mesh(std::string(tuning.key) + "Body", {tuning.width, box_height, tuning.length}));
    const std::size_t index = static_cast<std::size_t>(&tuning - kBuses);
    chassis->add_component<engine::MeshRenderer>()->set_shared_materials(
        {bus_material("BusPaint", index < std::size(kPaints) ? kPaints[index] : kPaints[0])});
    return chassis;
}

// The paint, wheels and upgrades chosen in the garage, on the body and the tyres.
void add_surface(engine::GameObject& root, const BusTuning& tuning) {
    auto* surface = root.add_component<Quildo>();
    surface->CarName = tuning.key;
    surface->body = std::make_shared<engine::Material>(std::string(tuning.key) + "_Body");
    surface->wheel = std::make_shared<engine::Material>(std::string(tuning.key) + "_Wheel");
    for (engine::MeshRenderer* renderer : root.get_components_in_children<engine::MeshRenderer>(true)) {
        const std::string& name = renderer->game_object()->name();
        if (name == "Chassis") renderer->set_shared_materials({surface->body});
        else if (name.size() > 4 && name.ends_with("Mesh")) renderer->set_shared_materials({surface->wheel});
    }
}

engine::WheelCollider* add_wheel(engine::GameObject& root, const std::string& name, float x, float z,
                                 const BusTuning& tuning, float corner_load, engine::Transform*& mesh_out) {
    engine::GameObject* go = engine::GameObject::create(name, root.transform());
    go->transform()->set_local_position({x, kMountHeight, z});
    auto* wheel = go->add_component<engine::WheelCollider>();
    wheel->set_radius(tuning.wheel_radius);
    wheel->set_mass(90.0f);
    wheel->set_suspension_distance(kSuspension);
    engine::JointSpring spring;
    // Half the travel is taken up standing: the spring's rest point sits mid-travel.
    spring.spring = corner_load / (kSuspension * 0.25f);
    spring.damper = 2.0f * std::sqrt(spring.spring * corner_load / 9.81f) * 0.45f;
    spring.target_position = 0.5f;
    wheel->set_suspension_spring(spring);

    mesh_out = add_wheel_mesh(root, name, x, z, tuning);
    return wheel;
}

engine::Light* add_lamp(engine::GameObject& root, const std::string& name, Vector3 at, engine::LightType type,
                        engine::Color color, float intensity, bool on) {
    engine::GameObject* go = engine::GameObject::create(name, root.transform());
    go->transform()->set_local_position(at);
    auto* light = go->add_component<engine::Light>();
    light->type = type;
    light->color = color;
    light->intensity = intensity;
    light->set_enabled(on);
    return light;
}

// A small glowing lens, switched off until its lamp is lit.
engine::GameObject* lens(engine::GameObject& root, const std::string& name, Vector3 at, engine::Color color) {
    engine::GameObject* go = engine::GameObject::create(name, root.transform());
    go->transform()->set_local_position(at);
    go->add_component<engine::MeshFilter>()->set_shared_mesh(engine::MeshBuilder::box({0.3f, 0.15f, 0.05f}, name));
    auto glow = std::make_shared<engine::Material>(name);
    glow->set_color(color);
    glow->set_color("_EmissionColor", color);
    go->add_component<engine::MeshRenderer>()->set_shared_materials({glow});
    go->set_active(false);
    return go;
}

void build_bus(engine::GameObject& root, const BusTuning& tuning) {
    engine::Resources& res = engine::Engine::current().resources();
    root.set_tag("Player");

    auto* body = root.add_component<engine::Rigidbody>();
    body->set_mass(tuning.mass);
    const Vector3 com(0.0f, 0.95f, (tuning.front_axle + tuning.rear_axle) * 0.5f * 0.2f);
    body->set_center_of_mass(com);

    // The contact box the level's volumes look for, by its name or, for the
    // end of a level and the edge of the playing area, by its tag.
    const float box_height = box_height_of(tuning);
    engine::GameObject* park = engine::GameObject::create("ParkCube", root.transform());
    park->set_tag("Player");
    park->transform()->set_local_position({0, kGroundClearance + box_height * 0.5f, 0});
    park->add_component<engine::BoxCollider>()->set_size({tuning.width, box_height, tuning.length});
    build_bus_passengers(root, *park, tuning.length, tuning.width, kGroundClearance + 0.05f);
    // The hitch point a trailer is coupled to, behind the rear bumper.
    engine::GameObject::create("Connect", root.transform())->transform()->set_local_position(
        {0, kGroundClearance + 0.5f, -tuning.length * 0.5f - 0.3f});
    content::AddTrafficSphere(root);

    engine::GameObject* com_marker = engine::GameObject::create("COM", root.transform());
    com_marker->transform()->set_local_position(com);

    engine::GameObject* chassis = add_body(root, tuning);

    engine::GameObject* steering = engine::GameObject::create("SteeringWheel", chassis->transform());
    steering->transform()->set_local_position({-0.7f, 0.1f - box_height * 0.5f + 1.2f, tuning.length * 0.5f - 0.9f});

    auto* ctrl = root.add_component<VantorCarControllerV2>();
    root.add_component<BusTripReport>();

    const float weight = tuning.mass * 9.81f;
    const float front_share = 0.42f;
    const int rear_axles = tuning.extra_axle != 0.0f ? 2 : 1;
    const float front_corner = weight * front_share * 0.5f;
    const float rear_corner = weight * (1.0f - front_share) * 0.5f / static_cast<float>(rear_axles);
    const float track = track_of(tuning);

    engine::Transform *fl_mesh, *fr_mesh, *rl_mesh, *rr_mesh;
    ctrl->FrontLeftWheelCollider = add_wheel(root, "WheelFL", -track, tuning.front_axle, tuning, front_corner, fl_mesh);
    ctrl->FrontRightWheelCollider = add_wheel(root, "WheelFR", track, tuning.front_axle, tuning, front_corner, fr_mesh);
    ctrl->RearLeftWheelCollider = add_wheel(root, "WheelRL", -track, tuning.rear_axle, tuning, rear_corner, rl_mesh);
    ctrl->RearRightWheelCollider = add_wheel(root, "WheelRR", track, tuning.rear_axle, tuning, rear_corner, rr_mesh);
    ctrl->FrontLeftWheelTransform = fl_mesh;
    ctrl->FrontRightWheelTransform = fr_mesh;
    ctrl->RearLeftWheelTransform = rl_mesh;
    ctrl->RearRightWheelTransform = rr_mesh;
    if (tuning.extra_axle != 0.0f) {
        engine::Transform *el_mesh, *er_mesh;
        ctrl->ExtraRearWheelsCollider = {add_wheel(root, "WheelXL", -track, tuning.extra_axle, tuning, rear_corner, el_mesh),
                                         add_wheel(root, "WheelXR", track, tuning.extra_axle, tuning, rear_corner, er_mesh)};
        ctrl->ExtraRearWheelsTransform = {el_mesh, er_mesh};
        // A trailing axle: it carries and steers straight but is not driven.
        ctrl->applyEngineTorqueToExtraRearWheelColliders = false;
    }
    ctrl->sidewaysFriction = ctrl->FrontLeftWheelCollider->sideways_friction();
    ctrl->forwardFriction = ctrl->FrontLeftWheelCollider->forward_friction();
    ctrl->COM = com_marker->transform();
    ctrl->chassis = chassis;
    ctrl->SteeringWheel = steering->transform();
    add_bus_cab(root, *chassis, tuning.width, tuning.length, tuning.height);
    ctrl->_wheelTypeChoise = VantorCarControllerV2::WheelType::RWD;

    // Drive train: the first gear pulls `launch` m/s²; the top gear still
    // pulls the bus past its top speed against the rolling drag.
    ctrl->maxspeed = tuning.top_speed;
    ctrl->totalGears = tuning.gears;
    ctrl->engineTorque = tuning.launch * tuning.mass * tuning.wheel_radius * 0.5f;
    ctrl->maxEngineRPM = 2600.0f;
    ctrl->minEngineRPM = 700.0f;
    ctrl->gearShiftingDelay = 0.45f;
    const float top_end = tuning.top_speed * 1.05f;
    ctrl->gearSpeed.clear();
    ctrl->engineTorqueCurve.clear();
    for (int g = 0; g < tuning.gears; ++g) {
        float end = top_end * static_cast<float>(g + 1) / static_cast<float>(tuning.gears);
        float factor = 1.0f - 0.3f * static_cast<float>(g) / static_cast<float>(tuning.gears - 1);
        ctrl->gearSpeed.push_back(end);
        ctrl->engineTorqueCurve.push_back(gear_curve(factor, end));
    }
    // Enough to lock the front wheels on dry asphalt, which the anti-lock then releases.
    ctrl->brake = weight * front_share * 0.5f * tuning.wheel_radius * 1.35f;
    ctrl->steerAngle = tuning.steer;
    ctrl->highspeedsteerAngle = 8.0f;
    ctrl->highspeedsteerAngleAtspeed = tuning.top_speed;
    ctrl->antiRoll = tuning.mass * 2.0f;
    ctrl->downForce = 25.0f;

    // Sounds.
    ctrl->engineStartClip = clip("EngineStart");
    ctrl->engineClipOn = clip("EngineOn");
    ctrl->engineClipOff = clip("EngineOff");
    ctrl->gearShiftingClips = {clip("GearShift1"), clip("GearShift2")};
    ctrl->crashClips = {clip("Crash1"), clip("Crash2"), clip("Crash3")};
    ctrl->windClip = clip("Wind");
    ctrl->brakeClip = clip("Brake");
    ctrl->asphaltSkidClip = clip("SkidAsphalt");
    ctrl->grassSkidClip = clip("SkidGrass");
    ctrl->sandSkidClip = clip("SkidSand");

    // Ground surfaces and effects.
    ctrl->asphaltPhysicsMaterial = surface("Asphalt");
    ctrl->grassPhysicsMaterial = surface("Grass");
    ctrl->sandPhysicsMaterial = surface("Sand");
    ctrl->terrainPhysicsMaterial = surface("Terrain");
    // On terrain the layer map tells the ground apart: asphalt, grass, gravel.
    ctrl->UseTerrainSplatMapForGroundPhysics = true;
    ctrl->terrainSplatMapAsphaltIndex = 0;
    ctrl->terrainSplatMapGrassIndex = 1;
    ctrl->terrainSplatMapSandIndex = 2;
    ctrl->wheelSlipAsphalt = res.load_template("Effects/TyreSmokeAsphalt");
    ctrl->wheelSlipSand = res.load_template("Effects/TyreSmokeSand");
    ctrl->contactSparkle = res.load_template("Effects/ContactSparkle");

    engine::GameObject* exhaust = engine::GameObject::create("Exhaust", root.transform());
    exhaust->transform()->set_local_position({tuning.width * 0.3f, 0.35f, -tuning.length * 0.5f});
    auto* gas = exhaust->add_component<engine::ParticleSystem>();
    gas->emission_enabled = false;
    ctrl->exhaustGas = {gas};

    // Lamps.
    const float front = tuning.length * 0.5f, back = -tuning.length * 0.5f;
    const float side = tuning.width * 0.5f - 0.25f;
    for (float x : {-side, side}) {
        // The headlights throw a wide cone down onto the road some 40 m ahead.
        engine::Light* head = add_lamp(root, x < 0 ? "HeadLightL" : "HeadLightR", {x, 0.9f, front},
                                       engine::LightType::Spot, engine::Color(1, 0.96f, 0.85f), 1.5f, false);
        head->range = 45.0f;
        head->spot_angle = 70.0f;
        head->transform()->set_local_euler_angles({8, 0, 0});
        ctrl->headLights.push_back(head);
        ctrl->brakeLights.push_back(add_lamp(root, x < 0 ? "BrakeLightL" : "BrakeLightR", {x, 1.0f, back},
                                             engine::LightType::Point, engine::Color::red(), 0.0f, true));
        ctrl->reverseLights.push_back(add_lamp(root, x < 0 ? "ReverseLightL" : "ReverseLightR", {x, 0.8f, back},
                                               engine::LightType::Point, engine::Color::white(), 0.0f, true));
    }

    // The corner lamps: amber ones at the four corners that blink the way the
    // bus is steered under power, red ones under the rear window for the hand
    // brake, and the reversing beeper.
    auto* corner_lamps = root.add_component<CarLightsCtrl>();
    const engine::Color amber(1, 0.6f, 0.1f, 1);
    for (float x : {-side, side})
        for (float z : {front + 0.02f, back - 0.02f})
            (x < 0 ? corner_lamps->leftLight : corner_lamps->rightLight)
                .emplace_back(lens(root, x < 0 ? "CornerLampL" : "CornerLampR", {x, 0.6f, z}, amber));
    for (float x : {-side * 0.5f, side * 0.5f})
        corner_lamps->breakLight.emplace_back(lens(root, "HandBrakeLamp", {x, 2.2f, back - 0.02f}, engine::Color::red()));

    // The retarder: the hand brake pulled above 72 km/h slows the bus harder.
    auto* retarder = root.add_component<VehicleAdditionBrake>();
    retarder->targetCar = ctrl;
    retarder->additionBrakeSpeed = 4.0f;

    // Crashes: sparks at the contact, one of the impact sound groups and dents
    // in the body from a hit of 5 m/s along the contact; the wheels never dent.
    // The controller leaves its own crash sound, sparks and dents to it.
    auto* shake = root.add_component<CarShakeSpark>();
    shake->contactSparkle = ctrl->contactSparkle;
    shake->isDeformable = true;
    const engine::Transform* wheel_meshes[] = {fl_mesh, fr_mesh, rl_mesh, rr_mesh};
    for (engine::MeshFilter* filter : root.get_components_in_children<engine::MeshFilter>(true)) {
        bool on_wheel = false;
        for (const engine::Transform* t : wheel_meshes) on_wheel = on_wheel || filter->transform() == t;
        for (const auto& t : ctrl->ExtraRearWheelsTransform) on_wheel = on_wheel || filter->transform() == t.get();
        if (!on_wheel) shake->deformableMeshFilters.emplace_back(filter);
    }

    add_surface(root, tuning);
}

engine::GameObject& effect(engine::GameObject& root, float rate, float size, bool loop) {
    auto* ps = root.add_component<engine::ParticleSystem>();
    ps->rate_over_time = rate;
    ps->start_size = size;
    ps->loop = loop;
    ps->duration = loop ? 5.0f : 0.4f;
    ps->play_on_awake = loop;
    return root;
}

} // namespace

void build_bus_model(engine::GameObject& root, const std::string& key) {
    for (const BusTuning& tuning : kBuses) {
        if (key != tuning.key) continue;
        add_body(root, tuning);
        const float track = track_of(tuning);
        for (auto [name, x, z] : {std::tuple{"WheelFL", -track, tuning.front_axle}, std::tuple{"WheelFR", track, tuning.front_axle},
                                  std::tuple{"WheelRL", -track, tuning.rear_axle}, std::tuple{"WheelRR", track, tuning.rear_axle}})
            add_wheel_mesh(root, name, x, z, tuning);
        if (tuning.extra_axle != 0.0f) {
            add_wheel_mesh(root, "WheelXL", -track, tuning.extra_axle, tuning);
            add_wheel_mesh(root, "WheelXR", track, tuning.extra_axle, tuning);
        }
        add_surface(root, tuning);
        return;
    }
    engine::log_error("No vehicle model " + key);
}

CONTENT_TEMPLATE("Bus/car1") { build_bus(root, kBuses[0]); }
CONTENT_TEMPLATE("Bus/car2") { build_bus(root, kBuses[1]); }
CONTENT_TEMPLATE("Bus/car3") { build_bus(root, kBuses[2]); }
CONTENT_TEMPLATE("Bus/car4") { build_bus(root, kBuses[3]); }
CONTENT_TEMPLATE("Bus/car5") { build_bus(root, kBuses[4]); }
CONTENT_TEMPLATE("Bus/car6") { build_bus(root, kBuses[5]); }
CONTENT_TEMPLATE("Bus/car7") { build_bus(root, kBuses[6]); }
CONTENT_TEMPLATE("Bus/car8") { build_bus(root, kBuses[7]); }

CONTENT_TEMPLATE("Effects/TyreSmokeAsphalt") { effect(root, 40.0f, 1.5f, true); }
CONTENT_TEMPLATE("Effects/TyreSmokeSand") { effect(root, 30.0f, 2.0f, true); }
CONTENT_TEMPLATE("Effects/ContactSparkle") { effect(root, 80.0f, 0.1f, false); }

CONTENT_SETUP(bus_sounds_and_surfaces) {
    engine::Resources& res = engine.resources();
    const std::pair<const char*, float> clips[] = {
        {"EngineStart", 1.6f}, {"EngineOn", 2.0f},   {"EngineOff", 2.0f},   {"GearShift1", 0.4f},
        {"GearShift2", 0.5f},  {"Crash1", 1.1f},     {"Crash2", 0.9f},      {"Crash3", 1.3f},
        {"Wind", 4.0f},        {"Brake", 2.5f},      {"SkidAsphalt", 1.5f}, {"SkidGrass", 1.5f},
        {"SkidSand", 1.5f},
    };
    for (const auto& [name, seconds] : clips)
        res.register_asset(std::string("Sounds/Bus/") + name, SoundBank::clip(name, seconds));
    const std::tuple<const char*, float> surfaces[] = {{"Asphalt", 0.9f}, {"Grass", 0.6f}, {"Sand", 0.5f}, {"Terrain", 0.7f}};
    for (const auto& [name, friction] : surfaces) {
        auto material = std::make_shared<engine::PhysicMaterial>(name);
        material->dynamic_friction = friction;
        material->static_friction = friction;
        res.register_asset(std::string("PhysicMaterials/") + name, material);
    }
}

} // namespace content
