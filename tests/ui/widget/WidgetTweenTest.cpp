// The widget library's show/hide tween component.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/os/Application.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "tests/ui/UiFixture.h"
#include "ui/tween/UITween.h"
#include "ui/widget/UITween.h"

namespace ui_tests {
namespace {

using engine::Vector2;
using engine::Vector3;
using Tween = Orvane::Widget::UITween;
using Kind = Orvane::Widget::UITween::UITweenType;

class WidgetTweenTest : public UiFixture {
protected:
    // A scale tween 0 -> 1 (show) and 1 -> 0.5 (hide) on a new UI object.
    Tween* ScaleTween(const std::string& name, const std::string& id = "", engine::GameObject* parent = nullptr) {
        Tween* t = Rect(name, parent)->game_object()->add_component<Tween>();
        t->tweenType = Kind::uiScale;
        t->tweenName = id;
        t->showStartScale = {0, 0, 0};
        t->showTargetScale = {1, 1, 1};
        t->hideScale = {0.5f, 0.5f, 0.5f};
        return t;
    }
    // One axis is enough, as the tests give all three axes the same scale.
    static float sx(Tween* t) { return t->transform()->local_scale().x; }
};

TEST_F(WidgetTweenTest, ANewComponentShowsAndHidesInHalfASecondLinearOnUnscaledTime) {
    Tween* t = ScaleTween("Panel");
    EXPECT_FLOAT_EQ(t->showTime, 0.5f);
    EXPECT_FLOAT_EQ(t->hideTime, 0.5f);
    EXPECT_TRUE(t->ignoreTimeScale);
    EXPECT_TRUE(t->showActive);
    EXPECT_FALSE(t->hideActive);
    EXPECT_FALSE(t->rootTarget);
    EXPECT_EQ(t->showStartColor, engine::Color(0, 0, 0, 0));

    // Stops the game clock, so any movement below has to come from unscaled time.
    engine().time().set_time_scale(0);
    t->Show();
    EXPECT_FLOAT_EQ(sx(t), 0);  // the show start is put at once
    EXPECT_TRUE(t->isShow);
    EXPECT_FALSE(t->isHide);
    EXPECT_TRUE(t->isTweening);
    frames(2);
    // Two frames of 0.1 s out of 0.5 s give 0.4 of the way from 0 to 1.
    EXPECT_NEAR(sx(t), 0.4f, 1e-4);  // linear, moving while the game clock stands still
    frames(3);
    EXPECT_FLOAT_EQ(sx(t), 1);
    EXPECT_FALSE(t->isTweening);

    t->Hide();
    EXPECT_FLOAT_EQ(sx(t), 1);  // the hide starts from the show target
    frames(5);
    EXPECT_FLOAT_EQ(sx(t), 0.5f);
    EXPECT_TRUE(t->isHide);
}

TEST_F(WidgetTweenTest, GameTimeWhenAskedStandsStillWhilePaused) {
    Tween* t = ScaleTween("Panel");
    t->ignoreTimeScale = false;
    engine().time().set_time_scale(0);
    t->Show();
    // Ten frames are twice the show time, yet only the start value has been put.
    frames(10);
    EXPECT_FLOAT_EQ(sx(t), 0);
    engine().time().set_time_scale(1);
    // The full five frames are needed after resuming, so no time was gathered during the pause.
    frames(5);
    EXPECT_FLOAT_EQ(sx(t), 1);
}

TEST_F(WidgetTweenTest, ADelayedShowPutsTheStartAtOnceAndMessagesAfterTheDelay) {
    Tween* t = ScaleTween("Panel");
    auto* messages = t->game_object()->add_component<MessageLog>();
    std::vector<double> starts;
    t->TweenStartEvent->add_listener([&] { starts.push_back(engine::Time::unscaled_time()); });
    // A scale of 3 is neither the start nor the target, so reading 0 right after Show proves that
    // the start was put by the call itself and not after the delay.
    t->transform()->set_local_scale({3, 3, 3});
    t->showDelayTime = 0.3f;
    t->Show();
    EXPECT_FLOAT_EQ(sx(t), 0);
    frames(3);
    EXPECT_FLOAT_EQ(sx(t), 0);  // the delay has just run out
    // The message waits for the delay: it is stamped 0.3, as is the start event, and not 0.
    ASSERT_EQ(messages->messages, std::vector<std::string>{"TAVOUIShow"});
    EXPECT_NEAR(messages->times[0], 0.3, 1e-6);
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_NEAR(starts[0], 0.3, 1e-6);
    // The 0.5 s of the tween count from the end of the delay, so the show takes 0.8 s in all.
    frames(5);
    EXPECT_FLOAT_EQ(sx(t), 1);

    t->hideDelayTime = 0.2f;
    t->Hide();
    // Two frames use up the hide's own delay of 0.2 s, which is when its message goes out.
    frames(2);
    EXPECT_EQ(messages->messages.back(), "TAVOUIHide");
    EXPECT_EQ(starts.size(), 1u);  // no start event for a hide
}

TEST_F(WidgetTweenTest, RelativeTweensMoveByTheTargetFromWhereThePropertyIsWhenTheyStart) {
    Tween* t = ScaleTween("Panel");
    // A relative tween adds its target to the value found when it starts, and showStartScale is
    // left unused.
    t->isRelated = true;
    t->showDelayTime = 0.2f;
    t->transform()->set_local_scale({2, 2, 2});
    t->Show();
    EXPECT_FLOAT_EQ(sx(t), 2);  // nothing is put
    frames(1);
    // Changed while the delay still runs. The end value is 4 + 1 = 5; had the base been taken at
    // the Show call, it would be 2 + 1 = 3.
    t->transform()->set_local_scale({4, 4, 4});
    // One frame finishes the 0.2 s delay and the other five run the tween.
    frames(6);
    EXPECT_FLOAT_EQ(sx(t), 5);
}

TEST_F(WidgetTweenTest, ADestroyedComponentSendsNoMessage) {
    Tween* t = ScaleTween("Panel");
    auto* messages = t->game_object()->add_component<MessageLog>();
    t->showDelayTime = 0.3f;
    t->Show();
    // Only the tween goes; the log stays on the object and would have recorded a message at 0.3 s.
    // The waiting message ends with the component.
    engine::destroy(t);
    frames(5);
    EXPECT_TRUE(messages->messages.empty());
}

// Each kind puts its three values and tweens to them.
struct KindCase {
    Kind kind;
    // Picks local_position over anchored_position_3d for a position tween; the other kinds do not
    // read it.
    bool transform_position = false;
    // Puts a SpriteRenderer on the object instead of an Image, which changes where the colour
    // kinds write.
    bool sprite = false;
};

class WidgetTweenKindTest : public WidgetTweenTest, public testing::WithParamInterface<KindCase> {};

// Runs one kind through the three snaps and then through an animated show and hide, comparing the
// property itself with the expected numbers after each step.
TEST_P(WidgetTweenKindTest, SnapsPutTheValuesAndTweensReachThem) {
    const KindCase& k = GetParam();
    engine::RectTransform* rt = Rect("Item");
    engine::GameObject* go = rt->game_object();
    engine::Image* image = nullptr;
    engine::SpriteRenderer* sprite = nullptr;
    engine::CanvasGroup* group = nullptr;
    // Just one of the two pointers is set; value() chooses by the same flag, so it never reads the
    // null one.
    if (k.sprite) sprite = go->add_component<engine::SpriteRenderer>();
    else image = go->add_component<engine::Image>();
    group = go->get_component<engine::CanvasGroup>();
    // Added only if the object has no group yet, so that the tween and the check look at the same
    // one.
    if (!group) group = go->add_component<engine::CanvasGroup>();
    Tween* t = go->add_component<Tween>();
    // The values of all the kinds are filled in below for each case, and this field alone decides
    // which of them the tween uses.
    t->tweenType = k.kind;
    t->isTransfromPosition = k.transform_position;
    t->isSprite = k.sprite;
    t->showStartPosition = {1, 2, 3};
    t->showTargetPosition = {10, 20, 0};
    t->hidePosition = {-5, 0, 0};
    t->showStartScale = {0.1f, 0.1f, 0.1f};
    t->showTargetScale = {1, 1, 1};
    t->hideScale = {2, 2, 2};
    t->showStartAngle = {0, 0, 350};
    t->showTargetAngle = {0, 0, 10};
    t->hideAngle = {0, 0, 90};
    t->showStartSize = {10, 10};
    t->showTargetSize = {200, 100};
    t->hideSize = {0, 0};
    t->showStartColor = {0, 0, 0, 0};
    t->showTargetColor = {1, 0, 0, 1};
    t->hideColor = {0, 0, 1, 0.5f};
    t->startAlpha = 0;
    t->showTargetAlpha = 1;
    t->hideAlpha = 0.25f;
    // Black at 0 to white at 1 with no alpha keys: position 0.5 gives grey 0.5, and alpha is
    // expected to stay 1 throughout.
    t->colorGradient.set_keys({{engine::Color(0, 0, 0), 0}, {engine::Color(1, 1, 1), 1}}, {});
    t->showStartColorGradient = 0;
    t->showTargetColorGradient = 1;
    t->hideColorGradient = 0.5f;

    // Reads the tweened property back as a flat list of floats, so that one comparison serves
    // scalars, vectors and colours.
    auto value = [&]() -> std::vector<float> {
        switch (k.kind) {
        case Kind::uiPosition: {
            Vector3 p = k.transform_position ? rt->local_position() : rt->anchored_position_3d();
            return {p.x, p.y, p.z};
        }
        case Kind::uiScale: return {rt->local_scale().x};
        case Kind::uiRotate: return {rt->local_euler_angles().z};
        case Kind::uiRectTransfrom: return {rt->size_delta().x, rt->size_delta().y};
        case Kind::uiColor:
        case Kind::uiColorGradient: {
            engine::Color c = k.sprite ? sprite->color : image->color();
            return {c.r, c.g, c.b, c.a};
        }
        case Kind::CanvasGroupAlpha: return {group->alpha()};
        }
        return {};
    };
    auto expect = [&](std::vector<float> want, const char* where) {
        std::vector<float> got = value();
        // A failed ASSERT leaves only this lambda, which still keeps the loop from indexing past a
        // shorter list; the test then goes on with its next step.
        ASSERT_EQ(got.size(), want.size()) << where;
        for (std::size_t i = 0; i < want.size(); ++i) EXPECT_NEAR(got[i], want[i], 1e-3) << where << " [" << i << "]";
    };
    std::vector<float> start, target, hide;
    switch (k.kind) {
    case Kind::uiPosition: start = {1, 2, 3}, target = {10, 20, 0}, hide = {-5, 0, 0}; break;
    case Kind::uiScale: start = {0.1f}, target = {1}, hide = {2}; break;
    case Kind::uiRotate: start = {350}, target = {10}, hide = {90}; break;
    case Kind::uiRectTransfrom: start = {10, 10}, target = {200, 100}, hide = {0, 0}; break;
    case Kind::uiColor: start = {0, 0, 0, 0}, target = {1, 0, 0, 1}, hide = {0, 0, 1, 0.5f}; break;
    case Kind::CanvasGroupAlpha: start = {0}, target = {1}, hide = {0.25f}; break;
    // For a gradient the start, target and hide settings are positions 0, 1 and 0.5 on it,
    // expected here as the colours found there.
    case Kind::uiColorGradient: start = {0, 0, 0, 1}, target = {1, 1, 1, 1}, hide = {0.5f, 0.5f, 0.5f, 1}; break;
    }
    // SetShow puts the start values of a show, not its end; the end values come from SetTarget.
    t->SetShow();
    expect(start, "SetShow");
    t->SetTarget();
    expect(target, "SetTarget");
    t->SetHide();
    expect(hide, "SetHide");

    t->Show();
    // The property still holds the hide value from SetHide, so this checks that Show puts the
    // start again before moving.
    expect(start, "Show starts");
    frames(5);
    expect(target, "Show ends");
    t->Hide();
    frames(5);
    expect(hide, "Hide ends");
}

// Position runs once for each coordinate space, and the two colour kinds once for each renderer.
INSTANTIATE_TEST_SUITE_P(Kinds, WidgetTweenKindTest,
                         testing::Values(KindCase{Kind::uiPosition}, KindCase{Kind::uiPosition, true},
                                         KindCase{Kind::uiScale}, KindCase{Kind::uiRotate},
                                         KindCase{Kind::uiRectTransfrom}, KindCase{Kind::uiColor},
                                         KindCase{Kind::uiColor, false, true}, KindCase{Kind::CanvasGroupAlpha},
                                         KindCase{Kind::uiColorGradient},
                                         KindCase{Kind::uiColorGradient, false, true}));

TEST_F(WidgetTweenTest, RotationTurnsTheShortWay) {
    Tween* t = Rect("Dial")->game_object()->add_component<Tween>();
    t->tweenType = Kind::uiRotate;
    t->showStartAngle = {0, 0, 350};
    t->showTargetAngle = {0, 0, 10};
    t->Show();
    frames(1);  // a fifth of the way: 354, not 282
    // From 350 to 10 is 20 degrees forward through zero, and a fifth of that is 4. Going back
    // would be 340 degrees, a fifth being 68, hence the 282.
    EXPECT_NEAR(t->transform()->local_euler_angles().z, 354, 1e-2);
}

TEST_F(WidgetTweenTest, AddressingByIdReachesTheEnabledComponentsOfThatExactId) {
    Tween* a = ScaleTween("A", "Setting");
    Tween* b = ScaleTween("B", "Setting");
    // Differs from the others only in its first letter, so it shows that ids are compared with
    // case.
    Tween* other = ScaleTween("C", "setting");
    Tween* hidden = ScaleTween("D", "Setting");
    // An inactive object's component is not enabled and so is out of reach by id.
    hidden->game_object()->set_active(false);
    Tween* unnamed = ScaleTween("E", "");

    Tween::ShowTween("Setting", true);
    EXPECT_TRUE(a->isShow);
    EXPECT_TRUE(b->isShow);
    EXPECT_FALSE(other->isShow);
    EXPECT_FALSE(hidden->isShow);
    // An empty id addresses nothing, not even a component whose own id is empty.
    Tween::ShowTween("", true);
    EXPECT_FALSE(unnamed->isShow);
    Tween::ShowTween("Nobody", true);
    // An id that nobody has is no error: nothing is logged.
    EXPECT_EQ(log().entries().size(), 0u);

    // Without ingorePreState a component already shown is skipped.
    frames(2);
    Tween::ShowTween("Setting", false);
    // Still at the 0.4 reached after two frames, so the running show was neither restarted nor
    // stopped.
    EXPECT_NEAR(sx(a), 0.4f, 1e-4);
    Tween::ShowTween("Setting", true);
    EXPECT_FLOAT_EQ(sx(a), 0);  // shown again from the start

    // Puts only one of the two into the hidden state, so the next call has to decide for each
    // component by itself: it skips this one and hides the other.
    a->SetHide();
    Tween::HideTween("Setting", false);
    EXPECT_FALSE(a->isTweening);  // already hidden: skipped
    EXPECT_TRUE(b->isHide);

    // Lists and arrays of ids, one by one.
    Tween::SetTweenTarget(std::vector<std::string>{"setting", "Setting"});
    EXPECT_FLOAT_EQ(sx(other), 1);
    EXPECT_FLOAT_EQ(sx(b), 1);
    Tween::SetTweenShow({"setting"});
    // The snap to a show's start takes this one back from 1 to 0.
    EXPECT_FLOAT_EQ(sx(other), 0);
}

TEST_F(WidgetTweenTest, TheComponentFormsSkipNullEntriesAndLogANullItem) {
    Tween* a = ScaleTween("A");
    // A null entry in a list is passed over silently, unlike a null given as the single item
    // further down.
    std::vector<engine::Ref<Tween>> list{nullptr, a};
    Tween::ShowTween(list, true);
    EXPECT_TRUE(a->isShow);
    EXPECT_EQ(log().entries().size(), 0u);
    // The cast selects the form that takes one component; a bare nullptr would not say which
    // overload is meant.
    Tween::HideTween(static_cast<Tween*>(nullptr), true);
    Tween::SetTweenHide(static_cast<Tween*>(nullptr));
    // One error for each of the two calls with a null item.
    EXPECT_EQ(log().count(engine::LogLevel::Error), 2);
    EXPECT_TRUE(log().contains("Target Item is null. --> 0"));
    // This form takes the flag first, followed by the components in braces; null entries are
    // skipped here too.
    Tween::HideTween(false, {nullptr, a});
    EXPECT_TRUE(a->isHide);
}

TEST_F(WidgetTweenTest, TheGlobalTweenNeverReachesTheWidgetLibrarysAndBack) {
    Tween* widget_tween = ScaleTween("A", "Shared");
    auto* global = Rect("B")->game_object()->add_component<::UITween>();
    // Both components share the id and the kind, so only their separate registries keep the calls
    // apart.
    global->tweenName = "Shared";
    global->tweenType = ::UITween::UITweenType::uiScale;
    ::UITween::ShowTween("Shared");
    EXPECT_FALSE(widget_tween->isShow);
    EXPECT_TRUE(global->isShow);
    Tween::HideTween("Shared", true);
    EXPECT_TRUE(widget_tween->isHide);
    // The global component keeps its shown state although the widget library has just hidden the
    // same id.
    EXPECT_TRUE(global->isShow);
}

TEST_F(WidgetTweenTest, TheRootTargetIsOnWhileATweenRunsAndFollowsTheStateAtItsEnd) {
    Tween* t = ScaleTween("Panel");
    engine::GameObject* root = GameObject("Root");
    t->rootTarget = root;
    t->Hide();
    frames(5);
    // hideActive is false by default, so the end of the hide switches the root off.
    EXPECT_FALSE(root->active_self());
    t->Show();
    EXPECT_TRUE(root->active_self());  // on at the very start
    frames(5);
    EXPECT_TRUE(root->active_self());
    // showActive does not matter for a hide: the root still goes on when the hide starts, and
    // hideActive decides at its end.
    t->showActive = false;
    t->Hide();
    EXPECT_TRUE(root->active_self());
    frames(5);
    EXPECT_FALSE(root->active_self());

    // A component stored hidden switches its root target off when it is created.
    Tween* stored = ScaleTween("Stored");
    engine::GameObject* stored_root = GameObject("StoredRoot");
    // The component is already awake, so setting the state now leaves the root on. The copy made
    // below wakes with isHide set and switches it off.
    stored->isHide = true;
    stored->rootTarget = stored_root;
    stored->showActive = true;
    // The root lies outside the copied object, so the copy refers to the same one. It goes off
    // although showActive is true, because the stored state is hidden.
    auto* copy = engine::instantiate(*stored->game_object());
    EXPECT_TRUE(copy->get_component<Tween>());
    EXPECT_FALSE(stored_root->active_self());
}

TEST_F(WidgetTweenTest, SnapsSetTheStateRaiseTheirEventsAndStopRunningTweens) {
    Tween* t = ScaleTween("Panel");
    engine::GameObject* root = GameObject("Root");
    t->rootTarget = root;
    std::vector<std::string> events;
    t->TweenStartEvent->add_listener([&] { events.push_back("start"); });
    t->TweenOverEvent->add_listener([&] { events.push_back("over"); });
    bool called = false;
    t->OverCallBack = [&] { called = true; };

    t->Show();
    frames(1);
    ASSERT_EQ(events, std::vector<std::string>{"start"});
    // A snap to the show's start counts as hidden, since that is how the object looks before a
    // show. It raises the start event and applies hideActive to the root.
    t->SetShow();  // marks the component hidden
    EXPECT_FALSE(t->isShow);
    EXPECT_TRUE(t->isHide);
    EXPECT_FALSE(t->isTweening);
    EXPECT_FALSE(root->active_self());
    EXPECT_EQ(events, (std::vector<std::string>{"start", "start"}));
    // More than the rest of the show's time. A show still running would have moved the scale off 0
    // and called the callback.
    frames(6);
    EXPECT_FLOAT_EQ(sx(t), 0);  // the show was stopped without its end step
    EXPECT_FALSE(called);

    t->SetTarget();
    EXPECT_TRUE(root->active_self());
    // SetTarget raises neither event, so the count stays at 2; SetHide below raises the end event.
    EXPECT_EQ(events.size(), 2u);
    t->SetHide();
    EXPECT_EQ(events.back(), "over");
    EXPECT_FALSE(called);  // the snaps leave the end callback alone

    Tween* sized = Rect("Sized")->game_object()->add_component<Tween>();
    sized->tweenType = Kind::uiRectTransfrom;
    sized->showTargetSize = {320, 48};
    sized->SetTarget();
    // Reads back the size that the snap has just put.
    EXPECT_EQ(sized->GetUiRectSizeValue(), Vector2(320, 48));
}

TEST_F(WidgetTweenTest, GetIsTweeningHoldsFromTheCallThroughTheDelayUntilTheEndOrASnap) {
    Tween* t = ScaleTween("Panel", "Busy");
    EXPECT_FALSE(Tween::GetIsTweening("Busy"));
    t->showDelayTime = 0.2f;
    t->Show();
    // True already, although the 0.2 s delay has only begun and nothing moves yet.
    EXPECT_TRUE(Tween::GetIsTweening("Busy"));
    frames(2);
    EXPECT_TRUE(Tween::GetIsTweening("Busy"));
    // The two frames before this used up the delay; these five run the show to its end.
    frames(5);
    EXPECT_FALSE(Tween::GetIsTweening("Busy"));
    t->Hide();
    // The snap ends the hide in the same frame, so no frame is needed for the answer to change.
    t->SetTarget();
    EXPECT_FALSE(Tween::GetIsTweening("Busy"));
    EXPECT_FALSE(Tween::GetIsTweening(""));
}

TEST_F(WidgetTweenTest, TheEndStepRunsTheCallbackOnceAndChainsTheNextId) {
    Tween* t = ScaleTween("Panel");
    Tween* now = ScaleTween("Now", "NextNow");
    Tween* later = ScaleTween("Later", "NextLater");
    // The test of a hide during a show gets its callback without this flag, so the callback does
    // not depend on it.
    t->useTweenOverCall = true;
    t->ShowOverNextIDToPlayer = "NextNow";
    t->HideOverNextIDToPlayer = "NextLater";
    // The delay belongs to the hide's follower only; the show's follower starts without one.
    t->HideOverNextIDToPlayerDelay = 0.3f;
    t->HideOverIsUseShow = false;
    int calls = 0;
    t->OverCallBack = [&] { ++calls; };

    t->Show();
    frames(5);
    EXPECT_EQ(calls, 1);
    // The callback is cleared as it runs, which is why the end of the hide below leaves calls at
    // 1.
    EXPECT_EQ(t->OverCallBack, nullptr);
    EXPECT_TRUE(now->isShow);  // at once, inside the end step
    EXPECT_TRUE(now->isTweening);

    t->Hide();
    frames(5);
    EXPECT_EQ(calls, 1);
    // The hide has ended, but its follower still waits out the 0.3 s, or three more frames.
    EXPECT_FALSE(later->isHide);
    frames(3);
    EXPECT_TRUE(later->isHide);  // hidden (HideOverIsUseShow false) after the delay
}

TEST_F(WidgetTweenTest, AHideDuringAShowEndsBothWithTheFlagsOfTheHide) {
    Tween* t = ScaleTween("Panel");
    engine::GameObject* root = GameObject("Root");
    t->rootTarget = root;
    t->Show();
    // The show has 0.3 s left when the hide begins. They overlap: the show ends at 0.5 s and the
    // hide at 0.7 s.
    frames(2);
    int calls = 0;
    // Set after Show was called and still run by the show's end, so the callback is looked up at
    // the end and not stored with the request.
    t->OverCallBack = [&] { ++calls; };
    t->Hide();
    frames(3);  // the show ends first and runs the callback
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(root->active_self());  // the last request was a hide
    // Switched on by hand to make the second end visible: the hide's own end step has to switch it
    // off again.
    root->set_active(true);
    frames(2);  // the hide ends: the callback was cleared
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(root->active_self());
    // The hide runs longest and writes last, so its value is the one that stays.
    EXPECT_FLOAT_EQ(sx(t), 0.5f);
}

TEST_F(WidgetTweenTest, ACanvasGroupTweenWithoutAGroupNeverEnds) {
    Tween* t = Rect("Bare")->game_object()->add_component<Tween>();
    t->tweenType = Kind::CanvasGroupAlpha;
    auto* messages = t->game_object()->add_component<MessageLog>();
    engine::GameObject* root = GameObject("Root");
    // Off beforehand, so that the check after Hide proves the call switched it on.
    root->set_active(false);
    t->rootTarget = root;
    bool called = false;
    t->OverCallBack = [&] { called = true; };
    t->Hide();
    EXPECT_TRUE(root->active_self());
    // With no group to fade no tween is made, so no end step follows: the root stays on, the
    // callback stays set, and only the message goes out.
    EXPECT_FALSE(t->isTweening);
    frames(10);
    EXPECT_FALSE(called);
    EXPECT_TRUE(t->OverCallBack);
    EXPECT_EQ(messages->messages, std::vector<std::string>{"TAVOUIHide"});
    EXPECT_EQ(log().count(engine::LogLevel::Error), 0);
}

TEST_F(WidgetTweenTest, AWalkReachesComponentsItsStepsEnableAndSkipsNoneWhenStepsDisableOthers) {
    // Showing A switches on the root holding B (same id): B joins the registry and is reached too.
    Tween* a = ScaleTween("A", "Group");
    engine::GameObject* holder = GameObject("Holder");
    Tween* b = ScaleTween("B", "Group", holder);
    // Takes B out of the registry before the call, so it can be reached only by joining during the
    // walk.
    holder->set_active(false);
    a->rootTarget = holder;
    Tween::ShowTween("Group", true);
    EXPECT_TRUE(a->isShow);
    EXPECT_TRUE(b->isShow);

    // Snapping C hides the root holding D (registered before C): E, after them, is still reached.
    engine::GameObject* d_holder = GameObject("DHolder");
    // These three are registered as D, C, E. When C's step takes D out, E moves one place forward,
    // and a walk by plain index would step over it.
    Tween* d = ScaleTween("D", "Snap", d_holder);
    Tween* c = ScaleTween("C", "Snap");
    Tween* e = ScaleTween("E", "Snap");
    c->rootTarget = d_holder;
    c->hideActive = false;
    Tween::SetTweenHide("Snap");
    EXPECT_TRUE(c->isHide);
    EXPECT_TRUE(e->isHide);
    EXPECT_TRUE(d->isHide);  // reached before C turned its object off
    EXPECT_FALSE(d_holder->active_self());
}

TEST_F(WidgetTweenTest, TheAuthoringToolsSearchTheActiveObjectsWhateverTheState) {
    Tween* a = ScaleTween("A", "Tool");
    // In play mode this state would make ShowTween with false skip the component, as the test by
    // id shows.
    a->isShow = true;
    engine().application().is_playing = false;
    Tween::ShowTween("Tool", false);
    EXPECT_TRUE(a->isTweening);
    engine().application().is_playing = true;
}

TEST_F(WidgetTweenTest, AutoPlayShowsTheComponentAndAutoPlayThisIdEveryComponentOfItsId) {
    Tween* other = ScaleTween("Other", "Intro");
    Tween* t = ScaleTween("Auto", "Intro");
    t->autoPlayThisID = true;
    Tween* self = ScaleTween("Self");
    self->autoPlay = true;
    // The flags are set after the components were added, and the first frame still acts on them.
    // The id form also shows Other, which has no flag of its own.
    frames(1);
    EXPECT_TRUE(other->isShow);
    EXPECT_TRUE(t->isShow);
    EXPECT_TRUE(self->isShow);
}

TEST_F(WidgetTweenTest, TheTemplateCopyMapsItsOwnRootToTheTargetsAndSharesTheEvents) {
    Tween* tmpl = ScaleTween("Template", "Fancy");
    // A root that is the template's own object must become the target's own object; a plain copy
    // would make the target switch the template.
    tmpl->rootTarget = tmpl->game_object();
    tmpl->showTime = 2;
    tmpl->hideActive = true;
    tmpl->currentGradient = 0.7f;
    Tween* target = ScaleTween("Target");
    Tween::PaterConfigureFromTemplateTween(target, tmpl);
    EXPECT_EQ(target->rootTarget.get(), target->game_object());
    EXPECT_EQ(target->tweenName, "Fancy");
    EXPECT_FLOAT_EQ(target->showTime, 2);
    EXPECT_TRUE(target->hideActive);
    // The running gradient position is not configuration, so the template's 0.7 is not taken over.
    EXPECT_FLOAT_EQ(target->currentGradient, 0);
    int over = 0;
    // Added after the copy was made and still heard through the target, so both hold the same
    // event and not a copy of its listeners.
    tmpl->TweenOverEvent->add_listener([&] { ++over; });
    target->InvokeTweenOverEvent();
    EXPECT_EQ(over, 1);

    engine::GameObject* elsewhere = GameObject("Elsewhere");
    // A root other than the template's own object is taken over as it is.
    tmpl->rootTarget = elsewhere;
    Tween::PaterConfigureFromTemplateTween(target, tmpl);
    EXPECT_EQ(target->rootTarget.get(), elsewhere);
    // A copy made by instantiate has events of its own.
    auto* copy = engine::instantiate(*target->game_object())->get_component<Tween>();
    copy->InvokeTweenOverEvent();
    // The instantiated copy carries the listener along, so the count goes from 1 to 2, but it
    // holds it in a separate event.
    EXPECT_EQ(over, 2);
    EXPECT_FALSE(copy->TweenOverEvent.same_as(tmpl->TweenOverEvent));
}

TEST_F(WidgetTweenTest, TheRegistryHoldsTheEnabledComponentsInEnableOrder) {
    Tween* a = ScaleTween("A");
    Tween* b = ScaleTween("B");
    // Exact counts work only because the registry is empty when the test begins.
    ASSERT_EQ(Tween::totalTweenList.size(), 2u);
    a->set_enabled(false);
    EXPECT_EQ(Tween::totalTweenList.size(), 1u);
    a->set_enabled(true);
    ASSERT_EQ(Tween::totalTweenList.size(), 2u);
    // Enabling again appends at the end, so A loses its first place to B.
    EXPECT_EQ(Tween::totalTweenList[0].get(), b);
    EXPECT_EQ(Tween::totalTweenList[1].get(), a);
    engine::destroy(b->game_object());
    // A frame passes so that the destruction is carried out before the count is read.
    frames(1);
    EXPECT_EQ(Tween::totalTweenList.size(), 1u);
}

} // namespace
} // namespace ui_tests
