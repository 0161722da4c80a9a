// The default bus "Bus/car1" cruising on flat asphalt with a little steering:
//   BM_ControllerPhysicsStep   the controller's own physics-step work (pedals,
//                              engine, brakes, anti-roll, down force, drift,
//                              smoke, steering, steering assist, stability)
//   BM_BusPhysicsStep          one whole physics step of the bus: the
//                              controller's work and the world's step with the
//                              wheels' 20 sub-steps
//   BM_BusFrame                one frame of 0.02 s: the physics step plus the
//                              controller's each-frame work (gearbox, wheel
//                              meshes, ground and sounds, chassis, lamps)
//   BM_BusesFrame/N            the same frame with N buses side by side, each
//                              cruising in its own lane (per_bus: the time
//                              a bus, which stays flat as N grows when each
//                              bus costs the same)

#include <memory>

#include <benchmark/benchmark.h>

#include "content/Content.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/resources/Resources.h"
#include "vehicle/controller/VantorCarControllerV2.h"

namespace {

struct BusScene {
    std::unique_ptr<engine::Engine> engine;
    VantorCarControllerV2* car = nullptr;

    explicit BusScene(int buses = 1) {
        engine = std::make_unique<engine::Engine>();
        content::register_content(*engine);
        auto* ground = engine::GameObject::create("Ground");
        ground->transform()->set_position({0, -0.5f, 0});
        auto* box = ground->add_component<engine::BoxCollider>();
        box->set_size({20000, 1, 20000});
        box->set_shared_material(engine->resources().load<engine::PhysicMaterial>("PhysicMaterials/Asphalt"));
        for (int i = 0; i < buses; ++i) {
            engine::GameObject* bus = engine->resources().instantiate("Bus/car1");
            bus->transform()->set_position({static_cast<float>(i) * 12.0f, 0.1f, 0});
            if (!car) car = bus->get_component<VantorCarControllerV2>();
        }
        engine->run_for(3.0, 0.02);  // settle and start the engine
        engine->input().set_axis("Vertical", 1);
        engine->input().set_axis("Horizontal", 0.1f);
        engine->run_for(10.0, 0.02);  // up to cruising speed in a wide curve
    }
};

void BM_ControllerPhysicsStep(benchmark::State& state) {
    BusScene scene;
    for (auto _ : state) {
        scene.car->fixed_update();
        benchmark::DoNotOptimize(scene.car->engineRPM);
    }
}
BENCHMARK(BM_ControllerPhysicsStep);

void BM_BusPhysicsStep(benchmark::State& state) {
    BusScene scene;
    auto& world = scene.engine->service<engine::PhysicsWorld>();
    for (auto _ : state) {
        scene.car->fixed_update();
        world.simulate(0.02f);
    }
    state.counters["speed_kmh"] = scene.car->speed;
}
BENCHMARK(BM_BusPhysicsStep);

void BM_BusFrame(benchmark::State& state) {
    BusScene scene;
    for (auto _ : state) scene.engine->step(0.02);
    state.counters["speed_kmh"] = scene.car->speed;
}
BENCHMARK(BM_BusFrame);

void BM_BusesFrame(benchmark::State& state) {
    const int buses = static_cast<int>(state.range(0));
    BusScene scene(buses);
    for (auto _ : state) scene.engine->step(0.02);
    state.counters["per_bus"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * buses,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_BusesFrame)->Arg(10)->Arg(30)->Arg(100)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
