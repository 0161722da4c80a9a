#pragma once
// The common core of the lottery spinners: the prize views built from the
// screen's records, the weighted draw with its forced order of prizes, and
// the life of one spin. A spin draws its prize (or takes the one forced on
// it), fires the start event, lets the spinner move its pointer, and one
// delay after the movement ends fires the prize event with the item the
// pointer shows. A spin asked for while one runs is refused.
//
// Draw ranges: when a record's place in the forced order (repeatbility)
// equals the number of prizes won so far and it has weight, only that prize
// can be drawn; else each prize's share is its weight over the sum. A prize
// whose stock and fallback stock are used up weighs 0.

#include <memory>
#include <vector>

#include "engine/core/AnimationCurve.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"
#include "garage/lottery/LotteryBaseElement.h"

namespace engine::tween {
class Tween;
}

class LotteryBaseControl : public engine::Behaviour {
    ENGINE_COMPONENT(LotteryBaseControl)
public:
    using ViewData = LotteryBaseElement::ViewData;
    struct LotteryEvents {
        engine::Event<> startEvent;
        engine::Event<LotteryBaseElement*> knotItemEvent;
        engine::Event<LotteryBaseElement*> rewardItemEvent;
    };

    LotteryEvents callbackEvents;
    engine::Ref<engine::Transform> itemsParent;
    engine::Ref<LotteryBaseElement> itemTemplate;
    std::vector<engine::Ref<LotteryBaseElement>> items;
    // Per prize: start and end of its range in 0..1, and its share.
    std::vector<engine::Vector3> actionRateList;
    std::vector<std::shared_ptr<ViewData>> viewDatas;
    int targetElementIndex = -1;
    engine::Ref<LotteryBaseElement> preElement;
    engine::Ref<LotteryBaseElement> currentElement;
    bool _inAction = false;
    float duration = 2;
    engine::tween::Ease tweenType = engine::tween::Ease::OutSine;
    engine::AnimationCurve tweenAnimationCurve;
    float delayInvokeRewardTime = 1;

    bool inAction() const { return _inAction; }
    void SetDatas(const std::vector<std::shared_ptr<ViewData>>& records);
    void StartAction() { StartAction(-1); }
    void StartAction(int forceRewardIndex);

    virtual bool CheckAvailable(ViewData& record);
    bool CheckAvailable(LotteryBaseElement* element);
    void CheckAvailable();
    LotteryBaseElement* GetCurrentPointElement();
    void SetALllUnchoosed();
    void SetEase(engine::tween::Tween& tween) const;

    void FreshProbabilityList();
    // The prize whose range holds r (0..1), -1 when none does.
    int GetRandomActionListIndex(float r) const;
    int GetRandomActionListIndex() const;

    void start() override { OnStart(); }
    void update() override { OnUpdate(); }

protected:
    virtual void OnStart() {}
    virtual void OnUpdate();
    virtual void ExcuteAction();
    virtual void ApplyLayout() {}
    virtual int GetCurrentPointElementIndex() { return -1; }
    // The movement has ended: the prize event follows one delay later.
    void Finish();
};
