/*
 * Registers by name the handlers that this offer inherits from its base, which does the actual
 * work for level rows.
 */
#include "missions/selection/UnlockAllItems_Levels.h"

#include "missions/selection/LevelSelect.h"

ENGINE_CLASS(UnlockAllItems_Levels, AnalyticsEvent, "UnlockAllItems_Levels") {
    c.method("PurchaseRewardEvent", &UnlockAllItems_Levels::PurchaseRewardEvent);
    c.method("FreshState", &UnlockAllItems_Levels::FreshState);
    c.method("UnlockAllSuccess", &UnlockAllItems_Levels::UnlockAllSuccess);
}
