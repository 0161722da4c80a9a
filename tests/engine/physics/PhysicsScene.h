/*
 * Builds ready-made objects in the current world and turns physics callbacks into strings and
 * counters that a test can compare. The builders place an object, add its collider and, where it
 * should move, a rigid body, then return plain pointers. A test keeps those, advances the engine
 * itself and reads the results from a Recorder or from the car's speed helpers.
 */
#pragma once
// Scene pieces the physics tests share: ground, boxes, a four-wheel test car,
// and a component that records the callbacks it hears.

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"

namespace physics_test {

using engine::Vector3;

// Writes down every trigger and contact callback, as "<kind> <other object's name>".
class Recorder : public engine::Behaviour {
    ENGINE_COMPONENT(Recorder)
public:
    // In the order of arrival. Stay callbacks are only counted, as they repeat for as long as a
    // touch lasts.
    std::vector<std::string> events;
    // Copies, so contacts and velocities can be read after the callback has returned.
    std::vector<engine::Collision> enters;

    void on_trigger_enter(engine::Collider* other) override { events.push_back("enter " + other->name()); }
    void on_trigger_exit(engine::Collider* other) override { events.push_back("exit " + other->name()); }
    void on_trigger_stay(engine::Collider*) override { ++stays; }
    void on_collision_enter(const engine::Collision& c) override {
        // A collision may come without an object; it is then written as "hit ?".
        events.push_back("hit " + (c.game_object ? c.game_object->name() : std::string("?")));
        enters.push_back(c);
    }
    void on_collision_exit(const engine::Collision& c) override {
        events.push_back("unhit " + (c.game_object ? c.game_object->name() : std::string("?")));
    }
    void on_collision_stay(const engine::Collision&) override { ++contact_stays; }

    int count(const std::string& e) const {
        int n = 0;
        // The comparison adds 1 for a whole match only, so "hit Box" does not count "unhit Box".
        for (const auto& x : events) n += x == e;
        return n;
    }
    int stays = 0;
    int contact_stays = 0;
};

// A static ground box whose top face is at y = 0.
inline engine::GameObject* make_ground(float half_size = 200.0f, const std::string& name = "Ground") {
    auto* go = engine::GameObject::create(name);
    go->transform()->set_position({0, -0.5f, 0});
    // The size is in full lengths: a half size of 200 gives 400 by 400. With a height of 1, the
    // centre at -0.5 puts the top at 0.
    go->add_component<engine::BoxCollider>()->set_size({2 * half_size, 1, 2 * half_size});
    return go;
}

// The size is in full edge lengths and the position is the centre. Only a mass above 0 adds a
// rigid body; with the default the box is a fixed collider.
inline engine::GameObject* make_box(const std::string& name, const Vector3& pos, const Vector3& size,
                                    float mass = 0.0f) {
    auto* go = engine::GameObject::create(name);
    go->transform()->set_position(pos);
    go->add_component<engine::BoxCollider>()->set_size(size);
    if (mass > 0) go->add_component<engine::Rigidbody>()->set_mass(mass);
    return go;
}

// A 1200 kg car: body box 1.8 x 0.5 x 4.2 above four wheels of radius 0.35 at
// x = +-0.8, z = +-1.3 (wheelbase 2.6 m), rear-wheel drive in the tests.
struct TestCar {
    // The pointers are null until make_test_car() fills them, and the methods below need them set.
    engine::GameObject* root = nullptr;
    engine::Rigidbody* body = nullptr;
    engine::WheelCollider* fl = nullptr;
    engine::WheelCollider* fr = nullptr;
    engine::WheelCollider* rl = nullptr;
    engine::WheelCollider* rr = nullptr;
    // Must agree with the wheel positions in make_test_car() and the offset in rear_axle(): 1.3 +
    // 1.3 = 2.6.
    static constexpr float kWheelbase = 2.6f;
    static constexpr float kRadius = 0.35f;

    std::vector<engine::WheelCollider*> wheels() const { return {fl, fr, rl, rr}; }
    // Each rear wheel gets the full value, so the axle gets twice the torque passed in.
    void drive(float torque) {
        rl->set_motor_torque(torque);
        rr->set_motor_torque(torque);
    }
    void brake(float torque) {
        for (auto* w : wheels()) w->set_brake_torque(torque);
    }
    void steer(float degrees) {
        fl->set_steer_angle(degrees);
        fr->set_steer_angle(degrees);
    }
    float forward_speed() const {
        // Signed: negative when rolling backwards, and sideways sliding does not count.
        return glm::dot(body->velocity(), root->transform()->forward());
    }
    float horizontal_speed() const {
        Vector3 v = body->velocity();
        // Leaves out bobbing on the springs: a velocity of (3, -2, 4) gives 5.
        v.y = 0;
        return engine::math::magnitude(v);
    }
    // The midpoint of the rear axle in world space.
    Vector3 rear_axle() const { return root->transform()->transform_point({0, 0, -1.3f}); }
};

// The position is that of the root, level with the wheel objects and below the chassis; yaw is in
// degrees. Root and body come first, since chassis and wheels are made as children of the root.
inline TestCar make_test_car(const Vector3& pos = {0, 0.4f, 0}, float yaw = 0.0f) {
    TestCar car;
    car.root = engine::GameObject::create("Car");
    car.root->transform()->set_position(pos);
    car.root->transform()->set_euler_angles({0, yaw, 0});
    car.body = car.root->add_component<engine::Rigidbody>();
    car.body->set_mass(1200);
    auto* chassis = engine::GameObject::create("Chassis", car.root->transform());
    // The box is 0.5 high, so it spans 0.15 to 0.65 above the root and clears the ground.
    chassis->transform()->set_local_position({0, 0.4f, 0});
    chassis->add_component<engine::BoxCollider>()->set_size({1.8f, 0.5f, 4.2f});
    auto make_wheel = [&](const char* name, float x, float z) {
        auto* go = engine::GameObject::create(name, car.root->transform());
        go->transform()->set_local_position({x, 0, z});
        auto* w = go->add_component<engine::WheelCollider>();
        w->set_radius(TestCar::kRadius);
        w->set_suspension_distance(0.25f);
        w->set_mass(20);
        return w;
    };
    car.fl = make_wheel("FL", -0.8f, 1.3f);
    car.fr = make_wheel("FR", 0.8f, 1.3f);
    car.rl = make_wheel("RL", -0.8f, -1.3f);
    car.rr = make_wheel("RR", 0.8f, -1.3f);
    return car;
}

} // namespace physics_test
