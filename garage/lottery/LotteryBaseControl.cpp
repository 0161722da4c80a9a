/*
 * Runs the part of a lottery that does not depend on its shape: prize data, weighted draw, spin
 * state and events. SetDatas builds the views, then availability, draw ranges and layout.
 * StartAction picks a target and calls ExcuteAction, which a subclass extends with its motion and
 * ends through Finish. While a spin runs, OnUpdate follows the element that
 * GetCurrentPointElementIndex reports.
 */
#include "garage/lottery/LotteryBaseControl.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "frame/data/Main.h"
#include "frame/data/UnLockItemData.h"
#include "garage/lottery/DailyLotteryReward.h"

ENGINE_CLASS(LotteryBaseControl, engine::Behaviour, "LotteryBaseControl") {
    c.field("targetElementIndex", &LotteryBaseControl::targetElementIndex);
    c.field("duration", &LotteryBaseControl::duration);
    c.field("delayInvokeRewardTime", &LotteryBaseControl::delayInvokeRewardTime);
    c.method("StartAction", static_cast<void (LotteryBaseControl::*)()>(&LotteryBaseControl::StartAction));
    c.method("SetALllUnchoosed", &LotteryBaseControl::SetALllUnchoosed);
}

void LotteryBaseControl::SetDatas(const std::vector<std::shared_ptr<ViewData>>& records) {
    viewDatas = records;
    LotteryBaseElement::CreateViews(items, itemsParent ? itemsParent.get() : transform(), itemTemplate.get(), viewDatas);
    CheckAvailable();
    FreshProbabilityList();
    ApplyLayout();
}

bool LotteryBaseControl::CheckAvailable(ViewData& record) {
    if (record.unLockItem && Main::CheckUnlockItemsAvailable(record.unLockItem)) return true;
    // Retries for as long as the record reports a backup, so CheckUseBackupUnlockItem must return
    // false at some point for the recursion to end.
    if (record.CheckUseBackupUnlockItem()) return CheckAvailable(record);
    return false;
}

bool LotteryBaseControl::CheckAvailable(LotteryBaseElement* element) {
    return element && element->data && CheckAvailable(*element->data);
}

void LotteryBaseControl::CheckAvailable() {
    for (std::size_t i = 0; i < items.size() && i < viewDatas.size(); ++i)
        if (items[i]) items[i]->SetAvailable(CheckAvailable(items[i].get()));
}

// Turns weights into adjoining ranges over 0 to 1: weights 1, 3 and 4 become [0, 0.125), [0.125,
// 0.5) and [0.5, 1). A forced prize gets the whole range and the others empty ones. The win count
// is read here only, so the list must be rebuilt after it changes.
void LotteryBaseControl::FreshProbabilityList() {
    actionRateList.clear();
    const int won = DailyLotteryReward::HasGotRewardIndex();
    int forced = -1;
    for (std::size_t j = 0; j < viewDatas.size(); ++j) {
        if (viewDatas[j] && viewDatas[j]->repeatbility == won) {
            // A forced prize that cannot be drawn leaves the draw to the weights.
            if (viewDatas[j]->probability > 0) forced = static_cast<int>(j);
            // Only the first row matching the win count is considered, even if its weight is zero.
            break;
        }
    }
    float s = 0;
    for (std::size_t j = 0; j < viewDatas.size(); ++j) {
        const float p = viewDatas[j] ? std::max(0.0f, viewDatas[j]->probability) : 0.0f;
        if (forced >= 0 && static_cast<int>(j) != forced) {
            actionRateList.emplace_back(s, s, 0);
            continue;
        }
        actionRateList.emplace_back(s, s + p, p);
        s += p;
    }
    if (s <= 0) return;
    for (auto& v : actionRateList) v /= s;
}

int LotteryBaseControl::GetRandomActionListIndex(float r) const {
    // The half-open test never matches an empty range, so zero-weight prizes cannot be drawn. With
    // no positive weight the result is -1.
    for (std::size_t i = 0; i < actionRateList.size(); ++i)
        if (actionRateList[i].x <= r && r < actionRateList[i].y) return static_cast<int>(i);
    return -1;
}

int LotteryBaseControl::GetRandomActionListIndex() const {
    return GetRandomActionListIndex(engine::Engine::current().random().value());
}

void LotteryBaseControl::StartAction(int forceRewardIndex) {
    if (_inAction) {
        engine::log_error("Please Wait for finish Action before start new action", this);
        return;
    }
    if (forceRewardIndex == -1) forceRewardIndex = GetRandomActionListIndex();
    // Set before ExcuteAction because the subclass reads it to compute where the motion ends.
    targetElementIndex = forceRewardIndex;
    ExcuteAction();
}

void LotteryBaseControl::ExcuteAction() {
    callbackEvents.startEvent.invoke();
    _inAction = true;
}

void LotteryBaseControl::OnUpdate() {
    if (!_inAction) return;
    LotteryBaseElement* now = GetCurrentPointElement();
    currentElement = now;
    if (now != preElement.get()) {
        // The very first element seen is only recorded, with no event. Listeners get null when
        // nothing is under the mark any more.
        if (preElement) callbackEvents.knotItemEvent.invoke(now);
        preElement = now;
    }
}

void LotteryBaseControl::Finish() {
    _inAction = false;
    engine::Ref<LotteryBaseControl> self(this);
    // The rewarded element is looked up when the delay ends, not when the motion stops. The Ref
    // skips the event if the control is gone by then.
    engine::tween::delayed_call(delayInvokeRewardTime, [self] {
        if (self) self->callbackEvents.rewardItemEvent.invoke(self->GetCurrentPointElement());
    }, true);
}

LotteryBaseElement* LotteryBaseControl::GetCurrentPointElement() {
    const int i = GetCurrentPointElementIndex();
    if (i < 0 || i >= static_cast<int>(items.size())) return nullptr;
    return items[static_cast<std::size_t>(i)].get();
}

void LotteryBaseControl::SetALllUnchoosed() {
    for (const auto& item : items)
        if (item) item->SetChoose(false);
}

void LotteryBaseControl::SetEase(engine::tween::Tween& tween) const {
    // Unset selects the custom curve instead of a named ease.
    if (tweenType == engine::tween::Ease::Unset) tween.set_ease(tweenAnimationCurve);
    else tween.set_ease(tweenType);
}
