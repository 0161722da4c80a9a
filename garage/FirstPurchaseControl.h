#pragma once
// Pays one reward item out: a coin package adds its coins (silently), a
// vehicle item unlocks the vehicle whose unlock item it is; other kinds pay
// nothing here. Optionally posts "FreashPage" and "PurchaseRewardEvent".

#include <memory>
#include <string>

namespace engine {
class Object;
}
class CarData;
class UnLockItemData;

class FirstPurchaseControl {
public:
    static void RewardItem(engine::Object* sender, const std::shared_ptr<UnLockItemData>& item, const std::string& keyword,
                           bool postNotification);
    // Owns the vehicle and takes one unit of its unlock item's stock.
    static void CarReward(engine::Object* sender, const std::shared_ptr<CarData>& vehicle);
};
