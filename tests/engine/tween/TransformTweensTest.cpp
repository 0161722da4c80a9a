/*
 * Runs the move, scale, rotate and shake tweens on real transforms and reads the results back
 * through the transform's own getters. Most cases use a linear ease and last 1 s, so after n
 * frames of 0.1 s a tween has covered n tenths of its way. Rotations are compared as directions on
 * a circle, because angles read back may come out as either 0 or nearly 360. The last cases cover
 * what happens to tweens when their transform is destroyed or null.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "TweenFixture.h"
#include "engine/tween/TransformTweens.h"

namespace {

using engine::Vector3;
using engine::tween::Ease;
using engine::tween::LoopType;
using engine::tween::RotateMode;
using tween_tests::TweenFixture;

class TransformTweensTest : public TweenFixture {
protected:
    engine::Transform* make_transform(const std::string& name = "item") { return make_object(name)->transform(); }
    // The local z angle, read back in [0, 360).
    float local_z(engine::Transform* t) { return t->local_euler_angles().z; }
    // Angles as the same direction on a circle.
    static float angle_gap(float a, float b) { return std::fabs(engine::math::delta_angle(a, b)); }
};

// A tolerance of 0 demands exact equality on all three axes.
void expect_near(const Vector3& a, const Vector3& b, float tolerance = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

TEST_F(TransformTweensTest, MoveInTheWorldAndLocally) {
    auto* parent = make_transform("parent");
    parent->set_position({10, 0, 0});
    auto* child = make_object("child")->transform();
    // With false the child keeps its local values, so it sits at the parent's place, (10, 0, 0),
    // when the tween starts.
    child->set_parent(parent, false);
    engine::tween::move(child, {0, 4, 0}, 1).set_ease(Ease::Linear);
    auto* other = make_transform("other");
    engine::tween::local_move(other, {2, 2, 2}, 1).set_ease(Ease::Linear);
    frames(5);
    // Half way from (10, 0, 0) to (0, 4, 0) in world space. A local move would have given (10, 2,
    // 0) here.
    expect_near(child->position(), {5, 2, 0});
    expect_near(other->local_position(), {1, 1, 1});
    frames(5);
    expect_near(child->position(), {0, 4, 0});
}

TEST_F(TransformTweensTest, OneAxisMoveLeavesTheOtherAxesToOthers) {
    auto* t = make_transform();
    int updates = 0;
    engine::tween::local_move_y(t, 3, 1).set_ease(Ease::Linear).on_update([&] { ++updates; });
    engine::tween::move_x(make_transform("world"), 5, 1);
    frames(5);
    // Another writer changes x and z half way through and passes y on unchanged. The tween must
    // write y alone, or these values would be lost by the next frame.
    t->set_local_position({7, t->local_position().y, -1});
    frames(5);
    expect_near(t->local_position(), {7, 3, -1});
    // on_update runs once a frame, the completing one included.
    EXPECT_EQ(updates, 10);
}

TEST_F(TransformTweensTest, ScaleToAValue) {
    auto* t = make_transform();
    t->set_local_scale({2, 2, 2});
    bool done = false;
    engine::tween::scale(t, {0, 0, 0}, 1).set_ease(Ease::Linear).on_complete([&] { done = true; });
    frames(5);
    expect_near(t->local_scale(), {1, 1, 1});
    frames(5);
    EXPECT_TRUE(done);
    expect_near(t->local_scale(), {0, 0, 0});
}

TEST_F(TransformTweensTest, FastRotationTakesTheShortestWay) {
    auto* t = make_transform();
    // From 350 to 10 the short way is 20 degrees up through 0, which makes 2 degrees a frame: 354
    // after two frames, 0 after five.
    t->set_local_euler_angles({0, 0, 350});
    engine::tween::local_rotate(t, {0, 0, 10}, 1).set_ease(Ease::Linear);
    std::vector<float> seen;
    for (int i = 0; i < 10; ++i) {
        frames(1);
        seen.push_back(local_z(t));
    }
    EXPECT_LT(angle_gap(seen[1], 354), 1e-2f);
    EXPECT_LT(angle_gap(seen[4], 0), 1e-2f);  // through 0, not through 180
    EXPECT_LT(angle_gap(seen[9], 10), 1e-2f);
    // Both ends lie 10 degrees from 0, so a larger gap at any sample would mean the long way round
    // was taken. The extra 0.01 allows for rounding.
    for (float z : seen) EXPECT_LE(angle_gap(z, 0), 10.01f);
}

TEST_F(TransformTweensTest, BeyondThreeSixtyTurnsAllTheWay) {
    auto* beyond = make_transform("beyond");
    auto* fast = make_transform("fast");
    engine::tween::local_rotate(beyond, {0, 0, 720}, 1, RotateMode::FastBeyond360).set_ease(Ease::Linear);
    engine::tween::local_rotate(fast, {0, 0, 720}, 1, RotateMode::Fast).set_ease(Ease::Linear);
    frames(2);
    // 0.2 of 720 degrees is 144.
    EXPECT_LT(angle_gap(local_z(beyond), 144), 1e-2f);
    EXPECT_LT(angle_gap(local_z(fast), 0), 1e-2f);  // 720 is where it already is
    frames(4);
    // After six frames 0.6 of 720 is 432, one full turn plus 72.
    EXPECT_LT(angle_gap(local_z(beyond), 72), 1e-2f);  // 432 degrees
    frames(4);
    EXPECT_LT(angle_gap(local_z(beyond), 0), 1e-2f);
}

TEST_F(TransformTweensTest, RelativeRotationAddsToTheStartAngles) {
    auto* t = make_transform();
    t->set_local_euler_angles({0, 0, 30});
    engine::tween::local_rotate(t, {0, 0, 300}, 1).set_relative().set_ease(Ease::Linear);
    frames(5);
    // The shortest way to 330 would go down through 0. Relative angles are added as numbers
    // instead, so the tween climbs from 30 through 180.
    EXPECT_LT(angle_gap(local_z(t), 180), 1e-2f);  // 30 + 150: the long way, as asked
    frames(5);
    EXPECT_LT(angle_gap(local_z(t), 330), 1e-2f);
}

TEST_F(TransformTweensTest, AxisAddModesTurnAboutWorldOrOwnAxes) {
    auto* world = make_transform("world");
    auto* own = make_transform("own");
    // The yaw makes the two modes differ: afterwards the object's own x axis no longer lines up
    // with the world's.
    for (auto* t : {world, own}) t->set_euler_angles({0, 90, 0});
    const Vector3 facing = world->forward();
    ASSERT_NEAR(std::fabs(facing.x), 1.0f, 1e-4f);  // yawed to look along the x axis
    // No ease is set on these two, which does not matter because only the end pose is checked.
    engine::tween::rotate(world, {90, 0, 0}, 1, RotateMode::WorldAxisAdd);
    engine::tween::rotate(own, {90, 0, 0}, 1, RotateMode::LocalAxisAdd);
    frames(10);
    expect_near(world->forward(), facing);  // a turn about the world's x axis leaves it
    expect_near(own->forward(), {0, -1, 0});  // pitching down about its own x axis
}

TEST_F(TransformTweensTest, LocalAxisAddOnAChild) {
    auto* parent = make_transform("parent");
    parent->set_euler_angles({0, 0, 45});
    auto* child = make_object("child")->transform();
    child->set_parent(parent, false);
    engine::tween::local_rotate(child, {0, 0, 90}, 1, RotateMode::LocalAxisAdd).set_ease(Ease::Linear);
    frames(5);
    // Half of the 90 degree turn shows in the local angle; the parent's 45 degrees come on top in
    // the world angle below.
    EXPECT_LT(angle_gap(local_z(child), 45), 1e-2f);
    EXPECT_LT(angle_gap(child->euler_angles().z, 90), 1e-2f);
}

TEST_F(TransformTweensTest, EndlessYoyoRotation) {
    auto* wiper = make_transform("wiper");
    engine::tween::local_rotate(wiper, {0, 0, 60}, 1).set_ease(Ease::Linear).set_loops(-1, LoopType::Yoyo);
    frames(15);
    // At 1.5 s the second pass is half way back from 60 to 0.
    EXPECT_LT(angle_gap(local_z(wiper), 30), 1e-2f);
    frames(7);
    // At 2.2 s the third pass is 0.2 s on its way out again, and 0.2 * 60 is 12.
    EXPECT_LT(angle_gap(local_z(wiper), 12), 1e-2f);
}

TEST_F(TransformTweensTest, ShakeStaysNearItsStartAndEndsThere) {
    auto* camera = make_transform("camera");
    camera->set_local_position({1, 2, 3});
    bool done = false;
    engine::tween::shake_position(camera, 0.5f, 1, 50, 90, false).on_complete([&] { done = true; });
    float furthest = 0;
    int moved = 0;
    Vector3 last = camera->local_position();
    // Half a second at 60 steps a second is 30 steps, so the shake has to complete within this
    // loop.
    for (int i = 0; i < 30 && !done; ++i) {
        step(1.0 / 60.0);
        Vector3 p = camera->local_position();
        furthest = std::max(furthest, engine::math::distance(p, {1, 2, 3}));
        if (p != last) ++moved;
        last = p;
    }
    EXPECT_TRUE(done);
    EXPECT_GT(furthest, 0.2f);
    // The strength of 1 bounds the distance from the start point.
    EXPECT_LE(furthest, 1.0f + 1e-4f);
    EXPECT_GE(moved, 25);
    // Zero tolerance: the shake must put back the exact start position, with no drift left over.
    expect_near(camera->local_position(), {1, 2, 3}, 0);
}

TEST_F(TransformTweensTest, SnappedShakeKeepsWholeNumbers) {
    auto* t = make_transform();
    engine::tween::shake_position(t, 1, 3, 10, 90, true);
    for (int i = 0; i < 10; ++i) {
        frames(1);
        Vector3 p = t->local_position();
        // A snapped position equals its own rounding on all axes at each sampled frame.
        EXPECT_EQ(p, Vector3(std::round(p.x), std::round(p.y), std::round(p.z)));
    }
}

TEST_F(TransformTweensTest, KilledOrDestroyedTransformsStopTheirTweens) {
    auto* kept = make_transform("kept");
    auto* gone = make_object("gone");
    engine::tween::local_move(kept, {1, 0, 0}, 1);
    engine::tween::scale(kept, {3, 3, 3}, 1);
    engine::tween::shake_position(gone->transform(), 1);
    engine::tween::local_rotate(gone->transform(), {0, 0, 90}, 1);
    frames(2);
    Vector3 at = kept->local_position();
    // No target was set by hand, so the count of 2 shows that the move and the scale tween took
    // the transform as their target.
    EXPECT_EQ(engine::tween::kill(kept), 2);
    engine::destroy(gone);
    frames(10);  // under AddressSanitizer: the destroyed transform is not touched
    EXPECT_EQ(kept->local_position(), at);
    // The two killed tweens and the two on the destroyed object are all gone from the manager.
    EXPECT_EQ(active_tweens(), 0);
}

TEST_F(TransformTweensTest, NullTransformLogsAnError) {
    auto t = engine::tween::local_move(nullptr, {1, 1, 1}, 1);
    // The caller still gets a handle to chain calls on, but an inactive one.
    EXPECT_FALSE(t.is_active());
    EXPECT_TRUE(log().has(engine::LogLevel::Error, "A local move tween needs a transform"));
}

} // namespace
