// The steps that lead the player somewhere: waypoints (with their coin
// reward, paid once), the trailer pick-up (in the bay, or at once with
// autoConnect) and the drop-off that lets the trailer go; each stands in the
// level's target list only while it runs.

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/resources/Resources.h"
#include "frame/data/UserDataData.h"
#include "garage/Quildo.h"
#include "missions/nodes/GetBodyNode.h"
#include "missions/nodes/GuideNodeReward.h"
#include "missions/nodes/GuidePointNode.h"
#include "missions/nodes/MissionTargetList.h"
#include "missions/nodes/ParkArea.h"
#include "missions/nodes/ParkTriger.h"
#include "missions/nodes/UnlockBodyNode.h"
#include "tests/missions/detectors/RuleFixture.h"
#include "vehicle/controller/VantorCarControllerV2.h"

namespace {

using engine::GameObject;

// The fixture's rule with a bus of the game's content as its vehicle (gravity off).
class GuideBodyNodesTest : public rules_test::RuleFixture {
protected:
    // The bus stands at z -200, away from the level's origin, and the tests call the trigger
    // callbacks or set the bay's results by hand instead of driving. The closing step lets the
    // vehicle's components start before a test uses them.
    GuideBodyNodesTest() {
        engine::Physics::set_gravity({0, 0, 0});
        level = GameObject::create("Level");
        GameObject* car = engine().resources().instantiate("Bus/car1");
        car->transform()->set_position({0, 0, -200});
        rule->userCar = car->get_component<VantorCarControllerV2>();
        cube = car->transform()->find("ParkCube")->game_object()->get_component<engine::BoxCollider>();
        step();
    }

    // Instantiates a node's template under the level. Without the step the node would not have
    // started, and its first state, such as a waypoint's hidden view, would not be in place yet.
    template <class N>
    N* Node(const char* path) {
        GameObject* go = engine().resources().instantiate(path);
        go->transform()->set_parent(level->transform(), false);
        step();  // its start: the step's initialisation
        return go->get_component<N>();
    }
    // The account belongs to the Main singleton and not to the fixture, so tests compare with an
    // amount taken beforehand instead of a fixed sum.
    int Money() { return Main::Sington()->GetUserData()->money(); }

    GameObject* level = nullptr;
    engine::BoxCollider* cube = nullptr;
};

TEST_F(GuideBodyNodesTest, AWaypointCompletesOnEveryArrivalButPaysItsCoinsOnlyTheFirstTime) {
    auto* node = Node<GuidePointNode>("Node/GuidePointReward");
    ASSERT_TRUE(node->view);
    EXPECT_FALSE(node->view->active_self());
    const int before = Money();

    node->on_trigger_enter(cube);  // not running yet
    EXPECT_EQ(Money(), before);
    node->MissionStart();
    EXPECT_TRUE(node->view->active_self());
    EXPECT_TRUE(mission_targets::Has(node->game_object(), false));
    GameObject* wheel = GameObject::create("Wheel");
    // A box on an unrelated object must not count as an arrival, so the node goes on running.
    node->on_trigger_enter(wheel->add_component<engine::BoxCollider>());  // not the contact box
    EXPECT_TRUE(node->isActive);

    node->on_trigger_enter(cube);
    EXPECT_FALSE(node->isActive);
    EXPECT_FALSE(node->view->active_self());
    EXPECT_FALSE(mission_targets::Has(node->game_object(), false));
    // Taken from the template's own component, so the test holds whatever amount the content sets.
    const int reward = node->get_component<GuideNodeReward>()->rewardCoin;
    EXPECT_EQ(Money(), before + reward);
    EXPECT_EQ(Reported("coins +" + std::to_string(reward) + " (waypoint)"), 1);

    node->MissionStart();  // started again by a jump
    node->on_trigger_enter(cube);
    EXPECT_FALSE(node->isActive);
    // The second arrival completes the node again but leaves the balance alone: the paid state
    // survives a restart, the running state does not.
    EXPECT_EQ(Money(), before + reward);
}

TEST_F(GuideBodyNodesTest, ASecondaryWaypointOfItsTemplateIsRedAndListedWithTheOtherTargets) {
    auto* node = Node<GuidePointNode>("Node/GuidePointNodeOther");
    auto* renderer = node->view->get_component<engine::Renderer>();
    EXPECT_EQ(renderer->material()->get_color("_Color"), engine::Color(1, 0, 0, 1));
    node->MissionStart();
    // The second argument of Has picks the list: true for the secondary targets, false for the
    // main ones. A node must be in exactly one of them.
    EXPECT_TRUE(mission_targets::Has(node->game_object(), true));
    EXPECT_FALSE(mission_targets::Has(node->game_object(), false));
    // The ordinary template is made after the red one, so a colour that had leaked into a shared
    // material would show here.
    auto* plain = Node<GuidePointNode>("Node/GuidePointNode");
    EXPECT_NE(plain->view->get_component<engine::Renderer>()->material()->get_color("_Color"), engine::Color(1, 0, 0, 1));
}

TEST_F(GuideBodyNodesTest, ATrailerIsHitchedInTheBayAndLetGoAtTheDropOff) {
    auto* pick = Node<GetBodyNode>("Node/GetBodyNode");
    auto* drop = Node<UnlockBodyNode>("Node/UnlockBodyNode");
    EXPECT_FALSE(pick->parkAre->game_object()->active_self());
    pick->MissionStart();
    EXPECT_TRUE(pick->parkAre->game_object()->active_self());
    EXPECT_TRUE(mission_targets::Has(pick->game_object(), false));

    // The bus has parked in the bay: the bay's receiver hitches the trailer.
    pick->parkAre->game_object()->send_message("ParkOK", cube->game_object());
    // The message does the hitching, while this flag is what lets the node finish in the next
    // step. Both are set by hand because the bus never drives into the bay.
    pick->parkAre->succeed = true;
    step();
    EXPECT_FALSE(pick->isActive);
    EXPECT_FALSE(pick->parkAre->game_object()->active_self());
    EXPECT_FALSE(mission_targets::Has(pick->game_object(), false));
    auto* quildo = rule->userCar->get_component<Quildo>();
    // The trailer is dereferenced next, so the test must stop here if none was hitched.
    ASSERT_TRUE(quildo->nowConnetBody);
    // Kept in a local because the drop-off clears nowConnetBody, and the trailer is still examined
    // after that.
    GameObject* trailer = quildo->nowConnetBody.get();
    EXPECT_NE(trailer->get_component<engine::CharacterJoint>()->connected_body(), nullptr);

    drop->MissionStart();
    EXPECT_TRUE(mission_targets::Has(drop->game_object(), false));
    drop->parckAre->center->target = cube->transform();  // the bus stands in the drop-off bay
    // With the target given above, this plays the part of a finished parking manoeuvre; the
    // release follows in the step.
    drop->parckAre->succeed = true;
    step();
    EXPECT_FALSE(drop->isActive);
    EXPECT_FALSE(mission_targets::Has(drop->game_object(), false));
    EXPECT_EQ(trailer->get_component<engine::CharacterJoint>()->connected_body(), nullptr);
    // Being kinematic, the released trailer is no longer moved by forces and stays where it was
    // left.
    EXPECT_TRUE(trailer->get_component<engine::Rigidbody>()->is_kinematic());
    EXPECT_FALSE(quildo->nowConnetBody);
    // Letting the trailer go also puts the rule's camera index at 0.
    EXPECT_EQ(rule->nowCameraIndex, 0);
}

TEST_F(GuideBodyNodesTest, AnAutoConnectingPickUpCompletesInItsOwnStart) {
    auto* pick = Node<GetBodyNode>("Node/GetBodyNode");
    // Set after the node's own start has run, so the flag must be read when the mission starts.
    pick->autoConnect = true;
    pick->MissionStart();
    // No step lies between MissionStart and these checks: hitching, hiding the bay and leaving the
    // target list all happen inside that one call.
    EXPECT_FALSE(pick->isActive);
    EXPECT_FALSE(pick->parkAre->game_object()->active_self());
    EXPECT_FALSE(mission_targets::Has(pick->game_object(), false));
    EXPECT_TRUE(rule->userCar->get_component<Quildo>()->nowConnetBody);
}

TEST_F(GuideBodyNodesTest, ADropOffWithNothingCoupledJustCompletes) {
    auto* drop = Node<UnlockBodyNode>("Node/UnlockBodyNode");
    drop->MissionStart();
    drop->parckAre->center->target = cube->transform();
    drop->parckAre->succeed = true;
    step();
    EXPECT_FALSE(drop->isActive);
    // The missing trailer is reported in the log but doesn't block completion, so the level can go
    // on.
    EXPECT_TRUE(log().contains("the vehicle pulls no body"));
}

} // namespace
