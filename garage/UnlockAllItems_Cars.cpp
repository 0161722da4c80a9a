/*
 * Feeds the garage's cars to the unlock offer and redraws the garage's page once they are
 * unlocked.
 */
#include "garage/UnlockAllItems_Cars.h"

#include "garage/Garage.h"

ENGINE_CLASS(UnlockAllItems_Cars, AnalyticsEvent, "UnlockAllItems_Cars") {
    c.method("PurchaseRewardEvent", &UnlockAllItems_Cars::PurchaseRewardEvent);
    c.method("FreshState", &UnlockAllItems_Cars::FreshState);
    c.method("UnlockAllSuccess", &UnlockAllItems_Cars::UnlockAllSuccess);
}

void UnlockAllItems_Cars::SetGarage(Garage* garage) {
    targetGarage = garage;
    if (garage) SetDatas(garage->cars);
}

void UnlockAllItems_Cars::UnlockAllSuccess() {
    // The base goes first, so the page is redrawn from rows already unlocked.
    UnlockAllItems_LimitGood<CarData>::UnlockAllSuccess();
    if (targetGarage) targetGarage->FreashPage();
}
