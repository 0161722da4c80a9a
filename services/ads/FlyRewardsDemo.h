/*
 * Holds the scene links for the gift rewards as one group per kind: a label, an animation and a
 * sound name. The links are Refs, so the component does not own the objects and has to allow for a
 * missing one.
 */
#pragma once
// The game's table for the flying gift: fuel +100 % with weight 100, and the
// reward actions (coins, fuel) with their labels, animations and sounds.

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}
class FlyRewards;
class GetRewardAnim;

class FlyRewardsDemo : public engine::Behaviour {
    ENGINE_COMPONENT(FlyRewardsDemo)
public:
    // The table that InitGiftRewardActions fills; without it an error is logged and no action is
    // set.
    engine::Ref<FlyRewards> FlyRewardsAciton;
    engine::Ref<engine::Text> moneyRewardText;
    engine::Ref<GetRewardAnim> moneyRewarAnim;
    std::string moneySoundEffect;
    engine::Ref<engine::Text> goldRewardText;
    engine::Ref<GetRewardAnim> goldRewarAnim;
    std::string goldSoundEffect;
    engine::Ref<engine::Text> diamondRewardText;
    engine::Ref<GetRewardAnim> diamondRewarAnim;
    std::string diamondSoundEffect;
    engine::Ref<engine::Text> hpRewardText;
    engine::Ref<GetRewardAnim> hpRewarAnim;
    std::string hpSoundEffect;
    engine::Ref<engine::Text> oilText;
    engine::Ref<GetRewardAnim> oilRewardAnim;
    std::string oilSoundEffect;
    engine::Ref<engine::Text> foodText;
    engine::Ref<GetRewardAnim> foodRewardAnim;
    std::string foodSoundEffect;
    // Once true, InitGiftRewardActions returns at once, so the table is not filled a second time.
    bool InitRewardFlag = false;

    void InitGiftRewardActions();
    void AddMoney(int count);
    void AddOilPercent(int percent);
    void AddHpPercent(float) {}
    // Static so that the reward callbacks can call it without holding a component.
    static void PlaySound(const std::string& soundEffect);

    void start() override;
};
