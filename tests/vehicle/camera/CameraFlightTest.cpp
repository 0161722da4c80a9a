// Scripted camera flights: segments played in turn along their curves or a
// Bezier path, angle-aware turns, passes of a loop, black fades between
// segments, a skip, and the one end callback.

#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/LodSource.h"
#include "support/EngineTest.h"
#include "vehicle/camera/BezierCurve.h"
#include "vehicle/camera/KeshCameraTween.h"

namespace {

using engine::Vector3;

class CameraFlightTest : public testing_support::EngineTest {
protected:
    CameraFlightTest() {
        // Built active (the tween registers itself as it wakes), then idle and hidden.
        camera = engine::GameObject::create("FlightCamera");
        tween = camera->add_component<KeshCameraTween>();
        camera->set_active(false);
        tween->AnimationName = "Fly";
    }
    AnimationInfo& segment(Vector3 from, Vector3 to, float seconds) {
        AnimationInfo& s = tween->AddAnimation();
        s._StartPosition = from;
        s._EndPosition = to;
        s.durationTime = seconds;
        return s;
    }
    void play() {
        tween->Play([this] { ++ended; });
    }
    Vector3 at() const { return camera->transform()->local_position(); }
    float yaw() const { return engine::math::normalize_angle(camera->transform()->local_euler_angles().y); }

    engine::GameObject* camera = nullptr;
    KeshCameraTween* tween = nullptr;
    int ended = 0;
};

TEST_F(CameraFlightTest, SegmentsPlayInTurnAndEndAtTheirPosesWithOneCallback) {
    AnimationInfo& first = segment({0, 0, 0}, {10, 0, 0}, 2);
    first._StartRotation = {0, 350, 0};
    first._EndRotation = {0, 10, 0};
    segment({10, 0, 0}, {10, 10, 0}, 2);
    play();
    EXPECT_TRUE(camera->active_self());
    EXPECT_NE(camera->get_component<engine::LodSource>(), nullptr);
    EXPECT_EQ(yaw(), 350.0f);

    run_for(1.0);
    EXPECT_NEAR(at().x, 5.0f, 0.1f);
    // 350 to 10 turns forward through 360, not back through 180.
    EXPECT_NEAR(engine::math::delta_angle(0, yaw()), 0.0f, 0.6f);
    run_for(1.05);
    EXPECT_TRUE(log().contains("播放序列[Fly]:1"));
    EXPECT_EQ(tween->nowPlayIndex, 1);
    EXPECT_EQ(ended, 0);
    run_for(1.0);
    EXPECT_NEAR(at().y, 5.25f, 0.3f);  // 1.05 s into the second segment
    run_for(1.1);
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(log().contains("播放[Fly] Over!"));
    EXPECT_FALSE(tween->GetAnimationState());
    EXPECT_FALSE(camera->active_self());
    EXPECT_NEAR(at().x, 10.0f, 1e-3f);
    EXPECT_NEAR(at().y, 10.0f, 0.2f);
    step();
    EXPECT_EQ(camera->get_component<engine::LodSource>(), nullptr);
    run_for(1.0);
    EXPECT_EQ(ended, 1);
}

TEST_F(CameraFlightTest, LoopPassesPlayTheListAgainAndCallBackOnce) {
    segment({0, 0, 0}, {4, 0, 0}, 1);
    tween->isLoop = true;
    tween->LoopCount = 2;
    play();
    tween->Play([this] { ended += 100; });  // refused while playing
    run_for(1.5);
    EXPECT_TRUE(tween->GetAnimationState());
    EXPECT_EQ(tween->nowLoopCount, 1);
    EXPECT_NEAR(at().x, 2.0f, 0.2f);
    run_for(0.6);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(tween->GetAnimationState());
    // Played again from the start once it has ended.
    play();
    EXPECT_TRUE(tween->GetAnimationState());
    EXPECT_NEAR(at().x, 0.0f, 1e-3f);
}

TEST_F(CameraFlightTest, CurvesAndTheBezierPathShapeThePath) {
    // Details: per-axis curves; y holds its start, x eases in.
    AnimationInfo& details = segment({0, 0, 0}, {10, 10, 0}, 1);
    details.editorMode = EditorMode::Details;
    details.position.x = engine::AnimationCurve({engine::Keyframe(0, 0), engine::Keyframe(0.5f, 0.2f), engine::Keyframe(1, 1)});
    details.position.y = engine::AnimationCurve::linear(0, 0, 1, 0);
    // A Bezier path through a control point above the line.
    engine::GameObject* path = engine::GameObject::create("Path");
    auto* bezier = path->add_component<BezierCurve>();
    bezier->points = {{0, 0, 0}, {0, 10, 0}, {10, 10, 0}};
    AnimationInfo& curved = segment({0, 0, 0}, {99, 99, 99}, 1);
    curved.userBezierCurve = true;
    curved.becurve = bezier;
    play();
    run_for(0.5);
    EXPECT_NEAR(at().x, 2.0f, 0.3f);
    EXPECT_EQ(at().y, 0.0f);
    run_for(1.0);
    ASSERT_EQ(tween->nowPlayIndex, 1);
    EXPECT_NEAR(at().x, 2.5f, 0.3f);
    EXPECT_NEAR(at().y, 7.5f, 0.3f);
    run_for(0.6);
    EXPECT_EQ(ended, 1);
    EXPECT_NEAR(at().x, 10.0f, 1e-3f);
    EXPECT_NEAR(at().y, 10.0f, 1e-3f);
}

TEST_F(CameraFlightTest, BlackFadeHandsOverAtFullBlackOrAfterTheFade) {
    const struct {
        bool sequence;
        double before, after;  // the next segment has not started / has started
    } cases[] = {{false, 0.95, 1.05}, {true, 1.55, 1.65}};
    for (const auto& c : cases) {
        tween->animList.clear();
        AnimationInfo& fading = segment({0, 0, 0}, {1, 0, 0}, 1);
        fading.isFade = true;
        fading.FadeEnterTime = 0.5f;
        fading.fadeTime = 0.1f;
        fading.FadeSequence = c.sequence;
        segment({5, 0, 0}, {6, 0, 0}, 1);
        ended = 0;
        play();
        run_for(c.before);
        EXPECT_EQ(tween->nowPlayIndex, 0) << c.sequence;
        EXPECT_TRUE(tween->isStop);
        // Posed by the fading segment, then held at its end pose, until the hand-over.
        EXPECT_NEAR(at().x, std::min(1.0, c.before), 0.02) << c.sequence;
        run_for(c.after - c.before);
        EXPECT_EQ(tween->nowPlayIndex, 1) << c.sequence;
        EXPECT_FALSE(tween->isStop);
        run_for(1.2);
        EXPECT_EQ(ended, 1) << c.sequence;
        run_for(1.0);
    }
}

TEST_F(CameraFlightTest, SkipEndsAtOnceAndTheLateFadeIsDropped) {
    AnimationInfo& fading = segment({0, 0, 0}, {1, 0, 0}, 1);
    fading.isFade = true;
    segment({5, 0, 0}, {6, 0, 0}, 1);
    play();
    run_for(0.7);
    ASSERT_TRUE(tween->isStop);
    // The skip ends every playing segment.
    tween->End();
    EXPECT_EQ(tween->nowPlayIndex, 1);
    tween->End();
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(camera->active_self());
    run_for(2.0);  // the fade's callback comes and changes nothing
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(tween->GetAnimationState());
}

TEST_F(CameraFlightTest, PlayTweenByKeyAndTheRegistryEmptiesWhenATweenGoes) {
    segment({0, 0, 0}, {1, 0, 0}, 1);
    engine::GameObject* other = engine::GameObject::create("Other");
    auto* second = other->add_component<KeshCameraTween>();
    other->set_active(false);
    second->AnimationName = "Other";
    second->AddAnimation();
    EXPECT_EQ(KeshCameraTween::nowAllAnimation.size(), 2u);

    KeshCameraTween::PlayTween("Fly");
    EXPECT_TRUE(tween->GetAnimationState());
    EXPECT_FALSE(second->GetAnimationState());
    KeshCameraTween::PlayTween("Nobody");

    engine::destroy(other);
    step();
    EXPECT_TRUE(KeshCameraTween::nowAllAnimation.empty());
}

TEST_F(CameraFlightTest, StopEndsAtOnceOrLetsTheRunningSegmentCarryOn) {
    segment({0, 0, 0}, {1, 0, 0}, 1);
    segment({1, 0, 0}, {2, 0, 0}, 1);
    segment({2, 0, 0}, {3, 0, 0}, 1);
    play();
    run_for(0.5);
    // Without the end: the running segment carries on and its end moves from index 0 to 1.
    tween->Stop(false);
    EXPECT_FALSE(tween->GetAnimationState());
    run_for(0.6);
    EXPECT_EQ(tween->nowPlayIndex, 1);
    EXPECT_NEAR(at().x, 1.1f, 0.1f);
    // With the end: the camera goes at once and the callback runs.
    tween->Stop(true);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(camera->active_self());
}

} // namespace
