#pragma once
// The flying gift's reward table: weighted rewards, each owning a slice of
// [0, 1) as wide as its share of the weights, and an optional fixed first
// reward that a device receives only once (preference
// GiftFlyRewardFirstTimePrefsKey). Rewards show their animation first and are
// credited when it has run.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"

namespace engine {
class Text;
}
class GetRewardAnim;

class FlyRewards : public engine::Behaviour {
    ENGINE_COMPONENT(FlyRewards)
public:
    struct ActionConfigure {
        float weight = 0;
        engine::Event<> action;
        ActionConfigure() = default;
        ActionConfigure(std::function<void()> call, float weight_) : weight(weight_) {
            action.add_listener(std::move(call));
        }
    };

    bool onlyFirstGiftReward = true;
    std::string GiftFlyRewardFirstTimePrefsKey = "GiftFlyRewardFirstReward";
    ActionConfigure firstRewardAction;
    std::vector<ActionConfigure> actionList;
    std::vector<engine::Vector3> actionRateList;

    void SetActionList(std::vector<ActionConfigure> entries);
    void AddActionList(std::function<void()> call, float weight);
    int GetRandomActionIndex();
    // The slice holding r; -1 when none does.
    int ActionIndexAt(float r) const;
    void InvokeRandomAction();

    static void PlayRewardAnim(int count, engine::Text* label, GetRewardAnim* anim, std::function<void()> rewardValueAction);
    static void PlayRewardAnim(const std::string& info, engine::Text* label, GetRewardAnim* anim,
                               std::function<void()> rewardValueAction);

    void start() override;
};
