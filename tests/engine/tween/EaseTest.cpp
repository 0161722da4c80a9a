/*
 * Checks the easing functions against tabulated values, their numeric ids, and how a running tween
 * picks its ease. The plain tests call the evaluation directly or compare ids. The fixture tests
 * run a 1 s tween in frames of 0.1 s, so frames(5) reads it at half time, where OutQuad gives 0.75
 * and InQuad 0.25.
 */
#include <array>

#include <gtest/gtest.h>

#include "TweenFixture.h"
#include "engine/tween/Ease.h"

namespace {

using engine::tween::Ease;
using tween_tests::TweenFixture;

// Textbook values of each ease at 0.2, 0.5 and 0.7 (computed apart from the code).
struct EaseCase {
    Ease ease;
    // In the order of the points array in the test, so one index serves both.
    std::array<float, 3> at;
};

// For example OutQuad at 0.2 is 1 - 0.8 * 0.8 = 0.36, and InExpo at 0.5 is 2 to the power -5 =
// 0.03125. The back and elastic rows leave the range 0 to 1, as those eases overshoot.
const EaseCase kCases[] = {
    {Ease::Linear, {0.2f, 0.5f, 0.7f}},
    {Ease::InSine, {0.04894348f, 0.2928932f, 0.5460095f}},
    {Ease::OutSine, {0.309017f, 0.7071068f, 0.8910065f}},
    {Ease::InOutSine, {0.0954915f, 0.5f, 0.7938926f}},
    {Ease::InQuad, {0.04f, 0.25f, 0.49f}},
    {Ease::OutQuad, {0.36f, 0.75f, 0.91f}},
    {Ease::InOutQuad, {0.08f, 0.5f, 0.82f}},
    {Ease::InCubic, {0.008f, 0.125f, 0.343f}},
    {Ease::OutCubic, {0.488f, 0.875f, 0.973f}},
    {Ease::InOutCubic, {0.032f, 0.5f, 0.892f}},
    {Ease::InQuart, {0.0016f, 0.0625f, 0.2401f}},
    {Ease::OutQuart, {0.5904f, 0.9375f, 0.9919f}},
    {Ease::InOutQuart, {0.0128f, 0.5f, 0.9352f}},
    {Ease::InQuint, {0.00032f, 0.03125f, 0.16807f}},
    {Ease::OutQuint, {0.67232f, 0.96875f, 0.99757f}},
    {Ease::InOutQuint, {0.00512f, 0.5f, 0.96112f}},
    {Ease::InExpo, {0.00390625f, 0.03125f, 0.125f}},
    {Ease::OutExpo, {0.75f, 0.96875f, 0.9921875f}},
    {Ease::InOutExpo, {0.0078125f, 0.5f, 0.96875f}},
    {Ease::InCirc, {0.0202041f, 0.1339746f, 0.2858572f}},
    {Ease::OutCirc, {0.6f, 0.8660254f, 0.9539392f}},
    {Ease::InOutCirc, {0.04174243f, 0.5f, 0.9f}},
    {Ease::InElastic, {-0.001953125f, -0.015625f, 0.125f}},
    {Ease::OutElastic, {1.125f, 1.015625f, 1.003906f}},
    {Ease::InOutElastic, {-0.00390625f, 0.5f, 0.9760611f}},
    {Ease::InBack, {-0.04645056f, -0.0876975f, 0.09286774f}},
    {Ease::OutBack, {0.7058022f, 1.087697f, 1.0802f}},
    {Ease::InOutBack, {-0.09255566f, 0.5f, 1.078833f}},
    {Ease::InBounce, {0.06f, 0.234375f, 0.319375f}},
    {Ease::OutBounce, {0.3025f, 0.765625f, 0.930625f}},
    {Ease::InOutBounce, {0.11375f, 0.5f, 0.955f}},
};

TEST(Ease, EveryEaseMatchesItsFormulaAndEndsExactly) {
    const float points[] = {0.2f, 0.5f, 0.7f};
    for (const auto& c : kCases) {
        SCOPED_TRACE(static_cast<int>(c.ease));
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(engine::tween::evaluate_ease(c.ease, points[i]), c.at[i], 2e-5f);
        // Exact, not near: the bare InExpo formula gives 2 to the power -10, about 0.001, at 0, so
        // the ends need their own handling.
        EXPECT_EQ(engine::tween::evaluate_ease(c.ease, 0.0f), 0.0f);
        EXPECT_EQ(engine::tween::evaluate_ease(c.ease, 1.0f), 1.0f);
    }
}

// Pins the numbers so that stored ids keep their meaning: an ease inserted near the front would
// shift those after it.
TEST(Ease, NumericIdsFollowTheStoredOrder) {
    const std::pair<Ease, int> ids[] = {{Ease::Unset, 0},     {Ease::Linear, 1},     {Ease::InSine, 2},
                                        {Ease::OutSine, 3},   {Ease::InQuad, 5},     {Ease::OutQuad, 6},
                                        {Ease::InCubic, 8},   {Ease::InQuart, 11},   {Ease::InQuint, 14},
                                        {Ease::InExpo, 17},   {Ease::OutExpo, 18},   {Ease::InOutExpo, 19},
                                        {Ease::InCirc, 20},   {Ease::InElastic, 23}, {Ease::OutElastic, 24},
                                        {Ease::InBack, 26},   {Ease::OutBack, 27},   {Ease::InBounce, 29},
                                        {Ease::InOutBounce, 31}};
    for (auto [ease, id] : ids) EXPECT_EQ(static_cast<int>(ease), id);
}

TEST_F(TweenFixture, TweenFollowsItsEase) {
    // OutExpo at half time is 1 - 2 to the power -5 = 0.96875, times the target of 10.
    value_to(10, 1).set_ease(Ease::OutExpo);
    frames(5);
    EXPECT_NEAR(value, 9.6875f, 1e-3f);
}

TEST_F(TweenFixture, DefaultEaseIsOutQuadAndCanBeChanged) {
    auto plain = [this](float* target) {
        return engine::tween::to<float>([target] { return *target; }, [target](float v) { *target = v; }, 1.0f, 1.0f);
    };
    float a = 0, b = 0, c = 0;
    // The default is taken when the tween is made: a keeps OutQuad although the default changes
    // right after.
    plain(&a);
    engine::tween::set_default_ease(Ease::InQuad);
    plain(&b);
    engine::tween::set_default_ease(Ease::Unset);  // back to OutQuad
    // Unset drops the Linear set just before and goes back to the default.
    plain(&c).set_ease(Ease::Linear).set_ease(Ease::Unset);
    frames(5);
    EXPECT_NEAR(a, 0.75f, 1e-5f);
    EXPECT_NEAR(b, 0.25f, 1e-5f);
    EXPECT_NEAR(c, 0.75f, 1e-5f);
}

TEST_F(TweenFixture, UnknownEaseIdFallsBackToTheDefaultWithAWarning) {
    // 40 lies beyond the highest id checked above, 31. The warning comes at once, and the tween
    // runs with OutQuad.
    value_to(1, 1).set_ease(static_cast<Ease>(40));
    EXPECT_TRUE(log().contains("Unknown ease 40"));
    frames(5);
    EXPECT_NEAR(value, 0.75f, 1e-5f);
}

TEST_F(TweenFixture, CurveEaseShapesTheTween) {
    // A curve that rises to 1 by half time and falls back to 0.5 at the end.
    engine::AnimationCurve curve({{0, 0, 0, 2}, {0.5f, 1, 2, -1}, {1, 0.5f, -1, 0}});
    value_to(10, 1).set_ease(curve).set_ease(Ease::Unset);  // unset keeps the curve
    frames(5);
    EXPECT_NEAR(value, 10.0f, 1e-4f);
    // Ends at 5, not at the target of 10: the curve's last value of 0.5 is used as it is.
    frames(5);
    EXPECT_NEAR(value, 5.0f, 1e-4f);
}

} // namespace
