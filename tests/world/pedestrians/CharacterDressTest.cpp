/*
 * Checks what pedestrians wear and hold: limbs pinned by inverse kinematics, a random prop in the
 * hand, and a placeholder swapped for a template copy. The pinning tests configure a component,
 * step the engine and read the goals and weights back from the animator, which is where the
 * components leave their results. The prop test calls its component directly and judges it by
 * counts over many people. The placeholder test fills in its component while the object is
 * inactive and lets the activation start the swap.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Resources.h"
#include "support/EngineTest.h"
#include "world/pedestrians/AnimatorIKControl.h"
#include "world/pedestrians/RandomObjectInHand.h"
#include "world/pedestrians/Replace.h"
#include "world/pedestrians/SetIKPosition.h"

namespace {

using engine::AvatarIKGoal;
using engine::AvatarIKHint;
using engine::GameObject;
using engine::Vector3;

class CharacterDressTest : public testing_support::EngineTest {
protected:
    // A character whose animator runs an IK pass on its one layer.
    engine::Animator* Character(GameObject*& go) {
        // The object goes back through the reference so that the caller can add the component
        // under test beside the animator.
        go = GameObject::create("Person");
        auto* animator = go->add_component<engine::Animator>();
        animator->set_layers({{"Base", {"Idle"}, "", true}});
        return animator;
    }
    // With drawn set the target gets a renderer, which AnimatorIKControl is expected to hide;
    // without it the target is a bare transform, and the component has to cope with both.
    engine::Transform* Target(const Vector3& at, bool drawn = false) {
        auto* go = GameObject::create("Target");
        go->transform()->set_position(at);
        if (drawn) go->add_component<engine::MeshRenderer>();
        return go->transform();
    }
};

TEST_F(CharacterDressTest, GoalsAndHintsPinTheirLimbsWithTheirWeightsAndReleaseWhenOffOrTargetless) {
    GameObject* person = nullptr;
    engine::Animator* animator = Character(person);
    auto* ik = person->add_component<AnimatorIKControl>();
    ik->animator = animator;
    engine::Transform* hand = Target({1, 1.2f, 0.3f}, true);
    engine::Transform* foot = Target({0.2f, 0, 0.1f});
    // Each record holds on or off, the limb, the target and the weight. The four cover on with a
    // target, off with a target, on without a target, and a second valid pin with a target that
    // has no renderer.
    ik->iKConfigures = {{true, AvatarIKGoal::RightHand, hand, 0.6f},
                        {false, AvatarIKGoal::LeftHand, hand, 1.0f},
                        {true, AvatarIKGoal::LeftFoot, nullptr, 1.0f},
                        {true, AvatarIKGoal::RightFoot, foot, 1.0f}};
    // Five records against four goals, so a hint setter that looped by the number of goals would
    // miss the last one.
    ik->iKHintConfigures = {{true, AvatarIKHint::RightElbow, hand, 0.5f},
                            {true, AvatarIKHint::LeftKnee, foot, 0.4f},
                            {false, AvatarIKHint::RightKnee, foot, 1.0f},
                            {true, AvatarIKHint::LeftElbow, nullptr, 1.0f},
                            {true, AvatarIKHint::LeftElbow, nullptr, 1.0f}};
    // A limb pinned before is released by a record that is off or has no target.
    animator->set_ik_position_weight(AvatarIKGoal::LeftHand, 1);
    animator->set_ik_position_weight(AvatarIKGoal::LeftFoot, 1);
    animator->set_ik_hint_position_weight(AvatarIKHint::RightKnee, 1);
    // One frame is enough to hide the markers and run the IK pass that writes the goals.
    step();
    EXPECT_FALSE(hand->get_component<engine::MeshRenderer>()->enabled());  // the target marker is hidden
    EXPECT_FLOAT_EQ(animator->get_ik_position_weight(AvatarIKGoal::RightHand), 0.6f);
    // A goal's one weight is used for both position and rotation.
    EXPECT_FLOAT_EQ(animator->get_ik_rotation_weight(AvatarIKGoal::RightHand), 0.6f);
    EXPECT_NEAR(animator->get_ik_position(AvatarIKGoal::RightHand).x, 1.0f, 1e-6f);
    // The weight goes to 0 although this record says 1.0, because the record is off; the left foot
    // is released for want of a target.
    EXPECT_FLOAT_EQ(animator->get_ik_position_weight(AvatarIKGoal::LeftHand), 0.0f);
    EXPECT_FLOAT_EQ(animator->get_ik_position_weight(AvatarIKGoal::LeftFoot), 0.0f);
    EXPECT_FLOAT_EQ(animator->get_ik_position_weight(AvatarIKGoal::RightFoot), 1.0f);
    EXPECT_FLOAT_EQ(animator->get_ik_hint_position_weight(AvatarIKHint::RightElbow), 0.5f);
    EXPECT_NEAR(animator->get_ik_hint_position(AvatarIKHint::LeftKnee).z, 0.1f, 1e-6f);
    EXPECT_FLOAT_EQ(animator->get_ik_hint_position_weight(AvatarIKHint::RightKnee), 0.0f);

    // The pins follow their targets from frame to frame.
    hand->set_position({2, 1, 0});
    step();
    // Positions are copied from the target in each IK pass, so a moved target needs no further
    // call.
    EXPECT_NEAR(animator->get_ik_position(AvatarIKGoal::RightHand).x, 2.0f, 1e-6f);

    // Weight setters: all records, or those of one goal or hint (more hints than goals).
    ik->SetTargetIkControlWeight(AvatarIKGoal::RightFoot, 0.25f);
    ik->SetIkHintControlWeight(0.3f);
    step();
    EXPECT_FLOAT_EQ(animator->get_ik_position_weight(AvatarIKGoal::RightFoot), 0.25f);
    // Setting the right foot's weight leaves the right hand's record at its 0.6.
    EXPECT_FLOAT_EQ(animator->get_ik_position_weight(AvatarIKGoal::RightHand), 0.6f);
    // Every hint record takes the weight, including those that are off or have no target.
    for (const IKHintConfigure& h : ik->iKHintConfigures) EXPECT_FLOAT_EQ(h.weight, 0.3f);
    EXPECT_FLOAT_EQ(animator->get_ik_hint_position_weight(AvatarIKHint::LeftKnee), 0.3f);
    ik->SetIkControlWeight(0.9f);
    ik->SetTargetIkHintControlWeight(AvatarIKHint::LeftKnee, 0.7f);
    step();
    EXPECT_FLOAT_EQ(animator->get_ik_position_weight(AvatarIKGoal::RightHand), 0.9f);
    EXPECT_FLOAT_EQ(animator->get_ik_hint_position_weight(AvatarIKHint::LeftKnee), 0.7f);
    // Only the left knee was given 0.7, so the elbow keeps the 0.3 from the earlier call for all
    // hints.
    EXPECT_FLOAT_EQ(animator->get_ik_hint_position_weight(AvatarIKHint::RightElbow), 0.3f);
    // Undoes the hiding done at the start, so the target markers can be seen again.
    ik->EnableRender();
    EXPECT_TRUE(hand->get_component<engine::MeshRenderer>()->enabled());
}

TEST_F(CharacterDressTest, ASinglePinFadesInOverHalfASecondAtAnOffsetAndAgainAfterEachEnabling) {
    GameObject* person = nullptr;
    engine::Animator* animator = Character(person);
    engine::Transform* rail = Target({0, 1, 5});
    rail->set_rotation(engine::math::euler(0, 90, 0));
    auto* pin = person->add_component<SetIKPosition>();
    pin->animator = animator;
    pin->target = rail;
    pin->type = AvatarIKGoal::LeftHand;
    // The offset is turned by the target's rotation before it is added: (0, 0, 1) under a yaw of
    // 90 becomes (1, 0, 0), so the hand goes to (0, 1, 5) + (1, 0, 0) = (1, 1, 5).
    pin->offset = {0, 0, 1};  // one unit along the rail's own forward (world +x)
    // 15 frames at 60 a second are 0.25 s, half of the fade.
    run_frames(15);
    EXPECT_NEAR(animator->get_ik_position_weight(AvatarIKGoal::LeftHand), 0.5f, 0.02f);
    const Vector3 at = animator->get_ik_position(AvatarIKGoal::LeftHand);
    EXPECT_NEAR(at.x, 1.0f, 1e-4f);
    EXPECT_NEAR(at.z, 5.0f, 1e-4f);
    // This component pins the position only and leaves the hand's rotation to the animation.
    EXPECT_FLOAT_EQ(animator->get_ik_rotation_weight(AvatarIKGoal::LeftHand), 0.0f);
    run_frames(30);
    // 45 frames are 0.75 s, which would give 1.5 if the weight were not held at 1.
    EXPECT_FLOAT_EQ(animator->get_ik_position_weight(AvatarIKGoal::LeftHand), 1.0f);
    pin->set_enabled(false);
    pin->set_enabled(true);
    step();
    // One frame adds about 1/30, or 0.033, so a value under 0.05 means that the fade began again
    // from 0.
    EXPECT_LT(animator->get_ik_position_weight(AvatarIKGoal::LeftHand), 0.05f);
}

TEST_F(CharacterDressTest, APropIsInHandAsOftenAsItsChanceSays) {
    // The chance is in percent, while the bounds are fractions of all the people made.
    struct Case {
        int pesent;
        int props;
        double shown_low, shown_high;
    };
    // For 50 percent the bounds are 80 to 120 people of 200. The last case has a chance of 100 but
    // no props, so the choice must cope with an empty list.
    for (Case c : {Case{0, 2, 0, 0}, Case{100, 2, 1, 1}, Case{50, 3, 0.4, 0.6}, Case{100, 0, 0, 0}}) {
        SCOPED_TRACE(c.pesent);
        int shown = 0;
        std::vector<int> each(static_cast<std::size_t>(c.props));
        constexpr int kPeople = 200;
        for (int i = 0; i < kPeople; ++i) {
            auto* person = GameObject::create("Person");
            auto* hand = person->add_component<RandomObjectInHand>();
            hand->pesent = c.pesent;
            for (int k = 0; k < c.props; ++k)
                hand->inHandObjects.emplace_back(GameObject::create("Prop", person->transform()));
            hand->ChangeObject();
            int on = 0;
            // Counts this person's active props, of which at most one may be on, and tallies how
            // often each prop was picked.
            for (int k = 0; k < c.props; ++k)
                if (hand->inHandObjects[static_cast<std::size_t>(k)]->active_self()) ++on, ++each[static_cast<std::size_t>(k)];
            EXPECT_LE(on, 1);
            shown += on;
            engine::destroy(person);
        }
        EXPECT_GE(shown, c.shown_low * kPeople);
        EXPECT_LE(shown, c.shown_high * kPeople);
        if (c.shown_low > 0)
            for (int n : each) EXPECT_GT(n, 0);  // any prop may be the one
        step();
    }
}

TEST_F(CharacterDressTest, APlaceholderGivesWayToACopyOfItsTemplateUnderTheSameParent) {
    // The child in the template shows later that the copy brings its whole subtree along.
    engine().resources().register_template("Test/Bench", [](GameObject& root) {
        GameObject::create("Seat", root.transform());
    });
    auto* street = GameObject::create("Street");
    auto* placeholder = GameObject::create("BenchHere", street->transform());
    // Inactive until replaceObj is set, since the swap runs when the placeholder comes alive and
    // needs the template by then.
    placeholder->set_active(false);
    placeholder->transform()->set_position({4, 0, 2});
    placeholder->transform()->set_rotation(engine::math::euler(0, 45, 0));
    auto* replace = placeholder->add_component<Replace>();
    replace->replaceObj = engine().resources().load_template("Test/Bench");
    placeholder->set_active(true);
    step();
    // A count of one means both that the copy was added and that the placeholder has left the
    // street.
    ASSERT_EQ(street->transform()->child_count(), 1);
    engine::Transform* bench = street->transform()->get_child(0);
    EXPECT_NE(bench->game_object(), placeholder);
    EXPECT_NEAR(bench->position().x, 4.0f, 1e-5f);
    EXPECT_NEAR(bench->euler_angles().y, 45.0f, 1e-3f);
    EXPECT_TRUE(bench->find("Seat"));
}

} // namespace
