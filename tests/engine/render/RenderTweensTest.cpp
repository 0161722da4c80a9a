/*
 * Runs colour and intensity tweens on lights, materials and sprites by advancing the engine's
 * time, then compares the values reached. Kill calls return how many tweens they stopped, which
 * shows which ones were still running.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/RenderTweens.h"
#include "support/EngineTest.h"

namespace {

using engine::Color;

class RenderTweensTest : public testing_support::EngineTest {};

// The tolerance absorbs rounding from the interpolation.
void expect_color(const Color& a, const Color& b) {
    EXPECT_NEAR(a.r, b.r, 1e-4);
    EXPECT_NEAR(a.g, b.g, 1e-4);
    EXPECT_NEAR(a.b, b.b, 1e-4);
    EXPECT_NEAR(a.a, b.a, 1e-4);
}

TEST_F(RenderTweensTest, LightTweensMoveColourAndIntensityAndStopWithTheLight) {
    auto* light = engine::GameObject::create("Sun")->add_component<engine::Light>();
    // Linear easing makes half the time half the change: white to red gives green and blue 0.5,
    // and intensity goes from 1 to 2 on its way to 3.
    engine::tween::color(light, Color::red(), 1.0f).set_ease(engine::tween::Ease::Linear);
    engine::tween::intensity(light, 3.0f, 1.0f).set_ease(engine::tween::Ease::Linear);
    run_for(0.5);
    expect_color(light->color, Color(1, 0.5f, 0.5f, 1));
    EXPECT_NEAR(light->intensity, 2.0f, 1e-4);
    EXPECT_EQ(engine::tween::kill(light), 2);
}

TEST_F(RenderTweensTest, MaterialColourTweensByPropertyAndKillByTheMaterial) {
    auto m = std::make_shared<engine::Material>("Sky");
    m->set_color("_Tint", Color::black());
    engine::tween::color(m, "_Tint", Color::white(), 1.0f).set_ease(engine::tween::Ease::Linear);
    engine::tween::color(m, Color::blue(), 1.0f).set_ease(engine::tween::Ease::Linear);
    run_for(1.0);
    expect_color(m->get_color("_Tint"), Color::white());
    expect_color(m->color(), Color::blue());
    engine::tween::color(m, Color::red(), 1.0f);
    // The material's address is the id. Only the newest tween counts, as the first two have
    // already finished.
    EXPECT_EQ(engine::tween::kill_by_id(m.get()), 1);
}

TEST_F(RenderTweensTest, SpriteColourTweenAndNullSubjects) {
    auto* sprite = engine::GameObject::create("Arrow")->add_component<engine::SpriteRenderer>();
    engine::tween::color(sprite, Color::clear(), 0.5f);
    run_for(0.5);
    expect_color(sprite->color, Color::clear());
    // The casts pick the overload, which a bare nullptr could not. A null subject yields an
    // inactive tween.
    EXPECT_FALSE(engine::tween::color(static_cast<engine::Light*>(nullptr), Color::red(), 1).is_active());
    EXPECT_FALSE(engine::tween::color(std::shared_ptr<engine::Material>(), Color::red(), 1).is_active());
    EXPECT_TRUE(log().has(engine::LogLevel::Error, "A material colour tween needs a material"));
}

} // namespace
