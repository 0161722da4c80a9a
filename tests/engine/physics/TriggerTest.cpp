/*
 * Checks when trigger enter, stay and exit callbacks arrive, to which objects, and how often.
 * BayScene builds a trigger volume and a vehicle with its own trigger child, and Recorder
 * components turn the callbacks into strings that the tests count. Tests move bodies by velocity,
 * transform or controller, or take a collider out of the world, then step the engine so that
 * overlaps are found again. BayScene holds plain pointers into the engine's scene, so it has to be
 * rebuilt whenever the engine is restarted.
 */
#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include "PhysicsScene.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "support/EngineTest.h"

namespace {

using namespace engine;
using physics_test::make_box;
using physics_test::Recorder;

// A parking bay's centre volume and a vehicle whose child box "ParkCube" is
// the part bays react to. Gravity is off; the vehicle is placed along z.
struct BayScene {
    // The bay spans z = 8 to 12 and the vehicle starts at the origin with its front at z = 1.5, so
    // a new scene has no overlap with the bay. Placing the vehicle at z = 10 puts it fully inside,
    // and z = 40 is far outside.
    BayScene() {
        Physics::set_gravity({0, 0, 0});
        center = GameObject::create("center");
        center->transform()->set_position({0, 0, 10});
        auto* box = center->add_component<BoxCollider>();
        box->set_size({4, 2, 4});
        box->set_is_trigger(true);
        bay = center->add_component<Recorder>();

        vehicle = GameObject::create("Vehicle");
        body = vehicle->add_component<Rigidbody>();
        vehicle->add_component<BoxCollider>()->set_size({1.5f, 1, 3});
        car_side = vehicle->add_component<Recorder>();
        cube = GameObject::create("ParkCube", vehicle->transform());
        cube->transform()->set_local_position({0, 0.2f, 0});
        auto* trigger = cube->add_component<BoxCollider>();
        trigger->set_size({1, 1, 1});
        trigger->set_is_trigger(true);
        cube_side = cube->add_component<Recorder>();
    }
    // Clearing the velocity keeps the vehicle where it was put during later steps. The overlap
    // changes with the next step, not within this call.
    void place(float z) {
        vehicle->transform()->set_position({0, 0, z});
        body->set_velocity({0, 0, 0});
    }
    // Counts the cube's callbacks alone. The vehicle's solid box is recorded under another name
    // and doesn't disturb the tally.
    int bay_enters() const { return bay->count("enter ParkCube"); }
    int bay_exits() const { return bay->count("exit ParkCube"); }

    GameObject* center = nullptr;
    GameObject* vehicle = nullptr;
    GameObject* cube = nullptr;
    Rigidbody* body = nullptr;
    Recorder* bay = nullptr;
    Recorder* car_side = nullptr;
    Recorder* cube_side = nullptr;
};

class TriggerTest : public testing_support::EngineTest {
protected:
    // The order matters: the old scene's pointers are dropped before the restart ends the objects
    // behind them, and the new scene is built in the new engine.
    void fresh_scene() {
        s.reset();
        restart_engine();
        s = std::make_unique<BayScene>();
    }
    void steps(int n) {
        for (int i = 0; i < n; ++i) step(0.02);
    }
    // Runs after the EngineTest base has been constructed, so the objects are created once that
    // base is ready.
    std::unique_ptr<BayScene> s = std::make_unique<BayScene>();
};

TEST_F(TriggerTest, ChildBoxOfAMovingBodyEntersAndLeavesOnce) {
    s->body->set_velocity({0, 0, 5});
    run_for(4.0);
    // Makes sure the drive was long enough. At z = 18 the vehicle's rear is at 16.5, beyond the
    // bay's far side at 12, so a missing exit can't be blamed on distance.
    ASSERT_GT(s->vehicle->transform()->position().z, 18.0f);
    // The bay meets the vehicle's solid box and its ParkCube, each naming itself.
    EXPECT_EQ(s->bay_enters(), 1);
    EXPECT_EQ(s->bay_exits(), 1);
    EXPECT_EQ(s->bay->count("enter Vehicle"), 1);
    EXPECT_EQ(s->bay->count("exit Vehicle"), 1);
    // The cube's own object and the body's object both hear about the bay.
    EXPECT_EQ(s->cube_side->events, (std::vector<std::string>{"enter center", "exit center"}));
    EXPECT_EQ(s->car_side->count("enter center"), 2);  // for its box and for its cube
    // The cube overlaps the bay from z = 7.5 to 12.5, which takes about a second at 5 m/s, enough
    // for far more than ten stay callbacks.
    EXPECT_GT(s->bay->stays, 10);
}

TEST_F(TriggerTest, ACollidersExitComesWhenItLeavesTheWorldInside) {
    struct Case {
        const char* name;
        std::function<void(BayScene&)> act;
        // True where the call itself takes the collider out and reports the exit. Deferred
        // destruction, transform moves and layer changes are noticed in a later step.
        bool exit_at_once;  // before the next step
    };
    std::vector<Case> cases = {
        {"collider disabled", [](BayScene& b) { b.cube->get_component<BoxCollider>()->set_enabled(false); }, true},
        {"object deactivated", [](BayScene& b) { b.cube->set_active(false); }, true},
        {"object destroyed", [](BayScene& b) { destroy(b.cube); }, false},
        {"object destroyed at once", [](BayScene& b) { destroy_immediate(b.cube); }, true},
        {"vehicle deactivated", [](BayScene& b) { b.vehicle->set_active(false); }, true},
        {"vehicle destroyed", [](BayScene& b) { destroy(b.vehicle); }, false},
        {"moved out by its transform", [](BayScene& b) { b.place(40); }, false},
        {"layers stop colliding",
         [](BayScene& b) {
             // Moving just the cube to layer 9 breaks its pair with the bay, while the vehicle's
             // solid box keeps its own layer.
             b.cube->set_layer(9);
             Physics::ignore_layer_collision(0, 9);
         },
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fresh_scene();
        s->place(10);
        steps(2);
        ASSERT_EQ(s->bay_enters(), 1);
        ASSERT_EQ(s->bay_exits(), 0);
        c.act(*s);
        EXPECT_EQ(s->bay_exits(), c.exit_at_once ? 1 : 0);
        steps(3);
        // For the cases that reported at once, this also proves that the following steps don't
        // send the exit a second time.
        EXPECT_EQ(s->bay_exits(), 1);
        EXPECT_EQ(s->bay_enters(), 1);
    }
}

TEST_F(TriggerTest, ACollidersComingBackInsideEntersAgain) {
    s->place(10);
    steps(2);
    auto* box = s->cube->get_component<BoxCollider>();
    // Disabling gives the bay its first exit, enabling brings the second enter, and driving off to
    // z = 40 brings the second exit.
    box->set_enabled(false);
    steps(2);
    box->set_enabled(true);
    steps(2);
    s->place(40);
    steps(2);
    EXPECT_EQ(s->bay_enters(), 2);
    EXPECT_EQ(s->bay_exits(), 2);
    // The cube itself left the world: it heard no exit then, and no second enter.
    EXPECT_EQ(s->cube_side->events, (std::vector<std::string>{"enter center", "exit center"}));
}

TEST_F(TriggerTest, ATriggerSwitchedOffKeepsItsCountWhileItIsOut) {
    s->place(10);
    steps(2);
    // Off and on again with the vehicle still inside: no exit, no second enter.
    s->center->set_active(false);
    steps(2);
    // The body's object hears one exit for the solid box and one for the cube. The bay's own count
    // stays untouched, so the two sides of a pair are treated differently when the trigger goes
    // inactive.
    EXPECT_EQ(s->car_side->count("exit center"), 2);  // the vehicle's side hears it go
    s->center->set_active(true);
    steps(2);
    EXPECT_EQ(s->bay_enters(), 1);
    EXPECT_EQ(s->bay_exits(), 0);
    // Off, the vehicle drives away, on again: the exit comes then.
    s->center->set_active(false);
    s->place(40);
    steps(2);
    s->center->set_active(true);
    steps(2);
    EXPECT_EQ(s->bay_enters(), 1);
    EXPECT_EQ(s->bay_exits(), 1);
}

TEST_F(TriggerTest, CallbacksReachDisabledComponentsOfActiveObjects) {
    // Disabling the Recorder differs from disabling a collider: the shape stays in the world, and
    // the callback still arrives.
    s->bay->set_enabled(false);
    s->place(10);
    steps(2);
    EXPECT_EQ(s->bay_enters(), 1);
}

TEST_F(TriggerTest, BodiesMovedByTheirTransformWhileAsleepOrKinematicMeetTriggers) {
    for (bool kinematic : {false, true}) {
        SCOPED_TRACE(kinematic ? "kinematic" : "asleep");
        fresh_scene();
        auto* npc = make_box("NpcCar", {0, 0, -20}, {1.5f, 1, 3}, 1);
        auto* rb = npc->get_component<Rigidbody>();
        if (kinematic) rb->set_is_kinematic(true);
        for (float z = -10; z <= 30; z += 0.5f) {
            // Sleep is requested again before each move, so the overlap must be found from the
            // transform write alone and not from the solver moving an awake body.
            if (!kinematic) rb->sleep();
            // The lane at x = 5 keeps clear of the scene's own vehicle at the origin. Moves of 0.5
            // m are short against the 4 m bay, so the car can't jump over it between steps.
            npc->transform()->set_position({5, 0, z});
            s->center->transform()->set_position({5, 0, 10});
            step(0.02);
        }
        EXPECT_EQ(s->bay->count("enter NpcCar"), 1);
        EXPECT_EQ(s->bay->count("exit NpcCar"), 1);
        if (!kinematic) {
            EXPECT_TRUE(rb->is_sleeping());
        }
    }
}

TEST_F(TriggerTest, ReloadingTheLevelWithTheVehicleInsideStartsClean) {
    s.reset();
    restart_engine();
    BayScene* current = nullptr;
    std::unique_ptr<BayScene> holder;
    // The builder runs on each load and swaps in a new BayScene, so current has to be read again
    // after a load and not copied beforehand.
    engine().scenes().add_to_build_list("Level", [&](Scene&) {
        holder = std::make_unique<BayScene>();
        current = holder.get();
        current->place(10);
    });
    engine().scenes().load_scene("Level");
    steps(3);
    ASSERT_EQ(current->bay_enters(), 1);
    engine().scenes().load_scene("Level");  // tears everything down with the pairs alive
    steps(3);
    // These counts belong to the second scene's recorder. One enter and no exit shows that the
    // torn-down pairs left nothing behind for it.
    EXPECT_EQ(current->bay_enters(), 1);
    EXPECT_EQ(current->bay_exits(), 0);
    current->place(40);
    steps(2);
    EXPECT_EQ(current->bay_exits(), 1);
}

TEST_F(TriggerTest, AVehicleMadeFromATemplateWorksLikeTheOriginal) {
    auto* original = s->vehicle;
    engine().resources().register_template("Vehicles/Car", [](GameObject& root) {
        root.add_component<Rigidbody>();
        root.add_component<BoxCollider>()->set_size({1.5f, 1, 3});
        auto* cube = GameObject::create("ParkCube", root.transform());
        auto* box = cube->add_component<BoxCollider>();
        box->set_is_trigger(true);
    });
    auto* copy = engine().resources().instantiate("Vehicles/Car");
    copy->transform()->set_position({0, 0, 10});
    steps(2);
    // The scene's own vehicle is still at the origin, so the single enter can only come from the
    // copy's cube.
    EXPECT_EQ(s->bay_enters(), 1);
    EXPECT_NE(copy->get_component<Rigidbody>(), original->get_component<Rigidbody>());
    EXPECT_TRUE(copy->get_component<Rigidbody>()->is_simulated());
}

TEST_F(TriggerTest, ALargeSphereTriggerHoldsWhatIsDeepInsideIt) {
    // The vehicle's wide traffic sphere and small waypoint spheres around it.
    auto* sphere_go = GameObject::create("CarMainTrigger", s->vehicle->transform());
    auto* sphere = sphere_go->add_component<SphereCollider>();
    // The waypoints lie deep within this radius, where the surfaces of the two spheres never
    // touch, so overlap has to count the whole volume. Both sides are triggers, and such pairs
    // must report too.
    sphere->set_radius(60);
    sphere->set_is_trigger(true);
    std::vector<Recorder*> points;
    for (int i = 0; i < 3; ++i) {
        auto* p = GameObject::create("Waypoint");
        p->transform()->set_position({10.0f + 20.0f * static_cast<float>(i), 0, 100});
        p->add_component<SphereCollider>()->set_is_trigger(true);
        points.push_back(p->add_component<Recorder>());
    }
    s->place(100);
    steps(2);
    for (auto* r : points) EXPECT_EQ(r->count("enter CarMainTrigger"), 1);  // 10, 30 and 50 m from its centre
    // The nearest waypoint is then sqrt(60 * 60 + 10 * 10) = 60.8 m away, just past the two radii
    // together, and the others are farther still.
    s->place(160);  // now more than 60.5 m from every waypoint
    steps(2);
    for (auto* r : points) EXPECT_EQ(r->count("exit CarMainTrigger"), 1);
}

TEST_F(TriggerTest, StaticCollidersNeverMeetStaticTriggers) {
    // The wall stands in the middle of the bay, so the zero count is not due to a miss.
    make_box("Wall", {0, 0, 10}, {1, 1, 1});
    steps(5);
    EXPECT_EQ(s->bay->count("enter Wall"), 0);
}

TEST_F(TriggerTest, CharacterControllersMeetTriggers) {
    auto* walker = GameObject::create("Walker");
    walker->transform()->set_position({0, 0, 0});
    auto* cc = walker->add_component<CharacterController>();
    steps(1);
    for (int i = 0; i < 40; ++i) {
        // Forty moves of 0.5 m add up to 20 m, which carries the walker in through the near side
        // of the bay and out through the far side.
        cc->move({0, 0, 0.5f});
        step(0.02);
    }
    EXPECT_EQ(s->bay->count("enter Walker"), 1);
    EXPECT_EQ(s->bay->count("exit Walker"), 1);
}

} // namespace
