// The top bar's buttons over the widget stack, its red point, and the panels
// that adapt to it.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/notify/NotificationCenter.h"
#include "engine/prefs/Prefs.h"
#include "engine/time/TimeState.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiTestDriver.h"
#include "garage/DailyBonusControl.h"
#include "tests/ui/widget/WidgetFixture.h"
#include "ui/topbar/SettingPanelW.h"
#include "ui/topbar/TopBarW.h"
#include "ui/topbar/WidgetConflictTopBarW.h"
#include "ui/tween/UITween.h"

namespace ui_tests {
namespace {

using W = WidgetName;

// Builds a complete top bar in code over the fixture's widget stack. Clicks go through the UI
// driver, and the tests read the result from the stack order and the buttons' choosed flags.
class TopBarTest : public WidgetFixture {
protected:
    TopBarTest() {
        // Registers a widget for each panel the tests open, because the buttons push by name and
        // need something behind that name.
        for (W id : {W::DailyPanel, W::SpinPrizeWheelPanel, W::SettingPanel, W::PhotoPanel, W::NewsPanel,
                     W::InfoContact, W::ShopPanle, W::GoldShopPanel})
            AddWidget(id, false);
    }

    // Creates the button together with its two state objects and its red point, the parts TopBarW
    // switches through it. Each button gets its own position, 110 units from its neighbour in
    // MakeBar, so that a click can't land on another one.
    ThreeStateButton* StateButton(const std::string& name, engine::Vector2 at, engine::GameObject* parent) {
        engine::Image* image = ImageAt(name, at, parent);
        auto* button = image->game_object()->add_component<ThreeStateButton>();
        button->_button = image->game_object()->add_component<engine::Button>();
        button->selectedObj = GameObject("Selected", image->game_object());
        button->unSelectedObj = GameObject("Unselected", image->game_object());
        engine::RectTransform* point = Rect("RedPoint", image->game_object());
        button->redPoint = point->game_object()->add_component<engine::Image>();
        return button;
    }

    TopBarW* MakeBar(const std::string& name = "TopBar") {
        engine::GameObject* go = Rect(name)->game_object();
        // Inactive until all the buttons are wired. Switching the bar on at the end lets its
        // start-up code find every field filled.
        go->set_active(false);
        auto* bar = go->add_component<TopBarW>();
        bar->dailyButton = StateButton("Daily", {-350, 250}, go);
        bar->dailySpinButton = StateButton("Spin", {-240, 250}, go);
        bar->photosButton = StateButton("Photos", {-130, 250}, go);
        bar->infoButton = StateButton("Info", {-20, 250}, go);
        bar->settingButton = StateButton("Setting", {90, 250}, go);
        bar->newsButton = StateButton("News", {200, 250}, go);
        engine::Image* cash = ImageAt("Cash", {310, 250}, go);
        bar->cashButton = cash->game_object()->add_component<engine::Button>();
        go->set_active(true);
        return bar;
    }

    // An ASSERT inside a helper leaves only the helper, so the test goes on to its next line after
    // a failed click.
    void Click(const engine::Ref<ThreeStateButton>& b) { ASSERT_TRUE(engine::UiTestDriver::click(*b->game_object(), kFrame)); }
    // The order is daily, spin, setting, photos; the expected lists in the tests rely on it.
    std::vector<bool> Chosen(TopBarW* bar) {
        return {bar->dailyButton->choosed, bar->dailySpinButton->choosed, bar->settingButton->choosed,
                bar->photosButton->choosed};
    }
};

// Follows one bar through opening, stacking and closing. The front of the stack is the panel on
// top, so a newly opened panel appears first in each expected list.
TEST_F(TopBarTest, DialogButtonsOpenTheirPanelAndASecondClickClosesIt) {
    TopBarW* bar = MakeBar();
    step();
    EXPECT_EQ(TopBarW::instance.get(), bar);
    Click(bar->dailyButton);
    EXPECT_EQ(Stack(), std::vector<W>{W::DailyPanel});
    EXPECT_EQ(Chosen(bar), (std::vector<bool>{true, false, false, false}));

    Click(bar->dailySpinButton);
    EXPECT_EQ(Stack(), (std::vector<W>{W::SpinPrizeWheelPanel, W::DailyPanel}));
    // Opening the wheel moves the choice from daily to spin, although the daily panel is still
    // open beneath it.
    EXPECT_EQ(Chosen(bar), (std::vector<bool>{false, true, false, false}));

    Click(bar->dailySpinButton);
    EXPECT_EQ(Stack(), std::vector<W>{W::DailyPanel});
    // Closing the wheel uncovers the daily panel but does not choose its button again.
    EXPECT_EQ(Chosen(bar), (std::vector<bool>{false, false, false, false}));

    // News and contact mark the photos button: the next photos click closes the news.
    manager->Pop();
    // Lets the popped panel finish leaving before the next click, so the news panel opens on an
    // empty stack.
    frames(10);
    Click(bar->newsButton);
    EXPECT_EQ(Stack(), std::vector<W>{W::NewsPanel});
    EXPECT_TRUE(bar->photosButton->choosed);
    Click(bar->photosButton);
    EXPECT_TRUE(Stack().empty());
    EXPECT_FALSE(bar->photosButton->choosed);

    // The cash button clears every choice and pushes the coin shop over what is open.
    Click(bar->dailyButton);
    ASSERT_TRUE(engine::UiTestDriver::click(*bar->cashButton->game_object(), kFrame));
    EXPECT_EQ(Stack(), (std::vector<W>{W::ShopPanle, W::DailyPanel}));
    EXPECT_EQ(Chosen(bar), (std::vector<bool>{false, false, false, false}));
    // No button is wired for gold here, so the handler is called directly.
    bar->OnGoldClick();
    EXPECT_EQ(Stack().front(), W::GoldShopPanel);
}

TEST_F(TopBarTest, TheSettingsButtonPlaysTheGlobalTweenAndAHiddenTopLeavesTheStack) {
    TopBarW* bar = MakeBar();
    // The settings button works on a tween found by its name and pushes no panel, so a tween
    // called "SettingButton" has to exist somewhere in the scene.
    engine::GameObject* go = Rect("SettingButtonTween")->game_object();
    auto* tween = go->add_component<::UITween>();
    tween->tweenType = ::UITween::UITweenType::uiScale;
    tween->tweenName = "SettingButton";
    step();
    Click(bar->settingButton);
    EXPECT_TRUE(tween->isShow);
    // Lets the show end before the second click, which is meant to hide it again.
    frames(10);
    Click(bar->settingButton);
    EXPECT_TRUE(tween->isHide);
    EXPECT_TRUE(Stack().empty());
    frames(10);

    // The panel hides itself: 0.6 s of game time after the click it is taken off.
    Click(bar->dailyButton);
    Widget* daily = manager->GetTopWidget();
    // Switches the panel off without popping it, which leaves a hidden widget on top of the stack
    // for the bar to find.
    daily->game_object()->set_active(false);
    // One second of real time passes with the game clock at 0, so the countdown makes no progress.
    engine::Time::set_time_scale(0);
    frames(10);
    EXPECT_EQ(Stack(), std::vector<W>{W::DailyPanel});  // waits while the game clock is paused
    engine::Time::set_time_scale(1);
    // Frames are 0.1 s here. After five of them the 0.6 s aren't over yet; two more pass that
    // mark, and the widget is taken off.
    frames(5);
    EXPECT_EQ(Stack().size(), 1u);
    frames(2);
    EXPECT_TRUE(Stack().empty());
    EXPECT_FALSE(bar->dailyButton->choosed);
}

// The point is lit while HasGotADsReward is 0 or unset. Changing the preference alone does
// nothing: a notification or the reward event starts a refresh that comes about three seconds
// later.
TEST_F(TopBarTest, TheDailyRedPointFollowsTheAdvertExtraAndTheRefreshNotification) {
    TopBarW* bar = MakeBar();
    step();
    auto lit = [&] { return bar->dailyButton->redPoint->game_object()->active_self(); };
    EXPECT_TRUE(lit());

    engine::prefs().set_int("HasGotADsReward", 1);
    engine::Time::set_time_scale(0);  // the refresh runs on unscaled time
    // The answer is the number of observers reached, so 1 shows that the bar has subscribed.
    EXPECT_EQ(engine::notifications().post("FreshRedPointSymbol"), 1);
    // 29 frames are 2.9 s, just before the refresh; two more make 3.1 s, just after it.
    frames(29);
    EXPECT_TRUE(lit());
    frames(2);
    EXPECT_FALSE(lit());

    engine::prefs().set_int("HasGotADsReward", 0);
    // The same refresh through the other route, this time in the lighting direction, which shows
    // that the point isn't merely switched off once.
    DailyBonusControl::OnGetReward.invoke();
    frames(31);
    EXPECT_TRUE(lit());

    // A claim through the daily bonus: the notification and the event both refresh.
    engine::GameObject* bonus = GameObject("Daily");
    bonus->add_component<DailyBonusControl>()->GetRewards(false, true);
    frames(31);
    EXPECT_FALSE(lit());

    // The back button's notification clears the choices.
    bar->dailyButton->SetChoosed(true);
    engine::notifications().post("SetAllUnchoosed");
    EXPECT_FALSE(bar->dailyButton->choosed);

    // Destroying the bar has to clear the static instance and remove its event listener. Otherwise
    // a later reward would call into a bar that no longer exists.
    engine::destroy(bar->game_object());
    step();
    EXPECT_FALSE(TopBarW::instance);
    EXPECT_EQ(DailyBonusControl::OnGetReward.listener_count(), 0);
}

// The instance is a single static slot. The later bar logs the conflict as an error and still
// replaces the earlier one.
TEST_F(TopBarTest, ASecondTopBarIsLoggedAndTakesOver) {
    MakeBar("First");
    TopBarW* second = MakeBar("Second");
    EXPECT_TRUE(log().has(engine::LogLevel::Error, "Conflict TopBarW Items "));
    EXPECT_EQ(TopBarW::instance.get(), second);
}

// One panel is created before the bar exists and one after it, which gives both layouts in a
// single scene.
TEST_F(TopBarTest, PanelsAdaptToWhetherTheSceneHasATopBar) {
    auto make_panel = [&](const std::string& name) {
        engine::GameObject* go = Rect(name)->game_object();
        go->set_active(false);
        auto* panel = go->add_component<WidgetConflictTopBarW>();
        engine::RectTransform* root = Rect("Root", go);
        // With anchors stretched over the parent, offset_max is the distance from the parent's top
        // right corner. A value of (0, -80) thus lowers the panel's top edge by 80 units to leave
        // room for the bar.
        root->set_anchors({0, 0}, {1, 1});
        panel->panelRootAdjustTopAnchor = root;
        panel->closeButton = GameObject("Close", go);
        panel->itemWithTopbar = {GameObject("WithBar", go)};
        panel->itemsWithoutTopbar = {GameObject("WithoutBar", go)};
        go->set_active(true);
        return panel;
    };
    WidgetConflictTopBarW* alone = make_panel("Alone");
    EXPECT_FALSE(alone->hasTopBar);
    EXPECT_TRUE(alone->closeButton->active_self());
    EXPECT_EQ(alone->panelRootAdjustTopAnchor->offset_max(), engine::Vector2(0, 0));
    EXPECT_FALSE(alone->itemWithTopbar[0]->active_self());
    EXPECT_TRUE(alone->itemsWithoutTopbar[0]->active_self());

    MakeBar();
    WidgetConflictTopBarW* under = make_panel("Under");
    EXPECT_TRUE(under->hasTopBar);
    // Under a top bar the panel's own close button is switched off; without one it has to stay.
    EXPECT_FALSE(under->closeButton->active_self());
    EXPECT_EQ(under->panelRootAdjustTopAnchor->offset_max(), engine::Vector2(0, -80));
    EXPECT_TRUE(under->itemWithTopbar[0]->active_self());
    EXPECT_FALSE(under->itemsWithoutTopbar[0]->active_self());
    EXPECT_FALSE(alone->hasTopBar);  // decided once, when it was created
}

TEST_F(TopBarTest, TheSettingsPanelShowsTheDailyRedPointWhenItOpens) {
    engine::GameObject* go = Rect("Settings")->game_object();
    go->set_active(false);
    auto* panel = go->add_component<SettingPanelW>();
    panel->dailyPoint = GameObject("DailyPoint", go);
    go->set_active(true);
    EXPECT_TRUE(panel->dailyPoint->active_self());  // no claim yet
    // The point is decided on activation, so the panel is switched off, the preferences are
    // changed, and it is switched on again.
    go->set_active(false);
    // Stores today's day of the year next to the claim flag, so that the claim belongs to the
    // current day.
    engine::prefs().set_int("NowDay", engine::Engine::current().clock().now().day_of_year());
    engine::prefs().set_int("HasGotADsReward", 1);
    go->set_active(true);
    EXPECT_FALSE(panel->dailyPoint->active_self());
}

} // namespace
} // namespace ui_tests
