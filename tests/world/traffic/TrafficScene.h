#pragma once
// A small traffic fixture: the project's traffic layers, a flat ground, lanes
// of waypoints, an NPC car template and a player vehicle with its traffic
// sphere "CarMainTrigger" and contact box "ParkCube", moved by hand.

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/resources/Resources.h"
#include "world/traffic/EasyTrafficSystem.h"
#include "world/traffic/NpcCar.h"
#include "world/traffic/TrafficInfoPoint.h"

namespace traffic_test {

using engine::GameObject;
using engine::Vector3;

inline const char* kCarTemplate = "Test/NpcCar";

inline void NameLayers() {
    engine::LayerMask::set_layer_name(8, "Vehicle");
    engine::LayerMask::set_layer_name(10, "Ground");
    engine::LayerMask::set_layer_name(15, "Build");
    engine::LayerMask::set_layer_name(17, "CarCreatTrigger");
    engine::LayerMask::set_layer_name(18, "NpcCar");
}

inline GameObject* MakeGround() {
    auto* go = GameObject::create("Ground");
    go->transform()->set_position({0, -0.5f, 0});
    go->add_component<engine::BoxCollider>()->set_size({600, 1, 600});
    return go;
}

// A waypoint facing `yaw` degrees (0 = +z).
inline TrafficInfoPoint* MakePoint(const Vector3& at, bool isIn, float yaw = 0, bool canCreat = true) {
    auto* go = GameObject::create("TrafficInfoPoint");
    go->transform()->set_position(at);
    go->transform()->set_rotation(engine::math::euler(0, yaw, 0));
    auto* p = go->add_component<TrafficInfoPoint>();
    p->isIn = isIn;
    p->canCreat = canCreat;
    return p;
}

// The NPC car template: a 2 x 1.4 x 4 box body (kept asleep while it drives),
// its trigger, the obstacle ray at its front and two wheels.
inline void RegisterCarTemplate(engine::Engine& e) {
    e.resources().register_template(kCarTemplate, [](GameObject& root) {
        root.set_layer(engine::LayerMask::name_to_layer("NpcCar"));
        root.add_component<engine::Rigidbody>()->set_mass(1000);
        auto* body = root.add_component<engine::BoxCollider>();
        body->set_size({2, 1.4f, 4});
        body->set_center({0, 0.8f, 0});
        auto* trigger = root.add_component<engine::BoxCollider>();
        trigger->set_size({2.2f, 1.6f, 4.2f});
        trigger->set_center({0, 0.8f, 0});
        trigger->set_is_trigger(true);
        auto* ray = GameObject::create("Ray", root.transform());
        ray->transform()->set_local_position({0, 0.8f, 2.2f});
        auto* car = root.add_component<NpcCar>();
        car->ray = ray->transform();
        car->rayDistance = 3.0f;
        car->groundLayer = engine::LayerMask::get_mask({"Default", "Ground"});
        car->barrierLayer = engine::LayerMask::get_mask({"Default", "Vehicle", "NpcCar"});
        for (float z : {1.3f, -1.3f}) {
            auto* wheel = GameObject::create("Wheel", root.transform());
            wheel->transform()->set_local_position({1, 0.4f, z});
            car->wheels.emplace_back(wheel->transform());
        }
    });
}

// The player's vehicle: a kinematic body moved by hand, with the traffic
// sphere and the contact box.
struct PlayerVehicle {
    explicit PlayerVehicle(float radius = 30.0f) {
        root = GameObject::create("Bus");
        body = root->add_component<engine::Rigidbody>();
        body->set_is_kinematic(true);
        root->add_component<engine::BoxCollider>()->set_size({2.5f, 3, 10});
        auto* s = GameObject::create("CarMainTrigger", root->transform());
        s->set_layer(engine::LayerMask::name_to_layer("CarCreatTrigger"));
        sphere = s->add_component<engine::SphereCollider>();
        sphere->set_radius(radius);
        sphere->set_is_trigger(true);
        cube = GameObject::create("ParkCube", root->transform());
        cube->add_component<engine::BoxCollider>()->set_size({2.4f, 2.8f, 9.8f});
    }
    void Place(const Vector3& at, float yaw = 0) {
        root->transform()->set_position(at);
        root->transform()->set_rotation(engine::math::euler(0, yaw, 0));
    }
    GameObject* root = nullptr;
    GameObject* cube = nullptr;
    engine::Rigidbody* body = nullptr;
    engine::SphereCollider* sphere = nullptr;
};

inline EasyTrafficSystem* MakeSystem(engine::Engine& e, bool canUse = true) {
    auto* go = GameObject::create("EasyTrafficSystem");
    auto* system = go->add_component<EasyTrafficSystem>();
    system->cars.emplace_back(e.resources().load_template(kCarTemplate));
    system->canUse = canUse;
    return system;
}

} // namespace traffic_test
