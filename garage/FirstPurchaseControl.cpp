/*
 * Chooses the payout by the key of the item's type. Coins go to the account through Main, while a
 * vehicle is looked up by the key of its unlock item and handed to CarReward. The notifications
 * are a separate step after the payout and go out even when nothing was paid.
 */
#include "garage/FirstPurchaseControl.h"

#include "engine/core/Log.h"
#include "engine/notify/NotificationCenter.h"
#include "frame/data/CarData.h"
#include "frame/data/DataExtensions.h"
#include "frame/data/ItemTypeData.h"
#include "frame/data/Main.h"
#include "frame/data/MoneyReason.h"
#include "frame/data/UnLockItemData.h"
#include "garage/Garage.h"
#include "services/analytics/AnalyticsEvent.h"

void FirstPurchaseControl::RewardItem(engine::Object* sender, const std::shared_ptr<UnLockItemData>& item,
                                      const std::string& keyword, bool postNotification) {
    if (!item) {
        engine::log_error("RewardItem: no item to pay");
    } else {
        // An item without a type gets an empty key, which matches neither kind, so it pays nothing
        // and logs nothing.
        const std::string type = item->itemType() ? item->itemType()->Key() : std::string();
        if (type == "CashPack") {
            MoneyReason why("reward");
            Main::EarnMoney(item->coin(), false);
            AnalyticsEvent::LogItemSuccessEvent(keyword + " Coin Package " + std::to_string(item->coin()));
        } else if (type == "Vehicle") {
            // While a garage exists its own list is used, so the unlock lands on the same objects
            // its page reads.
            std::vector<std::shared_ptr<CarData>> cars =
                Garage::_instance ? Garage::_instance->cars : DataExtensions::GetDataList<CarData>();
            for (std::size_t i = 0; i < cars.size(); ++i) {
                if (!cars[i] || !cars[i]->unLockItem() || cars[i]->unLockItem()->Key() != item->Key()) continue;
                CarReward(sender, cars[i]);
                AnalyticsEvent::LogItemSuccessEvent(keyword + " Vehicle Index " + std::to_string(i));
                // One item unlocks one vehicle: the first match ends the search.
                break;
            }
        }
    }
    if (postNotification) {
        engine::notifications().post("FreashPage", sender);
        engine::notifications().post("PurchaseRewardEvent", sender);
    }
}

void FirstPurchaseControl::CarReward(engine::Object*, const std::shared_ptr<CarData>& vehicle) {
    if (!vehicle || vehicle->Key().empty()) return;
    vehicle->set_isunlock(true);
    Main::SellUnlockItems(vehicle->unLockItem());
}
