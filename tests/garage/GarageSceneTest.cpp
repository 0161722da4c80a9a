// The garage screen in the shipped scene: paging through every vehicle with
// wrap-around, buying a vehicle, paints and wheels tried on, bought and saved,
// upgrades and the stats they give, Play and the start dialog.

#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/prefs/Prefs.h"
#include "engine/sdk/AdMediationSdk.h"
#include "ui/dialogs/InfoWindowsCtrl.h"
#include "frame/time/TimeManager.h"
#include "engine/ui/Text.h"
#include "engine/core/Text.h"
#include "engine/ui/Image.h"
#include "garage/BuyCarControl.h"
#include "garage/BuyCarItemView.h"
#include "garage/CarItemsControlBase.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "ui/scroll/OlvexScroller.h"
#include "garage/Coins.h"
#include "ui/animation/TextChangeAnimation.h"
#include "garage/PaintItemControl.h"
#include "garage/WheelItemControl.h"
#include "garage/CarItemsView.h"
#include "garage/ProcessBar.h"
#include "garage/PropertyDisplayer.h"
#include "garage/UnlockTypePanel.h"
#include "services/ads/WatchAdToUnlockItem.h"
#include "tests/garage/GarageFixture.h"
#include "vehicle/controller/VantorCarControllerV2.h"

namespace {

using Orvane::Widget::WidgetName;

class GarageSceneTest : public garage_test::GarageFixture {
protected:
    // The item of the visible cell that stands at the middle of a list.
    static int CentreItem(OlvexUI::OlvexScroller::OlvexScroller* list) {
        const int middle = list->GetCellViewIndexAtPosition(list->ScrollPosition() + list->ScrollRectSize() / 2);
        auto& cells = list->activeCellViews();
        for (int i = 0; i < cells.Count; ++i) {
            if (cells[i]->cellIndex != middle) continue;
            if (auto* paint = dynamic_cast<CarItemsView*>(cells[i].get())) return paint->number;
            if (auto* car = dynamic_cast<BuyCarItemView*>(cells[i].get())) return car->number;
        }
        return -1;
    }
    static engine::Vector2 ScreenCentre(const std::string& path) {
        engine::Vector2 at;
        EXPECT_TRUE(engine::UiTestDriver::screen_center(*engine::UiTestDriver::find(path), at)) << path;
        return at;
    }
};

TEST_F(GarageSceneTest, PagingWrapsAroundEveryVehicleAndShowsOnlyItsPreview) {
    Garage* g = Open();
    ASSERT_TRUE(g);
    const int n = static_cast<int>(g->cars.size());
    ASSERT_EQ(n, 8);
    ASSERT_EQ(static_cast<int>(g->carShows.size()), n);
    // The rows stand in the data file's order; the city bus is the third.
    EXPECT_EQ(g->GetNowCar()->Key(), "car1");
    g->JumpToCar(0);
    // The day's bonus opens first and holds the presses until it is closed.
    ASSERT_EQ(Top(), WidgetName::DailyPanel);
    EXPECT_FALSE(Click("Canvas/Screen/Left"));
    ASSERT_TRUE(Click("Canvas/DailyPanel(Clone)/Close"));
    run_frames(20);
    ASSERT_TRUE(Click("Canvas/Screen/Left"));
    EXPECT_EQ(g->nowCar, n - 1);
    for (int step = 0; step < n; ++step) {
        ASSERT_TRUE(Click("Canvas/Screen/Right"));
        const int shown = step;  // from the last, the first Right wraps to 0
        EXPECT_EQ(g->nowCar, shown);
        for (int i = 0; i < n; ++i) EXPECT_EQ(g->carShows[i]->active_self(), i == shown) << i;
        EXPECT_EQ(Preview(g, shown)->CarName, g->cars[shown]->Key());
        // The vehicle's unlock ways are on offer exactly while it is locked.
        EXPECT_EQ(g->unlockPanel->Available(), !g->cars[shown]->isunlock()) << shown;
        EXPECT_EQ(g->isnowPageLock, !g->cars[shown]->isunlock());
    }
    EXPECT_EQ(g->JumpToCar(-1), n - 1);
    EXPECT_EQ(g->JumpToCar(n), 0);
    g->ChangeCarByStepOffset(-n);
    EXPECT_EQ(g->nowCar, 0);
    g->ChangeCarByStepOffset(n - 1);
    EXPECT_EQ(g->nowCar, n - 1);
}

// A saved vehicle no row has, none, or one not owned: the garage opens on the
// first owned one (logged), and Play plays it.
class StoredVehicleTest : public GarageSceneTest, public testing::WithParamInterface<const char*> {};

TEST_P(StoredVehicleTest, AStoredVehicleThatCannotBePlayedOpensOnTheFirstOwned) {
    Main::Sington()->GetUserData()->set_nowcar(GetParam());
    Garage* g = Open();
    ASSERT_TRUE(g->GetNowCar());
    EXPECT_EQ(g->GetNowCar()->Key(), "car1");
    EXPECT_TRUE(log().contains("is not an owned vehicle"));
    PopAll();
    g->PlayWithoutUnlockCheck();
    EXPECT_EQ(User()->nowcar(), "car1");
    EXPECT_EQ(Top(), WidgetName::ModesSelectPanel);
}

INSTANTIATE_TEST_SUITE_P(Saved, StoredVehicleTest, testing::Values("noSuchBus", "", "car2"));

TEST_F(GarageSceneTest, AStoredOwnedVehicleOpensTheGarage) {
    Car("car3")->set_isunlock(true);
    Main::Sington()->GetUserData()->set_nowcar("car3");
    EXPECT_EQ(Open()->GetNowCar()->Key(), "car3");
}

TEST_F(GarageSceneTest, BuyingAVehicleWithCoinsPaysOnceAndPlayStoresIt) {
    User()->set_money(3000);
    Garage* g = Open();
    PopAll();
    ASSERT_TRUE(Click("Canvas/Screen/Right"));
    ASSERT_EQ(g->GetNowCar()->Key(), "car2");
    // Locked: Play does nothing.
    ASSERT_TRUE(Click("Canvas/Screen/Play"));
    EXPECT_EQ(User()->nowcar(), "car1");
    EXPECT_EQ(Top(), WidgetName::None);

    ASSERT_TRUE(Click("Canvas/Screen/VehicleUnlock/Ways/Coin"));
    g->unlockPanel->UnLockByCashBuy();  // a second tap of the same offer
    EXPECT_EQ(User()->money(), 500);
    EXPECT_TRUE(Car("car2")->isunlock());
    EXPECT_FALSE(g->isnowPageLock);
    EXPECT_FALSE(g->unlockPanel->Available());

    ASSERT_TRUE(Click("Canvas/Screen/Play"));
    EXPECT_EQ(User()->nowcar(), "car2");
    EXPECT_EQ(engine::prefs().get_string("UserData_nowcar"), "car2");
    EXPECT_EQ(Top(), WidgetName::ModesSelectPanel);
}

TEST_F(GarageSceneTest, PlayingALockedVehicleFallsBackToTheStoredOne) {
    Garage* g = Open();
    PopAll();
    g->JumpToCar(5);
    ASSERT_FALSE(g->GetNowCar()->isunlock());
    g->PlayWithoutUnlockCheck();
    EXPECT_EQ(g->GetNowCar()->Key(), "car1");
    EXPECT_EQ(User()->nowcar(), "car1");
}

// Play on a locked vehicle leaves the garage as it is and pops the lock
// notice's padlock (shackle, then body): to half their size, springing back; Play on an
// owned vehicle pops nothing.
TEST_F(GarageSceneTest, PlayOnALockedVehiclePopsItsNoticeAndGoesNowhere) {
    Garage* g = Open();
    PopAll();
    g->JumpToCar(5);
    run_for(1.0);
    engine::Transform* padlock = engine::UiTestDriver::find("Canvas/Screen/CarLock/Padlock")->transform();
    engine::Transform* text = engine::UiTestDriver::find("Canvas/Screen/CarLock/Shackle")->transform();
    // The smallest scale each part takes over the next `seconds`.
    auto smallest = [&](double seconds) {
        engine::Vector2 least{padlock->local_scale().x, text->local_scale().x};
        for (int f = 0; f < static_cast<int>(seconds * 60); ++f) {
            step();
            least.x = std::min(least.x, padlock->local_scale().x);
            least.y = std::min(least.y, text->local_scale().x);
        }
        return least;
    };
    ASSERT_TRUE(Click("Canvas/Screen/Play"));
    const engine::Vector2 popped = smallest(1.0);
    EXPECT_LT(popped.x, 0.8f);
    EXPECT_LT(popped.y, 0.8f);
    EXPECT_NEAR(padlock->local_scale().x, 1.0f, 1e-3f);
    EXPECT_NEAR(text->local_scale().x, 1.0f, 1e-3f);
    EXPECT_EQ(Top(), WidgetName::None);

    for (int i = 0; i < 8 && !g->GetNowCar()->isunlock(); ++i) g->JumpToCar(i);
    ASSERT_TRUE(g->GetNowCar()->isunlock());
    run_for(1.0);
    ASSERT_TRUE(Click("Canvas/Screen/Play"));
    const engine::Vector2 still = smallest(1.0);
    EXPECT_FLOAT_EQ(still.y, 1.0f);
}

TEST_F(GarageSceneTest, ALockedPaintIsOnlyTriedOnUntilItIsBoughtThenSavedAndShown) {
    User()->set_money(1000);
    Garage* g = Open();
    PopAll();
    Quildo* preview = Preview(g, g->nowCar);
    EXPECT_EQ(Shows(preview->body), "CarTex/car1_Paint1");
    ASSERT_TRUE(Click("Canvas/Screen/Tabs/Paint"));
    run_for(0.5);
    EXPECT_EQ(g->currentState, GarageState::PaintCustom);
    ASSERT_TRUE(Click("Canvas/Screen/PaintPanel/List/Container/Cell_7_2"));
    run_for(0.5);
    EXPECT_TRUE(WatchAdToUnlockItem::IsOpen());
    EXPECT_EQ(Shows(preview->body), "CarTex/car1_Paint3");
    EXPECT_EQ(Car("car1")->temppaint()->Key(), "car1_Paint3");
    EXPECT_EQ(Car("car1")->nowpaint()->Key(), "car1_Paint1");

    // Leaving the tab with no advert ready puts the owned paint back; nothing was paid.
    engine().service<engine::AdMediationSdk>().set_rewarded_video_available(false);
    step();
    g->CustomMenu();
    EXPECT_EQ(g->currentState, GarageState::CustomMenu);
    EXPECT_EQ(Car("car1")->temppaint()->Key(), "car1_Paint1");
    EXPECT_EQ(Shows(preview->body), "CarTex/car1_Paint1");
    EXPECT_EQ(User()->money(), 1000);

    ASSERT_TRUE(Click("Canvas/Screen/Tabs/Paint"));
    run_for(0.5);
    ASSERT_TRUE(Click("Canvas/Screen/PaintPanel/List/Container/Cell_7_2"));
    run_for(0.5);
    // The paint's own price, the one its badge reads.
    EXPECT_EQ(engine::UiTestDriver::find("Canvas/PopUp/Panel/Ways/Coin/Price")->get_component<engine::Text>()->text(), "600");
    ASSERT_TRUE(Click("Canvas/PopUp/Panel/Ways/Coin"));
    EXPECT_EQ(User()->money(), 400);
    EXPECT_TRUE(DataExtensions::TryGetCustom<ItemData>("car1_Paint3")->isunlock());
    EXPECT_EQ(Car("car1")->nowpaint()->Key(), "car1_Paint3");
    EXPECT_EQ(engine::prefs().get_string("car1_nowpaint"), "car1_Paint3");
    EXPECT_EQ(Shows(preview->body), "CarTex/car1_Paint3");
    EXPECT_FALSE(WatchAdToUnlockItem::IsOpen());
    EXPECT_FALSE(g->paintItemControl->VisibleCellOf(2)->lockObj->active_self());
    // The back button keeps a bought paint.
    g->CheckCarSurface();
    EXPECT_EQ(Car("car1")->nowpaint()->Key(), "car1_Paint3");
}

TEST_F(GarageSceneTest, ABoughtWheelIsSavedAndTheBusInALevelWearsPaintAndWheels) {
    User()->set_money(1000);
    Garage* g = Open();
    PopAll();
    ASSERT_TRUE(Click("Canvas/Screen/Tabs/Wheel"));
    run_for(0.5);
    ASSERT_TRUE(Click("Canvas/Screen/WheelPanel/List/Container/Cell_6_1"));
    run_for(0.5);
    EXPECT_EQ(Shows(Preview(g, g->nowCar)->wheel), "Wheel/wheel2");
    ASSERT_TRUE(Click("Canvas/PopUp/Panel/Ways/Coin"));
    EXPECT_EQ(User()->money(), 500);
    EXPECT_EQ(engine::prefs().get_string("car1_nowwheel"), "car1_Wheel2");
    g->ChangeColor(DataExtensions::TryGetCustom<ItemData>("car1_Paint1"));

    // The level's bus follows the rows.
    DataExtensions::TryGetCustom<ItemData>("car1_Paint4")->set_isunlock(true);
    Car("car1")->set_nowpaint(DataExtensions::TryGetCustom<ItemData>("car1_Paint4"));
    engine::GameObject* bus = engine::Engine::current().resources().instantiate("Bus/car1");
    auto* surface = bus->get_component<Quildo>();
    ASSERT_TRUE(surface);
    EXPECT_EQ(Shows(surface->body), "CarTex/car1_Paint4");
    EXPECT_EQ(Shows(surface->wheel), "Wheel/wheel2");
}

TEST_F(GarageSceneTest, UpgradesRaiseTheStatsTheDriveTrainReadsAndTheBarsEaseToThem) {
    User()->set_money(2000);
    Garage* g = Open();
    PopAll();
    auto car = Car("car1");
    PropertyDisplayer* speed = g->speedProperty[0].get();
    EXPECT_EQ(speed->currentInfoText->text(), "60");
    const float before = speed->current->currentProces;
    EXPECT_NEAR(before, 60.0f / 70.0f, 0.001f);

    ASSERT_TRUE(Click("Canvas/Screen/UpgradePanel/Ways/Coin"));
    run_for(1.0);
    speed->current->tweenMoveSpeed = 0.5f;  // a slow bar, to watch it move
    g->upgradePanel->UnLockByCashBuy();
    g->upgradePanel->UnLockByCashBuy();
    EXPECT_EQ(Car("car1")->nowLevel(), 3);
    // Each level costs the vehicle's upgrade price.
    EXPECT_EQ(User()->money(), 2000 - 3 * car->upDateMoney());
    const float maxspeed = car->speed() + 3 * car->speedAdd();
    EXPECT_EQ(g->speedInfo->text(), engine::text::to_text(maxspeed));
    EXPECT_EQ(speed->currentInfoText->text(), std::to_string(static_cast<int>(maxspeed)));
    // The bar eases up: part of the way after a frame, all the way later.
    const float wanted = speed->current->targetProcess;
    EXPECT_NEAR(wanted, maxspeed / 70.0f, 0.001f);
    step();
    EXPECT_GT(speed->current->currentProces, before + 0.025f);
    EXPECT_LT(speed->current->currentProces, wanted);
    run_for(1.0);
    EXPECT_FLOAT_EQ(speed->current->currentProces, wanted);
    EXPECT_FLOAT_EQ(speed->current->slotImage->fill_amount(), wanted);

    engine::GameObject* bus = engine::Engine::current().resources().instantiate("Bus/car1");
    auto* controller = bus->get_component<VantorCarControllerV2>();
    ASSERT_TRUE(controller);
    EXPECT_FLOAT_EQ(controller->maxspeed, maxspeed);
    EXPECT_FLOAT_EQ(controller->steerAngle, car->handl() + 3 * car->handlAdd());
}

TEST_F(GarageSceneTest, AtTheTopLevelTheUpgradeIsNoLongerOffered) {
    User()->set_money(5000);
    Car("car1")->set_nowLevel(4);
    Garage* g = Open();
    PopAll();
    ASSERT_TRUE(Click("Canvas/Screen/UpgradePanel/Ways/Coin"));
    EXPECT_EQ(Car("car1")->nowLevel(), 5);
    EXPECT_FALSE(g->upgradePanel->game_object()->active_self());
    g->upgradePanel->UnLockByCashBuy();
    EXPECT_EQ(Car("car1")->nowLevel(), 5);
    EXPECT_EQ(User()->money(), 5000 - Car("car1")->upDateMoney());
    PropertyDisplayer* speed = g->speedProperty[0].get();
    EXPECT_FLOAT_EQ(speed->current->targetProcess, speed->target->targetProcess);
}

TEST_F(GarageSceneTest, TheStartDialogIsTheLevelListAfterALevelElseTheDailyBonusOnceADay) {
    Open();
    EXPECT_EQ(Top(), WidgetName::DailyPanel);
    Open();
    EXPECT_EQ(Top(), WidgetName::None);
    engine::prefs().set_int("isOpenMenu", 1);
    engine().clock().set(2026, 4, 11, 9);
    Open();
    EXPECT_EQ(Top(), WidgetName::LevelSelectPanel);
    // The daily bonus's day was not used up by that visit.
    engine::prefs().set_int("isOpenMenu", 0);
    Open();
    EXPECT_EQ(Top(), WidgetName::DailyPanel);
    EXPECT_EQ(engine::prefs().get_int("FirstenterGame"), 1);
}

} // namespace

namespace {

TEST_F(GarageSceneTest, TheCoinCounterFollowsTheWalletAlsoInAPause) {
    User()->set_money(800);
    Open();
    PopAll();
    auto* value = engine::UiTestDriver::find("Canvas/Screen/Coins/Value")->get_component<engine::Text>();
    EXPECT_EQ(value->text(), "800");
    User()->set_money(500);
    run_for(2.0);
    EXPECT_EQ(value->text(), "500");
    TimeManager::set_scale(0.0f);
    User()->set_money(650);
    run_for(2.0);
    EXPECT_EQ(value->text(), "650");
    TimeManager::set_scale(1.0f);
}

} // namespace

namespace {

TEST_F(GarageSceneTest, TheCustomiseButtonOpensTheFirstTabWithSomethingLeftToBuy) {
    Garage* g = Open();
    PopAll();
    ASSERT_TRUE(Click("Canvas/Screen/Customise"));
    EXPECT_EQ(g->currentState, GarageState::PaintCustom);
    run_for(0.5);
    EXPECT_EQ(CentreItem(g->paintScroller()), 1);  // the first locked paint
    for (const auto& row : g->GetNowCar()->paint_list()) row->set_isunlock(true);
    g->BuyCarClick();
    g->OnCustomClick();
    EXPECT_EQ(g->currentState, GarageState::WheelCustom);
    for (const auto& row : g->GetNowCar()->wheel_list()) row->set_isunlock(true);
    g->GetNowCar()->set_nowLevel(5);
    g->BuyCarClick();
    g->OnCustomClick();
    EXPECT_EQ(g->currentState, GarageState::CustomMenu);
    EXPECT_TRUE(log().contains("DetectHasLockItemCustomType //TODO UpgradeCustom"));
}

TEST_F(GarageSceneTest, LeavingATabWithALockedPreviewAndAnAdvertReadyOffersTheUnlockFirst) {
    Garage* g = Open();
    PopAll();
    engine().service<engine::AdMediationSdk>().set_rewarded_video_available(true);
    step();
    g->PaintClick();
    g->ChangeColor(g->GetNowCar()->paint_list()[3]);
    g->CustomMenu();
    EXPECT_EQ(g->currentState, GarageState::PaintCustom);
    ASSERT_TRUE(InfoWindowsCtrl::sington);
    EXPECT_EQ(InfoWindowsCtrl::sington->info->text(), "Give up customizing your vehicle?");
    // Giving up puts the owned paint back.
    InfoWindowsCtrl::sington->OnYes();
    EXPECT_EQ(g->currentState, GarageState::CustomMenu);
    EXPECT_EQ(Car("car1")->temppaint()->Key(), "car1_Paint1");
}

} // namespace

namespace {

TEST_F(GarageSceneTest, TheCoinCounterCountsToANewBalanceAndLeavesItsCountAloneWhenNothingChanged) {
    User()->set_money(800);
    Open();
    PopAll();
    auto* counter = engine::UiTestDriver::find("Canvas/Screen/Coins")->get_component<Coins>();
    User()->set_money(1000);
    counter->Refresh();
    ASSERT_TRUE(counter->textAnim);
    run_for(0.25);
    const int midway = counter->textAnim->currentNum;
    EXPECT_GT(midway, 800);
    EXPECT_LT(midway, 1000);
    const double started = counter->textAnim->nowTime;
    counter->Refresh();
    EXPECT_EQ(counter->textAnim->nowTime, started);
    run_for(0.3);
    EXPECT_EQ(counter->text->text(), "1000");
}

} // namespace

namespace {

TEST_F(GarageSceneTest, TheItemListsLoopAndJumpAnItemToTheirCentre) {
    Garage* g = Open();
    PopAll();
    // Five paints repeated five times; data index 7 shows the third paint.
    ASSERT_EQ(g->paintItemControl->_data.size(), 25u);
    ASSERT_EQ(g->paintItemControl->CopyLength(), 5);
    ASSERT_TRUE(engine::UiTestDriver::find("Canvas/Screen/PaintPanel/List/Container/Cell_4_4"));
    // Jumping to paint 0 puts data index 3 at the left edge and paint 0 at the centre.
    auto* paints = g->paintScroller();
    g->paintItemControl->JumpTo(0);
    paints->RefreshActive();
    step();
    EXPECT_EQ(CentreItem(paints), 0);
    EXPECT_EQ(paints->GetCellViewIndexAtPosition(paints->ScrollPosition() + 1) % 25, 3);
    for (int i : {4, 0, 3}) {
        g->paintItemControl->JumpTo(i);
        paints->RefreshActive();
        step();
        EXPECT_EQ(CentreItem(paints), i) << i;
    }
    // The vehicle list starts on the vehicle shown, and follows the arrows round.
    auto* vehicles = g->buyCarScroller();
    ASSERT_TRUE(vehicles);
    EXPECT_EQ(g->CarControl->_data.size(), 40u);
    EXPECT_EQ(CentreItem(vehicles), g->nowCar);
    g->JumpToCar(0);
    ASSERT_TRUE(Click("Canvas/Screen/Left"));
    step();
    EXPECT_EQ(CentreItem(vehicles), 7);
    ASSERT_TRUE(Click("Canvas/Screen/Right"));
    step();
    EXPECT_EQ(CentreItem(vehicles), 0);
}

TEST_F(GarageSceneTest, ATappedOrDraggedCellEndsAtTheCentreAndIsSelected) {
    User()->set_money(1000);
    Garage* g = Open();
    PopAll();
    // A tapped vehicle slides to the centre and is shown.
    auto* vehicles = g->buyCarScroller();
    std::vector<int> ends;
    vehicles->DragEndEvent.add_listener([&](int i) { ends.push_back(i); });
    const int home = g->nowCar;
    const int right = (home + 1) % 8;
    // The list starts with data index home + 8 - 2 at its left edge.
    ASSERT_TRUE(Click("Canvas/Screen/Vehicles/List/Container/Cell_" + std::to_string(8 + home + 1) + "_" +
                      std::to_string(right)));
    EXPECT_EQ(g->nowCar, home);  // it is still sliding
    run_for(0.5);
    EXPECT_EQ(ends, std::vector<int>{right});
    EXPECT_EQ(g->nowCar, right);
    EXPECT_EQ(CentreItem(vehicles), right);
    // The paint list now holds that vehicle's paints.
    EXPECT_EQ(g->paintItemControl->_data.front()->Key(), g->cars[right]->paint_list().front()->Key());
    g->JumpToCar(home);

    // A drag of the paint list: the paint that comes to rest at its centre is tried on.
    ASSERT_TRUE(Click("Canvas/Screen/Tabs/Paint"));
    run_for(0.5);
    auto* paints = g->paintScroller();
    EXPECT_EQ(CentreItem(paints), 1);
    EXPECT_EQ(Car("car1")->temppaint()->Key(), "car1_Paint2");
    // Entering the tab tries the first locked paint on; its unlock pop-up waits for the player's pick.
    EXPECT_FALSE(WatchAdToUnlockItem::IsOpen());
    const engine::Vector2 from = ScreenCentre("Canvas/Screen/PaintPanel/List");
    engine::UiTestDriver::drag(from, {from.x - 240, from.y}, 12);
    run_for(2.0);
    const int centred = CentreItem(paints);
    EXPECT_NE(centred, 1);
    EXPECT_EQ(Car("car1")->temppaint()->Key(), g->GetNowCar()->paint_list()[centred]->Key());
    EXPECT_EQ(Car("car1")->nowpaint()->Key(), "car1_Paint1");
    // The player's own pick of a locked paint offers its unlock.
    EXPECT_TRUE(WatchAdToUnlockItem::IsOpen());
    // A drag back to the owned paint applies it and closes the pop-up.
    g->paintItemControl->JumpTo(0);
    paints->RefreshActive();
    paints->Snap();
    run_for(0.5);
    EXPECT_EQ(Car("car1")->temppaint()->Key(), "car1_Paint1");
    EXPECT_FALSE(WatchAdToUnlockItem::IsOpen());
    // A drag end whose item is not at the centre cells does nothing.
    g->PaintDragEnd(3);
    EXPECT_EQ(Car("car1")->temppaint()->Key(), "car1_Paint1");
}

} // namespace
