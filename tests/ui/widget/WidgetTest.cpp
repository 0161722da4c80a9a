// The widget base's show and hide, and composite widgets switching tabs.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/CanvasGroup.h"
#include "tests/ui/widget/WidgetFixture.h"

namespace ui_tests {
namespace {

using W = WidgetName;

// Counts the updates a composite gives it.
class UpdatedWidget : public Widget {
    ENGINE_INLINE_COMPONENT(UpdatedWidget, Widget)
public:
    int updates = 0;
    void UpdateWidget() override { ++updates; }
};

class WidgetTest : public WidgetFixture {
protected:
    // A widget fading with a main tween, with an optional extra scale tween.
    Widget* Panel(const std::string& name, bool main_tween = true, engine::GameObject* parent = nullptr) {
        // The tween goes on before the Widget, so it is already on the object when the widget is
        // added. No CanvasGroup is added here, as the widget brings its own.
        engine::GameObject* go = Rect(name, parent)->game_object();
        if (main_tween) {
            auto* t = go->add_component<WTween>();
            t->tweenType = WTween::UITweenType::CanvasGroupAlpha;
            // The remaining alphas keep their defaults; the tests rely on both the show start and
            // the hide value being 0.
            t->showTargetAlpha = 1;
        }
        return go->add_component<Widget>();
    }
    WTween* Extra(Widget* w) {
        // The extra tween sits on a child object, so UITweens(), which is about the widget's own
        // object, does not pick it up. It reaches the widget through uiTweenList alone.
        auto* t = Rect("Extra", w->game_object())->game_object()->add_component<WTween>();
        t->tweenType = WTween::UITweenType::uiScale;
        t->showTargetScale = {1, 1, 1};
        w->uiTweenList.emplace_back(t);
        return t;
    }

    struct Tabs {
        CompositieWidget* composite;
        std::vector<Widget*> widgets;
        std::vector<ThreeStateButton*> buttons;
    };
    // Builds a composite with one panel and one tab button per id, both as its children. Entry i
    // of widgets, buttons and tabWidgets belongs to the same tab. No tab is selected here: the
    // first ChangeToWidget does the preparation.
    Tabs Composite(std::vector<W> ids) {
        Tabs tabs;
        engine::GameObject* go = Rect("Shops")->game_object();
        tabs.composite = go->add_component<CompositieWidget>();
        for (W id : ids) {
            Widget* w = Panel(Orvane::Widget::to_text(id), true, go);
            auto* b = Rect(Orvane::Widget::to_text(id) + "Tab", go)->game_object()->add_component<ThreeStateButton>();
            b->selectedObj = Rect("SelectedImage", b->game_object())->game_object();
            tabs.composite->tabWidgets.push_back({id, b, w});
            tabs.widgets.push_back(w);
            tabs.buttons.push_back(b);
        }
        return tabs;
    }
};

TEST_F(WidgetTest, ShowAndHideWithAndWithoutTheTween) {
    Widget* w = Panel("Panel");
    WTween* extra = Extra(w);
    std::vector<std::string> events;
    w->OnShow.add_listener([&] { events.push_back("show"); });
    w->OnHide.add_listener([&] { events.push_back("hide"); });
    ASSERT_EQ(w->UITweens(), w->get_component<WTween>());
    ASSERT_NE(w->get_component<engine::CanvasGroup>(), nullptr);  // added with the widget

    w->Hide(false);
    EXPECT_FALSE(w->game_object()->active_self());
    EXPECT_FALSE(w->IsActive());
    EXPECT_FLOAT_EQ(Alpha(w), 0);
    // Switched off by hand so that the check after Show proves that showing turns it back on.
    w->CanvasGroup()->set_interactable(false);

    w->Show(false);  // snapped shown
    EXPECT_TRUE(w->game_object()->active_self());
    EXPECT_TRUE(w->IsActive());
    EXPECT_FLOAT_EQ(Alpha(w), 1);
    // A snapped show drives the listed tweens along with the main one, with no frame in between.
    EXPECT_FLOAT_EQ(extra->transform()->local_scale().x, 1);
    EXPECT_TRUE(w->CanvasGroup()->interactable());

    w->Hide(true);
    // The object has to stay active for the fade to run. Five frames of 0.1 s cover the 0.5 s
    // hide, and its end switches the object off.
    EXPECT_TRUE(w->game_object()->active_self());  // until the main tween's hide ends
    EXPECT_TRUE(extra->isHide);
    frames(5);
    EXPECT_FALSE(w->game_object()->active_self());
    // Each request raises its event once, whether snapped or tweened.
    EXPECT_EQ(events, (std::vector<std::string>{"hide", "show", "hide"}));

    w->Show(true);
    // A tweened show first puts the start alpha, so the panel begins at 0 and reaches 1 five
    // frames later.
    EXPECT_FLOAT_EQ(Alpha(w), 0);
    EXPECT_TRUE(extra->isShow);
    frames(5);
    EXPECT_FLOAT_EQ(Alpha(w), 1);
}

// The main tween's end is what switches the object off. Without one the listed tweens still run,
// and IsActive() turns false because it follows the widget's own state and not the object's.
TEST_F(WidgetTest, WithoutAMainTweenAHideWithTweenLeavesTheObjectActive) {
    Widget* w = Panel("Plain", false);
    WTween* extra = Extra(w);
    EXPECT_EQ(w->UITweens(), nullptr);
    w->Hide(true);
    frames(6);
    EXPECT_TRUE(extra->isHide);
    EXPECT_FLOAT_EQ(extra->transform()->local_scale().x, 0);
    EXPECT_TRUE(w->game_object()->active_self());
    EXPECT_FALSE(w->IsActive());
}

TEST_F(WidgetTest, AWidgetWhoseCanvasGroupWasRemovedSaysSo) {
    Widget* w = Panel("Broken");
    // Destroyed immediately, so the group is already gone when Show runs in the same frame.
    engine::destroy_immediate(w->get_component<engine::CanvasGroup>());
    w->Show(false);
    EXPECT_TRUE(log().contains("<color=red>Please attach a CanvasGroup to the widget's object:</color> Broken"));
    // The missing group is only logged; the show still completes and sets the state.
    EXPECT_TRUE(w->IsActive());
}

TEST_F(WidgetTest, TheFirstTabChangePreparesEveryTabThenShowsOnlyTheAskedOne) {
    Tabs tabs = Composite({W::ShopPanle, W::GoldShopPanel, W::DailyPanel});
    // All the buttons start chosen, so the two that end up un-chosen must have been reset by the
    // first change.
    for (auto* b : tabs.buttons) b->SetChoosed(true);
    tabs.composite->ChangeToWidget(W::GoldShopPanel, true, false);
    EXPECT_TRUE(tabs.composite->hasInited);
    EXPECT_EQ(tabs.widgets[1]->Id(), W::GoldShopPanel);  // the records give the tab widgets their ids
    EXPECT_FALSE(tabs.widgets[0]->game_object()->active_self());
    EXPECT_TRUE(tabs.widgets[1]->game_object()->active_self());
    EXPECT_FALSE(tabs.widgets[2]->game_object()->active_self());
    EXPECT_FALSE(tabs.buttons[0]->choosed);
    EXPECT_TRUE(tabs.buttons[1]->choosed);
    EXPECT_FALSE(tabs.buttons[2]->choosed);
    // The shown panel is moved behind its siblings: three panels and three buttons make six
    // children, so its index becomes 5.
    EXPECT_EQ(tabs.widgets[1]->transform()->get_sibling_index(), tabs.composite->transform()->child_count() - 1);

    // The tab already shown: nothing at all.
    tabs.widgets[1]->UITweens()->SetHide();
    // The tween was just snapped to hidden, so passing this request on to the widget would start
    // it. That it stays idle shows the composite returns before touching the tab.
    tabs.composite->ChangeToWidget(W::GoldShopPanel, true, true);
    EXPECT_FALSE(tabs.widgets[1]->UITweens()->isTweening);

    tabs.composite->ChangeToWidget(W::ShopPanle, true, true);
    EXPECT_EQ(tabs.composite->currentElement.id, W::ShopPanle);
    // The buttons and currentElement change at once, while the old panel stays active until its
    // hide tween ends.
    EXPECT_FALSE(tabs.buttons[1]->choosed);
    EXPECT_TRUE(tabs.buttons[0]->choosed);
    frames(5);
    EXPECT_FALSE(tabs.widgets[1]->game_object()->active_self());
    EXPECT_TRUE(tabs.widgets[0]->game_object()->active_self());

    tabs.composite->ChangeToWidget(W::GiftPanel, true, true);
    // An id outside the list is logged and changes nothing, so ShopPanle stays current.
    EXPECT_TRUE(log().contains("Shops -> Didn't contain target widget :GiftPanel -> "));
    EXPECT_EQ(tabs.composite->currentElement.id, W::ShopPanle);
}

TEST_F(WidgetTest, HidingTheCurrentTabsButtonMovesToTheFirstTabStillOffered) {
    Tabs tabs = Composite({W::ShopPanle, W::GoldShopPanel, W::DailyPanel});
    tabs.composite->ChangeToWidget(W::DailyPanel, false, false);
    tabs.composite->ToggleTabWidget(tabs.widgets[0], false);
    EXPECT_FALSE(tabs.buttons[0]->game_object()->active_self());
    EXPECT_EQ(tabs.composite->currentElement.id, W::DailyPanel);  // not the current tab: it stays

    // The search for a replacement skips tab 0, whose button was hidden above, and lands on index
    // 1.
    tabs.composite->ToggleTabWidget(tabs.widgets[2], false);
    EXPECT_EQ(tabs.composite->currentElement.id, W::GoldShopPanel);  // the first button still shown
    EXPECT_TRUE(tabs.buttons[1]->choosed);

    tabs.composite->ToggleTabWidget(tabs.widgets[1], false);
    EXPECT_EQ(tabs.composite->currentElement.id, W::GoldShopPanel);  // no button left: it stays shown
    EXPECT_TRUE(tabs.widgets[1]->game_object()->active_self());

    tabs.composite->ToggleTabWidget(tabs.widgets[1], true);
    EXPECT_TRUE(tabs.buttons[1]->game_object()->active_self());
    EXPECT_FALSE(tabs.buttons[1]->choosed);  // un-chosen, even as the current tab
}

TEST_F(WidgetTest, ACompositeUpdatesItsListedWidgetsEveryFrame) {
    Tabs tabs = Composite({W::ShopPanle});
    auto* counted = Rect("Counter", tabs.composite->game_object())->game_object()->add_component<UpdatedWidget>();
    // The list may hold null entries, which are skipped. The counter is not a tab, so being in
    // this list is enough to be updated.
    tabs.composite->autoUpdateWidgets = {nullptr, counted};
    frames(3);
    EXPECT_EQ(counted->updates, 3);
}

TEST_F(WidgetTest, SortingTabsFollowsTheirButtonsPlaces) {
    Tabs tabs = Composite({W::ShopPanle, W::GoldShopPanel});
    // The children were made as panel, button, panel, button, so this button moves from index 3 to
    // 0 while its panel stays behind the first tab's. The order therefore comes from the buttons.
    tabs.buttons[1]->transform()->set_as_first_sibling();
    tabs.composite->SortTabWidgets();
    EXPECT_EQ(tabs.composite->tabWidgets[0].id, W::GoldShopPanel);
}

TEST_F(WidgetTest, TheDatabaseKeepsItsRowsInOrderAndSortsThemByName) {
    WidgetDatabase db;
    db.Add({W::ShopPanle, "a", false, false});
    db.Add({W::DailyPanel, "b", true, false});
    db.Add({W::GiftPanel, "c", false, true});
    EXPECT_EQ(db.COUNT(), 3);
    EXPECT_EQ(db.GameUI(1)->perfabPath, "b");
    // An index one past the last row answers null.
    EXPECT_EQ(db.GameUI(3), nullptr);
    db.SortAlphabeticallyAtoZ();
    // By name the order is DailyPanel, GiftPanel, ShopPanle. Sorting by path would have kept
    // ShopPanle, with "a", in front.
    EXPECT_EQ(db.GameUI(0)->Id, W::DailyPanel);
    EXPECT_EQ(db.GameUI(2)->Id, W::ShopPanle);
    // The row passed in is a fresh copy, so rows are matched by content and not by address.
    db.Remove({W::GiftPanel, "c", false, true});
    db.RemoveAt(5);
    EXPECT_EQ(db.COUNT(), 2);
    // RemoveAt(5) leaves the two rows alone. Indexes 3 and 5 were both out of range, yet only one
    // error is logged in the whole test.
    EXPECT_EQ(log().count(engine::LogLevel::Error), 1);
}

} // namespace
} // namespace ui_tests
