// The watch-advert unlock pop-up: found in the scene on first use, bound to
// the item it offers, and handing a success to its caller before it hides.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/data/Main.h"
#include "frame/data/UnLockItemData.h"
#include "frame/data/UnlockTypeData.h"
#include "frame/data/UserDataData.h"
#include "garage/UnlockTypePanel.h"
#include "services/ads/WatchAdToUnlockItem.h"
#include "content/Content.h"
#include "engine/sdk/AdMediationSdk.h"
#include "frame/sdk/SDKManager.h"
#include "ui/dialogs/InfoWindowsCtrl.h"
#include "support/EngineTest.h"

namespace services_tests {
// A scene object that takes the older entry's messages.
class UnlockReceiver : public engine::Behaviour {
    ENGINE_COMPONENT(UnlockReceiver)
public:
    std::vector<std::string> calls;
    void BuyPaint() { calls.emplace_back("BuyPaint"); }
    void PaintWatched() { calls.emplace_back("PaintWatched"); }
};
} // namespace services_tests

ENGINE_CLASS(services_tests::UnlockReceiver, engine::Behaviour, "UnlockReceiver") {
    c.method("BuyPaint", &services_tests::UnlockReceiver::BuyPaint);
    c.method("PaintWatched", &services_tests::UnlockReceiver::PaintWatched);
}

namespace {

class WatchAdToUnlockItemTest : public testing_support::EngineTest {
protected:
    WatchAdToUnlockItemTest() {
        auto* go = engine::GameObject::create("PopUp");
        popup = go->add_component<WatchAdToUnlockItem>();
        popup->info = engine::GameObject::create("Info", go->transform())->add_component<engine::Text>();
        popup->unlockTypePanel = engine::GameObject::create("Panel", go->transform())->add_component<UnlockTypePanel>();
        Main::Sington()->GetUserData()->set_money(1000);
    }
    static std::shared_ptr<UnLockItemData> Item(int coin) {
        auto item = std::make_shared<UnLockItemData>("paintUnlock");
        item->set_coin(coin);
        item->set_goodCount(-1);
        item->set_unlockType(std::make_shared<UnlockTypeData>("Coin"));
        return item;
    }
    WatchAdToUnlockItem* popup = nullptr;
};

TEST_F(WatchAdToUnlockItemTest, ClosingBeforeAnyOpeningDoesNothing) {
    WatchAdToUnlockItem::CloseInfo();
    EXPECT_FALSE(WatchAdToUnlockItem::sington);
    EXPECT_FALSE(WatchAdToUnlockItem::IsOpen());
}

TEST_F(WatchAdToUnlockItemTest, ASuccessReachesTheCallerBeforeThePopUpHides) {
    std::vector<std::string> order;
    auto item = Item(300);
    WatchAdToUnlockItem::AddInfo(nullptr, "Do you wanna unlock this paint?", item, [&] {
        order.push_back(WatchAdToUnlockItem::IsOpen() ? "paid while open" : "paid after closing");
    });
    EXPECT_EQ(WatchAdToUnlockItem::sington.get(), popup);
    EXPECT_EQ(popup->info->text(), "Do you wanna unlock this paint?");
    EXPECT_EQ(popup->unlockTypePanel->unLockItem, item);
    popup->unlockTypePanel->UnLockByCashBuy();
    EXPECT_EQ(order, std::vector<std::string>{"paid while open"});
    EXPECT_FALSE(WatchAdToUnlockItem::IsOpen());
    EXPECT_EQ(Main::Sington()->GetUserData()->money(), 700);

    // Opened again without an item: the panel offers the item it last held.
    WatchAdToUnlockItem::AddInfo(nullptr, "again", nullptr, [&] { order.push_back("second"); });
    EXPECT_EQ(popup->unlockTypePanel->unLockItem, item);
    popup->unlockTypePanel->UnLockByCashBuy();
    EXPECT_EQ(order.back(), "second");
    EXPECT_EQ(Main::Sington()->GetUserData()->money(), 400);
}

// The older entry sends method names to its target: the buy button's, or after a
// watched advert the advert's; either closes the pop-up. No video: the connection tip.
TEST_F(WatchAdToUnlockItemTest, TheOlderEntrySendsItsMethodNamesToTheTargetAndCloses) {
    content::register_content(engine());
    popup->itembuyText = engine::GameObject::create("BuyText", popup->transform())->add_component<engine::Text>();
    auto* target = engine::GameObject::create("Paints")->add_component<services_tests::UnlockReceiver>();
    SDKManager::Instance();
    step();

    WatchAdToUnlockItem::AddInfo(target->game_object(), "Unlock this paint?", "300", "BuyPaint", "PaintWatched");
    EXPECT_TRUE(WatchAdToUnlockItem::IsOpen());
    EXPECT_EQ(popup->info->text(), "Unlock this paint?");
    EXPECT_EQ(popup->itembuyText->text(), "300");
    popup->OnBuy();
    EXPECT_EQ(target->calls, std::vector<std::string>{"BuyPaint"});
    EXPECT_FALSE(WatchAdToUnlockItem::IsOpen());

    WatchAdToUnlockItem::AddInfo(target->game_object(), "Unlock this paint?", "300", "BuyPaint", "PaintWatched");
    auto& ads = engine().service<engine::AdMediationSdk>();
    ads.set_rewarded_video_available(true);
    popup->OnWatchAd();
    run_for(ads.reward_time + 0.5);
    EXPECT_EQ(target->calls, (std::vector<std::string>{"BuyPaint", "PaintWatched"}));
    EXPECT_FALSE(WatchAdToUnlockItem::IsOpen());

    // Without a video the advert button tells why and asks for nothing.
    WatchAdToUnlockItem::AddInfo(target->game_object(), "Unlock this paint?", "300", "BuyPaint", "PaintWatched");
    ads.set_rewarded_video_available(false);
    popup->OnWatchAd();
    ASSERT_TRUE(InfoWindowsCtrl::sington);
    EXPECT_EQ(InfoWindowsCtrl::sington->info->text(), "No Ad Available PLEASE CHECK YOUR INTERNET CONNECTION.");
    EXPECT_EQ(target->calls.size(), 2u);
    // An empty advert method leaves the advert button without an action.
    WatchAdToUnlockItem::AddInfo(target->game_object(), "Unlock this paint?", "300", "BuyPaint", "");
    ads.set_rewarded_video_available(true);
    popup->OnWatchAd();
    run_for(ads.reward_time + 0.5);
    EXPECT_EQ(target->calls.size(), 2u);
    EXPECT_TRUE(WatchAdToUnlockItem::IsOpen());
}

// While open, the advert button wears the with-video look exactly while a video is ready.
TEST_F(WatchAdToUnlockItemTest, TheAdvertButtonLooksReadyExactlyWhileAVideoIs) {
    content::register_content(engine());
    popup->buttonimage = engine::GameObject::create("Watch", popup->transform())->add_component<engine::Image>();
    popup->havead = std::make_shared<engine::Sprite>("havead", engine::Vector2(100, 60));
    popup->noad = std::make_shared<engine::Sprite>("noad", engine::Vector2(100, 60));
    SDKManager::Instance();
    auto& ads = engine().service<engine::AdMediationSdk>();
    WatchAdToUnlockItem::AddInfo(nullptr, "Unlock?", Item(300), [] {});
    for (bool ready : {true, false, true}) {
        ads.set_rewarded_video_available(ready);
        step();
        EXPECT_EQ(popup->buttonimage->sprite(), ready ? popup->havead : popup->noad) << ready;
    }
}

} // namespace
