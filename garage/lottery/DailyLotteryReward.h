#pragma once
// The lottery's spin rules and counters. The counters live in the
// preferences store: the first free spin ("HaveHasGotFirstFree"), the number
// of prizes won ("HasGetRewardIndex", which only grows and drives the forced
// order of prizes), and the day of the year of the day's free and advert
// spins ("UsedNormalSpin_Day", "UsedWatchAdSpin_day": used today when they
// hold today's day).

#include <string>

#include "engine/core/Ref.h"
#include "services/analytics/AnalyticsEvent.h"

class LotteryReward;

class DailyLotteryReward : public AnalyticsEvent {
    ENGINE_COMPONENT(DailyLotteryReward)
public:
    engine::Ref<LotteryReward> lotteryReward;
    engine::Ref<engine::GameObject> normalButton;

    static bool HasGetFirstFreeSpin();
    static void set_HasGetFirstFreeSpin(bool value);
    static int HasGotRewardIndex();
    static void set_HasGotRewardIndex(int value);
    static bool HasUsedNormalSpin();
    static void set_HasUsedNormalSpin(bool value);
    static bool HasUsedWatchAdSpin();
    static void set_HasUsedWatchAdSpin(bool value);
    static bool HasGotFirSpinReward();
    static void set_HasGotFirSpinReward(bool value);
    static bool HasOpenSpinPanel();
    static void set_HasOpenSpinPanel(bool value);

    void DailyNormalSpinButtonClick();
    void ValidateRound_WithoutCheck();
    void FinishSpinAction();
    void FreshDailySpinButton();

    void start() override;
    void on_destroy() override;
};
