/*
 * Switches the garage's badge objects on or off to match the vehicle shown, the player's coins and
 * the daily bonus. update runs a countdown and calls Fresh, which restarts it, stores the vehicle
 * and the coin count, and then judges the coin badges by that one count.
 */
#include "garage/GarageUnlockCheck.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/time/TimeState.h"
#include "frame/data/CarData.h"
#include "frame/data/ItemData.h"
#include "frame/data/Main.h"
#include "frame/data/UserDataData.h"
#include "garage/DailyBonusControl.h"
#include "garage/Garage.h"

ENGINE_CLASS(GarageUnlockCheck, engine::Behaviour, "GarageUnlockCheck") {
    c.field("freshInterval", &GarageUnlockCheck::freshInterval);
    c.field("preCoinCount", &GarageUnlockCheck::preCoinCount);
    c.method("Fresh", &GarageUnlockCheck::Fresh);
}

namespace {
constexpr int kTopLevel = 5;

void shown(engine::GameObject* go, bool flag) {
    if (go && go->active_self() != flag) go->set_active(flag);
}

// One match is enough, and an equal price counts: with 300 coins a locked item at 300 gives true,
// one at 301 does not.
bool affordable(const std::vector<std::shared_ptr<ItemData>>& items, int coins) {
    for (const auto& item : items)
        if (item && !item->isunlock() && item->money() <= coins) return true;
    return false;
}
} // namespace

void GarageUnlockCheck::update() {
    freshLeftTime -= engine::Time::delta_time();
    // At time scale 0 a spent countdown waits, so the badges refresh on the first update after
    // time runs again.
    if (freshLeftTime <= 0 && engine::Time::time_scale() > 0) Fresh();
}

void GarageUnlockCheck::Fresh() {
    freshLeftTime = freshInterval;
    userData = Main::Sington()->GetUserData();
    preCarData = targetGarage ? targetGarage->GetNowCar() : nullptr;
    preCoinCount = userData ? userData->money() : 0;
    // Also proves that a vehicle is there: the && tests below rely on it before reading
    // preCarData.
    const bool owned = preCarData && preCarData->isunlock();
    shown(paintUnlockAvailable.get(), owned && affordable(preCarData->paint_list(), preCoinCount));
    shown(tyreUnlockAvailable.get(), owned && affordable(preCarData->wheel_list(), preCoinCount));
    shown(upgradeAvailable.get(),
          owned && preCarData->nowLevel() != kTopLevel && preCoinCount >= preCarData->upDateMoney());
    bool vehicle = false;
    if (targetGarage)
        for (const auto& car : targetGarage->cars)
            if (car && !car->isunlock() && car->money() > 0 && car->money() <= preCoinCount) vehicle = true;
    shown(buyCarAvailable.get(), vehicle);
    shown(dailyAvailable.get(), DailyBonusControl::CanShowRedPoint());
}
