// Passengers walking at a stop:
//   BM_PassengersWalk/N   one frame of N passengers walking (turn, step, the
//                         two ground searches ahead and below, the door-point
//                         sounds): the items rate is passengers per second,
//                         so its inverse is the frame cost of one passenger
//   BM_StopFrame          one whole engine frame at the school stop with 30
//                         passengers boarding the default bus (walks, the
//                         bus's counting at the doors, seated easing, physics)

#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "content/Content.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/resources/Resources.h"
#include "vehicle/passengers/BusRoadInfo.h"
#include "vehicle/passengers/DancePeople.h"

namespace {

// Times walking passengers alone and as part of a whole frame. Walkers sets up an engine, a
// ground, a two-point path and n passengers already under way, and BM_PassengersWalk then calls
// their update() directly. BM_StopFrame builds its own scene with a bus and thirty passengers,
// steps the entire engine, and sends the passengers back to their starting places at intervals. In
// both, the engine comes before the objects, and a few frames run before the first WalkToTarget().
struct Walkers {
    // Declared first so that it is destroyed last, after the path's references.
    std::unique_ptr<engine::Engine> engine;
    std::vector<DancePeople*> people;
    std::vector<engine::Ref<engine::Transform>> path;

    explicit Walkers(int n) {
        engine = std::make_unique<engine::Engine>();
        content::register_content(*engine);
        auto* ground = engine::GameObject::create("Ground");
        // The box is 1 m high and centred at -0.5, which puts its top at y = 0, where the path and
        // the passengers are.
        ground->transform()->set_position({0, -0.5f, 0});
        ground->add_component<engine::BoxCollider>()->set_size({4000, 1, 4000});
        // The far point lies inside the ground, which reaches 2000 m from the origin.
        for (float x : {0.0f, 1500.0f}) {
            auto* p = engine::GameObject::create("Point");
            p->transform()->set_position({x, 0, 0});
            path.emplace_back(p->transform());
        }
        for (int i = 0; i < n; ++i) {
            // Cycles through Student1 to Student4: i = 5 gives Student2.
            engine::GameObject* go = engine->resources().instantiate("People/Student" + std::to_string(1 + i % 4));
            go->transform()->set_position({0, 0, static_cast<float>(i) * 0.8f});
            auto* p = go->get_component<DancePeople>();
            people.push_back(p);
        }
        engine->run_for(0.1, 1.0 / 60.0);
        for (DancePeople* p : people) p->WalkToTarget(path, DancePeople::WalkingState::GetOff, 0, -1);
        engine->run_for(0.5, 1.0 / 60.0);
    }
};

void BM_PassengersWalk(benchmark::State& state) {
    Walkers w(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        for (DancePeople* p : w.people) {
            p->update();
            // A passenger whose walk has ended is sent off again, otherwise later iterations would
            // time idle ones.
            if (p->walkingState == DancePeople::WalkingState::None)
                p->WalkToTarget(w.path, DancePeople::WalkingState::GetOff, 0, -1);
        }
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_PassengersWalk)->Arg(1)->Arg(30);

void BM_StopFrame(benchmark::State& state) {
    auto engine = std::make_unique<engine::Engine>();
    content::register_content(*engine);
    auto* ground = engine::GameObject::create("Ground");
    ground->transform()->set_position({0, -0.5f, 0});
    ground->add_component<engine::BoxCollider>()->set_size({4000, 1, 4000});
    engine::GameObject* bus = engine->resources().instantiate("Bus/car1");
    bus->transform()->set_position({0, 0.3f, 0});
    // Kinematic, so that gravity and contacts do not move the bus off its place while passengers
    // board.
    bus->get_component<engine::Rigidbody>()->set_is_kinematic(true);
    // Thirty walkers on their way from the pavement through both doors.
    auto* info = bus->transform()->find("ParkCube")->game_object()->get_component<BusRoadInfo>();
    engine->run_for(0.1, 1.0 / 60.0);
    std::vector<DancePeople*> people;
    for (int i = 0; i < 30; ++i) {
        engine::GameObject* go = engine->resources().instantiate("People/Student" + std::to_string(1 + i % 4));
        go->transform()->set_position({6.0f + static_cast<float>(i % 3), 0, -6.0f + 0.5f * static_cast<float>(i)});
        people.push_back(go->get_component<DancePeople>());
    }
    engine->run_for(0.1, 1.0 / 60.0);
    auto restart = [&] {
        for (std::size_t k = 0; k < people.size(); ++k) {
            // Deals the passengers out over the entry paths in turn: with two paths, even k takes
            // the first and odd k the second. The list must not be empty, as its size is the
            // divisor.
            const auto& door = info->getInPathList[k % info->getInPathList.size()];
            people[k]->WalkToTarget(door.pathPoints, DancePeople::WalkingState::GetOn, 0.01f * static_cast<float>(k), -1);
        }
    };
    restart();
    int frames = 0;
    for (auto _ : state) {
        engine->step(1.0 / 60.0);
        // 600 frames are 10 s of game time. The timer is paused so that moving the passengers back
        // is not counted as frame cost.
        if (++frames % 600 == 0) {
            state.PauseTiming();
            // Repeats the layout used at creation: three columns at x = 6, 7 and 8, with z from -6
            // to 8.5.
            for (std::size_t k = 0; k < people.size(); ++k)
                people[k]->transform()->set_position({6.0f + static_cast<float>(k % 3), 0, -6.0f + 0.5f * static_cast<float>(k)});
            restart();
            state.ResumeTiming();
        }
    }
    state.SetItemsProcessed(state.iterations() * 30);
}
BENCHMARK(BM_StopFrame);

} // namespace

BENCHMARK_MAIN();
