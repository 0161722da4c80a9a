// A level frame with traffic: the bus "Bus/car1" standing with its traffic
// sphere, N NPC cars driving square loops of waypoints around it and 50
// pedestrians walking square paths, headless.
//   BM_LevelFrame/N     one whole frame of 1/60 s (N cars, 50 pedestrians)
//   BM_NpcCars/N        the cars' own driving steps (rays and moves) of a frame
//   BM_Pedestrians      the 50 pedestrians' walking steps of a frame
//   BM_PhysicsStep/N    the physics world's step with the bus and N sleeping cars
//   BM_PhysicsStepSpread/N  the same with the cars' loops 9 m apart (as far
//                       apart at 100 cars as at 10)

#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "content/Content.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Animator.h"
#include "engine/resources/Resources.h"
#include "engine/spline/Spline.h"
#include "world/pedestrians/NpcPerson.h"
#include "world/pedestrians/TrafficPointInfo.h"
#include "world/traffic/NpcCar.h"
#include "world/traffic/TrafficInfoPoint.h"

namespace {

using engine::Vector3;

struct TrafficScene {
    std::unique_ptr<engine::Engine> engine;
    std::vector<NpcCar*> cars;
    std::vector<NpcPerson*> people;

    // Loops of cars between 12 and 30 m round the bus (inside its traffic
    // sphere), or with `spread`, each loop 9 m out from the last, so that the
    // cars stand as far apart at 100 as at 10.
    explicit TrafficScene(int car_count, int person_count = 50, bool spread = false) {
        engine = std::make_unique<engine::Engine>();
        content::register_content(*engine);
        auto* ground = engine::GameObject::create("Ground");
        ground->transform()->set_position({0, -0.5f, 0});
        ground->add_component<engine::BoxCollider>()->set_size({2000, 1, 2000});
        engine::GameObject* bus = engine->resources().instantiate("Bus/car1");
        bus->transform()->set_position({0, 0.1f, 0});
        auto* sphere = bus->transform()->find("CarMainTrigger")->game_object()->get_component<engine::SphereCollider>();
        // Loops of four waypoints, 10 to 30 m round the bus, a car every 8 m.
        const int loops = (car_count + 9) / 10;
        int placed = 0;
        for (int l = 0; l < loops; ++l) {
            const float h = spread ? 12.0f + 9.0f * static_cast<float>(l)
                                   : 12.0f + 18.0f * static_cast<float>(l) / std::max(1, loops - 1);
            const Vector3 corners[] = {{-h, 0, -h}, {h, 0, -h}, {h, 0, h}, {-h, 0, h}};
            std::vector<TrafficInfoPoint*> points;
            for (const Vector3& c : corners) {
                auto* go = engine::GameObject::create("TrafficInfoPoint");
                go->transform()->set_position(c + Vector3(0, 0, static_cast<float>(l) * 0.01f));
                points.push_back(go->add_component<TrafficInfoPoint>());
            }
            for (int k = 0; k < 4; ++k) points[k]->nextTrafficPoint = points[(k + 1) % 4];
            for (int k = 0; k < 10 && placed < car_count; ++k, ++placed) {
                const int side = k % 4;
                const Vector3 from = corners[side], to = corners[(side + 1) % 4];
                const Vector3 at = engine::math::lerp(from, to, 0.1f + 0.8f * static_cast<float>(k / 4) / 3.0f);
                engine::GameObject* car = engine->resources().instantiate("NPC/Car" + std::to_string(1 + k % 3));
                car->transform()->set_position(at);
                car->transform()->set_forward(to - from);
                auto* npc = car->get_component<NpcCar>();
                npc->target = points[(side + 1) % 4];
                npc->SetCreateInfo(nullptr, sphere);
                cars.push_back(npc);
            }
        }
        for (int i = 0; i < person_count; ++i) {
            auto* path_go = engine::GameObject::create("Path");
            auto* path = path_go->add_component<engine::Spline>();
            const float h = 40.0f + static_cast<float>(i % 10);
            const Vector3 centre(static_cast<float>(i / 10) * 3.0f, 0, 0);
            for (const Vector3& c : {Vector3(-h, 0, -h), Vector3(h, 0, -h), Vector3(h, 0, h), Vector3(-h, 0, h)})
                path->add_control_point(centre + c);
            path->last_control_point()->game_object()->add_component<TrafficPointInfo>()->nextSegments = {
                engine::Ref<engine::SplineControlPoint>(path->first_control_point())};
            auto* go = engine::GameObject::create("Walker");
            go->transform()->set_position(path->first_control_point()->world_position());
            go->add_component<engine::Animator>();
            auto* person = go->add_component<NpcPerson>();
            person->targetSpline = path->control_point(1);
            person->ground = 1;
            people.push_back(person);
        }
        engine->run_for(2.0, 1.0 / 60);
    }
};

void BM_LevelFrame(benchmark::State& state) {
    TrafficScene scene(static_cast<int>(state.range(0)));
    for (auto _ : state) scene.engine->step(1.0 / 60);
    state.counters["cars"] = static_cast<double>(scene.cars.size());
}
BENCHMARK(BM_LevelFrame)->Arg(0)->Arg(10)->Arg(30)->Arg(100)->Unit(benchmark::kMicrosecond);

void BM_NpcCars(benchmark::State& state) {
    TrafficScene scene(static_cast<int>(state.range(0)), 0);
    for (auto _ : state)
        for (NpcCar* car : scene.cars) car->Run();
}
BENCHMARK(BM_NpcCars)->Arg(10)->Arg(30)->Arg(100)->Unit(benchmark::kMicrosecond);

void BM_Pedestrians(benchmark::State& state) {
    TrafficScene scene(0, 50);
    for (auto _ : state)
        for (NpcPerson* p : scene.people) p->update();
}
BENCHMARK(BM_Pedestrians)->Unit(benchmark::kMicrosecond);

void BM_PhysicsStep(benchmark::State& state) {
    TrafficScene scene(static_cast<int>(state.range(0)), 0);
    auto& world = scene.engine->service<engine::PhysicsWorld>();
    for (auto _ : state) world.simulate(0.02f);
}
BENCHMARK(BM_PhysicsStep)->Arg(0)->Arg(30)->Arg(100)->Unit(benchmark::kMicrosecond);

// The same cars spread out: the step's cost a car without the crowd's contacts.
void BM_PhysicsStepSpread(benchmark::State& state) {
    TrafficScene scene(static_cast<int>(state.range(0)), 0, true);
    auto& world = scene.engine->service<engine::PhysicsWorld>();
    for (auto _ : state) world.simulate(0.02f);
}
BENCHMARK(BM_PhysicsStepSpread)->Arg(10)->Arg(30)->Arg(100)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
