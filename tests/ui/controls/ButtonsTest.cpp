// Buttons and toggles: moving toggle items, three- and two-state buttons,
// press-scale buttons and the small image switchers.

#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiTestDriver.h"
#include "tests/ui/UiFixture.h"
#include "ui/controls/ButtonScaleTween.h"
#include "ui/controls/ButtonScaleTween_FlyReward.h"
#include "ui/controls/ButtonSoundOnClick.h"
#include "ui/controls/ClickChangeSprite.h"
#include "ui/controls/ONOFF.h"
#include "ui/controls/ThreeStateButton.h"
#include "ui/controls/ToggleItem.h"
#include "ui/controls/TwoStateButton.h"

namespace ui_tests {
namespace {

using engine::Vector3;

// Adds builders for toggle items and sprites to the UI fixture; the cases below drive the controls
// by direct calls, pointer events and frames.
class ButtonsTest : public UiFixture {
protected:
    // A drawer that is shown at x = 0 and hidden at x = -1000. Setting inShowing by hand marks it
    // as shown without a Toggle call, so the first Toggle(false) is a real change.
    ToggleItem* Item(float show_speed, float hide_speed) {
        engine::RectTransform* rt = Rect("Drawer");
        auto* item = rt->game_object()->add_component<ToggleItem>();
        item->tweenItemRoot = rt;
        item->showValue = {0, 0, 0};
        item->hideValue = {-1000, 0, 0};
        item->showSpeed = show_speed;
        item->hideSpeed = hide_speed;
        item->inShowing = true;
        return item;
    }
    static std::shared_ptr<engine::Sprite> SpriteOf(const char* name, float w, float h) {
        return std::make_shared<engine::Sprite>(name, engine::Vector2(w, h));
    }
};

// One row of speeds in units a second, with the positions they must lead to. A hide speed of zero
// or less means that the show speed serves both ways.
struct SpeedCase {
    float show_speed, hide_speed;
    float after_hide, after_show;  // x after 0.6 s of hiding, then 0.2 s of showing
};

// Joins the buttons fixture with the parameter, so the test body can use Item and GetParam
// together.
class ToggleItemSpeedTest : public ButtonsTest, public testing::WithParamInterface<SpeedCase> {};

TEST_P(ToggleItemSpeedTest, MovesAtItsSpeedOnUnscaledTimeAndStopsOnTheTarget) {
    const SpeedCase& c = GetParam();
    ToggleItem* item = Item(c.show_speed, c.hide_speed);
    // Movement must go on with the game clock stopped.
    engine().time().set_time_scale(0);
    frames(1);  // at the show value; frames are 0.1 s
    item->Toggle(false);  // one step at once, then one a frame
    // With the step taken inside Toggle this makes six steps, 0.6 s.
    frames(5);
    EXPECT_NEAR(item->nowValue().x, c.after_hide, 1e-2);
    // Turns back from where the item is, not from the hide value: one step at once and one frame
    // make 0.2 s.
    item->Toggle(true);
    frames(1);
    EXPECT_NEAR(item->nowValue().x, c.after_show, 1e-2);
    // Ten seconds, far longer than the way back needs, so an overshoot or a swing around the
    // target would show.
    frames(100);
    EXPECT_FLOAT_EQ(item->nowValue().x, 0);  // exactly on the target
    // Still true at rest on the show value, so it does not tell whether the item is moving.
    EXPECT_TRUE(ToggleItem::InActioning(item));
}

// At 500 and 200 the item hides by 0.6 * 200 = 120 to -120, then shows by 0.2 * 500 = 100 to -20.
// With 500 and 0 both ways run at 500: -300, then -200.
INSTANTIATE_TEST_SUITE_P(Speeds, ToggleItemSpeedTest,
                         testing::Values(SpeedCase{500, 0, -300, -200}, SpeedCase{500, 200, -120, -20},
                                         SpeedCase{300, -1, -180, -120}));

TEST_F(ButtonsTest, ToggleItemJumpsWithoutTweenAndTheListFormsSkipMissingItems) {
    ToggleItem* item = Item(500, 0);
    // Moves in the call itself, with no frame run, and clears inShowing.
    item->SetToHideValue();
    EXPECT_EQ(item->nowValue(), Vector3(-1000, 0, 0));
    EXPECT_FALSE(item->inShowing);
    ToggleItem::Toggle(std::vector<engine::Ref<ToggleItem>>{}, true);
    EXPECT_FALSE(item->inShowing);
    // The null entry is passed over and the item after it still handled; the last argument asks
    // for the jump without a tween.
    ToggleItem::Toggle({nullptr, item}, true, true);
    EXPECT_EQ(item->nowValue(), Vector3(0, 0, 0));
    EXPECT_FALSE(ToggleItem::InActioning(nullptr));
    // The item is shown at this point, so the inverse hides it.
    item->ToggleInverse(true);
    EXPECT_EQ(item->nowValue(), Vector3(-1000, 0, 0));
}

TEST_F(ButtonsTest, ARotationItemReadsBackTheAngleItWrote) {
    engine::RectTransform* rt = Rect("Needle");
    auto* item = rt->game_object()->add_component<ToggleItem>();
    item->tweenItemRoot = rt;
    item->itemType = ToggleItem::ItemType::LocalEulerAngle;
    item->hideValue = {0, 0, -30};
    item->SetToHideValue();
    // The transform reports angles from 0 to 360, so -30 reads back as 330, while nowValue must
    // still give the -30 that was written.
    EXPECT_NEAR(rt->local_euler_angles().z, 330, 1e-3);
    EXPECT_EQ(item->nowValue(), Vector3(0, 0, -30));
    item->showValue = {0, 0, 30};
    item->showSpeed = 30;
    item->Toggle(true);
    // Ten frames at 30 degrees a second cover 30 degrees, from -30 to 0. Starting from the 330
    // read back would end at 300.
    frames(10);  // from -30 toward +30, not from 330 down to 30
    EXPECT_NEAR(item->nowValue().z, 0, 1e-3);
}

TEST_F(ButtonsTest, ThreeStateButtonSwitchesItsLooksAndTheRedPoint) {
    engine::GameObject* go = Rect("Tab")->game_object();
    auto* button = go->add_component<ThreeStateButton>();
    button->selectedObj = Rect("SelectedImage", go)->game_object();
    button->unSelectedObj = Rect("UnselectedImage", go)->game_object();
    engine::Image* point = ImageAt("RedPoint", {0, 0}, go);
    button->redPoint = point;
    button->SetLight(true);
    // Taken after the first SetLight, so the comparison sees only what the repeated call adds.
    int calls = point->game_object()->set_active_calls();
    button->SetLight(true);  // already lit: left alone
    EXPECT_EQ(point->game_object()->set_active_calls(), calls);

    button->SetChoosed(true);
    EXPECT_TRUE(button->choosed);
    EXPECT_TRUE(button->selectedObj->active_self());
    EXPECT_FALSE(button->unSelectedObj->active_self());
    // Choosing the button hides the point by disabling its image, while its object stays active.
    // That keeps the lit state, so the point can return when the choice is undone.
    EXPECT_FALSE(point->enabled());
    EXPECT_TRUE(point->game_object()->active_self());
    button->SetChoosed(false);
    EXPECT_TRUE(point->enabled());  // shown again without SetLight
    EXPECT_FALSE(button->selectedObj->active_self());
    EXPECT_TRUE(button->unSelectedObj->active_self());

    // The list forms skip null entries and still reach the button behind them.
    ThreeStateButton::SetLight(std::vector<engine::Ref<ThreeStateButton>>{nullptr, button}, false);
    EXPECT_FALSE(point->game_object()->active_self());
    ThreeStateButton::SetChoosed(true, {nullptr, button});
    EXPECT_TRUE(button->choosed);

    // No looks and no red point are assigned here; the state must change all the same.
    auto* bare = GameObject("Bare")->add_component<ThreeStateButton>();
    bare->SetChoosed(true);  // missing looks are skipped
    bare->SetLight(true);
    EXPECT_TRUE(bare->choosed);
}

TEST_F(ButtonsTest, TwoStateButtonChangesItsIconOnlyForAKnownNewState) {
    engine::Image* image = ImageAt("CameraButton", {0, 0});
    auto* button = image->game_object()->add_component<TwoStateButton>();
    button->icons = {SpriteOf("normal", 40, 40), SpriteOf("selected", 60, 50)};
    // Two icons allow only the states 0 and 1, so 2 is ignored and not even the sprite is set.
    button->ChangeTo(2);
    EXPECT_EQ(button->stateId, 0);
    EXPECT_EQ(image->sprite(), nullptr);

    button->ChangeToSelect();
    EXPECT_EQ(button->stateId, 1);
    EXPECT_EQ(image->sprite(), button->icons[1]);
    // A new icon also brings its own size to the rectangle.
    EXPECT_EQ(image->rect_transform()->size_delta(), engine::Vector2(60, 50));
    // A size that neither icon has, so a resize by the repeated call would be noticed.
    image->rect_transform()->set_size_delta({10, 10});
    button->ChangeTo(1);  // already showing it: no resize
    EXPECT_EQ(image->rect_transform()->size_delta(), engine::Vector2(10, 10));
    button->ChangeToNormal();
    EXPECT_EQ(image->sprite(), button->icons[0]);
}

TEST_F(ButtonsTest, PressScaleButtonsScaleUpWhilePressedOnUnscaledTime) {
    engine::Image* image = ImageAt("Play", {0, 0});
    auto* press = image->game_object()->add_component<ButtonScaleTween>();
    engine().time().set_time_scale(0);
    // The result confirms that the press component takes the event, so the scale check is not
    // about an unhandled press.
    EXPECT_TRUE(engine::UiTestDriver::send(*image->game_object(), engine::EventTriggerType::PointerDown));
    frames(3);
    EXPECT_NEAR(image->transform()->local_scale().x, 1.1f, 1e-4);
    // Leaving the button ends the press as well, without a PointerUp.
    engine::UiTestDriver::send(*image->game_object(), engine::EventTriggerType::PointerExit);
    frames(3);
    EXPECT_NEAR(image->transform()->local_scale().x, 1.0f, 1e-4);
    EXPECT_EQ(press->ease, engine::tween::Ease::OutExpo);
}

TEST_F(ButtonsTest, TheFlyRewardButtonScalesRelativeToItsOwnScale) {
    engine::Image* image = ImageAt("Gift", {0, 0});
    // Set before the component is added, so that its own scale differs from 1.
    image->transform()->set_local_scale({0.8f, 0.8f, 0.8f});
    auto* press = image->game_object()->add_component<ButtonScaleTween_FlyReward>();
    press->isRelative = true;
    engine::UiTestDriver::send(*image->game_object(), engine::EventTriggerType::PointerDown);
    frames(3);
    // Relative scaling multiplies the button's own scale: 0.8 * 1.1 = 0.88. Releasing must return
    // to 0.8 and not to 1.
    EXPECT_NEAR(image->transform()->local_scale().x, 0.88f, 1e-4);
    engine::UiTestDriver::send(*image->game_object(), engine::EventTriggerType::PointerUp);
    frames(3);
    EXPECT_NEAR(image->transform()->local_scale().x, 0.8f, 1e-4);
    EXPECT_TRUE(press->hasCaculateScaleValue);

    // An animation root scales instead of the button itself.
    engine::RectTransform* root = Rect("GiftPicture");
    press->animRoot = root;
    press->DOScale({2, 2, 2});
    frames(3);
    EXPECT_NEAR(root->local_scale().x, 2, 1e-4);
    // Once a root is set the button itself must stay where the release left it.
    EXPECT_NEAR(image->transform()->local_scale().x, 0.8f, 1e-4);
}

TEST_F(ButtonsTest, OnOffMirrorsItsToggleOnTwoImages) {
    engine::Image* bg = ImageAt("Music", {0, 0});
    auto* toggle = bg->game_object()->add_component<engine::Toggle>();
    auto* mirror = bg->game_object()->add_component<ONOFF>();
    mirror->on = ImageAt("On", {0, 0}, bg->game_object());
    mirror->off = ImageAt("Off", {0, 0}, bg->game_object());
    // The images follow the toggle only when a frame runs, both at the start and after the change
    // below.
    frames(1);
    EXPECT_TRUE(mirror->on->enabled());
    EXPECT_FALSE(mirror->off->enabled());
    toggle->set_is_on(false);
    frames(1);
    EXPECT_FALSE(mirror->on->enabled());
    EXPECT_TRUE(mirror->off->enabled());
}

TEST_F(ButtonsTest, ClickChangeSpriteSwapsBetweenItsTwoSprites) {
    engine::Image* image = ImageAt("Test", {0, 0});
    // Added before ClickChangeSprite, whose button reference is checked straight after it is
    // added, with no frame in between.
    image->game_object()->add_component<engine::Button>();
    auto* swap = image->game_object()->add_component<ClickChangeSprite>();
    ASSERT_TRUE(swap->button);
    swap->ActivateSprite = SpriteOf("on", 30, 30);
    swap->NoActivateSprite = SpriteOf("off", 20, 20);
    swap->ChangeState(true);
    EXPECT_TRUE(swap->isActivate);
    EXPECT_EQ(image->sprite(), swap->ActivateSprite);
    // Changes the picture only: isActivate keeps the value from ChangeState, and the image takes
    // the 20 x 20 of the new sprite.
    swap->NoActivateState();
    EXPECT_TRUE(swap->isActivate);
    EXPECT_EQ(image->sprite(), swap->NoActivateSprite);
    EXPECT_EQ(image->rect_transform()->size_delta(), engine::Vector2(20, 20));
}

TEST_F(ButtonsTest, TheClickSoundIsPreparedButNotPlayed) {
    engine::Image* image = ImageAt("Buy", {0, 0});
    auto* sound = image->game_object()->add_component<ButtonSoundOnClick>();
    sound->click = std::make_shared<engine::AudioClip>("click", 0.2f);
    // The clip is set first, then one frame gives the component the chance to prepare its source.
    frames(1);
    ASSERT_TRUE(sound->source);
    EXPECT_EQ(sound->source->clip, sound->click);
    EXPECT_FALSE(sound->source->loop);
    engine::UiTestDriver::send(*image->game_object(), engine::EventTriggerType::PointerDown);
    // Switching the object off and on must not start the sound either, so the count below covers
    // the press and the reactivation.
    image->game_object()->set_active(false);
    image->game_object()->set_active(true);
    frames(1);
    EXPECT_EQ(sound->source->play_count(), 0);
}

} // namespace
} // namespace ui_tests
