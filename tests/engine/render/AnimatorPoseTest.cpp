// The animator's poses: keyframed tracks sampled at the state's time,
// cross-fades and layers blending them, parameters choosing states, the IK
// goals bending two-bone limbs and culling far figures.

#include <cmath>
#include <memory>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "support/EngineTest.h"

namespace {

using engine::Animator;
using engine::AnimationTrack;
using engine::AnimatorClip;
using engine::AvatarIKGoal;
using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;
namespace math = engine::math;

// The angle about x of a part's local rotation, in degrees (-180, 180].
float pitch(const engine::Transform* t) {
    // Turns the hanging direction and measures where it ends up. A pitch of 90 takes (0, -1, 0) to
    // (0, 0, -1), and atan2(1, 0) gives 90 back; at rest it is atan2(0, 1) = 0.
    const Vector3 down = t->local_rotation() * Vector3(0, -1, 0);
    return std::atan2(-down.z, -down.y) * math::kRad2Deg;
}

// One rotation key at 0 and one at length, for the part of that name. With from equal to to, the
// pose is the same at any time, which the blending tests use to hold a side still.
AnimatorClip swing(float length, bool loop, float from, float to, const char* part = "Arm") {
    AnimationTrack track{part, {{0.0f, math::euler(from, 0, 0)}, {length, math::euler(to, 0, 0)}}, {}};
    AnimatorClip clip{length, loop, {}, std::make_shared<const engine::AnimationTracks>(engine::AnimationTracks{track})};
    return clip;
}

// A figure with a single moving part and two layers. Clips are bound to states by name: Up loops
// from 0 to -90, Down runs once from 0 to 90, and Rest has none. The overlay starts in None at
// half weight, so it leaves the base pose alone until a test plays Reach.
class AnimatorPoseTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        root = GameObject::create("Figure");
        // The name must match the default part of swing, or the tracks would find nothing to turn.
        arm = GameObject::create("Arm", root->transform())->transform();
        anim = root->add_component<Animator>();
        anim->set_layers({{"Base", {"Rest", "Up", "Down"}}, {"Overlay", {"None", "Reach"}, "None", false, 0.5f}});
        anim->set_clip("Up", swing(1.0f, true, 0, -90));
        anim->set_clip("Down", swing(1.0f, false, 0, 90));
    }
    GameObject* root = nullptr;
    engine::Transform* arm = nullptr;
    Animator* anim = nullptr;
};

TEST_F(AnimatorPoseTest, ATrackIsSampledAtTheStateTimeLoopingOrHeldAtItsEnd) {
    anim->play("Up");
    run_for(0.5);
    // Half of the one-second clip gives half of -90. A step of 1/60 s moves the arm 1.5 degrees,
    // so the tolerance of 2 allows for one step.
    EXPECT_NEAR(pitch(arm), -45, 2);
    run_for(0.75);  // 1.25 s: a looping clip starts over
    // 1.25 s wraps to 0.25 s, and a quarter of -90 is -22.5.
    EXPECT_NEAR(pitch(arm), -22.5, 2);
    anim->play("Down");
    run_for(2.0);  // one that does not loop keeps its last key
    EXPECT_NEAR(pitch(arm), 90, 1);
    anim->play("Rest");  // a state without a clip gives the part back its rest pose
    step();
    EXPECT_NEAR(pitch(arm), 0, 0.01);
}

TEST_F(AnimatorPoseTest, ACrossFadeBlendsTheTwoClipsPoses) {
    anim->play("Up", 0, 0.999f);    // held near -90 ...
    // Swaps the clip under the playing state for one that stands at -90. With Down swapped
    // likewise, only the weight of the fade still moves the arm.
    anim->set_clip("Up", swing(1000.0f, true, -90, -90));
    anim->cross_fade("Down", 1.0f, 0, 0.999f);  // ... fading into a clip held near 90
    anim->set_clip("Down", swing(1000.0f, false, 90, 90));
    run_for(0.5);
    EXPECT_NEAR(pitch(arm), 0, 4);  // half way: between the two
    run_for(0.25);
    // Three quarters through the one-second fade: -90 + 0.75 * 180 = 45. The arm turns 3 degrees
    // in a step here, hence the wider tolerance of 4.
    EXPECT_NEAR(pitch(arm), 45, 4);
    run_for(0.5);
    EXPECT_FALSE(anim->is_in_transition(0));
    EXPECT_NEAR(pitch(arm), 90, 1);
}

TEST_F(AnimatorPoseTest, ALayerLaysItsPoseOverTheOneBeneathByItsWeight) {
    anim->set_clip("Reach", swing(1.0f, true, 80, 80));
    anim->play("Down", 0, 1.0f);  // 90 beneath
    anim->set_clip("Down", swing(1.0f, false, 0, 0));  // now 0 beneath
    anim->play("Reach", 1);
    step();
    // The overlay starts at the weight of 0.5 given in SetUp: 0 + 0.5 * (80 - 0) = 40.
    EXPECT_NEAR(pitch(arm), 40, 1);  // half of the overlay's 80
    anim->set_layer_weight(1, 0.0f);
    step();
    EXPECT_NEAR(pitch(arm), 0, 1);
    anim->set_layer_weight(1, 1.0f);
    step();
    EXPECT_NEAR(pitch(arm), 80, 1);
    EXPECT_EQ(anim->get_layer_weight(0), 1.0f);  // the first layer always counts whole
}

TEST_F(AnimatorPoseTest, TransitionsFollowBoolsAndUseUpTriggers) {
    // Replaces the layers of SetUp with one that has transitions. Each names a source, a target, a
    // parameter, the value it waits for, whether that is a trigger, and the fade time. The Drop
    // entry names no source, yet it is taken from Rest below.
    anim->set_layers({{"Base",
                       {"Rest", "Up", "Down"},
                       "",
                       false,
                       1.0f,
                       {{"", "Up", "Raise", true, false, 0.1f}, {"Up", "Rest", "Raise", false, false, 0.1f},
                        {"", "Down", "Drop", true, true, 0.0f}}}});
    anim->set_bool("Raise", true);
    // 0.2 s outlasts the fade of 0.1 s, so the new state has fully taken over.
    run_for(0.2);
    EXPECT_TRUE(anim->current_state_info(0).is_name("Up"));
    anim->set_bool("Raise", false);
    run_for(0.2);
    EXPECT_TRUE(anim->current_state_info(0).is_name("Rest"));
    anim->set_trigger("Drop");
    step();
    EXPECT_TRUE(anim->current_state_info(0).is_name("Down"));
    // Taking the transition uses the trigger up, whereas the bool Raise kept its value until it
    // was set back.
    EXPECT_FALSE(anim->get_trigger("Drop"));
}

// A two-bone arm of 0.3 m and 0.28 m hanging from a shoulder.
class AnimatorIKTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        root = GameObject::create("Figure");
        // Moved and turned away from the origin, so mixing up world and local space would miss the
        // targets.
        root->transform()->set_position({10, 0, 5});
        root->transform()->set_euler_angles({0, 30, 0});
        upper = GameObject::create("Upper", root->transform())->transform();
        upper->set_local_position({0.25f, 1.4f, 0});
        lower = GameObject::create("Lower", upper)->transform();
        lower->set_local_position({0, -0.3f, 0});
        hand = GameObject::create("Hand", lower)->transform();
        hand->set_local_position({0, -0.28f, 0});
        anim = root->add_component<Animator>();
        // Stand gets no clip, so without a goal the arm simply hangs in its rest pose.
        engine::AnimatorLayer layer{"Base", {"Stand"}};
        anim->set_layers({layer});
        engine::AnimatorAvatar avatar;
        // Paths run from the figure down the limb: shoulder, elbow, hand.
        avatar.limbs[static_cast<std::size_t>(AvatarIKGoal::RightHand)] = {"Upper", "Upper/Lower", "Upper/Lower/Hand"};
        anim->set_avatar(avatar);
    }
    GameObject* root = nullptr;
    engine::Transform *upper = nullptr, *lower = nullptr, *hand = nullptr;
    Animator* anim = nullptr;
};

TEST_F(AnimatorIKTest, AGoalBringsTheHandWithinTwoCentimetresOfItsTarget) {
    const Vector3 shoulder = upper->position();
    // The offsets are about 0.42, 0.37 and 0.45 m long, all within the arm's reach of 0.3 + 0.28 =
    // 0.58 m. Each solve starts from the pose the one before left.
    for (const Vector3& offset : {Vector3(0.1f, 0.2f, 0.35f), Vector3(0.3f, -0.2f, 0.1f), Vector3(-0.2f, 0.4f, 0.05f)}) {
        const Vector3 target = shoulder + offset;
        anim->set_ik_position(AvatarIKGoal::RightHand, target);
        anim->set_ik_position_weight(AvatarIKGoal::RightHand, 1.0f);
        step();
        EXPECT_LT(math::distance(hand->position(), target), 0.02f) << offset.x << " " << offset.y << " " << offset.z;
        // The limb keeps its lengths.
        EXPECT_NEAR(math::distance(upper->position(), lower->position()), 0.3f, 1e-3f);
        EXPECT_NEAR(math::distance(lower->position(), hand->position()), 0.28f, 1e-3f);
    }
    // Out of reach: the arm stretches toward it.
    const Vector3 far = shoulder + Vector3(0, 0, 2);
    anim->set_ik_position(AvatarIKGoal::RightHand, far);
    step();
    // A gap of 2 - 0.58 = 1.42 m is possible only if the arm is straight and points at the target.
    EXPECT_NEAR(math::distance(hand->position(), far), 2.0f - 0.58f, 0.01f);
}

TEST_F(AnimatorIKTest, TheHintChoosesTheWayTheElbowBendsAndTheWeightsBlend) {
    const Vector3 shoulder = upper->position();
    // At 0.4 m the arm must bend: with bones of 0.3 and 0.28 m the elbow stands about 0.21 m off
    // the line from shoulder to target. The check for more than 0.1 m therefore tells one side
    // clearly from the other.
    const Vector3 target = shoulder + Vector3(0, 0, 0.4f);
    anim->set_ik_position(AvatarIKGoal::RightHand, target);
    anim->set_ik_position_weight(AvatarIKGoal::RightHand, 1.0f);
    for (float side : {1.0f, -1.0f}) {
        const Vector3 hint = shoulder + Vector3(0, side, 0.2f);
        anim->set_ik_hint_position(engine::AvatarIKHint::RightElbow, hint);
        anim->set_ik_hint_position_weight(engine::AvatarIKHint::RightElbow, 1.0f);
        step();
        // Multiplying by side turns the lower case round, so one comparison serves both
        // directions.
        EXPECT_GT((lower->position().y - shoulder.y) * side, 0.1f) << side;
        EXPECT_LT(math::distance(hand->position(), target), 0.02f);
    }
    // At half weight the hand stops half way from its clip pose.
    anim->set_ik_position_weight(AvatarIKGoal::RightHand, 0.0f);
    // The step at weight 0 lets the hand fall back to its clip pose, which has to be measured
    // before the half weight can be judged against it.
    step();
    const Vector3 rest = hand->position();
    anim->set_ik_position_weight(AvatarIKGoal::RightHand, 0.5f);
    step();
    EXPECT_LT(math::distance(hand->position(), (rest + target) * 0.5f), 0.02f);
    // The rotation goal turns the end.
    const Quaternion turned = math::euler(0, 90, 0);
    anim->set_ik_rotation(AvatarIKGoal::RightHand, turned);
    anim->set_ik_rotation_weight(AvatarIKGoal::RightHand, 1.0f);
    step();
    // The rotation has a weight of its own: it is met in full while the position goal stays at
    // half.
    EXPECT_LT(math::angle(hand->rotation(), turned), 0.5f);
}

TEST_F(AnimatorPoseTest, AFigureBeyondTheCullDistanceKeepsItsPoseButItsClipRuns) {
    GameObject* eye = GameObject::create("Eye");
    eye->set_tag("MainCamera");
    eye->add_component<engine::Camera>();
    eye->transform()->set_position({0, 1, -5});
    anim->cull_distance = 30.0f;
    anim->play("Up");
    run_for(0.25);
    EXPECT_TRUE(anim->posed_last_frame());
    const float near_pose = pitch(arm);
    // The camera stands at z = -5, so the figure is now about 105 m away, far beyond the 30 m
    // limit.
    root->transform()->set_position({0, 0, 100});
    run_for(0.25);
    EXPECT_FALSE(anim->posed_last_frame());
    // A posed arm would have gone on from about -22.5 to -45, well outside this tolerance.
    EXPECT_NEAR(pitch(arm), near_pose, 1.5f);
    // The clock runs on while the figure is culled: 0.25 s seen and 0.25 s unseen make half of the
    // one-second clip.
    EXPECT_NEAR(anim->current_state_info(0).normalized_time, 0.5f, 0.02f);
    // Only 15 m from the camera, so distance alone would not cull it.
    root->transform()->set_position({0, 0, -20});  // near, but behind the camera
    step();
    EXPECT_FALSE(anim->posed_last_frame());
    root->transform()->set_position({0, 0, 10});
    step();
    EXPECT_TRUE(anim->posed_last_frame());
    // Two steps have passed since the halfway mark, the one behind the camera included: -90 * (0.5
    // + 2/60) = -48. The pose jumps there instead of going on from the held one.
    EXPECT_NEAR(pitch(arm), -90.0f * (0.5f + 2.0f / 60), 1.0f);  // where the clip has got to
}

} // namespace
