#pragma once
// A responder that scene events (a rewarded-advert button, say) call with a
// coin amount: CoinReward pays when the flying amount has landed (at once
// without one); CoinRewardWithAnim pays at once and then counts the reward,
// the total and the multiplier texts up, hiding the advert button and itself
// when the count ends.

#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Behaviour.h"

namespace engine {
class GameObject;
class Text;
}

class RewardResponses : public engine::Behaviour {
    ENGINE_COMPONENT(RewardResponses)
public:
    engine::Ref<engine::GameObject> cashAnim;
    engine::Ref<engine::Text> cashAnimText;
    engine::Ref<engine::Text> TargetText;
    engine::Ref<engine::Text> TargetTotalText;
    engine::Ref<engine::Text> TargetMultiText;

    void start() override;
    void CoinReward(int coin);
    void CoinRewardWithAnim(int coin);
    // The count routine: the text counts from `from` to `to` over `duration`
    // (game time, real time while the game is paused), then `done` runs.
    void CountText(engine::Text* text, int from, int to, float duration, std::function<void()> done);
    void update() override;

private:
    struct Count {
        engine::Ref<engine::Text> text;
        int from = 0, to = 0;
        float duration = 1, timer = 0;
        std::function<void()> done;
    };
    std::vector<Count> counts_;
};
