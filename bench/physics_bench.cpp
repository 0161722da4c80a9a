// One physics step of a small city: one wheeled vehicle driving a circle, 30
// awake rigid bodies (crates resting in stacks) and 500 static buildings on a
// ground box. The same scene runs through the engine's physics world and in
// bare Bullet (a btRaycastVehicle for the vehicle), with the same solver,
// step and sleeping settings, so that the two times compare the engine's
// layer (pose sync, wheel model, contact bookkeeping) with Bullet alone.
//
// BM_BusesFrame: frames of 0.02 s with 1 to 100 of the game's buses ("Bus/car1",
// with their full controllers) driving side by side in a wide curve, at the world origin and
// 2 km out, where float rounding of the buses' poses is coarser. per_bus is
// the frame's time for one bus: it should not grow with the number of buses,
// nor with the distance from the origin.

#include <cstdlib>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include "content/Content.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/resources/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"

namespace {

using engine::Vector3;

constexpr float kDt = 0.02f;
constexpr int kBuildings = 500;
constexpr int kCrates = 30;
constexpr float kSpeed = 5.0f;

// Building i: a grid 14 m apart around a free square of 70 m in the middle,
// where the car drives its circle.
void building(int i, Vector3& pos, Vector3& size) {
    int slot = 0, gx = 0, gz = 0;
    for (int n = 0;; ++n) {
        gx = n % 25 - 12;
        gz = n / 25 - 12;
        if (std::abs(gx) <= 2 && std::abs(gz) <= 2) continue;
        if (slot++ == i) break;
    }
    float h = 6.0f + static_cast<float>((i * 7) % 25);
    pos = {static_cast<float>(gx) * 14.0f, h * 0.5f, static_cast<float>(gz) * 14.0f};
    size = {8, h, 8};
}

// Crate i: six stacks of five, 1 m cubes, beside the car's circle.
Vector3 crate(int i) {
    int stack = i / 5, level = i % 5;
    return {-20.0f + 3.0f * static_cast<float>(stack), 0.5f + 1.0f * static_cast<float>(level), -25.0f};
}

struct EngineScene {
    std::unique_ptr<engine::Engine> engine;
    engine::PhysicsWorld* world = nullptr;
    engine::Rigidbody* body = nullptr;
    std::vector<engine::WheelCollider*> driven;

    // Holds about 5 m/s on the circle.
    void drive() {
        float torque = engine::math::magnitude(body->velocity()) < kSpeed ? 150.0f : 0.0f;
        for (auto* w : driven) w->set_motor_torque(torque);
    }

    explicit EngineScene(int substeps) {
        engine = std::make_unique<engine::Engine>();
        world = &engine->service<engine::PhysicsWorld>();
        auto* ground = engine::GameObject::create("Ground");
        ground->transform()->set_position({0, -0.5f, 0});
        ground->add_component<engine::BoxCollider>()->set_size({2000, 1, 2000});
        for (int i = 0; i < kBuildings; ++i) {
            Vector3 p, s;
            building(i, p, s);
            auto* b = engine::GameObject::create("Building");
            b->transform()->set_position(p);
            b->add_component<engine::BoxCollider>()->set_size(s);
        }
        std::vector<engine::Rigidbody*> crates;
        for (int i = 0; i < kCrates; ++i) {
            auto* c = engine::GameObject::create("Crate");
            c->transform()->set_position(crate(i));
            c->add_component<engine::BoxCollider>();
            crates.push_back(c->add_component<engine::Rigidbody>());
            crates.back()->set_mass(20);
        }
        auto* car = engine::GameObject::create("Car");
        car->transform()->set_position({0, 0.4f, 0});
        car->add_component<engine::Rigidbody>()->set_mass(1200);
        auto* chassis = engine::GameObject::create("Chassis", car->transform());
        chassis->transform()->set_local_position({0, 0.4f, 0});
        chassis->add_component<engine::BoxCollider>()->set_size({1.8f, 0.5f, 4.2f});
        for (int k = 0; k < 4; ++k) {
            auto* go = engine::GameObject::create("Wheel", car->transform());
            go->transform()->set_local_position({k % 2 ? 0.8f : -0.8f, 0, k < 2 ? 1.3f : -1.3f});
            auto* w = go->add_component<engine::WheelCollider>();
            w->set_radius(0.35f);
            w->set_suspension_distance(0.25f);
            if (k < 2) w->set_steer_angle(12);
            else driven.push_back(w);
            if (substeps > 0) w->configure_vehicle_substeps(30, substeps, substeps);
        }
        body = car->get_component<engine::Rigidbody>();
        for (int i = 0; i < 100; ++i) {
            drive();
            world->simulate(kDt);
        }
        // Keep the crates awake, as the bare scene does.
        for (auto* c : crates) world->bullet_body(c)->forceActivationState(DISABLE_DEACTIVATION);
    }
};

// Bullet's default vehicle ray cast is approximate on large boxes: ask for
// the exact convex cast, so that the bare car stands on its wheels too.
struct ExactRaycaster : btVehicleRaycaster {
    btDynamicsWorld* world;
    explicit ExactRaycaster(btDynamicsWorld* w) : world(w) {}
    void* castRay(const btVector3& from, const btVector3& to, btVehicleRaycasterResult& result) override {
        btCollisionWorld::ClosestRayResultCallback cb(from, to);
        cb.m_flags = btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
        world->rayTest(from, to, cb);
        if (!cb.hasHit()) return nullptr;
        const btRigidBody* body = btRigidBody::upcast(cb.m_collisionObject);
        if (!body || !body->hasContactResponse()) return nullptr;
        result.m_hitPointInWorld = cb.m_hitPointWorld;
        result.m_hitNormalInWorld = cb.m_hitNormalWorld.normalized();
        result.m_distFraction = cb.m_closestHitFraction;
        return const_cast<btRigidBody*>(body);
    }
};

struct BareScene {
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    std::vector<std::unique_ptr<btRigidBody>> statics;
    std::vector<std::unique_ptr<btRigidBody>> bodies;
    std::unique_ptr<btCompoundShape> car_shape;
    std::unique_ptr<btRigidBody> car;
    btRaycastVehicle::btVehicleTuning tuning;
    std::unique_ptr<ExactRaycaster> raycaster;
    std::unique_ptr<btRaycastVehicle> vehicle;

    void drive() {
        float force = car->getLinearVelocity().length() < kSpeed ? 430.0f : 0.0f;
        vehicle->applyEngineForce(force, 2);
        vehicle->applyEngineForce(force, 3);
    }

    btCollisionShape* box(const Vector3& size) {
        shapes.push_back(std::make_unique<btBoxShape>(btVector3(size.x, size.y, size.z) * 0.5f));
        return shapes.back().get();
    }
    // Bullet's vehicle only stands on rigid bodies: static geometry is mass-0 bodies here.
    void add_static(const Vector3& pos, const Vector3& size) {
        btRigidBody::btRigidBodyConstructionInfo info(0, nullptr, box(size));
        info.m_startWorldTransform.setOrigin(btVector3(pos.x, pos.y, pos.z));
        auto o = std::make_unique<btRigidBody>(info);
        world.addRigidBody(o.get());
        statics.push_back(std::move(o));
    }

    BareScene() {
        world.setGravity(btVector3(0, -9.81f, 0));
        world.setForceUpdateAllAabbs(false);
        add_static({0, -0.5f, 0}, {2000, 1, 2000});
        for (int i = 0; i < kBuildings; ++i) {
            Vector3 p, s;
            building(i, p, s);
            add_static(p, s);
        }
        for (int i = 0; i < kCrates; ++i) {
            btCollisionShape* shape = box({1, 1, 1});
            btVector3 inertia;
            shape->calculateLocalInertia(20, inertia);
            Vector3 p = crate(i);
            btRigidBody::btRigidBodyConstructionInfo info(20, nullptr, shape, inertia);
            info.m_startWorldTransform.setOrigin(btVector3(p.x, p.y, p.z));
            auto b = std::make_unique<btRigidBody>(info);
            b->setSleepingThresholds(0.05f, 0.05f);
            world.addRigidBody(b.get());
            bodies.push_back(std::move(b));
        }
        car_shape = std::make_unique<btCompoundShape>(false);
        car_shape->addChildShape(btTransform(btQuaternion::getIdentity(), btVector3(0, 0, 0)), box({1.8f, 0.5f, 4.2f}));
        btVector3 inertia;
        car_shape->calculateLocalInertia(1200, inertia);
        btRigidBody::btRigidBodyConstructionInfo info(1200, nullptr, car_shape.get(), inertia);
        info.m_startWorldTransform.setOrigin(btVector3(0, 0.8f, 0));
        car = std::make_unique<btRigidBody>(info);
        car->setActivationState(DISABLE_DEACTIVATION);
        world.addRigidBody(car.get());
        raycaster = std::make_unique<ExactRaycaster>(&world);
        tuning.m_suspensionStiffness = 35000.0f / 1200.0f;  // per kilogram of chassis
        vehicle = std::make_unique<btRaycastVehicle>(tuning, car.get(), raycaster.get());
        vehicle->setCoordinateSystem(0, 1, 2);
        world.addVehicle(vehicle.get());
        for (int k = 0; k < 4; ++k) {
            btVector3 at(k % 2 ? 0.8f : -0.8f, -0.4f, k < 2 ? 1.3f : -1.3f);
            vehicle->addWheel(at, btVector3(0, -1, 0), btVector3(-1, 0, 0), 0.25f, 0.35f, tuning, k < 2);
        }
        vehicle->setSteeringValue(12 * SIMD_RADS_PER_DEG, 0);
        vehicle->setSteeringValue(12 * SIMD_RADS_PER_DEG, 1);
        for (int i = 0; i < 100; ++i) {
            drive();
            world.stepSimulation(kDt, 0, kDt);
        }
        for (auto& b : bodies) b->forceActivationState(DISABLE_DEACTIVATION);
    }
};

void BM_EngineStep(benchmark::State& state) {
    EngineScene scene(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        scene.drive();
        scene.world->simulate(kDt);
    }
    state.counters["steps/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
// 0: the wheels' default sub-steps; 20: the vehicle controller's setting.
BENCHMARK(BM_EngineStep)->Arg(0)->Arg(20)->Unit(benchmark::kMicrosecond);

void BM_BareBulletStep(benchmark::State& state) {
    BareScene scene;
    for (auto _ : state) {
        scene.drive();
        scene.world.stepSimulation(kDt, 0, kDt);
    }
    state.counters["steps/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_BareBulletStep)->Unit(benchmark::kMicrosecond);

struct BusesScene {
    std::unique_ptr<engine::Engine> engine;

    BusesScene(int buses, float offset) {
        engine = std::make_unique<engine::Engine>();
        content::register_content(*engine);
        auto* ground = engine::GameObject::create("Ground");
        ground->transform()->set_position({offset, -0.5f, 0});
        auto* box = ground->add_component<engine::BoxCollider>();
        box->set_size({2000, 1, 2000});
        box->set_shared_material(engine->resources().load<engine::PhysicMaterial>("PhysicMaterials/Asphalt"));
        for (int i = 0; i < buses; ++i) {
            engine::GameObject* bus = engine->resources().instantiate("Bus/car1");
            // Rows of ten, 8 m apart side by side and 20 m nose to tail.
            bus->transform()->set_position({offset + 8.0f * static_cast<float>(i % 10 - 5), 0.1f,
                                            20.0f * static_cast<float>(i / 10 - 5)});
        }
        engine->run_for(3.0, 0.02);  // settle and start the engines
        engine->input().set_axis("Vertical", 0.4f);
        engine->input().set_axis("Horizontal", 0.1f);
        engine->run_for(4.0, 0.02);  // under way in a wide curve, each bus on a circle of its own
    }
};

void BM_BusesFrame(benchmark::State& state) {
    const int buses = static_cast<int>(state.range(0));
    const float offset = static_cast<float>(state.range(1));
    BusesScene scene(buses, offset);
    for (auto _ : state) scene.engine->step(0.02);
    state.counters["per_bus"] = benchmark::Counter(static_cast<double>(buses),
                                                   benchmark::Counter::kIsIterationInvariantRate |
                                                       benchmark::Counter::kInvert);
}
BENCHMARK(BM_BusesFrame)
    ->ArgNames({"buses", "x"})
    ->ArgsProduct({{1, 10, 50, 100}, {0, 2000}})
    ->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
