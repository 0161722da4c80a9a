/*
 * Keeps the lottery's spin flags and win count in the preferences store and starts spins for the
 * daily button. The static accessors go to the store on each call, so there is no cached copy to
 * keep in step. A click passes through ValidateRound_WithoutCheck to the LotteryReward.
 * FinishSpinAction marks the day as used and posts the refresh notification that start subscribes
 * to and on_destroy drops.
 */
#include "garage/lottery/DailyLotteryReward.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/notify/NotificationCenter.h"
#include "engine/prefs/Prefs.h"
#include "engine/time/WallClock.h"
#include "garage/UnlockTypePanel.h"
#include "garage/lottery/LotteryBaseControl.h"
#include "garage/lottery/LotteryReward.h"

ENGINE_CLASS(DailyLotteryReward, AnalyticsEvent, "DailyLotteryReward") {
    c.method("DailyNormalSpinButtonClick", &DailyLotteryReward::DailyNormalSpinButtonClick);
    c.method("ValidateRound_WithoutCheck", &DailyLotteryReward::ValidateRound_WithoutCheck);
    c.method("FinishSpinAction", &DailyLotteryReward::FinishSpinAction);
    c.method("FreshDailySpinButton", &DailyLotteryReward::FreshDailySpinButton);
}

namespace {
int today() { return engine::Engine::current().clock().now().day_of_year(); }
bool flag(const char* key) { return engine::prefs().get_int(key, 0) == 1; }
void set_flag(const char* key, bool value) { engine::prefs().set_int(key, value ? 1 : 0); }
// The stored day expires by comparison, with no reset step: 45 saved on day 45 no longer matches
// on day 46. The default of -1 equals no day, so a fresh store reads as unused.
bool used_today(const char* key) { return engine::prefs().get_int(key, -1) == today(); }
void set_used_today(const char* key, bool value) { engine::prefs().set_int(key, value ? today() : -1); }
} // namespace

bool DailyLotteryReward::HasGetFirstFreeSpin() { return flag("HaveHasGotFirstFree"); }
void DailyLotteryReward::set_HasGetFirstFreeSpin(bool value) { set_flag("HaveHasGotFirstFree", value); }
int DailyLotteryReward::HasGotRewardIndex() {
    const int won = engine::prefs().get_int("HasGetRewardIndex", 0);
    if (won >= 0) return won;
    // Only the returned value is corrected; the stored one stays, so the warning repeats on each
    // read. Callers can rely on a count of 0 or more.
    engine::log_warning("\"HasGetRewardIndex\" " + std::to_string(won) + " is below 0; it is read as 0");
    return 0;
}
void DailyLotteryReward::set_HasGotRewardIndex(int value) { engine::prefs().set_int("HasGetRewardIndex", value); }
bool DailyLotteryReward::HasUsedNormalSpin() { return used_today("UsedNormalSpin_Day"); }
void DailyLotteryReward::set_HasUsedNormalSpin(bool value) { set_used_today("UsedNormalSpin_Day", value); }
bool DailyLotteryReward::HasUsedWatchAdSpin() { return used_today("UsedWatchAdSpin_day"); }
void DailyLotteryReward::set_HasUsedWatchAdSpin(bool value) { set_used_today("UsedWatchAdSpin_day", value); }
bool DailyLotteryReward::HasGotFirSpinReward() { return flag("GotFirstSpinReward"); }
void DailyLotteryReward::set_HasGotFirSpinReward(bool value) { set_flag("GotFirstSpinReward", value); }
bool DailyLotteryReward::HasOpenSpinPanel() { return flag("HasSpinPanel"); }
void DailyLotteryReward::set_HasOpenSpinPanel(bool value) { set_flag("HasSpinPanel", value); }

void DailyLotteryReward::start() {
    FreshDailySpinButton();
    engine::notifications().add_observer(this, "FreshDailySpinButton");
}

void DailyLotteryReward::on_destroy() { engine::notifications().remove_observer(this); }

void DailyLotteryReward::DailyNormalSpinButtonClick() {
    AnalyticsEvent::LogItemClickEvent(analyticsKeyWord, "", "by DailyButton");
    ValidateRound_WithoutCheck();
}

void DailyLotteryReward::ValidateRound_WithoutCheck() {
    // A running spin is left alone here, before LotteryReward is asked to start another.
    if (!lotteryReward || !lotteryReward->lottery || lotteryReward->lottery->inAction()) return;
    lotteryReward->StartAction();
}

void DailyLotteryReward::FinishSpinAction() {
    set_HasUsedNormalSpin(true);
    engine::notifications().post("FreshDailySpinButton", this);
}

void DailyLotteryReward::FreshDailySpinButton() {
    // Visibility follows the first-free-spin flag alone; the day's used mark is not consulted.
    UnlockTypePanel::ToggleOjectActive(normalButton.get(), !HasGetFirstFreeSpin());
}
