// The global show/hide tween component.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/ui/Image.h"
#include "tests/ui/UiFixture.h"
#include "ui/tween/UITween.h"

namespace ui_tests {
namespace {

using Kind = ::UITween::UITweenType;

// Works with scale tweens, because the x scale shows their progress directly: 0 at the show start,
// 1 when shown and 0.5 when hidden.
class GlobalTweenTest : public UiFixture {
protected:
    ::UITween* ScaleTween(const std::string& name, const std::string& id, engine::GameObject* parent = nullptr) {
        auto* t = Rect(name, parent)->game_object()->add_component<::UITween>();
        t->tweenType = Kind::uiScale;
        t->tweenName = id;
        t->showStartScale = {0, 0, 0};
        t->showTargetScale = {1, 1, 1};
        // The hidden scale differs from the show start on purpose, so a test can tell a snap to
        // one from a snap to the other.
        t->hideScale = {0.5f, 0.5f, 0.5f};
        return t;
    }
    static float sx(::UITween* t) { return t->transform()->local_scale().x; }
};

// Only active objects with exactly this id are played. The inactive one and the one spelled with a
// small letter stay untouched.
TEST_F(GlobalTweenTest, ShowTweenRestartsEveryComponentOfTheIdOnAnActiveObject) {
    ::UITween* a = ScaleTween("A", "Setting");
    ::UITween* b = ScaleTween("B", "Setting");
    ::UITween* off = ScaleTween("Off", "Setting");
    off->game_object()->set_active(false);
    ::UITween* other = ScaleTween("Other", "setting");

    ::UITween::ShowTween("Setting");
    frames(2);
    // Two frames of 0.1 s in a linear tween of 0.5 s: 0.2 / 0.5 = 0.4.
    EXPECT_NEAR(sx(a), 0.4f, 1e-4);
    EXPECT_NEAR(sx(b), 0.4f, 1e-4);
    EXPECT_FALSE(off->isShow);
    EXPECT_FALSE(other->isShow);
    // Already shown: a new show starts again from the show start.
    ::UITween::ShowTween("Setting");
    // Checked before a frame passes: the second show puts the scale back from 0.4 to 0 at once.
    EXPECT_FLOAT_EQ(sx(a), 0);
    frames(5);
    EXPECT_FLOAT_EQ(sx(a), 1);
    EXPECT_FALSE(::UITween::GetIsTweening("Setting"));

    ::UITween::ShowTween("Nobody");
    // An id that nobody has is ignored silently, without a log entry.
    EXPECT_EQ(log().entries().size(), 0u);
    EXPECT_FALSE(::UITween::GetIsTweening("Nobody"));
}

// The empty string is matched like any other id, so it selects the unnamed tweens and doesn't
// stand for all of them.
TEST_F(GlobalTweenTest, TheEmptyIdReachesTheComponentsWithoutAName) {
    ::UITween* unnamed = ScaleTween("Unnamed", "");
    ::UITween* named = ScaleTween("Named", "Cover");
    ::UITween::HideTween("");
    EXPECT_TRUE(unnamed->isHide);
    EXPECT_FALSE(named->isHide);
    EXPECT_TRUE(::UITween::GetIsTweening(""));
}

// SetShow moves to the show start and stops a running tween but leaves isShow and isHide alone.
// SetHide and SetTarget snap to an end state, and the flags checked after them have changed.
TEST_F(GlobalTweenTest, SetShowPutsTheStartWithoutChangingTheFlags) {
    ::UITween* t = ScaleTween("Panel", "Help");
    int overs = 0;
    // Counts finished tweens, so that a stopped tween and the snaps can be told from one that ran
    // to its end.
    t->OnOver.add_listener([&] { ++overs; });
    t->Hide();
    t->SetShow();
    EXPECT_FLOAT_EQ(sx(t), 0);
    EXPECT_TRUE(t->isHide);
    EXPECT_FALSE(t->isShow);
    EXPECT_FALSE(t->isTweening);
    // Six frames are longer than the 0.5 s tween, so a hide still running would have reached 0.5
    // and raised the event.
    frames(6);
    EXPECT_FLOAT_EQ(sx(t), 0);  // the hide was stopped, without its end
    EXPECT_EQ(overs, 0);

    t->HideAllThisName();  // already hidden: nothing
    EXPECT_FALSE(t->isTweening);
    t->ShowAllThisName();  // isShow is false: the id is shown
    EXPECT_TRUE(t->isTweening);
    frames(5);
    EXPECT_EQ(overs, 1);
    EXPECT_FLOAT_EQ(sx(t), 1);

    t->SetHide();
    EXPECT_TRUE(t->isHide);
    EXPECT_FLOAT_EQ(sx(t), 0.5f);
    t->SetTarget();
    EXPECT_TRUE(t->isShow);
    EXPECT_FLOAT_EQ(sx(t), 1);
    EXPECT_EQ(overs, 1);  // snaps raise no event

    auto* sized = Rect("Sized")->game_object()->add_component<::UITween>();
    // A size tween sets the rectangle's size instead of the scale, so SetTarget has to follow
    // tweenType.
    sized->tweenType = Kind::uiRectTransfrom;
    sized->showTargetSize = {64, 32};
    sized->SetTarget();
    EXPECT_EQ(sized->GetRectTrandform()->size_delta(), engine::Vector2(64, 32));
}

TEST_F(GlobalTweenTest, MessagesComeAfterTheDelayInTheComponentsTimeMode) {
    ::UITween* t = ScaleTween("Panel", "Cover");
    auto* messages = t->game_object()->add_component<MessageLog>();
    t->ignoreTimeScale = false;
    t->showDelayTime = 0.2f;
    // At half speed each 0.1 s frame adds 0.05 s of game time. The 0.2 s delay therefore ends with
    // the fourth frame and not with the second.
    engine().time().set_time_scale(0.5f);
    t->Show();
    frames(3);  // 0.15 s of game time
    EXPECT_TRUE(messages->messages.empty());
    frames(1);
    EXPECT_EQ(messages->messages, std::vector<std::string>{"TAVOUIShow"});

    // A component gone before its delay sends nothing.
    ::UITween* gone = ScaleTween("Gone", "Cover");
    auto* gone_messages = gone->game_object()->add_component<MessageLog>();
    gone->hideDelayTime = 0.2f;
    gone->Hide();
    // Only the tween component is destroyed. The object and its message log live on, so a message
    // sent after the delay would still be recorded.
    engine::destroy(gone);
    frames(4);
    EXPECT_TRUE(gone_messages->messages.empty());
}

TEST_F(GlobalTweenTest, ColourTweensWorkOnTheGraphicOrTheSpriteRenderer) {
    auto* image = ImageAt("Tint", {0, 0});
    auto* t = image->game_object()->add_component<::UITween>();
    // The colour goes to the image found on the same object, both while the tween runs and when
    // SetHide snaps it.
    t->tweenType = Kind::uiColor;
    t->showStartColor = {0, 0, 0, 0};
    t->showTargetColor = {1, 1, 1, 1};
    t->hideColor = {1, 0, 0, 1};
    t->Show();
    frames(5);
    EXPECT_EQ(image->color(), engine::Color(1, 1, 1, 1));
    t->SetHide();
    EXPECT_EQ(image->color(), engine::Color(1, 0, 0, 1));
}

TEST_F(GlobalTweenTest, ChainedIdsUseThisCopysAddressing) {
    ::UITween* first = ScaleTween("First", "One");
    ::UITween* second = ScaleTween("Second", "Two");
    first->useTweenOverCall = true;
    // The chain starts when the first tween is over: 0.5 s of tween plus 0.2 s of delay. After
    // five frames the second tween is still waiting, and two more frames start it.
    first->ShowOverNextIDToPlayer = "Two";
    first->ShowOverNextIDToPlayerDelay = 0.2f;
    ::UITween::ShowTween("One");
    frames(5);
    EXPECT_FALSE(second->isShow);
    frames(2);
    EXPECT_TRUE(second->isShow);
}

TEST_F(GlobalTweenTest, AutoPlayThisIdShowsEveryComponentOfTheId) {
    ::UITween* other = ScaleTween("Other", "Menu");
    ::UITween* t = ScaleTween("Auto", "Menu");
    // Set before the first frame, when the component starts. It plays the whole id, so the other
    // tween is shown too although its own flag is off.
    t->autoPlayThisID = true;
    frames(1);
    EXPECT_TRUE(other->isShow);
    EXPECT_TRUE(t->isShow);
}

} // namespace
} // namespace ui_tests
