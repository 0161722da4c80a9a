#include "garage/DailyBonusControl.h"

#include "engine/core/Engine.h"
#include "engine/core/StaticReset.h"
#include "engine/notify/NotificationCenter.h"
#include "engine/prefs/Prefs.h"

ENGINE_CLASS(DailyBonusControl, engine::Behaviour, "DailyBonusControl") {}

engine::Event<> DailyBonusControl::OnGetReward;

namespace {
engine::StaticReset reset_claim_event([] { DailyBonusControl::OnGetReward.remove_all_listeners(); });

constexpr const char* kNowDay = "NowDay";
constexpr const char* kHasGotReward = "HasGotReward";
constexpr const char* kHasGotAdsReward = "HasGotADsReward";

int today() { return engine::Engine::current().clock().now().day_of_year(); }
} // namespace

void DailyBonusControl::GetRewards(bool nomalReward, bool watchAdsReward) {
    engine::notifications().post("FreshRedPointSymbol", this);
    // The day cells play their reward before the claim is stored; without
    // cells the claim is stored at once.
    engine::prefs().set_int(nomalReward ? kHasGotReward : kHasGotAdsReward, 1);
    engine::prefs().set_int(kNowDay, today());
    engine::notifications().post("FreshCheckState", this);
    OnGetReward.invoke();
}

bool DailyBonusControl::HasGotAdsReward() { return engine::prefs().get_int(kHasGotAdsReward, 0) != 0; }

bool DailyBonusControl::CanShowRedPoint() {
    if (today() == engine::prefs().get_int(kNowDay, 0)) return !HasGotAdsReward();
    return true;
}
