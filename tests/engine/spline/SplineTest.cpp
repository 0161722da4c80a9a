// Splines measured against closed forms: a straight line, a quarter circle by
// one cubic Bezier, the parameter/segment conversions and nearest points.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/spline/Spline.h"
#include "support/EngineTest.h"

namespace {

using engine::GameObject;
using engine::Spline;
using engine::Vector3;

class SplineTest : public testing_support::EngineTest {
protected:
    Spline* Line(std::initializer_list<Vector3> points) {
        auto* s = GameObject::create("Line")->add_component<Spline>();
        for (const Vector3& p : points) s->add_control_point(p);
        return s;
    }
    // A quarter circle of radius r about the origin from (r, 0, 0) to (0, 0, r),
    // the standard four-point approximation with handles of k r.
    Spline* QuarterCircle(float r) {
        constexpr float k = 0.5522847498f;
        auto* s = GameObject::create("Arc")->add_component<Spline>();
        s->interpolation = engine::SplineInterpolation::Bezier;
        auto* a = s->add_control_point({r, 0, 0});
        auto* b = s->add_control_point({0, 0, r});
        a->outTangent = {0, 0, k * r};
        b->inTangent = {k * r, 0, 0};
        return s;
    }
};

TEST_F(SplineTest, AStraightLineIsMeasuredAndEvaluatedByDistance) {
    Spline* s = Line({{0, 0, 0}, {10, 0, 0}, {10, 0, 30}});
    EXPECT_FLOAT_EQ(s->length(), 40);
    ASSERT_EQ(s->segment_count(), 2);
    EXPECT_FLOAT_EQ(s->segment(1)->start_distance(), 10);

    // tf is proportional to length across segments.
    struct Case { float tf; Vector3 at; int seg; float local_f; };
    for (const Case& c : {Case{0, {0, 0, 0}, 0, 0}, Case{0.125f, {5, 0, 0}, 0, 0.5f},
                          Case{0.25f, {10, 0, 0}, 1, 0}, Case{0.625f, {10, 0, 15}, 1, 0.5f},
                          Case{1, {10, 0, 30}, 1, 1}, Case{7, {10, 0, 30}, 1, 1}}) {
        SCOPED_TRACE(c.tf);
        const Vector3 p = s->local_position(c.tf);
        EXPECT_NEAR(glm::length(p - c.at), 0, 1e-4f);
        float f = -1;
        const auto* seg = s->segment_at(c.tf, &f);
        ASSERT_NE(seg, nullptr);
        EXPECT_EQ(seg->index(), c.seg);
        EXPECT_NEAR(f, c.local_f, 1e-5f);
    }
    EXPECT_NEAR(glm::length(s->tangent(0.1f) - Vector3(1, 0, 0)), 0, 1e-5f);
    EXPECT_NEAR(glm::length(s->tangent(0.9f) - Vector3(0, 0, 1)), 0, 1e-5f);
    EXPECT_NEAR(glm::length(s->up(0.5f) - Vector3(0, 1, 0)), 0, 1e-5f);

    // Nearest points: projection on the segment, clamped at the ends.
    Vector3 n;
    EXPECT_NEAR(s->nearest_local_tf({4, 3, -2}, &n), 0.1f, 1e-5f);
    EXPECT_NEAR(glm::length(n - Vector3(4, 0, 0)), 0, 1e-5f);
    EXPECT_NEAR(s->nearest_local_tf({20, 0, 50}, &n), 1, 1e-5f);
    EXPECT_NEAR(s->nearest_local_tf({-5, 0, -5}), 0, 1e-5f);
}

TEST_F(SplineTest, AQuarterCircleByBezierMatchesTheCircle) {
    const float r = 50;
    Spline* s = QuarterCircle(r);
    // The four-point quarter circle is off the true radius by at most 0.027 %.
    EXPECT_NEAR(s->length(), std::numbers::pi_v<float> * r / 2, r * 6e-4f);
    for (int k = 0; k <= 20; ++k) {
        const float tf = k / 20.0f;
        const Vector3 p = s->local_position(tf);
        EXPECT_NEAR(glm::length(p), r, r * 3e-4f) << tf;
        // Arc length is proportional to angle on a circle: tf maps to tf * 90 degrees.
        const float angle = std::atan2(p.z, p.x) * 180 / std::numbers::pi_v<float>;
        EXPECT_NEAR(angle, tf * 90, 0.1f) << tf;
        // The tangent is perpendicular to the radius.
        EXPECT_NEAR(glm::dot(s->tangent(tf), p / r), 0, 2e-3f) << tf;
    }
    // The nearest point of a point outside the arc lies on its ray.
    const Vector3 probe = Vector3(std::cos(0.5f), 0, std::sin(0.5f)) * (2 * r);
    Vector3 n;
    const float tf = s->nearest_local_tf(probe, &n);
    EXPECT_NEAR(tf, 0.5f / (std::numbers::pi_v<float> / 2), 2e-3f);
    EXPECT_NEAR(glm::length(n - probe * 0.5f), 0, 0.05f);
}

TEST_F(SplineTest, WorldQueriesFollowTheObjectAndMovedPointsWaitForARecompute) {
    Spline* s = Line({{0, 0, 0}, {0, 0, 10}});
    s->transform()->set_position({100, 0, 0});
    s->transform()->set_rotation(engine::math::euler(0, 90, 0));  // local +z is world +x
    EXPECT_NEAR(glm::length(s->world_position(1) - Vector3(110, 0, 0)), 0, 1e-4f);
    Vector3 n;
    EXPECT_NEAR(s->nearest_world_tf({105, 4, 3}, &n), 0.5f, 1e-5f);
    EXPECT_NEAR(glm::length(n - Vector3(105, 0, 0)), 0, 1e-4f);

    s->recompute();
    s->control_point(1)->transform()->set_local_position({0, 0, 20});
    EXPECT_FLOAT_EQ(s->length(), 10);  // not yet recomputed
    s->set_dirty();
    EXPECT_FLOAT_EQ(s->length(), 20);

    // Switched off, the spline still answers.
    s->set_enabled(false);
    EXPECT_FLOAT_EQ(s->length(), 20);

    s->add_control_point({0, 0, 25});
    s->remove_control_point(0);
    ASSERT_EQ(s->control_point_count(), 2);
    EXPECT_EQ(s->control_point(0)->index(), 0);
    EXPECT_TRUE(s->control_point(1)->is_last());
    EXPECT_FLOAT_EQ(s->length(), 5);
}

TEST_F(SplineTest, ASplineWithoutSegmentsHasNoNearestPoint) {
    Spline* s = Line({{1, 2, 3}});
    EXPECT_EQ(s->segment_count(), 0);
    EXPECT_EQ(s->nearest_local_tf({0, 0, 0}), -1);
    EXPECT_EQ(s->segment_at_distance(3), nullptr);
    EXPECT_FLOAT_EQ(s->length(), 0);
}

} // namespace
