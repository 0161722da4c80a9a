// The widget stack: pushes and pops by id, pooled and made widgets, dialogs,
// parents, composites and the failure lines.

#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "tests/ui/widget/WidgetFixture.h"

namespace ui_tests {
namespace {

using W = WidgetName;

// Adds nothing to the fixture. It gives these tests a suite name of their own.
class WidgetManagerTest : public WidgetFixture {};

// Follows both lifetimes through push, hide and a second push. The pooled widget comes back as the
// same object and is initialised again, so its count reaches 2. The made one is destroyed, and its
// successor starts at 1.
TEST_F(WidgetManagerTest, APooledWidgetIsKeptAndReusedAndAMadeOneIsDestroyedAfterItsHide) {
    AddWidget(W::DailyPanel, true);
    AddWidget(W::GiftPanel, false);

    Widget* daily = manager->Push(W::DailyPanel);
    ASSERT_NE(daily, nullptr);
    EXPECT_TRUE(log().has(engine::LogLevel::Info, "start PushDailyPanel --> Time :0"));
    EXPECT_EQ(daily->Id(), W::DailyPanel);
    EXPECT_TRUE(daily->IsPoolOnLoad());
    EXPECT_EQ(daily->transform()->parent(), canvas->transform());
    EXPECT_EQ(Inits(daily), 1);
    EXPECT_TRUE(daily->IsActive());
    frames(5);
    EXPECT_FLOAT_EQ(Alpha(daily), 1);

    manager->Pop();
    EXPECT_EQ(manager->nowStackSize(), 0);
    EXPECT_TRUE(daily->game_object()->active_self());  // until its hide ends
    frames(5);
    EXPECT_FALSE(daily->game_object()->active_self());
    EXPECT_EQ(manager->GetPooledWidget(W::DailyPanel), daily);
    EXPECT_EQ(manager->Push(W::DailyPanel), daily);
    EXPECT_EQ(Inits(daily), 2);
    EXPECT_TRUE(daily->game_object()->active_self());
    manager->Pop();
    frames(5);

    // A Ref turns false once its object is destroyed, so it can be tested after the hide, where a
    // raw pointer would dangle.
    engine::Ref<Widget> gift(manager->Push(W::GiftPanel));
    ASSERT_TRUE(gift);
    EXPECT_FALSE(gift->IsPoolOnLoad());
    manager->Pop();
    // Four frames are 0.4 s of the 0.5 s fade, so the widget still exists. The fifth ends the hide
    // and destroys it.
    frames(4);
    EXPECT_TRUE(gift);  // its hide is still running
    frames(1);
    EXPECT_FALSE(gift);
    EXPECT_EQ(manager->GetPooledWidget(W::GiftPanel), nullptr);
    Widget* again = manager->Push(W::GiftPanel);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(Inits(again), 1);
    const auto& lines = engine().report().lines();
    // Four pushes and three pops make seven lines. The four waits between them take 0.5 s each, so
    // the last push falls at 2.00 s.
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[0], "widget DailyPanel pushed at 0.00 s");
    EXPECT_EQ(lines[1], "widget DailyPanel popped at 0.50 s");
    EXPECT_EQ(lines[6], "widget GiftPanel pushed at 2.00 s");
}

// A plain push keeps the top and puts the new widget at index 0, so LevelSelectPanel moves to
// index 1. Indexes outside the stack, here 2 and -1, give null.
TEST_F(WidgetManagerTest, TheTopIsIndexZeroAndWidgetsBelowStayVisibleButNotInteractable) {
    AddWidget(W::LevelSelectPanel, true);
    AddWidget(W::OutletsTipPanel, false);
    Widget* list = manager->Push(W::LevelSelectPanel);
    Widget* tip = manager->Push(W::OutletsTipPanel);
    EXPECT_EQ(Stack(), (std::vector<W>{W::OutletsTipPanel, W::LevelSelectPanel}));
    EXPECT_EQ(manager->GetTopWidget(), tip);
    EXPECT_EQ(manager->GetWidget(1), list);
    EXPECT_EQ(manager->GetWidget(2), nullptr);
    EXPECT_EQ(manager->GetWidget(-1), nullptr);
    EXPECT_EQ(manager->GetWidget(W::LevelSelectPanel), list);
    EXPECT_TRUE(list->game_object()->active_self());
    EXPECT_FALSE(list->CanvasGroup()->interactable());
    EXPECT_TRUE(manager->CheckTopWidget(W::OutletsTipPanel));
    EXPECT_FALSE(manager->CheckTopWidget(W::LevelSelectPanel));
    // The last sibling is drawn over the others, so the top of the stack must also be the last
    // child of the canvas.
    EXPECT_EQ(tip->transform()->get_sibling_index(), canvas->transform()->child_count() - 1);

    // Pushing the top's id again changes nothing.
    log_from_here();
    // The false asks for the top to be replaced. Since the id is already on top, the manager
    // returns the open widget before that flag has any effect, and one log line is all that is
    // added.
    EXPECT_EQ(manager->Push(W::OutletsTipPanel, true, false), tip);
    EXPECT_EQ(manager->nowStackSize(), 2);
    EXPECT_EQ(lines_since(), 1);

    manager->Pop();
    EXPECT_EQ(Stack(), std::vector<W>{W::LevelSelectPanel});
    EXPECT_TRUE(list->CanvasGroup()->interactable());
}

// A dialog takes the place of a dialog on top even though the push did not ask to replace it. A
// panel pushed over a dialog covers it, so the dialog stays visible but loses its input.
TEST_F(WidgetManagerTest, ADialogReplacesADialogAndAPanelOverADialogLeavesItVisible) {
    AddWidget(W::ModesSelectPanel, true);
    AddWidget(W::DialogPanel, true, true);
    AddWidget(W::InfoContact, true, true);
    AddWidget(W::ShopPanle, true);
    Widget* modes = manager->Push(W::ModesSelectPanel);
    Widget* first = manager->Push(W::DialogPanel);
    Widget* second = manager->Push(W::InfoContact);
    EXPECT_EQ(Stack(), (std::vector<W>{W::InfoContact, W::ModesSelectPanel}));
    frames(5);
    EXPECT_FALSE(first->game_object()->active_self());
    manager->Pop();
    EXPECT_EQ(Stack(), std::vector<W>{W::ModesSelectPanel});
    frames(5);
    EXPECT_FALSE(second->game_object()->active_self());
    // ModesSelectPanel lay below both dialogs and was neither hidden nor popped.
    EXPECT_TRUE(modes->game_object()->active_self());

    Widget* dialog = manager->Push(W::DialogPanel);
    frames(5);
    Widget* shop = manager->Push(W::ShopPanle);
    EXPECT_TRUE(dialog->game_object()->active_self());
    EXPECT_FALSE(dialog->CanvasGroup()->interactable());
    manager->Pop();
    // The dialog below comes back with its show tween.
    EXPECT_FLOAT_EQ(Alpha(dialog), 0);
    EXPECT_TRUE(dialog->CanvasGroup()->interactable());
    // The show tween starts again from alpha 0 when the cover is popped, and five frames bring it
    // back to 1.
    frames(5);
    EXPECT_FLOAT_EQ(Alpha(dialog), 1);
    EXPECT_FALSE(shop->game_object()->active_self());
}

TEST_F(WidgetManagerTest, APushThatDoesNotKeepTheTopReplacesIt) {
    AddWidget(W::LevelSelectPanel, true);
    AddWidget(W::ModesSelectPanel, true);
    AddWidget(W::GiftPanel, true);
    Widget* levels = manager->Push(W::LevelSelectPanel);
    Widget* modes = manager->Push(W::ModesSelectPanel);
    // The third argument is false, so the top is dropped first. Only ModesSelectPanel goes: the
    // stack LevelSelectPanel, ModesSelectPanel becomes LevelSelectPanel, GiftPanel.
    manager->Push(W::GiftPanel, true, false);
    EXPECT_EQ(Stack(), (std::vector<W>{W::GiftPanel, W::LevelSelectPanel}));
    frames(5);
    EXPECT_FALSE(modes->game_object()->active_self());
    manager->Pop();
    // Not a dialog: the widget below is snapped shown without tween.
    EXPECT_FLOAT_EQ(Alpha(levels), 1);
    // A replaced widget is put away like a popped one, so a pooled one can be found again by its
    // id.
    EXPECT_EQ(manager->GetPooledWidget(W::ModesSelectPanel), modes);
}

// A widget with a canvas of its own becomes an extra parent for those pushed after it, as long as
// it is active. The test covers both cases: the dialog as parent, then the tagged canvas once the
// dialog is gone.
TEST_F(WidgetManagerTest, WidgetsThatBringACanvasParentTheOthersWhileTheyAreActive) {
    AddWidget(W::DialogPanel, true, true, true);
    AddWidget(W::ShopPanle, true);
    AddWidget(W::GoldShopPanel, true);
    Widget* dialog = manager->Push(W::DialogPanel);
    EXPECT_EQ(dialog->transform()->parent(), nullptr);  // a widget with a canvas stays where it is
    Widget* shop = manager->Push(W::ShopPanle);
    EXPECT_EQ(shop->transform()->parent(), dialog->transform());
    ASSERT_EQ(manager->additionParent.size(), 1u);

    manager->Pop();
    manager->Pop(false);
    frames(5);
    EXPECT_FALSE(dialog->game_object()->active_in_hierarchy());
    // additionParent gained the dialog earlier, but the dialog is now inactive. A child placed
    // under it would be invisible, so the tagged canvas is used.
    Widget* gold = manager->Push(W::GoldShopPanel);
    EXPECT_EQ(gold->transform()->parent(), canvas->transform());
}

// The second id decides the path. Without a row it is taken as a tab of the composite, and with a
// row it is pushed as a widget in its own right.
TEST_F(WidgetManagerTest, ACompositePushOpensTheCompositeOnATabWithoutARowOfItsOwn) {
    AddComposite(W::CompositeShops, true);
    AddWidget(W::DailyPanel, true);
    auto* shops = dynamic_cast<CompositieWidget*>(manager->Push(W::CompositeShops, W::GoldShopPanel));
    ASSERT_NE(shops, nullptr);
    EXPECT_EQ(shops->currentElement.id, W::GoldShopPanel);
    // A composite on top answers to two ids, its own and that of the tab it shows. A hidden tab
    // does not count.
    EXPECT_TRUE(manager->CheckTopWidget(W::GoldShopPanel));
    EXPECT_TRUE(manager->CheckTopWidget(W::CompositeShops));
    EXPECT_FALSE(manager->CheckTopWidget(W::ShopPanle));
    Widget* gold_tab = shops->GetTabWidget(W::GoldShopPanel)->tabWidget.get();
    Widget* shop_tab = shops->GetTabWidget(W::ShopPanle)->tabWidget.get();
    EXPECT_TRUE(gold_tab->game_object()->active_self());
    EXPECT_FALSE(shop_tab->game_object()->active_self());
    EXPECT_TRUE(shops->GetTabWidget(W::GoldShopPanel)->tabButton->choosed);

    // Again while it is on top: only the tab switches.
    EXPECT_EQ(manager->Push(W::CompositeShops, W::ShopPanle), shops);
    EXPECT_EQ(manager->nowStackSize(), 1);
    EXPECT_EQ(shops->currentElement.id, W::ShopPanle);
    // The tab being left fades out like a widget, so its object is inactive only after five
    // frames.
    frames(5);
    EXPECT_FALSE(gold_tab->game_object()->active_self());
    EXPECT_TRUE(shop_tab->game_object()->active_self());

    // A tab id with a row of its own is pushed as an ordinary widget.
    EXPECT_EQ(manager->Push(W::CompositeShops, W::DailyPanel)->Id(), W::DailyPanel);
    EXPECT_EQ(Stack(), (std::vector<W>{W::DailyPanel, W::CompositeShops}));
}

// Only the end result of a batch matters to the player, so the last widget is snapped to alpha 1.
// The one below has just begun its show tween and is at 0, and the bottom one still counts as
// shown.
TEST_F(WidgetManagerTest, PushWidgetsSnapsTheLastAndPlaysNoHide) {
    AddWidget(W::LevelSelectPanel, true);
    AddWidget(W::ModesSelectPanel, true);
    AddWidget(W::GiftPanel, true);
    Widget* last = manager->PushWidgets({W::LevelSelectPanel, W::ModesSelectPanel, W::GiftPanel});
    EXPECT_EQ(Stack(), (std::vector<W>{W::GiftPanel, W::ModesSelectPanel, W::LevelSelectPanel}));
    EXPECT_EQ(last, manager->GetTopWidget());
    EXPECT_FLOAT_EQ(Alpha(last), 1);                        // snapped shown
    EXPECT_FLOAT_EQ(Alpha(manager->GetWidget(1)), 0);       // showing with its tween
    EXPECT_TRUE(manager->GetWidget(2)->UITweens()->isShow);  // nothing was hidden
    // The vector type is spelled out to pick the overload. An empty batch returns null.
    EXPECT_EQ(manager->PushWidgets(std::vector<W>{}), nullptr);
}

TEST_F(WidgetManagerTest, PopsOfAnEmptyStackOrOfAnIdNotOpenAreLogged) {
    AddWidget(W::LevelSelectPanel, true);
    AddWidget(W::OutletsTipPanel, true, true);
    // On an empty stack a plain Pop logs one line, while Pop and SetPopOver with an id share
    // another, hence the count of 2 below.
    manager->Pop();
    EXPECT_TRUE(log().has("<color=red>There is no more Widget in stack:</color>"));
    manager->Pop(W::GiftPanel);
    manager->SetPopOver(W::GiftPanel);
    EXPECT_EQ(log().count("<color=red>There is no more item in stack:</color>"), 2);

    Widget* list = manager->Push(W::LevelSelectPanel);
    manager->Push(W::OutletsTipPanel);
    // Hides the lower widget by hand, so that the failed Pop that follows has a visible side
    // effect to show.
    list->SetHide();
    manager->Pop(W::GiftPanel);
    EXPECT_TRUE(log().has("<color=red>There is no Active Widget by this Id:</color> GiftPanel"));
    EXPECT_TRUE(list->game_object()->active_self());  // the second widget was shown all the same
    EXPECT_EQ(manager->nowStackSize(), 2);

    // SetPopOver skips the fade: the widget is inactive right away, with no frames in between, and
    // waits in the pool.
    manager->SetPopOver(W::OutletsTipPanel);
    EXPECT_EQ(Stack(), std::vector<W>{W::LevelSelectPanel});
    EXPECT_NE(manager->GetPooledWidget(W::OutletsTipPanel), nullptr);
    EXPECT_FALSE(manager->GetPooledWidget(W::OutletsTipPanel)->game_object()->active_self());
}

// Each failing push asks to replace the top. LevelSelectPanel must survive all of them, so the
// template has to be found before the stack is touched.
TEST_F(WidgetManagerTest, AnIdWithoutARowOrWithoutAUsableTemplateChangesNothing) {
    AddWidget(W::LevelSelectPanel, true);
    Widget* list = manager->Push(W::LevelSelectPanel);
    EXPECT_EQ(manager->Push(W::StuntPanel, true, false), nullptr);
    EXPECT_TRUE(log().has(engine::LogLevel::Error, "<color=red>Can't find the template of target widget:</color> StuntPanel"));
    // Here the row exists but nothing is registered at its path. That logs an error as well, which
    // makes two so far.
    database->Add({W::PipeLevel, "Widgets/Missing", false, false});
    EXPECT_EQ(manager->Push(W::PipeLevel, true, false), nullptr);
    EXPECT_EQ(log().count(engine::LogLevel::Error), 2);
    EXPECT_EQ(manager->Push(W::CompositeShops, W::ShopPanle, true, false), nullptr);
    EXPECT_EQ(Stack(), std::vector<W>{W::LevelSelectPanel});
    EXPECT_TRUE(list->CanvasGroup()->interactable());
    EXPECT_TRUE(list->IsActive());
}

TEST_F(WidgetManagerTest, WithoutADatabaseLookupsLogAndFindNothing) {
    // Both steps are needed: the manager holds a database of its own, and it could otherwise load
    // the registered asset again.
    manager->m_database.reset();
    engine().resources().register_asset("WidgetDatabase", nullptr);
    EXPECT_FALSE(manager->GetWidgetData(W::DailyPanel));
    EXPECT_EQ(manager->Push(W::DailyPanel), nullptr);
    // One line comes from GetWidgetData and one from Push.
    EXPECT_EQ(log().count("<color=red>Can't find the template of target widget:</color> DailyPanel"), 2);
}

// The tween must run on unscaled time. With the scale at 0 a scaled tween would stay at alpha 0,
// and the hide would never end and leave the panel active.
TEST_F(WidgetManagerTest, APanelOpenedWhileTheGameIsPausedIsFullyShownAfterItsTween) {
    AddWidget(W::SettingPanel, true);
    engine().time().set_time_scale(0);
    Widget* settings = manager->Push(W::SettingPanel);
    frames(4);
    EXPECT_LT(Alpha(settings), 1);
    frames(1);  // 0.5 s of real time
    EXPECT_FLOAT_EQ(Alpha(settings), 1);
    manager->Pop();
    frames(5);
    EXPECT_FALSE(settings->game_object()->active_self());
    // Game time has not moved, so the fades really ran on real time.
    EXPECT_DOUBLE_EQ(engine().time().time(), 0);
}

// The player closes a pooled panel and opens it again before its fade-out has
// ended: the panel must stay open and fade in again.
TEST_F(WidgetManagerTest, APooledWidgetPushedAgainDuringItsHideStaysShown) {
    AddWidget(W::DailyPanel, true);
    Widget* daily = manager->Push(W::DailyPanel);
    frames(5);
    manager->Pop();
    // The hide is 0.2 s into its 0.5 s when the panel is pushed again. Three more frames reach the
    // moment at which the old hide would have switched the object off.
    frames(2);
    EXPECT_EQ(manager->Push(W::DailyPanel), daily);
    frames(3);  // the old hide ends here
    EXPECT_TRUE(daily->game_object()->active_self());
    EXPECT_TRUE(daily->IsActive());
    // Now 0.6 s have passed since the second push, so the new fade-in of 0.5 s is complete.
    frames(3);
    EXPECT_TRUE(daily->game_object()->active_self());
    EXPECT_FLOAT_EQ(Alpha(daily), 1);
    EXPECT_EQ(manager->GetTopWidget(), daily);
    // Closing it again still closes it.
    manager->Pop();
    frames(5);
    EXPECT_FALSE(daily->game_object()->active_self());
}

TEST_F(WidgetManagerTest, UnwindingDestroysEveryWidgetMade) {
    AddWidget(W::DailyPanel, true);
    AddWidget(W::GiftPanel, false);
    engine::Ref<Widget> daily(manager->Push(W::DailyPanel));
    // Replaces DailyPanel, so at the unwind one widget is on the stack and the other is merely
    // pooled. Both have to be destroyed.
    engine::Ref<Widget> gift(manager->Push(W::GiftPanel, true, false));
    manager->UnWindStack();
    EXPECT_EQ(manager->nowStackSize(), 0);
    EXPECT_TRUE(manager->m_pooledWidgets.empty());
    // Destruction takes effect with the next frame, so the Refs are read after it.
    frames(1);
    EXPECT_FALSE(daily);
    EXPECT_FALSE(gift);
}

TEST_F(WidgetManagerTest, WidgetsDestroyedByOthersAreDroppedByTheNextPush) {
    AddWidget(W::DailyPanel, true);
    AddWidget(W::GiftPanel, true);
    Widget* daily = manager->Push(W::DailyPanel);
    // Destroys the widget behind the manager's back, which leaves a dead entry both on the stack
    // and in the pool.
    engine::destroy(daily->game_object());
    frames(1);
    manager->Push(W::GiftPanel);
    // Stack would list a dead entry as None, so this exact match shows that it was removed and not
    // just skipped.
    EXPECT_EQ(Stack(), std::vector<W>{W::GiftPanel});
    EXPECT_EQ(manager->m_pooledWidgets.size(), 1u);
}

TEST_F(WidgetManagerTest, TheSceneSingletonIsFoundRegisteredAndNeverDoubled) {
    EXPECT_EQ(WidgetManager::Instance(), manager);
    auto* second = GameObject("UI2")->add_component<WidgetManager>();
    engine::Ref<engine::GameObject> second_object(second->game_object());
    // The second manager gives way to the first and takes its whole object with it, which the Ref
    // shows after one frame.
    frames(1);
    EXPECT_FALSE(second_object);
    EXPECT_EQ(WidgetManager::Instance(), manager);

    engine::destroy(manager->game_object());
    frames(1);
    EXPECT_EQ(WidgetManager::Instance(), nullptr);
    // Without a canvas tagged Parent the new manager still becomes the instance, but it logs an
    // error and its m_parent stays empty.
    canvas->set_tag("Untagged");
    auto* late = GameObject("LateUI")->add_component<WidgetManager>();
    EXPECT_EQ(WidgetManager::Instance(), late);
    EXPECT_TRUE(log().has(engine::LogLevel::Error, "<color=red>Create new tag Parent & assign it to Canvas(parent):</color>"));
    EXPECT_FALSE(late->m_parent);
}

} // namespace
} // namespace ui_tests
