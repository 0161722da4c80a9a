/*
 * Runs the daily bonus on a few saved integers: the day of the last claim, the index of the
 * current day in dayList and a flag for each of the two rewards. start rolls these over to a new
 * day, repairs them and paints the cells. A claim goes through GetRewards, which lets the cell
 * play its flight and then stores the claim, repaints and tells the listeners.
 */
#include "garage/DailyBonusControl.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Transform.h"
#include "engine/notify/NotificationCenter.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Button.h"
#include "frame/sdk/SDKManager.h"
#include "garage/OneDayItem.h"
#include "services/ads/RewardWatchAdButton.h"

ENGINE_CLASS(DailyBonusControl, engine::Behaviour, "DailyBonusControl") {
    c.method("OnClickGetRewards", &DailyBonusControl::OnClickGetRewards);
    c.method("DelayOnClickGetRewards", &DailyBonusControl::DelayOnClickGetRewards);
    c.method("FinishWatchAd", &DailyBonusControl::FinishWatchAd);
    c.method("FreshDayState", &DailyBonusControl::FreshDayState);
}

engine::Event<> DailyBonusControl::OnGetReward;

namespace {
// The event is static and outlives any one control, so its listeners are dropped through the reset
// hook.
engine::StaticReset reset_claim_event([] { DailyBonusControl::OnGetReward.remove_all_listeners(); });

constexpr const char* kNowDay = "NowDay";
constexpr const char* kDayNumber = "DayNumber";
constexpr const char* kHasGotReward = "HasGotReward";
constexpr const char* kHasGotAdsReward = "HasGotADsReward";
constexpr const char* kFirstEnter = "IsFirstEnter_TodayData";

int today() { return engine::Engine::current().clock().now().day_of_year(); }

// Today follows the day of the last claim (also across the turn of the year).
bool next_day(int last, int now) { return now == last + 1 || (now == 1 && (last == 365 || last == 366)); }

void show(engine::Component* c, bool on) {
    if (c) c->transform()->set_local_scale(on ? engine::Vector3{1, 1, 1} : engine::Vector3{0, 0, 0});
}
void show(engine::GameObject* go, bool on) {
    if (go) go->transform()->set_local_scale(on ? engine::Vector3{1, 1, 1} : engine::Vector3{0, 0, 0});
}
} // namespace

void DailyBonusControl::start() {
    // The order matters: the rollover writes the index that CheckSavedState then checks against
    // dayList, and FreshDayState at the end paints from the settled values.
    CheckNewDay();
    CheckSavedState();
    engine::Ref<DailyBonusControl> self(this);
    if (watchAdToGetMoreReward) {
        // The buttons keep these callbacks, so each holds a Ref and tests it in case the control
        // has gone.
        watchAdToGetMoreReward->finishWatchAdAction = [self] {
            if (self) self->FinishWatchAd();
        };
        watchAdToGetMoreReward->availableActionButton = [self](RewardWatchAdButton* button) {
            if (self) self->OnClickWatchVideo(button);
        };
    }
    if (getRewardButton) getRewardButton->on_click.add_listener([self] {
        if (self) self->OnClickGetRewards();
    });
    FreshDayState();
}

void DailyBonusControl::CheckNewDay() {
    engine::Prefs& prefs = engine::prefs();
    const int last = prefs.get_int(kNowDay, 0);
    const int now = today();
    // Only a claim writes NowDay, so on a day without one the steps below run again at every
    // start.
    if (last == now) return;
    // A claim on the last day is still on record only at the first check of a new day.
    const bool firstCheckToday = prefs.get_int(kHasGotReward, 0) == 1 || prefs.get_int(kHasGotAdsReward, 0) == 1;
    // Clearing the flags keeps those repeated runs harmless: the next one finds no claim on record
    // and leaves the index alone, where it would otherwise move on a day at each start.
    prefs.set_int(kHasGotReward, 0);
    prefs.set_int(kHasGotAdsReward, 0);
    const int count = static_cast<int>(dayList.size());
    int c = prefs.get_int(kDayNumber, -1);
    // A missed day or an absent index starts the series again. A last claim on day 40 seen on day
    // 42 resets to 0, while 40 to 41 and 365 to 1 carry on.
    if (!next_day(last, now) || c < 0) {
        c = 0;
    } else if (firstCheckToday) {
        // With 7 days, index 3 becomes 4; index 6 goes back to 0 under restart and otherwise stays
        // at 6.
        if (count > 0 && c >= count - 1) c = dayLoop == loopType::restart ? 0 : std::max(0, count - 1);
        else ++c;
    }
    if (count > 0) c = std::min(c, count - 1);
    prefs.set_int(kDayNumber, c);
}

void DailyBonusControl::CheckSavedState() {
    engine::Prefs& prefs = engine::prefs();
    // The readers count only 1 as claimed, so a stray 2 already meant unclaimed; storing 0 makes
    // the record say the same.
    for (const char* key : {kHasGotReward, kHasGotAdsReward}) {
        const int v = prefs.get_int(key, 0);
        if (v == 0 || v == 1) continue;
        engine::log_warning(std::string("\"") + key + "\" " + std::to_string(v) + " is neither 0 nor 1; it is read as 0", this);
        prefs.set_int(key, 0);
    }
    const int count = static_cast<int>(dayList.size());
    const int c = prefs.get_int(kDayNumber, -1);
    if (count > 0 && (c < 0 || c >= count)) {
        // With 7 days, -1 becomes 0 and 9 becomes 6. An absent key reads as -1 and takes the same
        // path.
        const int to = c < 0 ? 0 : count - 1;
        engine::log_warning("\"DayNumber\" " + std::to_string(c) + " is out of range 0.." + std::to_string(count - 1) +
                                "; it is read as " + std::to_string(to),
                            this);
        prefs.set_int(kDayNumber, to);
    }
}

void DailyBonusControl::FreshDayState() {
    const int i = DayNumber();
    const bool normal = HasGotNomalReward();
    const bool advert = HasGotAdsReward();
    for (int d = 0; d < static_cast<int>(dayList.size()); ++d) {
        OneDayItem* cell = dayList[static_cast<std::size_t>(d)].get();
        if (!cell) continue;
        // With index 2 and only the normal reward taken, cells 0 and 1 show as claimed, cell 2
        // gets the today look and the advert mark, and later cells are left untouched.
        if (d < i || (d == i && normal && advert)) cell->SetToHasGet();
        if (d == i) {
            if (normal) cell->SetGetNomalReward(false);
            cell->SetTodayChoosed();
            if (normal && !advert) cell->SetWatchAds();
        }
    }
    show(watchAdToGetMoreReward.get(), !advert);
    show(getRewardButton.get(), !normal);
    show(tomorrowText.get(), normal && advert);
}

void DailyBonusControl::OnClickGetRewards() {
    // The saved flag is set only when the flight has ended, so claimingNormal_ is what stops a
    // second tap in between.
    if (HasGotNomalReward() || claimingNormal_) return;
    GetRewards(true, false);
    if (getRewardButton) getRewardButton->set_enabled(false);
}

void DailyBonusControl::OnClickGetRewards_Delay(float delayTime) {
    if (HasGotNomalReward() || claimingNormal_) return;
    invoke("DelayOnClickGetRewards", delayTime);
}

void DailyBonusControl::DelayOnClickGetRewards() {
    // Tested again because another claim may have begun during the delay.
    if (HasGotNomalReward() || claimingNormal_) return;
    GetRewards(true, false);
}

void DailyBonusControl::FinishWatchAd() {
    if (HasGotAdsReward() || claimingAdvert_) {
        engine::log_info("Daily advert reward already claimed today", this);
        return;
    }
    GetRewards(false, true);
    if (watchAdToGetMoreReward) watchAdToGetMoreReward->set_enabled(false);
}

void DailyBonusControl::OnClickWatchVideo(RewardWatchAdButton* button) {
    if (SDKManager* hub = SDKManager::Instance()) hub->WatchRewardAd(button);
}

// Callers set exactly one of the two arguments; nomalReward alone then picks the claiming flag,
// the saved key and the cell method.
void DailyBonusControl::GetRewards(bool nomalReward, bool watchAdsReward) {
    (nomalReward ? claimingNormal_ : claimingAdvert_) = true;
    engine::Ref<DailyBonusControl> self(this);
    // The cell is picked before the flight, so the reward comes from the day that was current when
    // the claim began.
    const int d = DayNumber();
    engine::Ref<OneDayItem> cell;
    if (d >= 0 && d < static_cast<int>(dayList.size())) cell = dayList[static_cast<std::size_t>(d)];
    auto store = [self, cell, nomalReward, watchAdsReward] {
        {
            // The day's coins and the record of the claim are saved as one.
            engine::Prefs::Transaction claim(engine::prefs());
            if (cell) cell->InvokeRewardEvent(nomalReward, watchAdsReward);
            engine::prefs().set_int(nomalReward ? kHasGotReward : kHasGotAdsReward, 1);
            engine::prefs().set_int(kNowDay, today());
        }
        // The claim is stored even if the control went away during the flight; only the claiming
        // flag and the repaint need it.
        if (self) {
            (nomalReward ? self->claimingNormal_ : self->claimingAdvert_) = false;
            self->FreshDayState();
        }
        engine::notifications().post("FreshCheckState", self.get());
        OnGetReward.invoke();
    };
    engine::notifications().post("FreshRedPointSymbol", this);
    // With no cell for the day, the claim is recorded at once, without a flight or a reward event.
    if (!cell) {
        store();
    } else if (nomalReward) {
        cell->GetNomalReward(store);
    } else {
        cell->GetADsReward(store);
    }
}

bool DailyBonusControl::HasGotAdsReward() { return engine::prefs().get_int(kHasGotAdsReward, 0) == 1; }

bool DailyBonusControl::HasGotNomalReward() { return engine::prefs().get_int(kHasGotReward, 0) == 1; }

bool DailyBonusControl::CanShowRedPoint() {
    // After a claim today the point stays until the advert reward is taken too. On a day without a
    // claim the flags are not consulted, since they may still be those of an earlier day until
    // CheckNewDay has run.
    if (today() == engine::prefs().get_int(kNowDay, 0)) return !HasGotAdsReward();
    return true;
}

// True once per day: the first call stores today's number, so asking changes the next answer.
bool DailyBonusControl::TodayIsFirstEnterGame() {
    const int now = today();
    if (engine::prefs().get_int(kFirstEnter, 0) == now) return false;
    engine::prefs().set_int(kFirstEnter, now);
    return true;
}

// An index not yet saved reads as -1 and counts as the first day.
int DailyBonusControl::DayNumber() { return std::max(0, engine::prefs().get_int(kDayNumber, -1)); }
