// The follow camera: how each view follows its target (angles, anchor, jump
// tilt, position lag), the snap and smooth switches, the fade switch, view
// replacement, target changes, the shake and the wall check, on frames of
// the deterministic clock.

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/Content.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/time/TimeState.h"
#include "engine/tween/Tween.h"
#include "frame/scenes/FadeEffect.h"
#include "support/EngineTest.h"
#include "vehicle/camera/SmoothFollow.h"
#include "vehicle/camera/SmoothFollowData.h"

namespace {

using engine::Vector3;

constexpr float kFrame = 1.0f / 60.0f;
constexpr float kTol = 1e-3f;

// Components of two vectors agree within a tolerance; angles compared on the circle.
void ExpectNear(const Vector3& actual, const Vector3& expected, float tol = kTol) {
    for (int a = 0; a < 3; ++a) EXPECT_NEAR(actual[a], expected[a], tol) << "axis " << a;
}
void ExpectAnglesNear(const Vector3& actual, const Vector3& expected, float tol = kTol) {
    for (int a = 0; a < 3; ++a)
        EXPECT_NEAR(engine::math::delta_angle(expected[a], actual[a]), 0.0f, tol) << "axis " << a;
}

// A rig like the level's (pivot, "AnchorPoint", camera below it) and a target
// object at the origin. The camera has started (with no target) before each
// test assigns one.
class SmoothFollowTest : public testing_support::EngineTest {
protected:
    SmoothFollowTest() {
        engine::GameObject* pivot = engine::GameObject::create("FollowCamera");
        follow = pivot->add_component<SmoothFollow>();
        anchor = engine::GameObject::create("AnchorPoint", pivot->transform());
        eye = engine::GameObject::create("MainCamera", anchor->transform());
        eye->add_component<engine::Camera>();
        car = engine::GameObject::create("Bus");
        step();
    }

    static std::shared_ptr<SmoothFollowData> View(const std::string& name, float distance = 10) {
        auto v = std::make_shared<SmoothFollowData>();
        v->name = name;
        v->distance = distance;
        return v;
    }
    // Lists the views and follows the car, with the first view current.
    void Use(std::vector<std::shared_ptr<SmoothFollowData>> views,
             SmoothFollowUpdateType type = SmoothFollowUpdateType::AfterFrame) {
        follow->cameraList = std::move(views);
        follow->updateType = type;
        follow->target = car;
        follow->ChangeCameraByName(follow->cameraList.front()->name, false);
    }

    engine::Transform* pivot() { return follow->transform(); }
    Vector3 anchor_local() { return anchor->transform()->local_position(); }

    SmoothFollow* follow = nullptr;
    engine::GameObject* anchor = nullptr;
    engine::GameObject* eye = nullptr;
    engine::GameObject* car = nullptr;
};

TEST_F(SmoothFollowTest, AxisWithoutDampingTurnsToItsWorldAngleAtRate3WhileYawFollowsTheTarget) {
    auto v = View("Camera");
    v->rotationVec3Damping = {0, 2, 0};
    v->angleOffset = {20, 0, 0};
    Use({v});
    follow->wantAngle = {0, 0, 0};
    car->transform()->set_euler_angles({10, 30, 0});

    float pitch = 0, yaw = 0;
    for (int frame = 0; frame < 90; ++frame) {
        // The bus pitching about does not move the camera's pitch goal.
        car->transform()->set_euler_angles({frame % 2 ? 10.0f : 350.0f, 30, 0});
        step(kFrame);
        pitch += (20 - pitch) * 3 * kFrame;
        yaw += (30 - yaw) * 2 * kFrame;
        ASSERT_NEAR(follow->wantAngle.x, pitch, kTol) << frame;
        ASSERT_NEAR(follow->wantAngle.y, yaw, kTol) << frame;
        ASSERT_NEAR(follow->wantAngle.z, 0, kTol) << frame;
    }
    ExpectAnglesNear(pivot()->euler_angles(), follow->wantAngle);
    EXPECT_NEAR(follow->wantAngle.x, 20, 0.25f);
}

TEST_F(SmoothFollowTest, AnglesFollowTheShortWayRound) {
    auto v = View("Camera");
    v->rotationVec3Damping = {1, 6, 1};
    Use({v});
    follow->wantAngle = {0, 350, 0};
    car->transform()->set_euler_angles({0, 10, 0});
    step(kFrame);
    EXPECT_NEAR(follow->wantAngle.y, 350 + 20 * 6 * kFrame, kTol);  // through 360, not back through 180
}

TEST_F(SmoothFollowTest, AnchorApproachesItsGoalAtTheDistanceDampingRate) {
    auto near_view = View("Near", 4);
    auto far_view = View("Far", 10);
    far_view->distanceDamping = 5;
    far_view->positionOffset = {0, 2, 0};
    Use({near_view, far_view});
    ExpectNear(anchor_local(), {0, 0, -4});

    follow->ChangeCameraByName("Far", true);
    step(kFrame);
    // 5/60 of the gap from (0, 0, -4) to (0, 2, -10).
    ExpectNear(anchor_local(), Vector3(0, 0, -4) + Vector3(0, 2, -6) * (5 * kFrame));
    step(kFrame);
    ExpectNear(anchor_local(), Vector3(0, 0, -4) + Vector3(0, 2, -6) * (1 - std::pow(1 - 5 * kFrame, 2.0f)));
    // A frame whose dt times the rate reaches 1 lands exactly on the goal.
    step(0.25);
    ExpectNear(anchor_local(), {0, 2, -10}, 1e-5f);
    ExpectNear(follow->wantPosition, {0, 2, -10}, 1e-5f);
}

TEST_F(SmoothFollowTest, JumpPitchGoalIsTheClampedVerticalSpeed) {
    struct Case {
        float vertical_speed;
        float goal;
    } cases[] = {{30, 20}, {-30, -20}, {10, 10}};
    for (const auto& c : cases) {
        auto v = View("Camera");
        v->useJumpRoateEffect = true;
        v->jumpRotateValue = 1;
        v->jumpMaxAngle = 20;
        v->jumpMinAngle = -20;
        car->transform()->set_position({0, 0, 0});
        Use({v});
        run_frames(2, kFrame);  // measures a standing target
        follow->jumpangleOffset = 0;
        float expected = 0;
        for (int frame = 0; frame < 20; ++frame) {
            car->transform()->set_position(car->transform()->position() + Vector3(0, c.vertical_speed * kFrame, 0));
            step(kFrame);
            expected += (c.goal - expected) * 5 * kFrame;
        }
        EXPECT_NEAR(follow->targetSpeed.y, c.vertical_speed, 0.01f) << c.vertical_speed;
        EXPECT_NEAR(follow->jumpangleOffset, expected, 0.01f) << c.vertical_speed;
        // The tilt pitches the pivot on top of the followed angle.
        EXPECT_NEAR(engine::math::delta_angle(0, pivot()->euler_angles().x), expected, 0.01f) << c.vertical_speed;
    }
}

TEST_F(SmoothFollowTest, EveryFrameUpdateTiltsWithTheSpeedMeasuredTheFrameBefore) {
    auto v = View("Camera");
    v->useJumpRoateEffect = true;
    Use({v}, SmoothFollowUpdateType::EveryFrame);
    follow->jumpangleOffset = 0;
    step(kFrame);
    car->transform()->set_position({0, 10 * kFrame, 0});
    step(kFrame);
    EXPECT_EQ(follow->jumpangleOffset, 0.0f);  // the camera moved before this frame's measurement
    EXPECT_NEAR(follow->targetSpeed.y, 10, 0.01f);
    step(kFrame);
    EXPECT_NEAR(follow->jumpangleOffset, 10 * 5 * kFrame, kTol);
}

TEST_F(SmoothFollowTest, SnapSwitchLandsExactlyOnTheViewAndSmoothingGoesOnFromThere) {
    auto start = View("Camera");
    auto side = View("Side", 8);
    side->rotationVec3Damping = {0, 2, 0};
    side->angleOffset = {15, 10, 0};
    side->positionOffset = {0, 2, 0};
    Use({start, side});
    car->transform()->set_position({5, 1, -3});
    car->transform()->set_euler_angles({5, 40, 0});

    follow->ChangeCameraByName("Side", false);
    EXPECT_EQ(pivot()->position(), Vector3(5, 1, -3));
    ExpectAnglesNear(pivot()->euler_angles(), {20, 50, 0});
    EXPECT_EQ(anchor_local(), Vector3(0, 2, -8));
    EXPECT_EQ(follow->wantAngle, pivot()->euler_angles());
    EXPECT_EQ(follow->wantPosition, Vector3(0, 2, -8));
    EXPECT_EQ(follow->oldDistance, 8.0f);
    EXPECT_TRUE(log().has("changetoSide"));

    step(kFrame);
    // Pitch (no damping) heads for its world angle 15 from the snapped 20;
    // yaw and the anchor were already where they belong.
    EXPECT_NEAR(follow->wantAngle.x, 20 - 5 * 3 * kFrame, kTol);
    EXPECT_NEAR(engine::math::delta_angle(50, follow->wantAngle.y), 0, kTol);
    ExpectNear(anchor_local(), {0, 2, -8});
    ExpectNear(pivot()->position(), {5, 1, -3});
}

TEST_F(SmoothFollowTest, SmoothSwitchKeepsThePoseAndGlidesAtTheNewRates) {
    auto a = View("A", 6);
    auto b = View("B", 12);
    b->distanceDamping = 2;
    b->rotationVec3Damping = {1, 1, 1};
    b->angleOffset = {0, 90, 0};
    Use({a, b});
    Vector3 angle_before = follow->wantAngle;
    follow->ChangeCameraByName("B", true);
    EXPECT_EQ(follow->wantAngle, angle_before);
    EXPECT_EQ(anchor_local(), Vector3(0, 0, -6));
    step(kFrame);
    EXPECT_NEAR(follow->wantAngle.y, 90 * kFrame, kTol);
    EXPECT_NEAR(anchor_local().z, -6 - 6 * 2 * kFrame, kTol);
}

TEST_F(SmoothFollowTest, SingleRotationModeBlendsTowardTheTargetRotationWithItsOffset) {
    auto v = View("Camera");
    v->motionType = CameraMotionType::AxleSingleLerpMode;
    v->singleRotationDamping = 30;
    v->angleOffset = {10, 0, 0};
    Use({v});
    follow->wantAngle = {0, 0, 0};
    car->transform()->set_euler_angles({0, 60, 0});
    step(kFrame);
    engine::Quaternion goal = engine::math::euler(0, 60, 0) * engine::math::euler(10, 0, 0);
    engine::Quaternion half = engine::math::lerp(engine::math::kIdentity, goal, 0.5f);
    ExpectAnglesNear(follow->wantAngle, engine::math::euler_angles(half));
    step(0.1);  // 30 x 0.1 >= 1: on the goal
    EXPECT_NEAR(engine::math::angle(pivot()->rotation(), goal), 0, 0.05f);
}

TEST_F(SmoothFollowTest, PositionDampingTrailsPerAxisInTheTargetFrame) {
    auto v = View("Camera");
    v->usePositionDamping = true;
    v->positionDamping = {0, 0, 3};
    Use({v});
    car->transform()->set_euler_angles({0, 90, 0});  // the bus's forward is world +x
    car->transform()->set_position({2, 0, 0.5f});
    step(kFrame);
    // In the bus's frame the pivot was 2 behind and 0.5 to its right: the lag
    // keeps (1 - 3/60) of the 2, the undamped axis is pinned.
    Vector3 local = car->transform()->inverse_transform_point(pivot()->position());
    ExpectNear(local, {0, 0, -2 * (1 - 3 * kFrame)});
}

TEST_F(SmoothFollowTest, DriftsMoveTheCurrentViewOnlyAndEndAtTheNextSwitch) {
    auto v = View("Camera");
    v->useLineRotate = true;
    v->rotateSpeed = {0, 30, 0};
    v->useLineMove = true;
    v->lineMoveSpeed = {0, 1, 0};
    Use({v});
    run_frames(60, kFrame);
    EXPECT_NEAR(follow->nowFollowData->angleOffset.y, 30, 0.01f);
    EXPECT_NEAR(follow->nowFollowData->positionOffset.y, 1, 0.01f);
    EXPECT_EQ(v->angleOffset, Vector3(0, 0, 0));  // the listed template is untouched
    follow->ChangeCameraByName("Camera", true);
    EXPECT_EQ(follow->nowFollowData->angleOffset, Vector3(0, 0, 0));
}

TEST_F(SmoothFollowTest, ZeroTimeStepFreezesTheCamera) {
    auto v = View("Camera");
    v->rotationVec3Damping = {1, 1, 1};
    v->useJumpRoateEffect = true;
    v->useLineRotate = true;
    v->rotateSpeed = {0, 45, 0};
    Use({v});
    car->transform()->set_euler_angles({0, 80, 0});
    run_frames(5, kFrame);
    Vector3 angle = follow->wantAngle, position = follow->wantPosition, speed = follow->targetSpeed;
    Vector3 drift = follow->nowFollowData->angleOffset;
    engine::Quaternion rotation = pivot()->rotation();

    engine::Time::set_time_scale(0);
    car->transform()->set_euler_angles({0, 170, 0});
    car->transform()->set_position({0, 0, 5});
    run_frames(30, kFrame);
    EXPECT_EQ(follow->wantAngle, angle);
    EXPECT_EQ(follow->wantPosition, position);
    EXPECT_EQ(follow->targetSpeed, speed);
    EXPECT_EQ(follow->nowFollowData->angleOffset, drift);
    EXPECT_EQ(pivot()->rotation(), rotation);
    EXPECT_EQ(follow->oldSpeed, Vector3(0, 0, 0));  // the speed is not measured

    engine::Time::set_time_scale(1);
    step(kFrame);
    EXPECT_NE(follow->wantAngle, angle);
}

TEST_F(SmoothFollowTest, PhysicsStepUpdateRunsInTheFixedStepsOnly) {
    auto v = View("Camera");
    v->rotationVec3Damping = {1, 1, 1};
    Use({v}, SmoothFollowUpdateType::PhysicsStep);
    follow->wantAngle = {0, 0, 0};
    car->transform()->set_euler_angles({0, 50, 0});
    engine::Time::set_fixed_delta_time(0.02f);
    // Each physics step moves the yaw by its own time step; frames without one leave it.
    float expected = 0;
    int frames_without_step = 0;
    for (int frame = 0; frame < 12; ++frame) {
        double before = engine().time().fixed_time();
        step(0.012);
        int steps = static_cast<int>(std::lround((engine().time().fixed_time() - before) / 0.02));
        if (steps == 0) ++frames_without_step;
        for (int i = 0; i < steps; ++i) expected += (50 - expected) * 0.02f;
        ASSERT_NEAR(follow->wantAngle.y, expected, kTol) << frame;
    }
    EXPECT_GT(frames_without_step, 0);
    EXPECT_GT(expected, 0);
}

TEST_F(SmoothFollowTest, UnlistedNameLogsKeepsTheViewAndThePendingTarget) {
    Use({View("A"), View("B", 7)});
    engine::GameObject* marker = engine::GameObject::create("CrashMarker");
    marker->transform()->set_position({0, 0, 30});
    std::vector<std::pair<engine::GameObject*, std::string>> switches;
    follow->OnChangeCamera.add_listener([&](engine::GameObject* t, std::shared_ptr<SmoothFollowData> view) {
        switches.emplace_back(t, view->name);
    });
    follow->ChangeTargetAtNext(marker);
    std::shared_ptr<SmoothFollowData> before = follow->nowFollowData;

    follow->ChangeCameraByName("Nope", true);
    follow->ChangeCameraByName("a", true);  // names are case-sensitive
    EXPECT_EQ(log().count("没有这个名字的摄像头."), 2);
    EXPECT_EQ(follow->nowFollowData, before);
    EXPECT_EQ(follow->target.get(), car);
    EXPECT_EQ(follow->nextTarget.get(), marker);
    EXPECT_TRUE(switches.empty());

    follow->ChangeCameraByName("B", false);
    // The snap still used the old target; the new one is adopted after it.
    EXPECT_EQ(pivot()->position(), car->transform()->position());
    EXPECT_EQ(follow->target.get(), marker);
    EXPECT_FALSE(follow->nextTarget);
    ASSERT_EQ(switches.size(), 1u);
    EXPECT_EQ(switches[0].first, marker);
    EXPECT_EQ(switches[0].second, "B");
    EXPECT_TRUE(log().has("changetoB"));
}

TEST_F(SmoothFollowTest, ChangeTargetNowSwitchesAtOnceAndTellsTheListeners) {
    Use({View("A")});
    engine::GameObject* other = engine::GameObject::create("Trailer");
    other->transform()->set_position({0, 0, 40});
    engine::GameObject* told = nullptr;
    std::shared_ptr<SmoothFollowData> told_view;
    follow->OnChangeTarget.add_listener([&](engine::GameObject* t, std::shared_ptr<SmoothFollowData> view) {
        told = t;
        told_view = view;
    });
    follow->ChangeTargetNow(other);
    EXPECT_EQ(follow->target.get(), other);
    EXPECT_EQ(told, other);
    EXPECT_EQ(told_view, follow->nowFollowData);
    step(kFrame);
    EXPECT_EQ(pivot()->position(), Vector3(0, 0, 40));
}

TEST_F(SmoothFollowTest, WithoutATargetTheCameraKeepsItsPose) {
    Use({View("A")});
    car->transform()->set_position({3, 0, 0});
    step(kFrame);
    engine::destroy(car);
    step(kFrame);
    Vector3 speed = follow->targetSpeed;
    run_frames(10, kFrame);
    EXPECT_EQ(pivot()->position(), Vector3(3, 0, 0));
    EXPECT_EQ(follow->targetSpeed, speed);
}

TEST_F(SmoothFollowTest, FreashCameraDataReplacesEveryEntryOverrideOnlyTheFirst) {
    auto first = View("A", 5), second = View("A", 6), other = View("B", 7);
    Use({other, first, second});

    auto fresh = View("A", 9);
    follow->FreashCameraData("A", fresh);
    EXPECT_EQ(follow->cameraList[1], fresh);
    EXPECT_EQ(follow->cameraList[2], fresh);
    EXPECT_EQ(follow->cameraList[0], other);
    EXPECT_EQ(follow->nowFollowData->name, "B");

    follow->cameraList = {other, first, second};
    auto replacement = View("A", 11);
    follow->OverrideCamera(replacement);
    EXPECT_NE(follow->cameraList[1], replacement);  // a copy
    EXPECT_EQ(follow->cameraList[1]->distance, 11.0f);
    EXPECT_EQ(follow->cameraList[2], second);
    EXPECT_TRUE(log().has("Override:A"));
    EXPECT_EQ(follow->nowFollowData->name, "B");  // not current: not switched to

    int lines = static_cast<int>(log().entries().size());
    follow->OverrideCamera(View("Missing"));
    EXPECT_EQ(static_cast<int>(log().entries().size()), lines);
}

TEST_F(SmoothFollowTest, OverrideOfTheCurrentViewMakesTheListEntryCurrent) {
    Use({View("A", 5)});
    int switches = log().count("changetoA");
    follow->OverrideCamera(View("A", 9));
    EXPECT_EQ(follow->nowFollowData, follow->cameraList[0]);
    EXPECT_EQ(follow->nowFollowData->distance, 9.0f);
    EXPECT_EQ(follow->oldDistance, 5.0f);
    EXPECT_EQ(log().count("changetoA"), switches);  // no switch took place
    // Edits of the current view now reach the listed entry.
    follow->nowFollowData->useShake = true;
    EXPECT_TRUE(follow->ReturnCamera("A")->useShake);
}

TEST_F(SmoothFollowTest, ShakeRunsOnceAtATimeAndPutsTheCameraBack) {
    auto calm = View("Calm");
    auto v = View("Camera");
    v->useShake = true;
    Use({calm, v});
    follow->ShakeCamera(0.5f, 1, 50, 90, false);
    EXPECT_FALSE(follow->isShaking);  // the current view does not shake
    EXPECT_EQ(log().count("Shake"), 0);

    follow->ChangeCameraByName("Camera", true);
    follow->ShakeCamera(0.5f, 1, 50, 90, false);
    EXPECT_TRUE(follow->isShaking);
    run_for(0.2, kFrame);
    follow->ShakeCamera(0.5f, 1, 50, 90, false);
    EXPECT_EQ(log().count("Shake"), 1);
    EXPECT_NE(eye->transform()->local_position(), Vector3(0, 0, 0));
    EXPECT_EQ(anchor->transform()->local_position(), Vector3(0, 0, -10));  // only the camera moves

    run_for(0.4, kFrame);
    EXPECT_FALSE(follow->isShaking);
    EXPECT_EQ(eye->transform()->local_position(), Vector3(0, 0, 0));
    follow->ShakeCamera(0.5f, 1, 50, 90, false);
    EXPECT_EQ(log().count("Shake"), 2);

    // A shake whose tween is killed early leaves the camera ready for the next.
    step(kFrame);
    engine::tween::kill(eye->transform());
    EXPECT_FALSE(follow->isShaking);
    EXPECT_EQ(eye->transform()->local_position(), Vector3(0, 0, 0));
}

TEST_F(SmoothFollowTest, ShakeWithoutACameraIsLogged) {
    auto v = View("Camera");
    v->useShake = true;
    Use({v});
    engine::destroy_immediate(eye);
    follow->ShakeCamera(0.5f, 1, 50, 90, false);
    EXPECT_FALSE(follow->isShaking);
    EXPECT_TRUE(log().contains("no camera"));
}

class SmoothFollowWallTest : public SmoothFollowTest {
protected:
    // A wall across the view, 6 m behind the pivot, on layer 8.
    engine::GameObject* MakeWall(int layer = 8) {
        engine::GameObject* wall = engine::GameObject::create("Wall");
        wall->set_layer(layer);
        wall->transform()->set_position({0, 0, -6});
        wall->add_component<engine::BoxCollider>()->set_size({20, 20, 1});
        return wall;
    }
    std::shared_ptr<SmoothFollowData> WallView() {
        auto v = View("Camera", 10);
        v->isDetectWall = true;
        v->cullLayer = 1u << 8;
        v->distanceDamping = 5;
        return v;
    }
};

// The camera stands just in front of the wall's face (z = -5.5), clear of its
// near plane, on every frame once the wall is in the way: it never swings back
// behind the wall and out again.
TEST_F(SmoothFollowWallTest, WallPullsTheCameraInFrontOfItOnEveryFrameAndItsAbsenceRestoresTheSwitchedValue) {
    engine::GameObject* wall = MakeWall();
    Use({WallView()});
    EXPECT_EQ(follow->oldDistance, 10.0f);
    run_for(0.2, kFrame);
    for (int frame = 0; frame < 90; ++frame) {
        step(kFrame);
        const float z = eye->transform()->position().z;
        ASSERT_GT(z, -5.5f + 0.1f) << "frame " << frame;
        ASSERT_LT(z, -5.5f + 0.5f) << "frame " << frame;
    }
    EXPECT_NEAR(follow->nowFollowData->distance, -anchor_local().z, kTol);

    // An override of the current view changes its distance but not the rest distance.
    auto bigger = WallView();
    bigger->distance = 20;
    follow->OverrideCamera(bigger);
    wall->set_active(false);
    step(kFrame);
    EXPECT_EQ(follow->nowFollowData->distance, 10.0f);
    run_for(2, kFrame);
    EXPECT_NEAR(anchor_local().z, -10, 0.01f);
}

// The followed bus's own body and anything that moves about (a car passing
// behind) are no walls; a pulled-in camera that starts far behind the wall
// is in front of it in the very next frame.
TEST_F(SmoothFollowWallTest, TheTargetsOwnBodyAndMovingThingsAreNoWallsAndThePullIsImmediate) {
    car->add_component<engine::BoxCollider>()->set_size({3, 3, 12});
    engine::GameObject* passer = MakeWall();
    passer->add_component<engine::Rigidbody>()->set_use_gravity(false);
    Use({WallView()});
    run_for(1.5, kFrame);
    EXPECT_NEAR(anchor_local().z, -10, 0.01f);

    engine::destroy_immediate(passer);
    MakeWall();
    step(kFrame);
    EXPECT_GT(eye->transform()->position().z, -5.5f);
}

TEST_F(SmoothFollowWallTest, WallsOfOtherLayersAndViewsWithoutTheCheckAreIgnored) {
    MakeWall(9);
    Use({WallView()});
    run_for(0.5, kFrame);
    EXPECT_EQ(follow->nowFollowData->distance, 10.0f);

    MakeWall(8);
    auto unchecked = WallView();
    unchecked->isDetectWall = false;
    follow->cameraList = {unchecked};
    follow->ChangeCameraByName("Camera", false);
    run_for(0.5, kFrame);
    EXPECT_EQ(follow->nowFollowData->distance, 10.0f);
    EXPECT_EQ(anchor_local(), Vector3(0, 0, -10));
}

class SmoothFollowFadeTest : public SmoothFollowTest {
protected:
    SmoothFollowFadeTest() { content::register_content(engine()); }
};

TEST_F(SmoothFollowFadeTest, FadeSwitchSnapsToTheViewFtimeLater) {
    auto a = View("A", 6);
    auto b = View("GetOnBus", 12);
    b->angleOffset = {0, 90, 0};
    b->distanceDamping = 0.5f;
    Use({a, b});
    car->transform()->set_position({1, 0, 2});
    step(kFrame);

    follow->ChangeCameraByNameWithFade("GetOnBus", 0.5f, 0);
    ASSERT_TRUE(FadeEffect::single);
    run_for(0.45, kFrame);
    EXPECT_EQ(follow->nowFollowData->name, "A");
    run_for(0.1, kFrame);
    EXPECT_EQ(follow->nowFollowData->name, "GetOnBus");
    EXPECT_EQ(follow->sfdsave, b);
    // Not smoothed: already on the view despite its slow damping.
    ExpectNear(anchor_local(), {0, 0, -12});
    ExpectAnglesNear(pivot()->euler_angles(), {0, 90, 0});
    EXPECT_TRUE(log().has("changetoGetOnBus"));

    // The fade's message reaches the camera, which has nothing to do then.
    ASSERT_NE(SmoothFollow::static_class().find_method("FadeChange"), nullptr);
    EXPECT_EQ(follow->game_object()->send_message("FadeChange"), 1);
}

TEST_F(SmoothFollowFadeTest, FadeToAnUnlistedNameStillFadesAndTheSwitchFails) {
    Use({View("A")});
    follow->ChangeCameraByNameWithFade("Nope", 0.5f, 0);
    EXPECT_TRUE(FadeEffect::single);
    run_for(0.6, kFrame);
    EXPECT_TRUE(log().has("没有这个名字的摄像头."));
    EXPECT_EQ(follow->nowFollowData->name, "A");
}

TEST_F(SmoothFollowTest, CopiesOwnTheirViews) {
    auto v = View("A");
    Use({v, View("B")});
    follow->OverrideCamera(View("A", 3));  // the current view is the list entry
    engine::GameObject* copy = engine::instantiate(*follow->game_object());
    auto* other = copy->get_component<SmoothFollow>();
    ASSERT_EQ(other->cameraList.size(), 2u);
    EXPECT_NE(other->cameraList[0], follow->cameraList[0]);
    EXPECT_EQ(other->cameraList[0]->distance, 3.0f);
    EXPECT_EQ(other->nowFollowData, other->cameraList[0]);
    EXPECT_EQ(other->AnchorPoint->transform()->parent(), copy->transform());
}

} // namespace
