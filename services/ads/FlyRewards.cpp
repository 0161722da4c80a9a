/*
 * Chooses and triggers a reward by weight, after giving a fixed first reward its turn.
 * SetActionList turns weights into slices kept in actionRateList, parallel to actionList, so a
 * slice's index is also its action's index. InvokeRandomAction tries the first reward, then draws
 * a number and looks up its slice. The PlayRewardAnim helpers stand apart from the table and delay
 * a crediting callback until an animation has had its time.
 */
#include "services/ads/FlyRewards.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "engine/prefs/Prefs.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "garage/GetRewardAnim.h"

ENGINE_CLASS(FlyRewards, engine::Behaviour, "FlyRewards") {
    c.field("onlyFirstGiftReward", &FlyRewards::onlyFirstGiftReward);
    c.field("GiftFlyRewardFirstTimePrefsKey", &FlyRewards::GiftFlyRewardFirstTimePrefsKey);
    c.method("InvokeRandomAction", &FlyRewards::InvokeRandomAction);
}

namespace {
std::string game_time_text() {
    return engine::text::to_text(static_cast<float>(engine::Engine::current().time().time()));
}
} // namespace

void FlyRewards::start() {
    // Entries may have been filled in without their slices, so the table is rebuilt from the list
    // itself.
    if (!actionList.empty()) SetActionList(actionList);
}

// Taking the entries by value matters: callers pass actionList itself, which is cleared below.
void FlyRewards::SetActionList(std::vector<ActionConfigure> entries) {
    actionRateList.clear();
    actionList.clear();
    float sum = 0;
    for (auto& entry : entries) {
        // Running totals first, scaled afterwards: weights 1 and 3 give 0 to 1 and 1 to 4, which
        // divided by 4 become 0 to 0.25 and 0.25 to 1.
        actionRateList.push_back({sum, sum + entry.weight, entry.weight});
        sum += entry.weight;
        actionList.push_back(std::move(entry));
    }
    // Weights adding up to nothing give no slice at all (rather than slices of NaN).
    if (sum <= 0) {
        // The entries stay, to keep both lists the same length, but an empty slice holds no
        // number, so a draw returns -1.
        for (auto& v : actionRateList) v = {0, 0, 0};
        return;
    }
    for (auto& v : actionRateList) v = {v.x / sum, v.y / sum, v.z / sum};
}

void FlyRewards::AddActionList(std::function<void()> call, float weight) {
    actionList.emplace_back(std::move(call), weight);
    // A new weight changes the share of the existing entries too, so the whole table is
    // recomputed.
    SetActionList(actionList);
}

// The start belongs to a slice and the end does not: with weights 1 and 3, exactly 0.25 selects
// the second, and a zero weight is never selected.
int FlyRewards::ActionIndexAt(float r) const {
    for (std::size_t i = 0; i < actionRateList.size(); ++i)
        if (actionRateList[i].x <= r && r < actionRateList[i].y) return static_cast<int>(i);
    return -1;
}

int FlyRewards::GetRandomActionIndex() {
    // The draw includes 1, which no slice holds: it counts as just below 1, so a
    // watched video always pays from a table with weights.
    float r = std::min(engine::Engine::current().random().value(), std::nextafter(1.0f, 0.0f));
    return ActionIndexAt(r);
}

void FlyRewards::InvokeRandomAction() {
    if (firstRewardAction.weight > 0) {
        // The weight serves as a flag and is cleared whatever the preference says, so this object
        // tries its first reward once.
        firstRewardAction.weight = 0;
        engine::Prefs& prefs = engine::Engine::current().prefs();
        // With onlyFirstGiftReward off, the stored preference is ignored and a newly set up object
        // can give the first reward again.
        if (!onlyFirstGiftReward || prefs.get_int(GiftFlyRewardFirstTimePrefsKey, 0) == 0) {
            prefs.set_int(GiftFlyRewardFirstTimePrefsKey, 1);
            firstRewardAction.action.invoke();
            engine::log_info(GiftFlyRewardFirstTimePrefsKey, this);
            return;
        }
    }
    int index = GetRandomActionIndex();
    engine::log_info("Random Action Index " + std::to_string(index) + " --> TIme  " + game_time_text(), this);
    if (index < 0) {
        engine::log_error("Null Action", this);
        return;
    }
    actionList[static_cast<std::size_t>(index)].action.invoke();
}

void FlyRewards::PlayRewardAnim(int count, engine::Text* label, GetRewardAnim* anim,
                                std::function<void()> rewardValueAction) {
    PlayRewardAnim("+" + std::to_string(count), label, anim, std::move(rewardValueAction));
}

void FlyRewards::PlayRewardAnim(const std::string& info, engine::Text* label, GetRewardAnim* anim,
                                std::function<void()> rewardValueAction) {
    // With no label or animation to show, the reward is credited immediately and not lost.
    if (!label || !anim) {
        if (rewardValueAction) rewardValueAction();
        return;
    }
    label->set_text(info);
    anim->PlayAnim();
    engine::tween::delayed_call(anim->animTime, [action = std::move(rewardValueAction)] {
        if (action) action();
    }, true);
}
