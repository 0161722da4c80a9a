#pragma once
// The daily bonus: a claim a day, plus an extra claim after a rewarded advert.
// The day state lives in the preferences store ("NowDay", the day of the year
// of the last claim; "HasGotReward" and "HasGotADsReward", today's two claims);
// the static queries let the top bar and the settings panel show the red
// point, and the static event tells them when a claim has been stored.

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

class DailyBonusControl : public engine::Behaviour {
    ENGINE_COMPONENT(DailyBonusControl)
public:
    // The claim event's handler type.
    using GetReward = std::function<void()>;
    // Raised once a claim has been stored and "FreshCheckState" posted.
    static engine::Event<> OnGetReward;

    // Claims today's normal reward (nomalReward) or the advert extra: posts
    // "FreshRedPointSymbol" as soon as the claim starts, then stores it, posts
    // "FreshCheckState" and raises OnGetReward.
    void GetRewards(bool nomalReward, bool watchAdsReward);

    // Today's advert extra has been claimed.
    static bool HasGotAdsReward();
    // True on a day without a claim yet; on the day of the last claim, while
    // the advert extra is still unclaimed.
    static bool CanShowRedPoint();
};
