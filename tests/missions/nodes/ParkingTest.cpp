/*
 * Drives a box-shaped bus body in and out of a parking bay and checks when the bay's hold timer
 * runs, pauses, resets and completes. The fixture builds the bay, a rule whose task record counts
 * failures, and a listener for what the bay sends. Tests put the bus somewhere with place, let
 * game time pass with hold_speed, then read the bay, its bar and the record. The last test reaches
 * a bay through a mission step instead, which creates the bay, switches it on and lists itself as
 * a target. The bus waits at z = -40 between uses so that a new bay starts empty.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/Content.h"
#include "content/templates/ParkingTemplates.h"
#include "engine/core/ClassInfo.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/notify/NotificationCenter.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "frame/data/Main.h"
#include "missions/nodes/ParkArea.h"
#include "missions/nodes/ParkCarNode.h"
#include "missions/nodes/ParkInfo.h"
#include "missions/nodes/ParkTriger.h"
#include "missions/rule/CarParkGameRule.h"
#include "missions/tasks/InGameMission.h"
#include "support/EngineTest.h"

namespace {

// Hears what a bay sends: the message "ParkOK" on the bay's object and the
// notification "ParkComplete", in the order they come.
class BayListener : public engine::Behaviour {
    ENGINE_COMPONENT(BayListener)
public:
    std::vector<std::string> heard;
    // A null cube is recorded as "none", so a message without its object shows up as a failed
    // comparison and not as a crash.
    void ParkOK(engine::GameObject* cube) { heard.push_back("ParkOK " + (cube ? cube->name() : "none")); }
    void ParkComplete(engine::Notification) { heard.push_back("ParkComplete"); }
};

} // namespace

// Both methods are reached by their registered names, so these strings have to match what the bay
// sends and the name the fixture passes to add_observer.
ENGINE_CLASS(BayListener, engine::Behaviour, "BayListener") {
    c.method("ParkOK", &BayListener::ParkOK);
    c.method("ParkComplete", &BayListener::ParkComplete);
}

namespace {

using engine::GameObject;
using engine::Vector3;

// A bay of the game's content (7 by 20 m, forward +z) at the origin, a level
// rule that never starts with its task record, and a bus body (gravity off)
// with its contact box "ParkCube".
class ParkingTest : public testing_support::EngineTest {
protected:
    ParkingTest() {
        content::register_content(engine());
        Main::Sington()->GetUserData();
        engine::Physics::set_gravity({0, 0, 0});

        GameObject* ruleObject = GameObject::create("CarParkGameRule");
        // The object stays inactive while it is put together, so by the time it is switched on the
        // rule is already disabled and already holds its record.
        ruleObject->set_active(false);
        auto* rule = ruleObject->add_component<CarParkGameRule>();
        rule->set_enabled(false);
        record = ruleObject->add_component<InGameMission>();
        rule->ingameMission = record;
        ruleObject->set_active(true);

        GameObject* holder = GameObject::create("Level");
        bay = content::MakeParkArea(holder->transform(), 7.0f, 20.0f)->get_component<ParkArea>();
        listener = bay->game_object()->add_component<BayListener>();
        engine::notifications().add_observer(listener, "ParkComplete");

        bus = GameObject::create("Bus");
        body = bus->add_component<engine::Rigidbody>();
        GameObject* cube = GameObject::create("ParkCube", bus->transform());
        cube->transform()->set_local_position({0, 1.5f, 0});
        // Centred 1.5 m up, the box spans 1.25 m to each side, 6 m to front and back, and heights
        // from 0.25 to 2.75 m. The positions used in the tests follow from these half sizes.
        cube->add_component<engine::BoxCollider>()->set_size({2.5f, 2.5f, 12});
        // At z = -40 the nose reaches -34, well short of the bay's near edge at -10.
        place({0, 0, -40}, 0);
        step();
    }

    void place(const Vector3& at, float heading, Vector3 velocity = {0, 0, 0}) {
        bus->transform()->set_position(at);
        bus->transform()->set_euler_angles({0, heading, 0});
        // Setting the velocity here, zero by default, drops whatever speed an earlier hold_speed
        // left on the body.
        body->set_velocity(velocity);
    }
    // The velocity is written again before each step, so contacts cannot slow the bus during the
    // hold. The loop counts a step as 1/60 s; summing that fraction is inexact, so callers leave
    // some margin around their limits.
    void hold_speed(const Vector3& v, double seconds) {
        for (double t = 0; t < seconds; t += 1.0 / 60.0) {
            body->set_velocity(v);
            step();
        }
    }
    ParkInfo* shown_bar() const { return engine::find_object_of_type<ParkInfo>(); }

    InGameMission* record = nullptr;
    ParkArea* bay = nullptr;
    BayListener* listener = nullptr;
    GameObject* bus = nullptr;
    engine::Rigidbody* body = nullptr;
};

TEST_F(ParkingTest, BarFillsOnlyWhileInsideSlowClearAndFacingRight) {
    struct Case {
        const char* name;
        Vector3 at;
        float heading;
        float speed;  // along z
        bool needDir;
        bool succeeds;
    };
    // The fixture's own bay lies at the same spot and would react to the bus too, so it is
    // switched off and each case gets a fresh one.
    bay->game_object()->set_active(false);
    // The bay reaches 3.5 m to each side and 10 m to front and back. At x = -2.7 the box's side is
    // at -3.95, past the edge; at z = 4.5 the nose is at 10.5, past the front. The speed limit is
    // exclusive: 0.099 fills the bar, 0.1 does not.
    const Case cases[] = {
        {"standing in the middle", {0, 0, 0}, 0, 0, false, true},
        {"creeping just under the limit", {0, 0, 0}, 0, 0.099f, false, true},
        {"rolling at the limit", {0, 0, 0}, 0, 0.1f, false, false},
        {"touching the left side", {-2.7f, 0, 0}, 0, 0, false, false},
        {"nose over the front edge", {0, 0, 4.5f}, 0, 0, false, false},
        {"backwards where any facing will do", {0, 0, 0}, 180, 0, false, true},
        {"backwards where the bay asks for a facing", {0, 0, 0}, 180, 0, true, false},
        {"20 degrees off where the bay asks for a facing", {0, 0, 0}, 20, 0, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bay = content::MakeParkArea(nullptr, 7.0f, 20.0f)->get_component<ParkArea>();
        bay->completeTime = 1.0f;
        bay->needDir = c.needDir;
        place(c.at, c.heading);
        // Holding 1.5 s against a needed 1 s leaves half a second of margin. The creeping cases
        // move only about 0.15 m in that time, so they stay well inside the bay.
        hold_speed({0, 0, c.speed}, 1.5);
        EXPECT_EQ(bay->succeed, c.succeeds);
        if (c.succeeds) {
            // The timer ends at the required time exactly, although the bus stood there for
            // longer.
            EXPECT_FLOAT_EQ(bay->time, 1.0f);
            EXPECT_EQ(shown_bar(), nullptr);  // the bar goes with the success
        } else {
            // Exactly zero: in a failing case the hold never begins, so there is nothing left over
            // from a partial one.
            EXPECT_EQ(bay->time, 0.0f);
        }
        engine::destroy(bay->game_object());
        place({0, 0, -40}, 0);
        step();
    }
}

TEST_F(ParkingTest, TheBarShowsTheHoldAndLeavingEarlyStartsItAgain) {
    bay->completeTime = 2.0f;
    place({0, 0, 0}, 0);
    hold_speed({0, 0, 0}, 1.0);
    ParkInfo* bar = shown_bar();
    ASSERT_NE(bar, nullptr);
    // One second held out of two gives a fill of 0.5; the tolerance covers a step or so of
    // difference.
    EXPECT_NEAR(bar->bar->fill_amount(), 0.5f, 0.02f);
    EXPECT_NEAR(bay->progress, 0.5f, 0.02f);

    // Out of the bay before the bar is full: bar gone, hold lost, one failure.
    hold_speed({0, 0, 30}, 1.0);
    // One second at 30 m/s takes the bus about 30 m on, so even its tail, near z = 24, is beyond
    // the bay's edge at 10.
    EXPECT_EQ(shown_bar(), nullptr);
    EXPECT_EQ(bay->time, 0.0f);
    EXPECT_EQ(record->parkFailTimes, 1);
    EXPECT_FALSE(bay->succeed);

    // Back in and still: the full time is needed again.
    place({0, 0, 0}, 0);
    // Had the earlier second been kept, 1.9 s more would have been enough. The bay must still be
    // waiting here, and the next 0.2 s takes the hold past 2 s.
    hold_speed({0, 0, 0}, 1.9);
    EXPECT_FALSE(bay->succeed);
    hold_speed({0, 0, 0}, 0.2);
    EXPECT_TRUE(bay->succeed);
    // The order is part of the check: the message naming the contact box comes before the
    // notification.
    EXPECT_EQ(listener->heard, (std::vector<std::string>{"ParkOK ParkCube", "ParkComplete"}));

    // Succeeded for good: driving out and back changes nothing and sends nothing more.
    hold_speed({0, 0, 30}, 1.0);
    place({0, 0, 0}, 0);
    hold_speed({0, 0, 0}, 3.0);
    EXPECT_EQ(listener->heard.size(), 2u);
    // The second drive out still raises the failure count from 1 to 2, even though the bay has
    // succeeded.
    EXPECT_EQ(record->parkFailTimes, 2);
}

TEST_F(ParkingTest, AWrongFacingPausesTheHoldWithoutLosingIt) {
    bay->completeTime = 2.0f;
    bay->needDir = true;
    place({0, 0, 0}, 0);
    hold_speed({0, 0, 0}, 1.0);
    const float held = bay->time;
    EXPECT_NEAR(held, 1.0f, 0.05f);
    // Turned on the spot, the box reaches about 2.3 m sideways, still within 3.5 m, so the facing
    // is the only condition that fails. At 20 degrees, used below, it reaches about 3.2 m and also
    // fits.
    bus->transform()->set_euler_angles({0, 170, 0});
    hold_speed({0, 0, 0}, 1.5);
    EXPECT_FLOAT_EQ(bay->time, held);
    EXPECT_FALSE(bay->succeed);
    bus->transform()->set_euler_angles({0, 20, 0});
    // The second held before the turn still counts: 1.0 + 1.1 s passes the 2 s needed, while 1.1 s
    // alone would not.
    hold_speed({0, 0, 0}, 1.1);
    EXPECT_TRUE(bay->succeed);
}

TEST_F(ParkingTest, ParkingStepShowsItsBayListsItAndCompletesOnSuccess) {
    bay->game_object()->set_active(false);
    for (bool other : {false, true}) {
        SCOPED_TRACE(other ? "secondary bay" : "main bay");
        GameObject* go = engine::Engine::current().resources().instantiate(other ? "Node/ParkCarNodeOther"
                                                                                 : "Node/ParkCarNode");
        go->transform()->set_position({0, 0, 0});
        auto* node = go->get_component<ParkCarNode>();
        node->nodeName = "Park";
        // With both flags set, police decides which bar the bay gets, as the template check below
        // shows.
        node->eat = true;
        node->police = true;
        node->keepTime = 0.5f;
        step();  // the node initialises when it starts
        // The node makes its bay during its start, so this pointer is read only after the step.
        // The bay stays inactive until the mission starts.
        ParkArea* area = node->parckAre.get();
        ASSERT_NE(area, nullptr);
        EXPECT_FALSE(area->game_object()->active_self());
        EXPECT_EQ(area->parkinfo.get(), engine::Engine::current().resources().load_template("LoadBar/PoliceInfo"));
        EXPECT_FLOAT_EQ(area->completeTime, 0.5f);

        node->MissionStart();
        EXPECT_TRUE(area->game_object()->active_self());
        // These are references to the record's own lists, so the later check for an empty list
        // sees the removal made on success.
        auto& listed = other ? record->othertarget : record->mainTarget;
        auto& unlisted = other ? record->mainTarget : record->othertarget;
        ASSERT_EQ(listed.size(), 1u);
        EXPECT_EQ(listed[0].get(), go);
        EXPECT_TRUE(unlisted.empty());

        place({0, 0, 0}, 0);
        // 0.8 s is enough for the 0.5 s that keepTime passed on to the bay.
        hold_speed({0, 0, 0}, 0.8);
        EXPECT_EQ(go->name(), "Park--Done");
        EXPECT_TRUE(listed.empty());
        EXPECT_FALSE(area->game_object()->active_self());
        engine::destroy(go);
        place({0, 0, -40}, 0);
        step();
    }
}

} // namespace
