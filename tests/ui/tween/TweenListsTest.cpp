// Staggered tween lists, the repeating delayed tween and the pointer triggers.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTestDriver.h"
#include "tests/ui/UiFixture.h"
#include "ui/tween/UITBtnTrigger.h"
#include "ui/tween/UITween.h"
#include "ui/widget/DelayUITween.h"
#include "ui/widget/UITBtnTrigger.h"
#include "ui/widget/UITween.h"
#include "ui/widget/UITweenList.h"

namespace ui_tests {
namespace {

using WTween = Orvane::Widget::UITween;
using List = Orvane::Widget::UITweenList;

// Builds tweens and groups for the staggered lists and notes when each one starts. The items are
// kept by name so that a test can look at all of them after a step.
class TweenListsTest : public UiFixture {
protected:
    WTween* Item(const std::string& name, const std::string& id = "") {
        auto* t = Rect(name)->game_object()->add_component<WTween>();
        t->tweenType = WTween::UITweenType::uiScale;
        t->tweenName = id;
        t->showStartScale = {0, 0, 0};
        t->showTargetScale = {1, 1, 1};
        t->hideScale = {0, 0, 0};
        // Starts at a scale that is neither the shown 1 nor the hidden 0, so a snap to either end
        // can be seen.
        t->transform()->set_local_scale({0.5f, 0.5f, 0.5f});
        items[name] = t;
        return t;
    }
    // The members of one group start together; the interval lies between groups.
    std::shared_ptr<List::TweenElement> Group(std::initializer_list<WTween*> members) {
        auto g = std::make_shared<List::TweenElement>();
        for (WTween* t : members) g->items.emplace_back(t);
        return g;
    }
    // Steps frames and notes, by item, the unscaled time its show or hide began.
    std::map<std::string, double> WatchStarts(int n, bool show) {
        // An item is noted at its first sighting only, and the look comes before the frame step.
        // Something started by the call itself is thus recorded with no delay.
        std::map<std::string, double> started;
        for (int i = 0; i < n; ++i) {
            for (auto& [name, t] : items)
                if ((show ? t->isShow : t->isHide) && !started.count(name))
                    started[name] = engine::Time::unscaled_time();
            frames(1);
        }
        return started;
    }
    std::map<std::string, WTween*> items;
};

// Runs the same three groups with both settings of ignoreInactiveItemDelay. The middle group holds
// an inactive tween and a null entry, and the null has to be passed over in both cases.
TEST_F(TweenListsTest, ShowTweensStaggersTheActiveGroupsAndAnswersTheStaggeringTime) {
    for (bool skipInactive : {true, false}) {
        SCOPED_TRACE(skipInactive);
        items.clear();
        auto* list = GameObject("List")->add_component<List>();
        list->ignoreInactiveItemDelay = skipInactive;
        WTween* off = Item("B");
        off->game_object()->set_active(false);
        list->elementList = {Group({Item("A")}), Group({off, nullptr}), Group({Item("C"), Item("D")})};
        engine().time().set_time_scale(0);  // the staggering runs on real time
        double t0 = engine::Time::unscaled_time();
        float took = list->ShowTweens();
        // The answer is the interval of 0.3 s times the groups counted: two give 0.6, and three
        // give 0.9 when the inactive group keeps its place.
        EXPECT_FLOAT_EQ(took, skipInactive ? 0.6f : 0.9f);
        auto started = WatchStarts(12, true);
        EXPECT_NEAR(started["A"] - t0, 0.0, 1e-6);
        // C is in the last group and starts after one interval or after two. The tolerance of 0.11
        // allows for one frame of 0.1 s.
        EXPECT_NEAR(started["C"] - t0, skipInactive ? 0.3 : 0.6, 0.11);
        EXPECT_EQ(started["C"], started["D"]);
        // Left out, or played and taking its interval, by the switch.
        EXPECT_EQ(started.count("B"), skipInactive ? 0u : 1u);
        engine().time().set_time_scale(1);
        // Destroyed at once, so that nothing from the first round is still in the scene when the
        // second builds items with the same names.
        engine::destroy_immediate(list->game_object());
        for (auto& [n, t] : items) engine::destroy_immediate(t->game_object());
    }
}

TEST_F(TweenListsTest, IntervalsOfNoTimeAndEmptyListsStartAtOnce) {
    auto* list = GameObject("List")->add_component<List>();
    EXPECT_FLOAT_EQ(list->ShowTweens(), 0.0f);
    // A negative interval counts as no time: both groups start within the call and the answer is
    // 0.
    list->showInterval = -1;
    list->elementList = {Group({Item("A")}), Group({Item("B")})};
    EXPECT_FLOAT_EQ(list->ShowTweens(), 0.0f);
    EXPECT_TRUE(items["A"]->isShow);
    EXPECT_TRUE(items["B"]->isShow);
}

// Hiding walks an order that has to be built first. Without it the call does nothing and answers
// 0, while passing true builds it, last group first by default.
TEST_F(TweenListsTest, HideTweensUsesTheOrderBuiltLastReversedByDefault) {
    auto* list = GameObject("List")->add_component<List>();
    list->elementList = {Group({Item("A")}), Group({Item("B")}), Group({Item("C")})};
    EXPECT_FLOAT_EQ(list->HideTweens(), 0.0f);  // nothing built yet: nothing hidden
    frames(1);
    for (auto& [n, t] : items) EXPECT_FALSE(t->isHide) << n;

    double t0 = engine::Time::unscaled_time();
    EXPECT_FLOAT_EQ(list->HideTweens(true), 0.9f);
    auto started = WatchStarts(10, false);
    // Three groups at 0.3 s in reverse order: C at 0, B at 0.3 and A at 0.6.
    EXPECT_NEAR(started["C"] - t0, 0.0, 1e-6);
    EXPECT_NEAR(started["B"] - t0, 0.3, 0.11);
    EXPECT_NEAR(started["A"] - t0, 0.6, 0.11);

    // The switch takes effect when the order is built again, which SetTweenInitHide does here; A
    // then comes first.
    list->hideElemntWithReverOrder = false;
    list->SetTweenInitHide();  // snaps every item to its show target
    for (auto& [n, t] : items) EXPECT_FLOAT_EQ(t->transform()->local_scale().x, 1.0f) << n;
    ASSERT_EQ(list->hide_order().size(), 3u);
    EXPECT_EQ(list->hide_order()[0]->items[0].get(), items["A"]);
}

TEST_F(TweenListsTest, ShowTweensWithInitStateSnapsEveryGroupFirstInactiveOnesToo) {
    auto* list = GameObject("List")->add_component<List>();
    WTween* off = Item("Off");
    off->game_object()->set_active(false);
    list->elementList = {Group({Item("A")}), Group({off}), Group({Item("B")})};
    // With a whole second between groups and no frame stepped, B can't have started yet. Its scale
    // of 0 can only come from the snap made before the staggering.
    list->showInterval = 1;
    list->ShowTweens(true);
    for (auto& [n, t] : items) EXPECT_FLOAT_EQ(t->transform()->local_scale().x, 0.0f) << n;
}

TEST_F(TweenListsTest, ADelayedTweenShowsItsIdEveryLoopOfGameTime) {
    WTween* badge = Item("Badge", "Badge");
    auto* repeat = GameObject("Repeater")->add_component<DelayUITween>();
    repeat->uitweenname = "Badge";
    std::vector<double> shows;
    bool was = false;
    for (int i = 0; i < 100; ++i) {
        // After 70 frames 7 s have passed and the shows at 3 s and 6 s are done. The clock then
        // stops, so the one due at 9 s never comes.
        if (i == 70) engine().time().set_time_scale(0);  // stands still while paused
        frames(1);
        // Notes only the change from still to moving, so a tween that runs over several frames
        // counts as one show.
        if (badge->isTweening && !was) shows.push_back(engine::Time::time());
        was = badge->isTweening;
    }
    ASSERT_EQ(shows.size(), 2u);
    EXPECT_NEAR(shows[0], 3.0, 0.11);
    EXPECT_NEAR(shows[1], 6.0, 0.11);
}

TEST_F(TweenListsTest, TriggersFireOnTheirOwnPointerEventAndWalkTheirIdsInOrder) {
    WTween* a = Item("A", "a");
    WTween* b = Item("B", "b");
    a->Show();
    b->Show();
    // Both tweens have to be fully shown first, since the trigger is set to hide them.
    frames(6);
    engine::Image* button = ImageAt("Button", {0, 0});
    auto* trigger = button->game_object()->add_component<Orvane::Widget::UITBtnTrigger>();
    trigger->type = Orvane::Widget::UITBtnTrigger::UITweenButtonEventType::OnDown;
    // Turns the trigger from showing its ids to hiding them.
    trigger->useShow = false;
    trigger->ids = {"a", "b"};

    // The trigger listens for the press, so a click event on the same object must leave both
    // tweens alone.
    engine::UiTestDriver::send(*button->game_object(), engine::EventTriggerType::PointerClick);
    EXPECT_FALSE(a->isHide);
    engine::UiTestDriver::send(*button->game_object(), engine::EventTriggerType::PointerDown);
    EXPECT_TRUE(a->isHide);
    EXPECT_TRUE(b->isHide);

    // The global trigger reaches the global tweens; its default empty id the unnamed ones.
    auto* global = Rect("Global")->game_object()->add_component<::UITween>();
    global->tweenType = ::UITween::UITweenType::uiScale;
    global->showTargetScale = {1, 1, 1};
    engine::Image* other = ImageAt("Other", {200, 0});
    // Left with its defaults: it answers a click, shows, and carries an empty id, which is the id
    // of the unnamed global tween above.
    other->game_object()->add_component<::UITBtnTrigger>();
    engine::UiTestDriver::send(*other->game_object(), engine::EventTriggerType::PointerClick);
    EXPECT_TRUE(global->isShow);
}

} // namespace
} // namespace ui_tests
