/*
 * Drives NPC cars over a small hand-built scene and checks their speed, state and path frame by
 * frame. Cars come from the template that the fixture registers, and waypoints, walls and a player
 * vehicle are placed around them. Most hits are handed to on_collision_enter as made-up
 * collisions, while one test lets a moving body reach the car through the physics. The last test
 * covers the random paint on its own, without a driving car. Frame counts assume 60 steps a
 * second.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "TrafficScene.h"
#include "engine/core/Log.h"
#include "engine/physics/Collision.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "support/EngineTest.h"
#include "world/traffic/RandomSkin.h"

namespace {

using namespace traffic_test;

class NpcCarTest : public testing_support::EngineTest {
protected:
    // The layer names have to exist before the first car is built, because the template looks them
    // up by name when it runs. The ground lies under the cars' start places.
    NpcCarTest() {
        NameLayers();
        RegisterCarTemplate(engine());
        MakeGround();
    }
    // A car at `at` facing +z, heading for a waypoint far ahead.
    NpcCar* MakeCar(const Vector3& at = {0, 0, 0}, TrafficInfoPoint* target = nullptr) {
        // The rotation {1, 0, 0, 0} is the identity with w first, which leaves the car facing +z.
        // Without a target of its own the car gets a waypoint 500 m ahead, too far to reach during
        // these tests.
        engine::GameObject* go =
            engine::instantiate(*engine().resources().load_template(kCarTemplate), at, {1, 0, 0, 0});
        auto* car = go->get_component<NpcCar>();
        car->target = target ? target : MakePoint({at.x, 0, at.z + 500}, true);
        return car;
    }
    engine::GameObject* Wall(const Vector3& at) {
        auto* go = GameObject::create("Wall");
        go->transform()->set_position(at);
        go->add_component<engine::BoxCollider>()->set_size({4, 2, 1});
        return go;
    }
    // Frames until the speed reaches `value` (at most `limit`).
    int FramesUntilSpeed(NpcCar* car, float value, int limit = 400) {
        // The comparison is exact, so `value` must be a speed the car settles on, such as 0 or 5.
        // On a timeout the result is -1, which fails the callers' lower bounds.
        for (int n = 1; n <= limit; ++n) {
            step();
            if (car->nowSpeed == value) return n;
        }
        return -1;
    }
    // Builds the collision a car would be told about. The rigidbody stays null for an object
    // without one, which is how the kerb differs from the bus below.
    engine::Collision HitBy(engine::GameObject* other) {
        engine::Collision c;
        c.game_object = other;
        c.rigidbody = other->get_component<engine::Rigidbody>();
        c.collider = other->get_component<engine::BoxCollider>();
        return c;
    }
};

TEST_F(NpcCarTest, ItBrakesHardBehindABarrierAndPicksUpSpeedSlowlyOnceItIsClear) {
    NpcCar* car = MakeCar();
    step();
    ASSERT_EQ(car->nowSpeed, 5.0f);
    // The wall is 1 m deep, so its near face is at z = 5.0. The car's ray starts 2.2 m ahead of
    // its origin and is 3 m long, reaching 5.2, so the car sees the wall from the start.
    engine::GameObject* wall = Wall({0, 1, 5.5f});
    step();  // the wall joins the world
    const int stop = FramesUntilSpeed(car, 0.0f);
    EXPECT_GE(stop, 9);
    EXPECT_LE(stop, 11);  // 5 m/s at 30 m/s² is 1/6 s
    const float stopped_at = car->transform()->position().z;
    run_for(2.0);
    EXPECT_NEAR(car->transform()->position().z, stopped_at, 1e-3f);  // it waits behind the wall
    engine::destroy(wall);
    step();
    const int go = FramesUntilSpeed(car, 5.0f);
    EXPECT_GE(go, 99);
    EXPECT_LE(go, 102);  // 5 m/s at 3 m/s² is 5/3 s
    // The wheels turned with the speed, about their own x axis.
    EXPECT_GT(std::abs(car->wheels[0]->local_euler_angles().x) + std::abs(car->wheels[0]->local_euler_angles().z), 0.0f);
}

TEST_F(NpcCarTest, AHitFromTheBusStopsItForTwoToFiveSecondsAndHitsFromCarsOrScenery) {
    struct Case {
        const char* name;
        bool stopped;  // stood behind a barrier when hit
    };
    for (Case c : {Case{"driving", false}, Case{"standing behind a barrier", true}}) {
        SCOPED_TRACE(c.name);
        // The two cases stand 50 m apart in x, so the second car and its wall cannot meet anything
        // left from the first.
        NpcCar* car = MakeCar({c.stopped ? 50.0f : 0.0f, 0, 0});
        if (c.stopped) Wall({50, 1, 5.5f});
        run_frames(30);
        EXPECT_EQ(car->nowSpeed, c.stopped ? 0.0f : 5.0f);

        PlayerVehicle bus;
        bus.Place({200, 0, 200});
        NpcCar* other = MakeCar({300, 0, 300});
        auto* scenery = GameObject::create("Kerb");
        scenery->add_component<engine::BoxCollider>();
        // Neither another NPC car nor an object without a rigidbody may stop the car, so it must
        // still be in the run state after both hits.
        car->on_collision_enter(HitBy(other->game_object()));
        car->on_collision_enter(HitBy(scenery));
        EXPECT_EQ(car->state, NpcCar::NpcCarState::run);

        car->on_collision_enter(HitBy(bus.root));
        EXPECT_EQ(car->state, NpcCar::NpcCarState::hit);
        EXPECT_EQ(car->nowSpeed, 0.0f);
        const double hit_at = engine().time().time();
        run_for(1.0);
        // It comes one second into the stop. Were the timer to start again here, the stop could
        // last six seconds from the first hit and break the 5.05 bound below.
        car->on_collision_enter(HitBy(bus.root));  // a second hit while stopped does not lengthen the stop
        const Vector3 held = car->transform()->position();
        int frames = 0;
        while (car->state == NpcCar::NpcCarState::hit && frames++ < 600) step();
        // Measured from the first hit. The loop above gives up after 600 frames, or 10 s, so a car
        // that stays stopped fails the upper bound instead of hanging the test.
        const double stood = engine().time().time() - hit_at;
        EXPECT_GE(stood, 2.0);
        EXPECT_LE(stood, 5.05);
        EXPECT_NEAR(car->transform()->position().z, held.z, 0.05f);
        run_frames(30);
        EXPECT_NEAR(car->nowSpeed, c.stopped ? 0.0f : 1.5f, 1e-4f);  // 0.5 s at 3 m/s², unless still blocked
        engine::destroy(car->game_object());
        engine::destroy(other->game_object());
        engine::destroy(bus.root);
        step();
    }
}

TEST_F(NpcCarTest, TheBusDrivingIntoACarReachesItThroughThePhysics) {
    NpcCar* car = MakeCar({0, 0, 0});
    run_frames(2);
    auto* bus = GameObject::create("Bus");
    bus->transform()->set_position({0, 1.6f, 14});
    auto* body = bus->add_component<engine::Rigidbody>();
    body->set_mass(8000);
    body->set_use_gravity(false);
    // Half of the 10 m length puts the bus's front at z = 9, about 7 m from the car's front at z =
    // 2. At 6 m/s the bus alone closes that in about 1.2 s, well inside the 180 frames allowed.
    bus->add_component<engine::BoxCollider>()->set_size({2.5f, 3, 10});
    body->set_velocity({0, 0, -6});
    int frames = 0;
    while (car->state == NpcCar::NpcCarState::run && frames++ < 180) step();
    EXPECT_EQ(car->state, NpcCar::NpcCarState::hit);
}

TEST_F(NpcCarTest, ItFollowsItsChainTakesABranchAtTheEndAndStopsAtADeadEnd) {
    TrafficInfoPoint* a = MakePoint({0, 0, 20}, true);
    TrafficInfoPoint* end = MakePoint({0, 0, 40}, false);
    a->nextTrafficPoint = end;
    TrafficInfoPoint* branch = MakePoint({30, 0, 60}, true);  // the only branch: always taken
    TrafficInfoPoint* dead = MakePoint({30, 0, 90}, false);   // no next, no branch
    branch->nextTrafficPoint = dead;
    end->connnetPoints = {engine::Ref<TrafficInfoPoint>(branch)};
    NpcCar* car = MakeCar({0, 0, 0}, a);
    std::vector<TrafficInfoPoint*> seen;
    // 40 s of frames. The route is about 106 m (20 + 20 + 36 + 30), some 21 s at 5 m/s, so there
    // is time left to stand at the end.
    for (int i = 0; i < 60 * 40; ++i) {
        step();
        // Notes the target when it changes, so the list holds the order of waypoints and not one
        // entry a frame.
        if (seen.empty() || seen.back() != car->target.get()) seen.push_back(car->target.get());
    }
    EXPECT_EQ(seen, (std::vector<TrafficInfoPoint*>{a, end, branch, dead}));
    // It stands near the dead end instead of circling it.
    EXPECT_EQ(car->nowSpeed, 0.0f);
    const Vector3 at = car->transform()->position();
    EXPECT_LT(engine::math::distance(Vector3(at.x, 0, at.z), Vector3(30, 0, 90)), NpcCar::kReachDistance + 1);
    run_for(3.0);
    EXPECT_NEAR(engine::math::distance(car->transform()->position(), at), 0.0f, 1e-3f);

    // Its waypoint taken away under it, a car stops where it is.
    NpcCar* lost = MakeCar({100, 0, 0});
    run_frames(10);
    engine::destroy(lost->target->game_object());
    run_for(1.0);
    EXPECT_EQ(lost->nowSpeed, 0.0f);
}

TEST_F(NpcCarTest, ItSitsOnTheGroundFoundBelowItAndKeepsItsHeading) {
    auto* ramp = GameObject::create("Ramp");
    ramp->transform()->set_position({100, 0, 20});
    ramp->transform()->set_rotation(engine::math::euler(-10, 0, 0));  // rising towards +z
    ramp->add_component<engine::BoxCollider>()->set_size({10, 0.2f, 60});
    // The car starts at y = 0.5, below the ramp's surface, which is about 0.98 high at z = 25. It
    // has to be lifted onto the slope before it can climb.
    NpcCar* car = MakeCar({100, 0.5f, 25}, MakePoint({100, 0, 500}, true));
    run_for(1.0);
    const Vector3 p = car->transform()->position();
    engine::RaycastHit hit;
    // The mask 1 holds layer 0 alone, so the ray finds the ramp or the ground and not the car's
    // own body on the NpcCar layer.
    ASSERT_TRUE(engine::Physics::raycast(p + Vector3(0, 5, 0), {0, -1, 0}, &hit, 10.0f, 1,
                                         engine::QueryTriggerInteraction::Ignore));
    EXPECT_NEAR(p.y, hit.point.y, 0.05f);
    EXPECT_GT(p.y, 1.0f);  // up the ramp
    // Goes through delta_angle because an angle such as 359.8 means -0.2 degrees, not a large
    // turn.
    EXPECT_NEAR(engine::math::delta_angle(car->transform()->euler_angles().y, 0), 0.0f, 0.5f);
    // Nose up with the slope (the pull towards its level target holds it a little flatter).
    const float pitch = engine::math::delta_angle(0, car->transform()->euler_angles().x);
    EXPECT_LT(pitch, -5.0f);
    EXPECT_GT(pitch, -10.5f);
}

TEST_F(NpcCarTest, RandomSkinRepaintsEveryListedBodySlotWithOneChosenMaterial) {
    auto source = std::make_shared<engine::Material>("Body");
    auto glass = std::make_shared<engine::Material>("Glass");
    std::vector<std::shared_ptr<engine::Material>> paints;
    for (const char* n : {"Red", "Blue", "Green"}) paints.push_back(std::make_shared<engine::Material>(n));
    auto* go = GameObject::create("Car");
    auto* skin = go->add_component<RandomSkin>();
    for (int i = 0; i < 2; ++i) {
        auto* part = GameObject::create("Part", go->transform());
        part->add_component<engine::MeshRenderer>()->set_shared_materials({source, glass, source});
    }
    skin->sourceMaterial = source;
    skin->targetMaterialList = paints;
    skin->GetRendererList();
    ASSERT_EQ(skin->targetRendererList.size(), 2u);
    step();  // it chooses when it starts
    ASSERT_TRUE(skin->randomMaterial);
    for (const auto& r : skin->targetRendererList)
        EXPECT_EQ(r->shared_materials(),
                  (std::vector<std::shared_ptr<engine::Material>>{skin->randomMaterial, glass, skin->randomMaterial}));
    // A second choice replaces the paint in use, not the template's.
    const auto first = skin->randomMaterial;
    // Takes a paint that differs from the first choice, so an unchanged slot cannot pass for a
    // repainted one.
    skin->randomMaterial = paints[0] == first ? paints[1] : paints[0];
    skin->ReplaceWheelMaterial();
    EXPECT_EQ(skin->targetRendererList[0]->shared_materials()[2], skin->randomMaterial);

    // Over many cars every paint turns up.
    std::vector<int> counts(paints.size());
    for (int i = 0; i < 90; ++i) {
        skin->RandomSkip();
        // Turns the chosen paint into its index in the list. The choice has to be one of `paints`,
        // or the index would lie past the end of `counts`.
        counts[static_cast<std::size_t>(std::find(paints.begin(), paints.end(), skin->randomMaterial) - paints.begin())]++;
    }
    // Ninety draws over three paints give about 30 each, so more than 15 leaves wide room for
    // chance.
    for (int n : counts) EXPECT_GT(n, 15);

    // With an empty paint list the choice has to end without a material.
    auto* bare = GameObject::create("Bare")->add_component<RandomSkin>();
    bare->RandomSkip();
    EXPECT_FALSE(bare->randomMaterial);
}

} // namespace
