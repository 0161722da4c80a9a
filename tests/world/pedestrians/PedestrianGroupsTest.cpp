/*
 * Checks how groups of pedestrians are shown or hidden by their distance from a pivot, and how a
 * gesture times out. Groups register with the manager, which goes through its list each frame or
 * at a set interval and switches the people in it, not the group objects. The gesture test stands
 * apart and depends only on real time.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "frame/time/TimeManager.h"
#include "support/EngineTest.h"
#include "world/pedestrians/EnvirenmentNpcItems.h"
#include "world/pedestrians/EnvirenmentNpcManager.h"
#include "world/pedestrians/NpcParent.h"

namespace {

using engine::GameObject;
using engine::Vector3;

class PedestrianGroupsTest : public testing_support::EngineTest {
protected:
    // The person is handed back separately because it is the object switched on and off, while the
    // group gives the position that is measured.
    EnvirenmentNpcItems* Group(const Vector3& at, GameObject*& person) {
        auto* go = GameObject::create("Group");
        go->transform()->set_position(at);
        auto* group = go->add_component<EnvirenmentNpcItems>();
        person = GameObject::create("Person", go->transform());
        group->items.emplace_back(person);
        return group;
    }
};

TEST_F(PedestrianGroupsTest, GroupsShowWithinTheDistanceMeasuredFlatAndDropOutWhenDestroyed) {
    auto* camera = GameObject::create("Main Camera");
    camera->set_tag("MainCamera");
    camera->add_component<engine::Camera>();
    // No pivot is set here, so distances are measured from the main camera, at the origin to begin
    // with.
    auto* manager = GameObject::create("Npcs")->add_component<EnvirenmentNpcManager>();
    GameObject *near = nullptr, *edge = nullptr, *high = nullptr;
    Group({99.9f, 0, 0}, near);
    Group({0, 0, 100}, edge);  // exactly at the distance: hidden
    // The square root of 60 * 60 + 80 * 80 is 100, which would hide it if height counted.
    EnvirenmentNpcItems* tall = Group({60, 80, 0}, high);  // 100 away in space, 60 on the ground
    step();
    // A second frame makes sure that groups registered after the first check have been judged too.
    step();
    EXPECT_EQ(manager->npcItemsList.size(), 3u);
    EXPECT_TRUE(near->active_self());
    EXPECT_FALSE(edge->active_self());
    EXPECT_TRUE(high->active_self());
    // The call count shows repeated switching to the same state, which active_self alone would
    // not.
    const int switched = near->set_active_calls();
    run_frames(5);
    EXPECT_EQ(near->set_active_calls(), switched);  // switched only when it changes

    camera->transform()->set_position({0, 0, 50});
    step();
    EXPECT_TRUE(edge->active_self());
    // The square root of 99.9 * 99.9 + 50 * 50 is about 111.7.
    EXPECT_FALSE(near->active_self());  // 112 away now

    engine::destroy(tall->game_object());
    step();
    step();
    EXPECT_EQ(manager->npcItemsList.size(), 2u);
}

TEST_F(PedestrianGroupsTest, ATimedCheckRunsEveryIntervalAndAHiddenPersonComesBackAsItWas) {
    auto* pivot = GameObject::create("Pivot");
    auto* manager_go = GameObject::create("Npcs");
    manager_go->set_active(false);
    auto* manager = manager_go->add_component<EnvirenmentNpcManager>();
    // Checks now come once per updateTime, so a change of distance shows up to a second late.
    manager->isUseUpdate = false;
    manager->updateTime = 1.0f;
    manager->targetPivot = pivot->transform();
    manager_go->set_active(true);
    GameObject* person = nullptr;
    Group({0, 0, 50}, person);
    auto* animator = person->add_component<engine::Animator>();
    animator->set_bool("IsWalking", false);
    animator->set_bool("Wave", true);
    person->transform()->set_local_position({1, 0, 2});
    step();
    // The group registered after the first check: it is judged at the next one.
    pivot->transform()->set_position({0, 0, 500});
    // Half a second is short of the next check, so the person stays visible though the pivot is
    // now 450 away.
    run_for(0.5);
    EXPECT_TRUE(person->active_self());
    run_for(0.6);
    EXPECT_FALSE(person->active_self());
    pivot->transform()->set_position({0, 0, 0});
    // Long enough to take in the check after that, which finds the group 50 away again.
    run_for(1.0);
    ASSERT_TRUE(person->active_self());
    // Hiding has to leave the animator's flags and the local position as they were set.
    EXPECT_TRUE(animator->get_bool("Wave"));
    EXPECT_FALSE(animator->get_bool("IsWalking"));
    EXPECT_NEAR(person->transform()->local_position().z, 2.0f, 1e-6f);
}

TEST_F(PedestrianGroupsTest, AGestureEndsAfterItsTimeOfRealTimeAlsoWhileTheGameIsPaused) {
    auto* parents = GameObject::create("Parents");
    auto* animator = parents->add_component<engine::Animator>();
    auto* gesture = parents->add_component<NpcParent>();
    gesture->parentAnimator = animator;
    gesture->playTime = 2.0f;
    gesture->animatorKey = "Wave";
    step();
    TimeManager::set_scale(0.0f);
    // The return value counts the receivers: one component answered to the name.
    EXPECT_EQ(parents->send_message("ToggleGeusture"), 1);
    EXPECT_TRUE(animator->get_bool("Wave"));
    // Game time stands still at scale 0, so only a timer on real time can end the 2 s gesture
    // between 1.9 s and 2.1 s.
    run_for(1.9);
    EXPECT_TRUE(animator->get_bool("Wave"));
    run_for(0.2);
    EXPECT_FALSE(animator->get_bool("Wave"));
    TimeManager::set_scale(1.0f);
}

} // namespace
