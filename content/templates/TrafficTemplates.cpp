/*
 * Builds the NPC cars from a small table of shapes, and the trigger sphere that travels with the
 * player's vehicle. One function turns a table row into a complete car: solid body, trigger,
 * visible shell, forward ray, four wheels and a choice of paints. The car templates call it with
 * their own row, and the path list is read from the same table. Layers tie the two halves
 * together: cars are put on the NPC layer, and the sphere's layer is set to meet that one and the
 * waypoints' layer.
 */
#include "content/templates/TrafficTemplates.h"

#include <memory>

#include "content/Registry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "world/traffic/NpcCar.h"
#include "world/traffic/RandomSkin.h"
#include "world/traffic/TrafficInfoPoint.h"

namespace content {

namespace {

using engine::Vector3;

struct CarShape {
    const char* path;
    Vector3 size;  // width, height, length of the body
    float speed;
};
// The car templates below pick rows by index and repeat the path as a literal, so a new or moved
// row needs its template changed too; otherwise NpcCarTemplatePaths would list a path that has no
// matching template.
constexpr CarShape kCars[] = {
    {"NPC/Car1", {1.8f, 1.4f, 4.2f}, 5.0f},
    {"NPC/Car2", {2.0f, 2.0f, 4.8f}, 4.5f},
    {"NPC/Car3", {2.2f, 2.6f, 6.5f}, 4.0f},
};

std::shared_ptr<engine::Material> Paint(const char* name, engine::Color color) {
    auto m = std::make_shared<engine::Material>(name);
    m->set_color(color);
    return m;
}

void BuildCar(engine::GameObject& root, const CarShape& shape) {
    root.set_layer(engine::LayerMask::name_to_layer("NpcCar"));
    const float clearance = 0.3f;
    // The origin of a car is at ground level, and the body floats above it by the clearance: for
    // Car1 the centre is 0.3 + 0.7 = 1.0 up.
    const Vector3 centre(0, clearance + shape.size.y * 0.5f, 0);
    auto* body = root.add_component<engine::Rigidbody>();
    // Mass grows with length from 1200 at 4.2 units, so Car3 at 6.5 weighs about 1857.
    body->set_mass(1200.0f * shape.size.z / 4.2f);
    auto* box = root.add_component<engine::BoxCollider>();
    box->set_size(shape.size);
    box->set_center(centre);
    // The trigger that tells the car it left the player's traffic sphere.
    auto* trigger = root.add_component<engine::BoxCollider>();
    // Adding 0.2 to the size makes the trigger stand out 0.1 beyond the solid box on every side.
    trigger->set_size(shape.size + Vector3(0.2f, 0.2f, 0.2f));
    trigger->set_center(centre);
    trigger->set_is_trigger(true);

    // The same material object goes to the shell's renderer and to the skin's sourceMaterial
    // below; keep them one object, not two of equal colour.
    auto source = Paint("NpcBody", {0.8f, 0.8f, 0.8f, 1});
    engine::GameObject* shell = engine::GameObject::create("Body", root.transform());
    shell->transform()->set_local_position(centre);
    shell->add_component<engine::MeshFilter>()->set_shared_mesh(engine::MeshBuilder::box(shape.size, "NpcBody"));
    auto* renderer = shell->add_component<engine::MeshRenderer>();
    renderer->set_shared_materials({source});

    engine::GameObject* ray = engine::GameObject::create("Ray", root.transform());
    // The ray starts 0.1 ahead of the nose, at z 2.2 for Car1, because barrierLayer includes the
    // car's own layer and the body should not lie in front of the ray.
    ray->transform()->set_local_position({0, centre.y, shape.size.z * 0.5f + 0.1f});
    auto* car = root.add_component<NpcCar>();
    car->ray = ray->transform();
    car->rayDistance = 6.0f;  // room to stop before anything ahead, the bus crossing included
    car->speed = shape.speed;
    car->groundLayer = engine::LayerMask::get_mask({"Default", "Ground"});
    car->barrierLayer = engine::LayerMask::get_mask({"Default", "Vehicle", "NpcCar"});
    // One mesh and one material serve all four wheels of a car.
    auto wheel_mesh = engine::MeshBuilder::box({0.3f, 0.6f, 0.6f}, "NpcWheel");
    auto rubber = Paint("NpcTyre", {0.1f, 0.1f, 0.1f, 1});
    for (int k = 0; k < 4; ++k) {
        engine::GameObject* wheel = engine::GameObject::create("Wheel" + std::to_string(k), root.transform());
        // k % 2 picks the side and k / 2 the axle: for Car1, wheel 0 is at (-0.9, 0.3, -1.47),
        // back left, and wheel 3 at (0.9, 0.3, 1.47), front right. The height of 0.3 is half the
        // wheel's 0.6, so it just touches the ground.
        wheel->transform()->set_local_position(
            {(k % 2 ? 0.5f : -0.5f) * shape.size.x, 0.3f, (k / 2 ? 0.35f : -0.35f) * shape.size.z});
        wheel->add_component<engine::MeshFilter>()->set_shared_mesh(wheel_mesh);
        wheel->add_component<engine::MeshRenderer>()->set_shared_materials({rubber});
        car->wheels.emplace_back(wheel->transform());
    }

    auto* skin = root.add_component<RandomSkin>();
    skin->sourceMaterial = source;
    skin->targetMaterialList = {Paint("NpcRed", {0.75f, 0.12f, 0.1f, 1}),   Paint("NpcBlue", {0.15f, 0.3f, 0.7f, 1}),
                                Paint("NpcWhite", {0.92f, 0.92f, 0.9f, 1}), Paint("NpcYellow", {0.9f, 0.75f, 0.15f, 1}),
                                Paint("NpcSilver", {0.6f, 0.62f, 0.65f, 1}), Paint("NpcGreen", {0.2f, 0.5f, 0.3f, 1})};
    // Only the body's renderer is listed, so the wheels are left out of the repainting.
    skin->targetRendererList = {engine::Ref<engine::Renderer>(renderer)};
}

} // namespace

CONTENT_TEMPLATE("NPC/Car1") { BuildCar(root, kCars[0]); }
CONTENT_TEMPLATE("NPC/Car2") { BuildCar(root, kCars[1]); }
CONTENT_TEMPLATE("NPC/Car3") { BuildCar(root, kCars[2]); }

CONTENT_TEMPLATE("TrafficInfoPoint") { root.add_component<TrafficInfoPoint>(); }

// The traffic sphere reaches far beyond the bus: on a layer of its own it meets
// only waypoints and NPC cars, never the level's volumes (which would take it
// for the bus) nor the city's scenery.
void AddTrafficSphere(engine::GameObject& vehicle) {
    const int waypoints = engine::LayerMask::name_to_layer("CarCreatTrigger");
    const int cars = engine::LayerMask::name_to_layer("NpcCar");
    // The last argument is true for layers to ignore, so the two wanted layers are explicitly
    // switched on and the other 30 off. The setting belongs to the layer pair, not to this
    // vehicle, and a second call just sets the same values again.
    for (int layer = 0; layer < 32; ++layer)
        engine::Physics::ignore_layer_collision(kTrafficSphereLayer, layer, layer != waypoints && layer != cars);
    engine::GameObject* go = engine::GameObject::create("CarMainTrigger", vehicle.transform());
    go->set_layer(kTrafficSphereLayer);
    auto* sphere = go->add_component<engine::SphereCollider>();
    sphere->set_radius(kTrafficSphereRadius);
    sphere->set_is_trigger(true);
}

std::vector<std::string> NpcCarTemplatePaths() {
    std::vector<std::string> out;
    for (const CarShape& c : kCars) out.emplace_back(c.path);
    return out;
}

} // namespace content
