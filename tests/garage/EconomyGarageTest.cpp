// The economy in the shipped garage: the reward tip's timeline, reward item
// layouts and pay-outs, the level list's pending rewards, the unlock-all
// offers, the badges, the gift and the map screen.

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/prefs/Prefs.h"
#include "engine/resources/Resources.h"
#include "engine/sdk/AdMediationSdk.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/UiTestDriver.h"
#include "engine/ui/RectTransform.h"
#include "frame/data/LevelDataData.h"
#include "frame/data/SceneDataData.h"
#include "frame/data/UnLockItemData.h"
#include "frame/scenes/Loading.h"
#include "frame/time/TimeManager.h"
#include "garage/FirstPurchaseControl.h"
#include "garage/GarageUnlockCheck.h"
#include "garage/GiftPanel.h"
#include "garage/ItemsLayout.h"
#include "garage/ItemsTipW.h"
#include "garage/ShopW.h"
#include "garage/UnlockAllItems_Cars.h"
#include "garage/PaintItemControl.h"
#include "garage/CarItemsView.h"
#include "garage/UnlockTypePanel.h"
#include "services/ads/WatchAdToUnlockItem.h"
#include "ui/dialogs/InfoWindowsCtrl.h"
#include "missions/selection/LevelIcon.h"
#include "missions/selection/LevelSelect.h"
#include "missions/selection/SceneButton.h"
#include "missions/selection/UnlockAllItems_Levels.h"
#include "tests/garage/GarageFixture.h"
#include "ui/images/ImageSpriteSizeSetter.h"

namespace {

using garage_test::GarageFixture;
using Orvane::Widget::WidgetName;

// Builds on the garage fixture: tests open the shipped garage, press its buttons by path or call
// its components, then compare coins, rows, stocks and the top widget. UseGameData must come
// before Open to have an effect on the garage being opened.
class EconomyGarageTest : public GarageFixture {
protected:
    // The shipped game data with some rows changed.
    void UseGameData(const std::function<void(nlohmann::json&)>& change) {
        // The path is relative, so the tests have to run from the folder that holds content/.
        std::ifstream in("content/resources/game_data.json");
        // The file is parsed in its own key order, while the change works on a plain json, whose
        // keys are sorted. Copying the rows back by key keeps the file's row order. A row added by
        // the change goes to the end; a row erased by it stays, since the copy only assigns.
        nlohmann::ordered_json data = nlohmann::ordered_json::parse(in);
        nlohmann::json plain = data;
        change(plain);
        for (auto& [key, value] : plain.items()) data[key] = value;
        engine().resources().register_text("game_data", data.dump());
    }
    static std::shared_ptr<LevelDataData> Level(const std::string& key) {
        return DataExtensions::TryGetCustom<LevelDataData>(key);
    }
    static std::shared_ptr<UnLockItemData> Item(const std::string& key) {
        return DataExtensions::TryGetCustom<UnLockItemData>(key);
    }
    // Null when there is no widget manager or when the top widget is of another kind, so a test
    // can assert that a tip is showing.
    ItemsTipW* Tip() {
        auto* manager = Orvane::Widget::WidgetManager::Instance();
        return manager ? dynamic_cast<ItemsTipW*>(manager->GetTopWidget()) : nullptr;
    }
};

// The checks fall at 0.5, 4.8, 6.3 and 6.7 s after the tip opens. The time scale is 0 throughout,
// so a timeline driven by scaled time would not move. At 6.3 s the tip is still on top and its
// action has not run; at 6.7 s it has closed and the action has run once.
TEST_F(EconomyGarageTest, TheRewardTipRunsOnRealTimeClosesAfterSixAndAHalfSecondsThenRunsItsBackAction) {
    Open();
    PopAll();
    auto* manager = Orvane::Widget::WidgetManager::Instance();
    manager->Push(WidgetName::OutletsTipPanel, true, true, false, false, true);
    ItemsTipW* tip = Tip();
    ASSERT_NE(tip, nullptr);
    int ran = 0;
    tip->SetText("500", [&ran] { ++ran; });
    tip->SetText("", {});  // an empty text and no action keep what is there
    EXPECT_EQ(tip->infoText->text(), "500");
    TimeManager::set_scale(0.0f);
    // The headline pops in as the tip opens and shrinks away as the reward flies off (after 4.5 s).
    engine::Transform* headline = tip->transform()->find("Panel/Caption");
    ASSERT_NE(headline, nullptr);
    run_for(0.5);
    EXPECT_FLOAT_EQ(headline->local_scale().x, 1.0f);
    run_for(4.3);
    EXPECT_FLOAT_EQ(headline->local_scale().x, 0.0f);
    run_for(1.5);
    EXPECT_EQ(Top(), WidgetName::OutletsTipPanel);
    EXPECT_EQ(ran, 0);
    run_for(0.4);
    EXPECT_EQ(ran, 1);
    EXPECT_NE(Top(), WidgetName::OutletsTipPanel);
    TimeManager::set_scale(1.0f);
}

TEST_F(EconomyGarageTest, TheCoinShopSlidesItsButtonAwayWhileOpenAndItsOffersInOnlyInALevel) {
    Open();
    PopAll();
    // A panel that is not found answers 1e9, so the comparison with 0 fails with a readable value
    // instead of reading through a null pointer.
    auto offersY = [] {
        engine::GameObject* offers = engine::UiTestDriver::find("Canvas/ShopPanle(Clone)/Offers");
        return offers ? offers->get_component<engine::RectTransform>()->anchored_position().y : 1e9f;
    };
    engine::Transform* button = engine::UiTestDriver::find("Canvas/TopBar/Cash")->transform();
    ASSERT_TRUE(Click("Canvas/TopBar/Cash"));
    step();
    EXPECT_FLOAT_EQ(offersY(), 0.0f);  // in the garage the offers stand still
    run_for(0.5);
    // The button has slid 120 up, out of the bar, and is back at 0 a second after the shop closes.
    EXPECT_FLOAT_EQ(button->get_component<engine::RectTransform>()->anchored_position().y, 120.0f);
    EXPECT_FLOAT_EQ(offersY(), 0.0f);
    ASSERT_TRUE(Click("Canvas/ShopPanle(Clone)/Close"));
    run_for(1.0);
    EXPECT_FLOAT_EQ(button->get_component<engine::RectTransform>()->anchored_position().y, 0.0f);

    // In a level the same panel's offers slide up into it as it shows.
    ASSERT_TRUE(engine().scenes().load_scene("ingame"));
    run_frames(3);
    // The panel is created straight from its resource here and not by a tap, so the test has to
    // call OnShopShow itself to start the slide.
    engine::GameObject* shop = engine().resources().instantiate("Widgets/ShopPanle");
    ASSERT_NE(shop, nullptr);
    run_frames(1);
    auto* offers = shop->transform()->find("Offers")->game_object()->get_component<engine::RectTransform>();
    shop->get_component<ShopW>()->OnShopShow();
    run_for(0.1);
    EXPECT_LT(offers->anchored_position().y, -100.0f);  // on its way up from below the screen
    run_for(1.0);
    EXPECT_FLOAT_EQ(offers->anchored_position().y, 0.0f);
}

// The choice goes by count: three items take the layout with three icons and three texts, and the
// other layouts are hidden. The result points into the vector that was passed in, so it is valid
// only while that vector is neither resized nor destroyed.
TEST_F(EconomyGarageTest, TheLayoutWithAsManyIconsAsItemsIsShownAndFilled) {
    auto layout = [](int icons) {
        ItemsLayout l;
        l.layoutRoot = engine::GameObject::create("Layout" + std::to_string(icons));
        for (int i = 0; i < icons; ++i) {
            l.iconImages.emplace_back(engine::GameObject::create("Icon")->add_component<ImageSpriteSizeSetter>());
            l.itemInfoTexts.emplace_back(engine::GameObject::create("Text")->add_component<engine::Text>());
        }
        for (int i = 0; i < 2; ++i) l.itemConnectors.emplace_back(engine::GameObject::create("Link"));
        return l;
    };
    std::vector<ItemsLayout> layouts = {layout(1), layout(2), layout(3)};
    ItemsLayout* chosen =
        ItemsLayout::SetItemLayout(layouts, {Item("LevelRewardCoin1"), Item("LevelRewardCoin2"), Item("carUnlock2")});
    ASSERT_EQ(chosen, &layouts[2]);
    EXPECT_FALSE(layouts[0].layoutRoot->active_self());
    EXPECT_FALSE(layouts[1].layoutRoot->active_self());
    EXPECT_TRUE(layouts[2].layoutRoot->active_self());
    EXPECT_TRUE(layouts[2].itemConnectors[1]->active_self());
    EXPECT_EQ(layouts[2].itemInfoTexts[2]->text(), "Unlock the School Bus");

    // Two items and no layout of two: the answer is null, the mismatch is logged, and both layouts
    // are hidden rather than one being filled in part.
    std::vector<ItemsLayout> no_two = {layout(1), layout(3)};
    EXPECT_EQ(ItemsLayout::SetItemLayout(no_two, {Item("LevelRewardCoin1"), Item("LevelRewardCoin2")}), nullptr);
    EXPECT_TRUE(log().contains("SetItemLayout null layout : item count2 --> icon count 2 --> Text Count 2"));
    EXPECT_FALSE(no_two[0].layoutRoot->active_self());
    EXPECT_FALSE(no_two[1].layoutRoot->active_self());
}

// The kind of the item decides: the coin pack adds 100 coins, the vehicle item unlocks car3 and
// takes one unit from its stock, and the paint item leaves the coins as they are.
TEST_F(EconomyGarageTest, ARewardItemPaysCoinsOrItsVehicleAndOtherKindsNothing) {
    Open();
    PopAll();
    User()->set_money(1000);
    FirstPurchaseControl::RewardItem(nullptr, Item("LevelRewardCoin2"), "", false);
    EXPECT_EQ(User()->money(), 1100);
    const int stock = Item("carUnlock2")->goodCount();
    FirstPurchaseControl::RewardItem(nullptr, Item("carUnlock2"), "", true);
    EXPECT_TRUE(Car("car3")->isunlock());
    EXPECT_EQ(Item("carUnlock2")->goodCount(), stock - 1);
    FirstPurchaseControl::RewardItem(nullptr, Item("carPaintUnlock"), "", false);
    EXPECT_EQ(User()->money(), 1100);
}

TEST_F(EconomyGarageTest, TheLevelListPaysEachFinishedLevelsRewardOnceOneTipAtATime) {
    // Level 2 gets a coin pack and a vehicle, to have two tips in a row; level 3 names an item
    // that has no row, to reach the backup reward.
    UseGameData([](nlohmann::json& d) {
        for (const char* level : {"level1", "level2", "level3"}) d[level]["isLevelCompleted"] = true;
        d["level2"]["levelRewardItems"] = {"LevelRewardCoin2", "carUnlock2"};
        d["level3"]["levelRewardItems"] = {"NoSuchItem"};
    });
    // With this key at 1 the garage opens with the level list on it, and the list is what pays the
    // pending rewards.
    engine::prefs().set_int("isOpenMenu", 1);
    Open();
    // Level 1's coins were already paid during Open. Setting the sum to 0 now makes the later
    // amounts come from levels 2 and 3 alone.
    User()->set_money(0);
    EXPECT_EQ(Top(), WidgetName::OutletsTipPanel);
    // Level 1's single coin pack: paid at once, the chain stops with its tip.
    EXPECT_TRUE(Level("level1")->hadRewarded());
    // A tip closes by itself after 6.5 s, so each run of 7 s outlasts exactly one tip. Here the
    // list is back on top and level 2 is still unpaid: it waits for the list to open again.
    run_for(7);
    EXPECT_EQ(Top(), WidgetName::LevelSelectPanel);
    EXPECT_FALSE(Level("level2")->hadRewarded());

    // The list again: level 2's two items, paid together, one tip each, then level 3.
    PopAll();
    Open();
    // Level 2 is marked and both its items are paid at once, before the first of its tips has
    // closed. After 7 s its second tip is on top, after 14 s the one for level 3.
    EXPECT_TRUE(Level("level2")->hadRewarded());
    EXPECT_EQ(User()->money(), 100);
    EXPECT_TRUE(Car("car3")->isunlock());
    run_for(7);
    EXPECT_EQ(Top(), WidgetName::OutletsTipPanel);
    run_for(7);
    // Level 3's item no longer exists: it pays the level's backup item (50 coins), once.
    EXPECT_TRUE(Level("level3")->hadRewarded());
    EXPECT_EQ(Top(), WidgetName::OutletsTipPanel);
    // 100 from level 2 and 50 from the backup item. The last opening below leaves it at 150, as
    // the three levels are already marked as rewarded.
    EXPECT_EQ(User()->money(), 150);
    run_for(7);

    PopAll();
    Open();
    run_for(7);
    EXPECT_EQ(User()->money(), 150);
    EXPECT_EQ(Top(), WidgetName::LevelSelectPanel);
}

TEST_F(EconomyGarageTest, UnlockingAllVehiclesUnlocksEveryRowTakesTheStocksAndHidesTheOffer) {
    Garage* g = Open();
    PopAll();
    ASSERT_TRUE(g->unlockAllCars);
    engine::GameObject* offer = g->unlockAllCars->game_object();
    EXPECT_TRUE(offer->active_self());
    // One vehicle bought elsewhere: others are still locked, the offer stays.
    FirstPurchaseControl::RewardItem(nullptr, Item("carUnlock1"), "", true);
    step();
    EXPECT_TRUE(offer->active_self());

    // Exactly the price of the offer: the purchase leaves 0 coins.
    User()->set_money(20000);
    const int van = Item("carUnlock1")->goodCount();
    const int bus = Item("carUnlock2")->goodCount();
    ASSERT_TRUE(Click("Canvas/Screen/UnlockAllCars/Ways/Coin"));
    step();
    for (const auto& car : g->cars) EXPECT_TRUE(car->isunlock()) << car->Key();
    EXPECT_EQ(User()->money(), 0);
    EXPECT_EQ(Item("unlockAllCars")->goodCount(), 0);
    EXPECT_EQ(van, 0);  // the van's only unit went with its reward: it stays sold out
    // Unlocking everything takes a unit from each vehicle's stock that still has one: the bus goes
    // down by one, while the van stays at 0 and does not turn negative.
    EXPECT_EQ(Item("carUnlock1")->goodCount(), 0);
    EXPECT_EQ(Item("carUnlock2")->goodCount(), bus - 1);
    // This row is no vehicle's stock, and the purchase leaves its count at -1.
    EXPECT_EQ(Item("IgnoreNullUnlockItem")->goodCount(), -1);
    EXPECT_FALSE(offer->active_self());

    // With everything unlocked the offer hides as soon as it gets its rows.
    g = Open();
    EXPECT_FALSE(g->unlockAllCars->game_object()->active_self());
}

// The icon is fetched before the purchase and read again after it, so the test shows that the list
// redraws the same icon in place and need not be opened again.
TEST_F(EconomyGarageTest, UnlockingAllLevelsRedrawsTheList) {
    engine::prefs().set_int("isOpenMenu", 1);
    Open();
    const std::string page = "Canvas/LevelSelectPanel(Clone)/LevelPage/";
    auto* icon = engine::UiTestDriver::find(page + "Levels/level12")->get_component<LevelIcon>();
    EXPECT_TRUE(icon->islock);
    User()->set_money(10000);
    ASSERT_TRUE(Click(page + "UnlockAll/Ways/Coin"));
    step();
    EXPECT_FALSE(icon->islock);
    EXPECT_TRUE(Level("level40")->isunlock());
    LevelSelect* list = engine::UiTestDriver::find("Canvas/LevelSelectPanel(Clone)/LevelPage")->get_component<LevelSelect>();
    EXPECT_FALSE(list->unlockAllLevels->game_object()->active_self());
    EXPECT_TRUE(log().contains("unlock all levels"));
}

TEST_F(EconomyGarageTest, TheBadgesFollowWhatTheCoinsCover) {
    Garage* g = Open();
    PopAll();
    auto* check = engine::UiTestDriver::find("Canvas/Screen/Badges")->get_component<GarageUnlockCheck>();
    // Names other than the three listed fall through to the vehicle badge.
    auto badge = [check](const std::string& name) -> engine::GameObject* {
        if (name == "PaintBadge") return check->paintUnlockAvailable.get();
        if (name == "WheelBadge") return check->tyreUnlockAvailable.get();
        if (name == "UpgradeBadge") return check->upgradeAvailable.get();
        return check->buyCarAvailable.get();
    };
    // The price is read from the row and tested on both sides: one coin short leaves the badge
    // dark, the exact price lights it. The waits of 0.3 s give the badges time to refresh.
    const int paint = Car("car1")->paint_list()[1]->money();
    User()->set_money(paint - 1);
    run_for(0.3);
    EXPECT_FALSE(badge("PaintBadge")->active_self());
    User()->set_money(paint);
    run_for(0.3);
    EXPECT_TRUE(badge("PaintBadge")->active_self());
    // Paused, nothing is refreshed.
    TimeManager::set_scale(0.0f);
    // The coins are gone but the badge stays lit, as the refresh runs on scaled time. It goes dark
    // within 0.3 s once the scale is 1 again.
    User()->set_money(0);
    run_for(0.5);
    EXPECT_TRUE(badge("PaintBadge")->active_self());
    TimeManager::set_scale(1.0f);
    run_for(0.3);
    EXPECT_FALSE(badge("PaintBadge")->active_self());
    // A locked vehicle shows no paint, wheel or upgrade badge, whatever the coins.
    User()->set_money(1000000);
    g->OnRight();
    ASSERT_FALSE(g->GetNowCar()->isunlock());
    run_for(0.3);
    for (const char* name : {"PaintBadge", "WheelBadge", "UpgradeBadge"}) EXPECT_FALSE(badge(name)->active_self()) << name;
    EXPECT_TRUE(badge("VehicleBadge")->active_self());
}

// A badge lights exactly when the button under it can charge: the price it reads
// is the one the button shows and takes, for every vehicle's upgrade and every paint.
TEST_F(EconomyGarageTest, TheUpgradeAndPaintBadgesLightExactlyWhenTheirButtonsCanCharge) {
    Garage* g = Open();
    PopAll();
    auto* check = engine::UiTestDriver::find("Canvas/Screen/Badges")->get_component<GarageUnlockCheck>();
    auto label = [](const std::string& path) {
        return engine::UiTestDriver::find(path)->get_component<engine::Text>()->text();
    };
    // Vehicles are looked up by key because their place in the list need not match the number in
    // the key; -1 means that there is no such vehicle.
    auto index = [g](const std::string& key) {
        for (std::size_t i = 0; i < g->cars.size(); ++i)
            if (g->cars[i]->Key() == key) return static_cast<int>(i);
        return -1;
    };
    for (const char* key : {"car1", "car2", "car8"}) {
        // A locked vehicle shows no upgrade badge whatever the coins, so it is unlocked first.
        g->cars[index(key)]->set_isunlock(true);
        g->JumpToCar(index(key));
        auto car = g->GetNowCar();
        ASSERT_EQ(car->Key(), key);
        const int price = car->upDateMoney();
        EXPECT_EQ(label("Canvas/Screen/UpgradePanel/Ways/Coin/Price"), std::to_string(price)) << key;
        // One coin short, then the exact price. The badge is read before the purchase is tried,
        // and the purchase then has to agree with it: if lit, the level goes to 1 and the price is
        // taken; if dark, nothing changes.
        for (int coins : {price - 1, price}) {
            User()->set_money(coins);
            run_for(0.3);
            const bool lit = check->upgradeAvailable->active_self();
            EXPECT_EQ(lit, coins >= price) << key << " " << coins;
            g->upgradePanel->UnLockByCashBuy();
            EXPECT_EQ(car->nowLevel(), lit ? 1 : 0) << key << " " << coins;
            EXPECT_EQ(User()->money(), lit ? coins - price : coins) << key << " " << coins;
            // A refusal offers the shop; the player says no.
            EXPECT_EQ(InfoWindowsCtrl::sington.get() != nullptr, !lit);
            InfoWindowsCtrl::ClearInfo();
            run_frames(2);
            // Back to level 0, so that the next pass and its price check start from the same
            // state.
            car->set_nowLevel(0);
            g->FreashPage();
        }
    }
    // The paints of the city bus, through the unlock pop-up its tab opens.
    g->JumpToCar(index("car1"));
    ASSERT_TRUE(Click("Canvas/Screen/Tabs/Paint"));
    run_for(0.5);
    auto paints = g->GetNowCar()->paint_list();
    // Index 0 is left out. The order matters: the second pass of each round buys paint i, which
    // makes paint i + 1 the lowest locked one and so the one the badge goes by in the next round.
    for (int i = 1; i < static_cast<int>(paints.size()); ++i) {
        const int price = paints[i]->money();
        for (int coins : {price - 1, price}) {
            User()->set_money(coins);
            run_for(0.3);
            const bool lit = check->paintUnlockAvailable->active_self();
            // The lowest locked paint decides the badge.
            EXPECT_EQ(lit, coins >= price) << i << " " << coins;
            // The click selects the paint and opens the unlock pop-up, whose label must show the
            // row's price. The purchase is then made through that pop-up's own panel.
            g->paintItemControl->VisibleCellOf(i)->OnClick();
            ASSERT_TRUE(WatchAdToUnlockItem::IsOpen());
            EXPECT_EQ(label("Canvas/PopUp/Panel/Ways/Coin/Price"), std::to_string(price)) << i;
            WatchAdToUnlockItem::sington->unlockTypePanel->UnLockByCashBuy();
            EXPECT_EQ(paints[i]->isunlock(), lit) << i << " " << coins;
            // The badge is lit when the coins equal the price, so a purchase leaves exactly 0.
            EXPECT_EQ(User()->money(), lit ? 0 : coins) << i << " " << coins;
            InfoWindowsCtrl::ClearInfo();
            run_frames(2);
        }
    }
}

// Three openings in one run: the first shows the daily bonus, the second the gift, and the third
// no gift again. A rewarded video is made available up front, so a missing advert cannot be why
// the gift stays away.
TEST_F(EconomyGarageTest, TheGiftOpensOncePerRunNeverOnTheFirstVisitAndPaysWithinItsBounds) {
    engine().service<engine::AdMediationSdk>().set_rewarded_video_available(true);
    Open();  // the first visit: the daily bonus, never the gift
    EXPECT_EQ(Top(), WidgetName::DailyPanel);
    PopAll();
    Open();
    ASSERT_EQ(Top(), WidgetName::GiftPanel);
    EXPECT_FALSE(GiftPanel::FirstEnter);
    EXPECT_TRUE(log().contains("ShowClaimDialog : "));
    // With the coins at 0, the sum after the click is the gift itself. It lies from 100 to 499, as
    // the upper bound is exclusive.
    User()->set_money(0);
    ASSERT_TRUE(Click("Canvas/GiftPanel(Clone)/Open"));
    const int paid = User()->money();
    EXPECT_GE(paid, 100);
    EXPECT_LT(paid, 500);
    run_for(1.1);
    ASSERT_NE(Tip(), nullptr);
    // The tip must show the same amount that was added to the coins.
    EXPECT_EQ(Tip()->infoText->text(), std::to_string(paid));
    run_for(3.1);
    EXPECT_EQ(Top(), WidgetName::None);
    EXPECT_TRUE(engine::UiTestDriver::find("Canvas/Screen") != nullptr);
    // Read again after the tip has gone, to show that closing it does not pay the gift a second
    // time.
    EXPECT_EQ(User()->money(), paid);
    PopAll();
    Open();
    EXPECT_NE(Top(), WidgetName::GiftPanel);
}

// The map screen over the shipped maps: one card per map in key order, the
// chosen map framed with its unlock controls at the two anchors.
class MapScreenTest : public EconomyGarageTest {
protected:
    static constexpr const char* kCards = "Canvas/ScenePanel(Clone)/Cards/";
    void OpenMaps() {
        // Opening the garage can put up a window of its own, so the stack is emptied before the
        // map screen is pushed. The three frames let its cards be built.
        Open();
        PopAll();
        Orvane::Widget::WidgetManager::Instance()->Push(WidgetName::ScenePanel);
        run_frames(3);
    }
    static SceneButton* Card(int i) {
        // The inner brackets are needed: kCards is a plain char pointer, and adding the literal
        // "Card_" straight to it would not compile. Null for a missing card lets a test check
        // where the row of cards ends.
        engine::GameObject* go = engine::UiTestDriver::find(kCards + ("Card_" + std::to_string(i)));
        return go ? go->get_component<SceneButton>() : nullptr;
    }
    static std::string Dialog() {
        // Empty when no dialog is open, so a comparison with an expected text fails cleanly.
        return InfoWindowsCtrl::sington && InfoWindowsCtrl::sington->info ? InfoWindowsCtrl::sington->info->text() : "";
    }
    static bool Shown(const std::string& path) {
        engine::GameObject* go = engine::UiTestDriver::find(path);
        // This asks whether the object and its parents are active, not whether it is in view:
        // controls parked far below the screen still count as shown.
        return go && go->active_in_hierarchy();
    }
};

TEST_F(MapScreenTest, ShowsEveryMapWithTheChosenOneFramedAndTheLockedOnesGrey) {
    OpenMaps();
    // Name and price label in card order. Downtown at index 0 is both the chosen map and the one
    // unlocked, so the loop expects the frame, no lock and full opacity there, and the reverse on
    // the other three.
    const std::pair<const char*, const char*> cards[] = {
        {"DOWNTOWN", "0"}, {"HARBOUR", "1000"}, {"HILLS", "Not on sale"}, {"AIRPORT", "Not on sale"}};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        SceneButton* card = Card(i);
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(card->sceneName->text(), cards[i].first);
        EXPECT_EQ(card->needCoin->text(), cards[i].second);
        EXPECT_EQ(card->outLine->game_object()->active_self(), i == 0);
        EXPECT_EQ(card->lockImage->game_object()->active_self(), i != 0);
        EXPECT_FLOAT_EQ(card->view->color().a, i == 0 ? 1.0f : 0.5f);
    }
    EXPECT_EQ(Card(4), nullptr);
    // Only the harbour's card has unlock controls; they wait out of sight until it is chosen.
    EXPECT_TRUE(Shown(std::string(kCards) + "Buy_1"));
    // Active but parked below -1000, which is why Shown is true for it. Choosing the card brings
    // it to its anchor.
    EXPECT_LT(engine::UiTestDriver::find(std::string(kCards) + "Buy_1")->transform()->position().y, -1000);
    for (int i : {0, 2, 3}) EXPECT_FALSE(Shown(kCards + ("Buy_" + std::to_string(i)))) << i;
    EXPECT_EQ(LevelSelect::ModeLevelKeys().size(), 40u);
    // A second tap on the chosen unlocked map goes on to the garage.
    ASSERT_TRUE(Click(std::string(kCards) + "Card_0"));
    EXPECT_EQ(Loading::loadName, "Garage");
}

TEST_F(MapScreenTest, TheHarbourIsBoughtWithItsPriceAndThenReadsItsOwnLevels) {
    // One coin short of the harbour's price of 1000, so the first yes must be refused with nothing
    // charged.
    User()->set_money(999);
    OpenMaps();
    ASSERT_TRUE(Click(std::string(kCards) + "Card_1"));  // a locked map can be chosen; it does not open the garage
    run_frames(2);
    EXPECT_EQ(User()->nowScene(), "scene2");
    EXPECT_NE(Loading::loadName, "Garage");
    EXPECT_TRUE(Card(1)->outLine->game_object()->active_self());
    EXPECT_FALSE(Card(0)->outLine->game_object()->active_self());
    // The controls are moved to the anchor object's place in the scene, so the positions are
    // compared directly and not with a fixed number.
    const engine::Vector3 anchor = engine::GameObject::find("BuyPosition1")->transform()->position();
    EXPECT_EQ(engine::UiTestDriver::find(std::string(kCards) + "Buy_1")->transform()->position(), anchor);

    ASSERT_TRUE(Click(std::string(kCards) + "Buy_1"));
    EXPECT_EQ(Dialog(), "Do you wanna unlock this MAP?");
    ASSERT_TRUE(Click("Canvas/FWindow/Dialog(Clone)/Body/Yes"));
    EXPECT_EQ(Dialog(), "Not enough cash!\nDo you wanna buy some?");
    EXPECT_EQ(User()->money(), 999);
    EXPECT_FALSE(Card(1)->data->isunlock());
    // The refusal is still open; it is cleared so that the next tap on Buy_1 starts with no dialog
    // up.
    InfoWindowsCtrl::ClearInfo();
    run_frames(2);

    // Exactly the price: the purchase leaves 0, unlocks the row, takes the buy control away and
    // brings the card to full opacity.
    User()->set_money(1000);
    ASSERT_TRUE(Click(std::string(kCards) + "Buy_1"));
    ASSERT_TRUE(Click("Canvas/FWindow/Dialog(Clone)/Body/Yes"));
    run_frames(2);
    EXPECT_EQ(User()->money(), 0);
    EXPECT_TRUE(Card(1)->data->isunlock());
    EXPECT_FALSE(Shown(std::string(kCards) + "Buy_1"));
    EXPECT_FLOAT_EQ(Card(1)->view->color().a, 1.0f);
    // The level keys follow the chosen map: 10 keys with the prefix scene2, where downtown had 40.
    const auto keys = LevelSelect::ModeLevelKeys();
    ASSERT_EQ(keys.size(), 10u);
    EXPECT_EQ(keys.front(), "scene2level1");
    EXPECT_EQ(keys.back(), "scene2level10");
    // Bought once: a second yes (a stale question) charges nothing.
    User()->set_money(5000);
    // Called directly, as the button has gone. The map is already unlocked, so the 5000 coins
    // stay.
    Card(1)->BuyYes();
    EXPECT_EQ(User()->money(), 5000);
}

TEST_F(MapScreenTest, AWatchedAdvertUnlocksTheHarbourForNothingAndNoAdvertSaysWhy) {
    OpenMaps();
    const int coins = User()->money();
    ASSERT_TRUE(Click(std::string(kCards) + "Card_1"));
    run_frames(2);
    // No video has been made available yet, so the tap ends in the dialog and the map stays
    // locked.
    ASSERT_TRUE(Click(std::string(kCards) + "Watch_1"));  // no video to show
    EXPECT_EQ(Dialog(), "No Ad Available\n PLEASE CHECK YOUR INTERNET CONNECTION");
    EXPECT_FALSE(Card(1)->data->isunlock());
    InfoWindowsCtrl::ClearInfo();
    run_frames(2);

    auto& ads = engine().service<engine::AdMediationSdk>();
    ads.set_rewarded_video_available(true);
    // Two frames for the screen to take in that a video is now available, before the tap.
    run_frames(2);
    ASSERT_TRUE(Click(std::string(kCards) + "Watch_1"));
    ASSERT_TRUE(ads.showing_rewarded_video());
    EXPECT_FALSE(Card(1)->data->isunlock());  // paid only at the video's end
    // Run just past the time at which the video grants its reward. The map is then unlocked, the
    // coins are as before and the unlock is stored under the map's own key.
    run_for(ads.reward_time + 0.1);
    run_frames(2);
    EXPECT_TRUE(Card(1)->data->isunlock());
    EXPECT_EQ(User()->money(), coins);
    EXPECT_EQ(User()->nowScene(), "scene2");
    EXPECT_EQ(engine::prefs().get_int("scene2_isunlock", 0), 1);
}

// A tap on a locked map's preview pops the chosen card's lock and name; an
// unlocked map's preview offers no such tap.
TEST_F(MapScreenTest, TappingALockedMapsPreviewShakesItsCard) {
    OpenMaps();
    run_for(0.5);
    engine::Transform* tap = engine::UiTestDriver::find("Canvas/ScenePanel(Clone)/Preview/Locked")->transform();
    EXPECT_EQ(tap->local_scale().x, 0.0f);  // downtown is open: nothing to tap
    ASSERT_TRUE(Click(std::string(kCards) + "Card_1"));
    run_for(0.5);
    EXPECT_NEAR(tap->local_scale().x, 1.0f, 1e-3f);
    engine::Transform* lock = Card(1)->lockImage->transform();
    engine::Transform* band = engine::UiTestDriver::find(std::string(kCards) + "Card_1/NameBand")->transform();
    ASSERT_TRUE(Click("Canvas/ScenePanel(Clone)/Preview/Locked"));
    // The pop is over within the loop, so the smallest scale seen in 60 frames is kept. Lock and
    // name must have dipped below 0.8 and be back at 1 at the end; card 0 is followed as well and
    // must not move.
    float least_lock = lock->local_scale().x, least_band = band->local_scale().x, other = 1;
    for (int f = 0; f < 60; ++f) {
        step();
        least_lock = std::min(least_lock, lock->local_scale().x);
        least_band = std::min(least_band, band->local_scale().x);
        other = std::min(other, Card(0)->lockImage->transform()->local_scale().x);
    }
    EXPECT_LT(least_lock, 0.8f);
    EXPECT_LT(least_band, 0.8f);
    EXPECT_FLOAT_EQ(other, 1.0f);  // only the chosen card
    EXPECT_NEAR(lock->local_scale().x, 1.0f, 1e-3f);
    EXPECT_NEAR(band->local_scale().x, 1.0f, 1e-3f);
}

// The hills and the airport would read the harbour's rows: they are not sold,
// by coins or by advert, and the level list shows nothing while one is chosen.
TEST_F(MapScreenTest, TheMapsWithoutLevelsOfTheirOwnAreNotSold) {
    // Far more coins than the harbour costs, so a refusal cannot be put down to the price.
    User()->set_money(100000);
    OpenMaps();
    for (int i : {2, 3}) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(Click(kCards + ("Card_" + std::to_string(i))));
        run_frames(2);
        EXPECT_TRUE(Card(i)->outLine->game_object()->active_self());
        EXPECT_FALSE(Shown(kCards + ("Buy_" + std::to_string(i))));
        EXPECT_FALSE(Shown(kCards + ("Watch_" + std::to_string(i))));
        auto* info = engine::UiTestDriver::find("Canvas/ScenePanel(Clone)/Info")->get_component<engine::Text>();
        EXPECT_NE(info->text().find("Not on sale yet"), std::string::npos) << info->text();
        // These two maps have no buy or watch control to tap, so both ways of unlocking are called
        // directly. Each must refuse by itself and leave the map locked and the coins untouched.
        Card(i)->BuyYes();
        Card(i)->OnRewardAdCompleted();
        EXPECT_FALSE(Card(i)->data->isunlock());
        EXPECT_EQ(User()->money(), 100000);
    }
    // The last map tapped stays chosen although it is locked, and the level list opened next has
    // to cope with that: it builds no harbour level and logs why.
    EXPECT_EQ(User()->nowScene(), "scene4");
    PopAll();
    Orvane::Widget::WidgetManager::Instance()->Push(WidgetName::LevelSelectPanel);
    run_frames(3);
    EXPECT_EQ(engine::UiTestDriver::find("Canvas/LevelSelectPanel(Clone)/LevelPage/Levels/scene2level1"), nullptr);
    EXPECT_TRUE(log().contains("The chosen map scene4 is locked: no levels to play"));
}

} // namespace

namespace {

TEST_F(EconomyGarageTest, TheTankRefillsWhileThePlayerIsInTheGarage) {
    // From 40, one unit is due at 1.2 s and the next at 2.4 s, so 1.3 s gives exactly 41. The
    // label is checked as well, as it has to follow the tank without the page being opened again.
    User()->set_gameOil(40);
    Open();
    PopAll();
    run_for(1.3);  // 120 s fill 100 units: one unit every 1.2 s
    EXPECT_FLOAT_EQ(User()->gameOil(), 41);
    auto* percent = engine::UiTestDriver::find("Canvas/Screen/Fuel/Percent")->get_component<engine::Text>();
    EXPECT_EQ(percent->text(), "41%");
}

} // namespace
