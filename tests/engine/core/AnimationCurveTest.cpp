/*
 * Checks how curves and gradients turn a time into a value: between two keys they interpolate, and
 * outside the keys they hold the nearest one. Curve keys are kept sorted with one key to a time,
 * which add_key(), the constructor and the index-based calls rely on.
 */
#include <limits>

#include <gtest/gtest.h>

#include "engine/core/AnimationCurve.h"
#include "engine/core/Gradient.h"
#include "support/EngineTest.h"

namespace {

using engine::AnimationCurve;
using engine::Keyframe;

TEST(AnimationCurve, EmptyCurveIsZeroAndOneKeyIsConstant) {
    EXPECT_EQ(AnimationCurve().evaluate(0.3f), 0.0f);
    AnimationCurve one({Keyframe(2, 5)});
    EXPECT_EQ(one.evaluate(-10), 5.0f);
    EXPECT_EQ(one.evaluate(10), 5.0f);
}

TEST(AnimationCurve, HermiteBetweenKeysAndClampedOutside) {
    // Flat tangents give the smooth step 3s^2 - 2s^3; sloped tangents bend the segment.
    AnimationCurve flat({Keyframe(1, 2), Keyframe(3, 6)});
    // Time 1.5 lies a quarter of the way from 1 to 3, so s = 0.25 and 3 * 0.0625 - 2 * 0.015625 =
    // 0.15625 of the rise of 4.
    EXPECT_FLOAT_EQ(flat.evaluate(1.5f), 2 + 4 * 0.15625f);
    EXPECT_FLOAT_EQ(flat.evaluate(2.0f), 4.0f);
    EXPECT_EQ(flat.evaluate(0.0f), 2.0f);
    EXPECT_EQ(flat.evaluate(9.0f), 6.0f);
    // p(s) = h10 * dt * m0 with dt = 1, m0 = 4: at s = 0.5, 4 * 0.125.
    AnimationCurve sloped({Keyframe(0, 0, 0, 4), Keyframe(1, 0)});
    EXPECT_FLOAT_EQ(sloped.evaluate(0.5f), 0.5f);
    EXPECT_FLOAT_EQ(AnimationCurve::linear(0, 0, 1, 1).evaluate(0.3f), 0.3f);
    EXPECT_FLOAT_EQ(AnimationCurve::linear(2, 10, 4, 0).evaluate(3.5f), 2.5f);
}

TEST(AnimationCurve, InfiniteTangentMakesAStep) {
    const float inf = std::numeric_limits<float>::infinity();
    // The infinite tangents on both sides of the segment hold the first value until the second
    // key's own time.
    AnimationCurve step({Keyframe(0, 1, 0, inf), Keyframe(1, 3, inf, 0)});
    EXPECT_EQ(step.evaluate(0.99f), 1.0f);
    EXPECT_EQ(step.evaluate(1.0f), 3.0f);
}

TEST(AnimationCurve, KeysStayInTimeOrder) {
    AnimationCurve c;
    EXPECT_EQ(c.add_key(2, 20), 0);
    EXPECT_EQ(c.add_key(0, 0), 0);
    EXPECT_EQ(c.add_key(1, 10), 1);
    EXPECT_EQ(c.add_key(1, 99), -1);  // a key is already there
    ASSERT_EQ(c.length(), 3);
    EXPECT_EQ(c.keys()[1].value, 10.0f);
    c.remove_key(0);
    EXPECT_EQ(c.keys().front().time, 1.0f);
    // The constructor sorts its keys, and of two at time 5 the one given first stays, so the value
    // is 1 and not 3.
    AnimationCurve unsorted({Keyframe(5, 1), Keyframe(1, 2), Keyframe(5, 3)});
    ASSERT_EQ(unsorted.length(), 2);
    EXPECT_EQ(unsorted.keys()[0].time, 1.0f);
    EXPECT_EQ(unsorted.keys()[1].value, 1.0f);
}

using testing_support::EngineTest;

TEST_F(EngineTest, RemovingAMissingKeyLogsAnError) {
    AnimationCurve c({Keyframe(0, 0)});
    c.remove_key(3);
    EXPECT_EQ(c.length(), 1);
    EXPECT_TRUE(log().has(engine::LogLevel::Error, "A curve of 1 keys has no key 3"));
}

TEST(Gradient, NewGradientIsOpaqueWhite) {
    EXPECT_EQ(engine::Gradient().evaluate(0.4f), engine::Color::white());
}

TEST(Gradient, ColourAndAlphaKeysBlendAndHold) {
    engine::Gradient g;
    g.set_keys({{engine::Color::red(), 0.5f}, {engine::Color::blue(), 1.0f}}, {{0.0f, 0.0f}, {1.0f, 0.5f}});
    // Colour and alpha have their own keys, each written with its time second. At 0.2 the colour
    // is still held at red, while alpha is 0.2 / 0.5 = 0.4 of the way up.
    EXPECT_EQ(g.evaluate(0.2f), engine::Color(1, 0, 0, 0.4f));
    engine::Color mid = g.evaluate(0.75f);
    EXPECT_FLOAT_EQ(mid.r, 0.5f);
    EXPECT_FLOAT_EQ(mid.b, 0.5f);
    EXPECT_FLOAT_EQ(mid.a, 1.0f);
    EXPECT_EQ(g.evaluate(7.0f), engine::Color::blue());
    g.set_keys({}, {});
    EXPECT_EQ(g.evaluate(0.5f), engine::Color::white());
}

} // namespace
