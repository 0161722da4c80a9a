// The level's trigger volumes: dead zones crash the bus on the way in and on
// the way out, no-hit zones decide which hits count, the aside zone turns the
// arrow to the secondary targets, the end trigger wins only for a collider
// tagged "Player" itself, cargo holds count their cargo, and UI markers join
// the HUD's hidden-together list.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/scenes/FollowCameraRig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/notify/Notification.h"
#include "engine/notify/NotificationCenter.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/resources/Resources.h"
#include "missions/nodes/CanNotHitTrigger.h"
#include "missions/nodes/EndTriger.h"
#include "missions/nodes/GoodTriger.h"
#include "missions/nodes/HideUiSprite.h"
#include "missions/nodes/MessageTrigger.h"
#include "missions/nodes/MissionArrow.h"
#include "missions/nodes/OtherMissionTrigger.h"
#include "missions/nodes/OutSideTriger.h"
#include "missions/ui/CarParkUICtrl.h"
#include "vehicle/camera/SmoothFollow.h"
#include "tests/missions/detectors/RuleFixture.h"

namespace {

// Hears the notifications of the level's volumes.
class VolumeListener : public engine::Behaviour {
    ENGINE_COMPONENT(VolumeListener)
public:
    std::vector<std::string> heard;
    void OutSide(engine::Notification) { heard.push_back("OutSide"); }
    void GoodChange(engine::Notification) { heard.push_back("GoodChange"); }
};

} // namespace

ENGINE_CLASS(VolumeListener, engine::Behaviour, "VolumeListener") {
    c.method("OutSide", &VolumeListener::OutSide);
    c.method("GoodChange", &VolumeListener::GoodChange);
}

namespace {

using engine::GameObject;
using engine::Vector3;

// The fixture's rule observing the win and the check points, a bus body
// (gravity off) tagged "Player" with a solid "Body" box tagged too and its
// contact box "ParkCube" (a trigger volume, as on the game's buses).
class LevelTriggersTest : public rules_test::RuleFixture {
protected:
    LevelTriggersTest() {
        engine::Physics::set_gravity({0, 0, 0});
        engine::notifications().add_observer(rule, "MissionComplete");
        engine::notifications().add_observer(rule, "TriggerCheckPoint");
        bus = GameObject::create("Bus");
        bus->set_tag("Player");
        body = bus->add_component<engine::Rigidbody>();
        GameObject* solid = GameObject::create("Body", bus->transform());
        solid->set_tag("Player");
        solid->transform()->set_local_position({0, 1.5f, 0});
        solid->add_component<engine::BoxCollider>()->set_size({2.4f, 2.4f, 11.8f});
        cube = GameObject::create("ParkCube", bus->transform())->add_component<engine::BoxCollider>();
        cube->transform()->set_local_position({0, 1.5f, 0});
        cube->set_size({2.5f, 2.5f, 12});
        cube->set_is_trigger(true);
        bus->transform()->set_position({0, 0, -200});
        step();
    }

    GameObject* Zone(const char* path, const Vector3& at) {
        GameObject* zone = engine().resources().instantiate(path);
        zone->transform()->set_position(at);
        return zone;
    }
    void Drive(float speed, double seconds) {
        for (double t = 0; t < seconds; t += 1.0 / 60.0) {
            body->set_velocity({0, 0, speed});
            step();
        }
    }
    GameObject* bus = nullptr;
    engine::Rigidbody* body = nullptr;
    engine::BoxCollider* cube = nullptr;
};

TEST_F(LevelTriggersTest, DrivingThroughADeadZoneCrashesOnTheWayInAndOnTheWayOut) {
    rule->followCamera = content::build_follow_camera();
    Zone("Node/DeadZone", {0, 0, 0});
    bus->transform()->set_position({0, 0, -20});
    Drive(30, 1.5);  // in at about 0.2 s, out at about 0.9 s
    EXPECT_EQ(Reported("dead zone DeadZone(Clone) entered"), 1);
    run_for(4);
    int crashes = 0;
    for (engine::Transform* t : engine::find_objects_of_type<engine::Transform>(true))
        crashes += t->game_object()->name() == "CarDeadPoint";
    EXPECT_EQ(crashes, 2);  // each crossing ran the crash sequence
    EXPECT_TRUE(rule->isFail);
    EXPECT_EQ(Reported("level 1 failed"), 1);
}

TEST_F(LevelTriggersTest, OnlyHitsInsideANoHitZoneCountAndLeavingAnyZoneEndsIt) {
    GameObject* first = Zone("Node/NoHitZone", {0, 0, 0});    // z -8 .. 8
    GameObject* second = Zone("Node/NoHitZone", {0, 0, 12});  // z 4 .. 20, overlapping
    auto hitAt = [&](float z) {
        bus->transform()->set_position({0, 0, z});
        run_frames(3);
        record->AddHit();
        record->AddNpcHit();
    };
    hitAt(-40);  // outside
    EXPECT_EQ(record->totalHitTimes, 0);
    hitAt(0);  // inside the first
    EXPECT_TRUE(record->isInCanNotHitTrigger);
    EXPECT_EQ(record->totalHitTimes, 1);
    EXPECT_EQ(record->npcHitTimes, 1);
    hitAt(5);   // inside both
    hitAt(17);  // left the first, still inside the second: the zone is over
    EXPECT_FALSE(record->isInCanNotHitTrigger);
    EXPECT_EQ(record->totalHitTimes, 2);
    (void)first;
    (void)second;
}

TEST_F(LevelTriggersTest, TheAsideZoneTurnsTheArrowRedToOtherTargetsAndBackGreen) {
    GameObject* arrowObject = GameObject::create("Arrow");
    auto* arrow = arrowObject->add_component<MissionArrow>();
    arrow->arrowMat = std::make_shared<engine::Material>("Arrow");
    rule->arrow = arrow;
    auto* aside = Zone("Node/OtherMissionZone", {0, 0, 0})->get_component<OtherMissionTrigger>();
    GameObject* stranger = GameObject::create("Wheel");
    auto* strangerBox = stranger->add_component<engine::BoxCollider>();

    aside->on_trigger_enter(strangerBox);  // not the contact box: ignored
    EXPECT_FALSE(rule->arrowLookOther);
    aside->on_trigger_enter(cube);
    EXPECT_TRUE(rule->arrowLookOther);
    EXPECT_EQ(arrow->arrowMat->get_color("_Color"), engine::Color(1, 0, 0, 1));
    aside->on_trigger_exit(cube);
    EXPECT_FALSE(rule->arrowLookOther);
    EXPECT_EQ(arrow->arrowMat->get_color("_Color"), engine::Color(0, 1, 0, 1));
}

TEST_F(LevelTriggersTest, TheEndTriggerWinsForAPlayerColliderItselfAndACheckPointInTheSameStepPaysToo) {
    GameObject* end = Zone("Node/EndTrigger", {0, 0, 40});
    GameObject* check = Zone("Node/CheckPoint", {0, 0, 40});
    // The contact box alone (its root is tagged, its own object is not) does not end the level.
    end->get_component<EndTriger>()->on_trigger_enter(cube);
    EXPECT_EQ(Reported("notification MissionComplete"), 0);

    const int coins = Main::Sington()->GetUserData()->money();
    bus->transform()->set_position({0, 0, 40});  // into both in one step
    run_frames(2);
    EXPECT_EQ(Reported("notification MissionComplete"), 1);
    EXPECT_EQ(Reported("notification TriggerCheckPoint"), 1);  // the check point fires once
    EXPECT_TRUE(rule->isWin);
    EXPECT_EQ(Main::Sington()->GetUserData()->money(), coins + Main::Sington()->GetUserData()->normalCheckPointReward());
    (void)check;
}

TEST_F(LevelTriggersTest, ACargoHoldCountsItsCargoAndLetsItGoFromItsHierarchy) {
    GameObject* hold = GameObject::create("Hold");
    hold->set_active(false);
    auto* goods = hold->add_component<GoodTriger>();
    GameObject* crate = GameObject::create("good", hold->transform());
    crate->transform()->set_position({3, 0, 4});
    goods->goods.emplace_back(crate->transform());
    hold->set_active(true);
    step();
    EXPECT_EQ(crate->transform()->parent(), nullptr);
    EXPECT_EQ(crate->transform()->position(), Vector3(3, 0, 4));

    auto* crateBox = crate->add_component<engine::BoxCollider>();
    goods->on_trigger_enter(crateBox);
    goods->on_trigger_enter(crateBox);
    goods->on_trigger_enter(cube);  // not cargo
    goods->on_trigger_exit(crateBox);
    EXPECT_EQ(goods->totleGoods, 1);
}

TEST_F(LevelTriggersTest, TheEdgeAndTheCargoPostTheirNotifications) {
    auto* listener = GameObject::create("Listener")->add_component<VolumeListener>();
    engine::notifications().add_observer(listener, "OutSide");
    engine::notifications().add_observer(listener, "GoodChange");
    GameObject* edge = GameObject::create("Edge");
    auto* outside = edge->add_component<OutSideTriger>();
    outside->on_trigger_enter(cube);  // the contact box's own object is not tagged
    EXPECT_TRUE(listener->heard.empty());
    outside->on_trigger_enter(bus->transform()->find("Body")->game_object()->get_component<engine::BoxCollider>());
    auto* hold = GameObject::create("Hold")->add_component<GoodTriger>();
    GameObject* crate = GameObject::create("good");
    hold->on_trigger_enter(crate->add_component<engine::BoxCollider>());
    EXPECT_EQ(listener->heard, (std::vector<std::string>{"OutSide", "GoodChange"}));
}

TEST_F(LevelTriggersTest, AUiMarkerJoinsTheHudsHiddenTogetherList) {
    GameObject* hudObject = GameObject::create("Hud");
    rule->uiCtrl = hudObject->add_component<CarParkUICtrl>();
    GameObject* marker = GameObject::create("Marker");
    marker->add_component<HideUiSprite>();
    step();
    ASSERT_EQ(rule->uiCtrl->gameUIControl.size(), 1u);
    EXPECT_EQ(rule->uiCtrl->gameUIControl[0].get(), marker);
    rule->uiCtrl->HideGameUI();
    EXPECT_FALSE(marker->active_self());
}

} // namespace
