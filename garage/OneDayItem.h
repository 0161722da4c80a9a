#pragma once
// One day cell of the daily bonus calendar: what a normal claim and an advert
// claim of this day pay (two events set up by the window's content) and the
// cell's looks. The base runs a claim's callback at once and has no looks.

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

class OneDayItem : public engine::Behaviour {
    ENGINE_COMPONENT(OneDayItem)
public:
    engine::Event<> todayReward;
    engine::Event<> watchADsReward;

    virtual void Int() {}
    virtual void GetNomalReward(std::function<void()> callBack) {
        if (callBack) callBack();
    }
    virtual void GetADsReward(std::function<void()> callBack) {
        if (callBack) callBack();
    }
    virtual void SetGetNomalReward(bool) {}
    virtual void SetWatchAds() {}
    virtual void SetToHasGet() {}
    virtual void SetTodayChoosed() {}
    virtual void InvokeRewardEvent(bool nomalReward, bool watchAdsReward) {
        if (nomalReward) todayReward.invoke();
        if (watchAdsReward) watchADsReward.invoke();
    }

    void awake() override { Int(); }
};
