// The watch-advert unlock pop-up: found in the scene on first use, bound to
// the item it offers, and handing a success to its caller before it hides.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "frame/data/Main.h"
#include "frame/data/UnLockItemData.h"
#include "frame/data/UnlockTypeData.h"
#include "frame/data/UserDataData.h"
#include "garage/UnlockTypePanel.h"
#include "services/ads/WatchAdToUnlockItem.h"
#include "support/EngineTest.h"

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

} // namespace
