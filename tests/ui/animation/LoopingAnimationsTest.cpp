// The looping tween components, the rotation follower and the unlock pop.

#include <string>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/ui/UiFixture.h"
#include "ui/animation/AnchorPositionAnimation.h"
#include "ui/animation/ColorAniamtion.h"
#include "ui/animation/RotateFollow.h"
#include "ui/animation/RotationAnimation.h"
#include "ui/animation/ScaleAnimation.h"
#include "ui/animation/TextAnimation.h"
#include "ui/animation/UnlockAnimate.h"

namespace ui_tests {
namespace {

namespace tw = engine::tween;

class LoopingAnimationsTest : public UiFixture {
protected:
    // Stops scaled time only; frames still advance the unscaled clock, so whatever keeps moving
    // runs on real time.
    void Pause() { engine::Engine::current().time().set_time_scale(0); }
};

// The checks follow one clock of 0.1 s frames. The scale tween waits 0.2 s, then makes two passes
// of one second, out and back. The game clock stays stopped for the anchor part as well, so both
// components are shown to ignore it.
TEST_F(LoopingAnimationsTest, ScaleAndAnchorLoopsRunOnRealTimeAndEndWithTheComponent) {
    engine::RectTransform* rect = Rect("Item");
    auto* scale = rect->game_object()->add_component<ScaleAnimation>();
    scale->item = rect;
    scale->startValue = {1, 1, 1};
    scale->endValue = {2, 2, 2};
    scale->loopCount = 2;
    scale->loopType = tw::LoopType::Yoyo;
    scale->delay = 0.2f;
    Pause();  // moves while the game clock stands
    frames(1);
    EXPECT_FLOAT_EQ(rect->local_scale().x, 1.0f);  // the start value at once, then the delay
    frames(2);
    // Three frames make 0.3 s, less the delay 0.1 s, a tenth of the way from 1 to 2.
    EXPECT_NEAR(rect->local_scale().x, 1.1f, 1e-4);
    frames(10);
    EXPECT_NEAR(rect->local_scale().x, 1.9f, 1e-4);  // back on the second, yoyo, pass
    frames(9);
    // The second pass ends here, 2.0 s after the delay, back on the start value.
    EXPECT_NEAR(rect->local_scale().x, 1.0f, 1e-5);
    // Both loops are used up, so further frames must not move it.
    frames(2);
    EXPECT_NEAR(rect->local_scale().x, 1.0f, 1e-5);

    auto* move = rect->game_object()->add_component<AnchorPositionAnimation>();
    move->item = rect;
    move->startValue = {0, 0, 0};
    move->endValue = {100, 0, 5};
    frames(5);  // the first step comes in the frame it starts
    EXPECT_NEAR(rect->anchored_position().x, 50.0f, 1e-3);  // the endless loop restarts each second
    EXPECT_NEAR(rect->anchored_position_3d().z, 2.5f, 1e-3);
    // Destroying the component must end its endless tween too; otherwise the next three frames
    // would carry x on to 80.
    engine::destroy_immediate(move);
    frames(3);
    EXPECT_NEAR(rect->anchored_position().x, 50.0f, 1e-3);
}

TEST_F(LoopingAnimationsTest, RotationTurnsTheLocalAnglesAndStartTweenRestarts) {
    engine::RectTransform* rect = Rect("Needle");
    auto* turn = rect->game_object()->add_component<RotationAnimation>();
    turn->item = rect;
    turn->endValue = {0, 0, 90};
    // Half of the one second pass, so half of 90 degrees.
    frames(5);
    EXPECT_NEAR(rect->local_euler_angles().z, 45.0f, 1e-2);
    turn->StartTween();
    // Checked with no frame in between: restarting writes the start value at once.
    EXPECT_NEAR(rect->local_euler_angles().z, 0.0f, 1e-3);
    turn->EndTween();
    // A tween still running would have turned to 27 degrees by now.
    frames(3);
    EXPECT_NEAR(rect->local_euler_angles().z, 0.0f, 1e-3);
}

TEST_F(LoopingAnimationsTest, ColourFollowsTheGradientAtTheTweenedNumber) {
    engine::Image* image = ImageAt("Glow", {0, 0});
    auto* glow = image->game_object()->add_component<ColorAniamtion>();
    glow->item = image;
    // Red fades to blue while alpha falls from 1 to 0, so at number n the colour has r = 1 - n, b
    // = n and a = 1 - n.
    glow->colorGradient.set_keys({{{1, 0, 0, 1}, 0}, {{0, 0, 1, 1}, 1}}, {{1, 0}, {0, 1}});
    glow->startValue = 0;
    glow->endValue = 1;
    // Two seconds make each frame worth 0.05, so eleven frames reach 0.55.
    glow->duration = 2;
    frames(1);
    EXPECT_NEAR(image->color().r, 0.95f, 1e-3);  // already one frame along
    frames(10);
    EXPECT_NEAR(glow->currentValue, 0.55f, 1e-3);
    EXPECT_NEAR(image->color().b, 0.55f, 1e-3);
    EXPECT_NEAR(image->color().a, 0.45f, 1e-3);
    glow->EndTween();
    // The number stays where EndTween left it, neither reset nor moved to the end.
    frames(2);
    EXPECT_NEAR(glow->currentValue, 0.55f, 1e-3);
}

TEST_F(LoopingAnimationsTest, TextAnimationTypesNeverMoreThanTheWholeText) {
    auto* text = Rect("Tip")->game_object()->add_component<engine::Text>();
    auto* typing = text->game_object()->add_component<TextAnimation>();
    typing->item = text;
    typing->tipInfo = "Go on!!";
    typing->startValue = 0;
    // Two more than the seven characters of the text. At 0.1 s a frame one character is added each
    // time, and frames eight to ten must stay at seven.
    typing->endValue = 9;
    typing->duration = 0.9f;
    typing->loopCount = 1;
    std::string seen;
    for (int i = 0; i < 10; ++i) {
        frames(1);
        // Lengths here have one digit, so the joined string reads as one length per frame.
        seen += std::to_string(text->text().size());
    }
    EXPECT_EQ(seen, "1234567777");
    EXPECT_EQ(text->text(), "Go on!!");
}

TEST_F(LoopingAnimationsTest, RotateFollowCopiesTheTargetsPitchOnly) {
    auto* target = GameObject("Camera")->transform();
    // Three different angles, so that a copied yaw or roll would show up in the follower.
    target->set_euler_angles({30, 40, 50});
    auto* follower = Rect("Compass")->game_object()->add_component<RotateFollow>();
    follower->target = target;
    frames(1);
    engine::Vector3 e = follower->transform()->local_euler_angles();
    EXPECT_NEAR(e.x, 30.0f, 1e-3);
    EXPECT_NEAR(e.y, 0.0f, 1e-3);
    EXPECT_NEAR(e.z, 0.0f, 1e-3);
}

TEST_F(LoopingAnimationsTest, ShakePopsTheSecondElementFirstFromHalfItsRestingScale) {
    engine::RectTransform* lock = Rect("Lock");
    engine::RectTransform* chain = Rect("Chain");
    // A resting scale other than 1 tells half the resting scale apart from a fixed start value.
    chain->set_local_scale({2, 2, 2});
    auto* pop = GameObject("Item")->add_component<UnlockAnimate>();
    pop->list = {lock, chain};
    frames(1);
    pop->shake();
    frames(1);
    // From 1 (half of 2) a tenth of the way along an elastic spring: moving, not yet resting.
    EXPECT_GT(chain->local_scale().x, 1.0f);
    EXPECT_NE(chain->local_scale().x, 2.0f);
    // The first element waits while the second already moves; one frame later it has left its rest
    // too.
    EXPECT_FLOAT_EQ(lock->local_scale().x, 1.0f);  // not yet
    frames(1);
    EXPECT_NE(lock->local_scale().x, 1.0f);
    // Eight frames after the shake, 0.8 s, both springs must have ended exactly on their resting
    // scales.
    frames(6);
    EXPECT_FLOAT_EQ(chain->local_scale().x, 2.0f);
    EXPECT_FLOAT_EQ(lock->local_scale().x, 1.0f);
    // A missing element is left out.
    pop->list = {lock};
    pop->shake();
    frames(7);
    // Covers the whole test: neither the full list nor the short one may log anything.
    EXPECT_EQ(log().entries().size(), 0u);
}

} // namespace
} // namespace ui_tests
