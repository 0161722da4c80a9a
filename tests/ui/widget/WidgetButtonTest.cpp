// Push records, widget buttons, the widget cache and conflict watchers.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTestDriver.h"
#include "tests/ui/widget/WidgetFixture.h"
#include "ui/widget/WidgetButton.h"
#include "ui/widget/WidgetConflictDetect.h"
#include "ui/widget/WidgetPopAndCacheButton.h"
#include "ui/widget/WidgetPushData.h"

namespace ui_tests {
namespace {

using Orvane::Widget::WidgetPushData;
using W = WidgetName;

// The cache and conflict suites derive from this class too, so their scenes start with the same
// canvas, manager and database. The x passed to ButtonFor keeps two buttons apart, for example
// -300 and 300, so a click lands on one of them.
class WidgetButtonTest : public WidgetFixture {
protected:
    // A clickable button on the canvas pushing the record, with a three-state look.
    WidgetButton* ButtonFor(const std::string& name, WidgetPushData record, float x = -300) {
        engine::Image* image = ImageAt(name, {x, -250});
        auto* button = image->game_object()->add_component<engine::Button>();
        auto* look = image->game_object()->add_component<ThreeStateButton>();
        look->selectedObj = Rect("SelectedImage", image->game_object())->game_object();
        auto* widget_button = image->game_object()->add_component<WidgetButton>();
        widget_button->button = button;
        widget_button->widgetStateItem = look;
        widget_button->widgetData = record;
        return widget_button;
    }
    // A click, then the button's delay.
    void Click(WidgetButton* b) {
        // ASSERT_TRUE returns from this helper alone. After a failed click the calling test still
        // runs on, so its later expectations may fail as a consequence.
        ASSERT_TRUE(engine::UiTestDriver::click(*b->game_object(), kFrame));
        frames(3);
    }
    static bool Chosen(WidgetButton* b) { return b->widgetStateItem->choosed; }
};

// A kept widget lies under the button's target, so the stack shows whether the click replaced or
// covered it. The push is checked on both sides of the delay: not there after one frame, there
// after three.
TEST_F(WidgetButtonTest, AWidgetButtonPushesItsWidgetAfterItsDelayAndAClickOnTopPopsIt) {
    AddWidget(W::LevelSelectPanel, true);
    AddWidget(W::DailyPanel, true);
    Widget* levels = manager->Push(W::LevelSelectPanel);
    WidgetButton* daily = ButtonFor("DailyButton", WidgetPushData(W::DailyPanel));
    frames(1);
    EXPECT_FALSE(Chosen(daily));

    engine().time().set_time_scale(0);  // the delay runs on unscaled time
    ASSERT_TRUE(engine::UiTestDriver::click(*daily->game_object(), kFrame));
    frames(1);
    EXPECT_EQ(Stack(), std::vector<W>{W::LevelSelectPanel});
    frames(2);
    // The record's default replaces the top.
    EXPECT_EQ(Stack(), std::vector<W>{W::DailyPanel});
    EXPECT_TRUE(log().contains("DailyButton OnButtonClick : togglePushAndPopClickTrue--> 0.1-----False"));
    // The fade takes 0.5 s, which is five frames of 0.1 s. LevelSelectPanel has already left the
    // stack, but its object turns inactive when its hide ends, here too with the time scale at 0.
    frames(5);
    EXPECT_FALSE(levels->game_object()->active_self());
    EXPECT_TRUE(Chosen(daily));

    // DailyPanel is now on top, so the same button pops it. The count drops to 0 and not to 1
    // because LevelSelectPanel was replaced by the first click, not covered.
    Click(daily);
    EXPECT_EQ(manager->nowStackSize(), 0);
    EXPECT_FALSE(Chosen(daily));
}

// With the toggle off, the second click asks for a push of the id that is already on top. The
// manager answers such a push with the open widget, so the pointer stays the same and the stack
// holds one entry.
TEST_F(WidgetButtonTest, WithoutTheToggleEveryClickPushes) {
    AddWidget(W::DailyPanel, true);
    WidgetButton* daily = ButtonFor("DailyButton", WidgetPushData(W::DailyPanel));
    daily->togglePushAndPopClick = false;
    Click(daily);
    Widget* top = manager->GetTopWidget();
    ASSERT_NE(top, nullptr);
    Click(daily);
    EXPECT_EQ(manager->GetTopWidget(), top);
    EXPECT_EQ(manager->nowStackSize(), 1);
}

// A record with a compositieId names a tab through its id. The button counts as chosen when the
// composite is on top and shows that very tab, so the same click can open, switch or close.
TEST_F(WidgetButtonTest, TabButtonsOpenTheCompositeSwitchTabsAndCloseIt) {
    AddComposite(W::CompositeShops, true);
    WidgetPushData shop_record(W::ShopPanle);
    shop_record.compositieId = W::CompositeShops;
    WidgetPushData gold_record(W::GoldShopPanel);
    gold_record.compositieId = W::CompositeShops;
    WidgetButton* shop = ButtonFor("ShopButton", shop_record, -300);
    WidgetButton* gold = ButtonFor("GoldButton", gold_record, 300);

    Click(shop);
    auto* composite = dynamic_cast<CompositieWidget*>(manager->GetTopWidget());
    ASSERT_NE(composite, nullptr);
    EXPECT_EQ(composite->currentElement.id, W::ShopPanle);
    // The look follows the stack as frames pass, so one more frame is given before it is read.
    frames(1);
    EXPECT_TRUE(Chosen(shop));
    EXPECT_FALSE(Chosen(gold));

    // The composite is on top but shows ShopPanle, so this click switches the tab and leaves the
    // stack at one entry. The next click finds GoldShopPanel shown and pops the whole composite.
    Click(gold);
    EXPECT_EQ(composite->currentElement.id, W::GoldShopPanel);
    EXPECT_EQ(manager->nowStackSize(), 1);
    EXPECT_TRUE(Chosen(gold));

    Click(gold);
    EXPECT_EQ(manager->nowStackSize(), 0);
}

// With addCanvas set the click bypasses the manager's stack: the copy is found by its clone name,
// has no parent, and cannot be reached by a later Pop.
TEST_F(WidgetButtonTest, AButtonThatOnlyAddsACanvasCopiesTheTemplateOutsideTheStack) {
    AddWidget(W::InfoContact, false);
    WidgetButton* info = ButtonFor("InfoButton", WidgetPushData(W::InfoContact));
    info->addCanvas = true;
    Click(info);
    EXPECT_EQ(manager->nowStackSize(), 0);
    engine::GameObject* copy = engine::GameObject::find("InfoContact(Clone)");
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->transform()->parent(), nullptr);
}

TEST_F(WidgetButtonTest, ARecordReadsAsItsIdsAndFlags) {
    WidgetPushData record;
    // A default record is not empty: it names DailyPanel as its id, with None as the composite.
    EXPECT_EQ(record.ToString(), "None, DailyPanel, True, False, False, False");
    // The constructor takes five flags but the text holds four, so the last argument does not show
    // up in the string.
    WidgetPushData tab(W::ShopPanle, false, true, true, true, false);
    tab.compositieId = W::CompositeShops;
    EXPECT_EQ(tab.ToString(), "CompositeShops, ShopPanle, False, True, True, True");
    // The cast picks the overload that takes a record pointer. A null record pushes nothing and
    // returns null.
    EXPECT_EQ(manager->Push(static_cast<const WidgetPushData*>(nullptr)), nullptr);
}

// A stack of three widgets A (top), B and C.
class WidgetCacheTest : public WidgetButtonTest {
protected:
    // The manager exists already, because WidgetFixture makes it in its constructor, which gtest
    // runs before SetUp. The three rows are not pooled, so a restored stack consists of newly made
    // widgets.
    void SetUp() override {
        for (W id : {W::LevelSelectPanel, W::ModesSelectPanel, W::GiftPanel}) AddWidget(id, false);
        manager->Push(W::LevelSelectPanel);                     // C
        manager->Push(W::ModesSelectPanel, true, true, true);   // B, C stays interactable
        manager->Push(W::GiftPanel, true, true, false, true);   // A, the first child, B not interactable
        // Lets the show tweens end, so that the tests start from a settled stack.
        frames(5);
    }
};

// Records are stored bottom first, so pushing them in cache order rebuilds the same stack:
// LevelSelectPanel, then ModesSelectPanel, then GiftPanel on top.
TEST_F(WidgetCacheTest, CachingRecordsTheStackFromTheBottomAndPushingItBackRestoresIt) {
    WidgetPopAndCacheButton::CacheWidgets();
    EXPECT_EQ(manager->nowStackSize(), 0);
    const auto& cache = WidgetPopAndCacheButton::cacheWidgets;
    ASSERT_EQ(WidgetPopAndCacheButton::cacheWidgetCount(), 3);
    // The last three flags repeat what SetUp asked for. ModesSelectPanel was pushed with true,
    // true and the default false, and reads True, True, False. The first flag is False in all
    // three records.
    EXPECT_EQ(cache[0].ToString(), "None, LevelSelectPanel, False, True, False, False");
    EXPECT_EQ(cache[1].ToString(), "None, ModesSelectPanel, False, True, True, False");
    EXPECT_EQ(cache[2].ToString(), "None, GiftPanel, False, True, False, True");
    frames(5);

    EXPECT_TRUE(WidgetPopAndCacheButton::CheckPushCacheWidgets(false));
    EXPECT_EQ(manager->nowStackSize(), 0);  // asking pushes nothing
    WidgetPopAndCacheButton::PushCacheWidgets();
    EXPECT_EQ(Stack(), (std::vector<W>{W::GiftPanel, W::ModesSelectPanel, W::LevelSelectPanel}));
    EXPECT_EQ(WidgetPopAndCacheButton::cacheWidgetCount(), 0);
    // Index 2 is C, which stays interactable because B was pushed with that flag. Index 1 is B,
    // which A blocks. A is the first child again, so the flags survive the round trip and not just
    // the ids.
    EXPECT_TRUE(manager->GetWidget(2)->CanvasGroup()->interactable());
    EXPECT_FALSE(manager->GetWidget(1)->CanvasGroup()->interactable());
    EXPECT_EQ(manager->GetTopWidget()->transform()->get_sibling_index(), 0);
}

// The cache is static and holds records, not widgets, so it outlives the manager and the scene
// that filled it. The new manager makes its widgets from the same registered database.
TEST_F(WidgetCacheTest, TheCacheIsKeptAcrossASceneChange) {
    engine().scenes().add_to_build_list("Garage", [this](engine::Scene&) {
        // The tagged canvas is built before the manager, which needs it as m_parent for the
        // widgets it makes.
        auto* parent = GameObject("Canvas");
        parent->add_component<engine::RectTransform>();
        parent->add_component<engine::Canvas>();
        parent->set_tag("Parent");
        GameObject("UI")->add_component<WidgetManager>();
    });
    WidgetPopAndCacheButton::CacheWidgets();
    engine().scenes().load_scene("Garage");
    frames(1);
    WidgetManager* garage = WidgetManager::Instance();
    ASSERT_NE(garage, nullptr);
    // From here on the old manager pointer serves for comparison alone. Its scene has been
    // replaced, so it must not be dereferenced.
    ASSERT_NE(garage, manager);
    // With true the check also pushes the cached records, where false merely asks.
    EXPECT_TRUE(WidgetPopAndCacheButton::CheckPushCacheWidgets(true));
    ASSERT_EQ(garage->nowStackSize(), 3);
    EXPECT_EQ(garage->GetTopWidget()->Id(), W::GiftPanel);
    EXPECT_EQ(garage->GetTopWidget()->transform()->parent(), garage->m_parent.get());
}

// A second caching logs an error but still goes ahead. The new record is put before the old three,
// giving 3 + 1 = 4, so DailyPanel would be pushed first and end up at the bottom.
TEST_F(WidgetCacheTest, CachingAgainLogsAndPutsTheNewRecordsInFront) {
    WidgetPopAndCacheButton::CacheWidgets();
    frames(5);
    AddWidget(W::DailyPanel, false);
    manager->Push(W::DailyPanel);
    WidgetPopAndCacheButton::CacheWidgets();
    EXPECT_TRUE(log().has(engine::LogLevel::Error,
                          "Already Cache widgets before, Please push it before cache widgets again"));
    ASSERT_EQ(WidgetPopAndCacheButton::cacheWidgetCount(), 4);
    EXPECT_EQ(WidgetPopAndCacheButton::cacheWidgets[0].id, W::DailyPanel);
    EXPECT_EQ(WidgetPopAndCacheButton::cacheWidgets[1].id, W::LevelSelectPanel);
}

// One button does both jobs, chosen by the state it finds: with widgets open it caches them, and
// with an empty stack and a filled cache it pushes them back. Unlike WidgetButton it needs no
// extra frames after the click.
TEST_F(WidgetCacheTest, TheCacheButtonCachesThenRestores) {
    engine::Image* image = ImageAt("Camera", {300, 250});
    auto* cache_button = image->game_object()->add_component<WidgetPopAndCacheButton>();
    cache_button->button = image->game_object()->add_component<engine::Button>();
    // The open widgets cover the canvas' middle; the button sits in a corner.
    ASSERT_TRUE(engine::UiTestDriver::click(*image->game_object(), kFrame));
    EXPECT_EQ(manager->nowStackSize(), 0);
    EXPECT_EQ(WidgetPopAndCacheButton::cacheWidgetCount(), 3);
    // The popped widgets are still fading out. Five frames let them go before the second click.
    frames(5);
    ASSERT_TRUE(engine::UiTestDriver::click(*image->game_object(), kFrame));
    EXPECT_EQ(manager->nowStackSize(), 3);
    EXPECT_EQ(WidgetPopAndCacheButton::cacheWidgetCount(), 0);
}

// A refused restore must not lose anything: with GiftPanel open the check returns false and the
// one DailyPanel record stays in the cache.
TEST_F(WidgetButtonTest, CachingAnEmptyStackAddsNothingAndAnOpenStackBlocksTheRestore) {
    WidgetPopAndCacheButton::CacheWidgets();
    EXPECT_EQ(WidgetPopAndCacheButton::cacheWidgetCount(), 0);
    AddWidget(W::DailyPanel, false);
    AddWidget(W::GiftPanel, false);
    manager->Push(W::DailyPanel);
    WidgetPopAndCacheButton::CacheWidgets();
    manager->Push(W::GiftPanel);
    EXPECT_FALSE(WidgetPopAndCacheButton::CheckPushCacheWidgets(false));
    EXPECT_EQ(WidgetPopAndCacheButton::cacheWidgetCount(), 1);
}

class ConflictTest : public WidgetButtonTest {
protected:
    // Builds a watcher with one item of each kind. The same Badge is both scaled and moved, so a
    // single object shows both effects. The scale for the available state is left at its default,
    // which ExpectAvailable takes to be 1.
    WidgetConflictDetect* Watcher(std::vector<W> ids, bool require_top) {
        auto* go = GameObject("Watcher");
        auto* watcher = go->add_component<WidgetConflictDetect>();
        shown = GameObject("ShownWhileFree");
        covered = GameObject("ShownWhileBusy");
        scaled = Rect("Badge");
        watcher->setActiveItems = {shown};
        watcher->setInverseActiveItems = {covered};
        watcher->scaleItems = {scaled};
        watcher->unAvailableStateScale = {0, 0, 0};
        watcher->positionItems = {scaled};
        watcher->availableStatePosition = {10, 20, 0};
        watcher->unAvailableStatePosition = {-500, 20, 0};
        watcher->requireTopWidget = require_top;
        watcher->conflictWidgets = std::move(ids);
        return watcher;
    }
    // Checks all four effects together, since they have to change as one. Comparing x is enough
    // for the position, because y and z are equal in both states.
    void ExpectAvailable(bool available) {
        EXPECT_EQ(shown->active_self(), available);
        EXPECT_EQ(covered->active_self(), !available);
        EXPECT_FLOAT_EQ(scaled->local_scale().x, available ? 1.0f : 0.0f);
        EXPECT_FLOAT_EQ(scaled->anchored_position_3d().x, available ? 10.0f : -500.0f);
    }
    // Filled by Watcher, so ExpectAvailable may be called only after it.
    engine::GameObject* shown = nullptr;
    engine::GameObject* covered = nullptr;
    engine::RectTransform* scaled = nullptr;
};

TEST_F(ConflictTest, ItemsHideWhileAConflictingWidgetIsOnTop) {
    AddWidget(W::ShopPanle, true);
    AddWidget(W::DailyPanel, true);
    WidgetConflictDetect* watcher = Watcher({W::DailyPanel, W::ShopPanle}, true);
    frames(1);
    ExpectAvailable(true);
    manager->Push(W::ShopPanle);
    frames(1);
    ExpectAvailable(false);

    // Nothing changes: nothing is touched.
    const int calls = shown->set_active_calls();
    frames(3);
    EXPECT_EQ(shown->set_active_calls(), calls);

    manager->Pop();
    frames(1);
    ExpectAvailable(true);
    // With an argument the check judges that id instead of the stack. GiftPanel is not in the
    // list, so it is available.
    EXPECT_TRUE(watcher->CheckAvailable(W::GiftPanel));
}

// ShopPanle is open but covered by OutletsTipPanel. It conflicts only if the whole stack is
// searched, which is what clearing requireTopWidget does.
TEST_F(ConflictTest, ACoveredWidgetConflictsOnlyWhenTheTopIsNotRequired) {
    AddWidget(W::ShopPanle, true);
    AddWidget(W::OutletsTipPanel, true);
    manager->Push(W::ShopPanle);
    manager->Push(W::OutletsTipPanel);
    WidgetConflictDetect* top_only = Watcher({W::ShopPanle}, true);
    EXPECT_TRUE(top_only->CheckAvailable());
    top_only->requireTopWidget = false;
    EXPECT_FALSE(top_only->CheckAvailable());
    // CheckAvailable gives its answer from the current fields at once, but the items follow with
    // the next frame.
    frames(1);
    ExpectAvailable(false);
    // An empty list conflicts with nothing, even while the whole stack is searched.
    top_only->conflictWidgets.clear();
    EXPECT_TRUE(top_only->CheckAvailable());
}

// The list names a tab, not the composite. Switching from GoldShopPanel to ShopPanle frees the
// items although the same composite stays on top.
TEST_F(ConflictTest, ACompositeOnTopConflictsThroughItsShownTab) {
    AddComposite(W::CompositeShops, true);
    Watcher({W::GoldShopPanel}, true);
    frames(1);
    ExpectAvailable(true);
    manager->Push(W::CompositeShops, W::GoldShopPanel);
    frames(1);
    ExpectAvailable(false);
    manager->Push(W::CompositeShops, W::ShopPanle);
    frames(1);
    ExpectAvailable(true);
}

} // namespace
} // namespace ui_tests
