#pragma once
// A level-like test ground for the player's vehicles: flat asphalt, the game's
// content registered, and the default bus "Bus/car1" spawned on it facing +z.

#include <string>

#include "content/Content.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/physics/Rigidbody.h"
#include "engine/resources/Resources.h"
#include "support/EngineTest.h"
#include "vehicle/controller/VantorCarControllerV2.h"

namespace vehicle_test {

using engine::Vector3;

class BusTest : public testing_support::EngineTest {
protected:
    BusTest() { content::register_content(engine()); }

    // A static ground whose top face is at y = 0, of the named surface.
    engine::GameObject* make_ground(const std::string& surface = "Asphalt", const Vector3& centre = {0, 0, 0},
                                    float half_size = 1500.0f) {
        auto* go = engine::GameObject::create("Ground");
        go->transform()->set_position(centre + Vector3(0, -0.5f, 0));
        auto* box = go->add_component<engine::BoxCollider>();
        box->set_size({2 * half_size, 1, 2 * half_size});
        box->set_shared_material(engine().resources().load<engine::PhysicMaterial>("PhysicMaterials/" + surface));
        return go;
    }

    // Spawns a vehicle and lets it settle on its springs (its engine starts by itself).
    VantorCarControllerV2* spawn(const std::string& key = "car1", const Vector3& at = {0, 0.1f, 0}) {
        engine::GameObject* bus = engine().resources().instantiate("Bus/" + key);
        bus->transform()->set_position(at);
        car = bus->get_component<VantorCarControllerV2>();
        body = bus->get_component<engine::Rigidbody>();
        return car;
    }

    // Spawns the default bus on flat asphalt and waits until its engine runs.
    void ready_bus(const std::string& key = "car1") {
        make_ground();
        spawn(key);
        run_until([this] { return car->engineRunning && !car->engineStarting; }, 5.0);
    }
    // Full throttle until the speed (km/h) is reached, then off the pedal.
    bool drive_to(float kmh, double max_seconds = 40.0) {
        hold_axis("Vertical", 1);
        bool reached = run_until([&] { return car->speed >= kmh; }, max_seconds);
        hold_axis("Vertical", 0);
        return reached;
    }

    void hold_axis(const char* name, float value) { engine().input().set_axis(name, value); }
    float forward_speed() const { return glm::dot(body->velocity(), car->transform()->forward()); }
    // Runs frames until the predicate holds; false after max_seconds.
    bool run_until(const std::function<bool()>& done, double max_seconds) {
        return engine().run_until(done, max_seconds);
    }

    VantorCarControllerV2* car = nullptr;
    engine::Rigidbody* body = nullptr;
};

} // namespace vehicle_test
