#pragma once
// The daily bonus: a calendar of day cells, each claimable once a day with a
// normal claim and an extra claim after a rewarded advert. Consecutive days
// move along the cells; a missed day starts again at the first cell; after
// the last cell the calendar restarts (or stays on the last cell).
//
// The day state lives in the preferences store: "NowDay" (day of the year of
// the last claim), "DayNumber" (today's cell), "HasGotReward" and
// "HasGotADsReward" (today's two claims), "IsFirstEnter_TodayData" (the day
// the garage last opened the window by itself). Days are compared by their
// day of the year; the day after the year's last day (1 after 365 or 366)
// counts as the next day. The new-day check moves the calendar on once per
// day, however often the window opens before the day's first claim. A claim
// already made, or one whose reward is still playing, is not paid again.
//
// The static queries let the top bar and the garage show the red point and
// the first visit of the day; the static event tells them a claim was stored.

#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class GameObject;
}
class OneDayItem;
class RewardWatchAdButton;

class DailyBonusControl : public engine::Behaviour {
    ENGINE_COMPONENT(DailyBonusControl)
public:
    enum class loopType : int { continueLastDay = 0, restart = 1 };
    using GetReward = std::function<void()>;
    static engine::Event<> OnGetReward;

    loopType dayLoop = loopType::restart;
    std::vector<engine::Ref<OneDayItem>> dayList;
    engine::Ref<RewardWatchAdButton> watchAdToGetMoreReward;
    engine::Ref<engine::Button> getRewardButton;
    engine::Ref<engine::GameObject> tomorrowText;

    void start() override;

    void OnClickGetRewards();
    // Claims the normal reward delayTime seconds of game time later (through
    // "DelayOnClickGetRewards"), unless it is made by then; the claim button
    // stays as it is on this path.
    void OnClickGetRewards_Delay(float delayTime);
    void DelayOnClickGetRewards();
    void FinishWatchAd();
    void OnClickWatchVideo(RewardWatchAdButton* button);
    // Claims today's normal reward (nomalReward) or the advert extra: posts
    // "FreshRedPointSymbol" at once; once today's cell has played its reward
    // the claim is stored, "FreshCheckState" posted and OnGetReward raised.
    void GetRewards(bool nomalReward, bool watchAdsReward);
    void FreshDayState();
    // The new-day check (run when the window starts).
    void CheckNewDay();
    // Saved day state out of its range (a claim flag other than 0 or 1, a cell
    // beyond the calendar) is put right with a log line (run after the check).
    void CheckSavedState();

    static bool HasGotAdsReward();
    static bool HasGotNomalReward();
    // True on a day without a claim yet; on the day of the last claim, while
    // the advert extra is still unclaimed.
    static bool CanShowRedPoint();
    // True once a day (it stores the day).
    static bool TodayIsFirstEnterGame();
    // Today's cell index.
    static int DayNumber();

private:
    bool claimingNormal_ = false;
    bool claimingAdvert_ = false;
};
