#pragma once
// The result panel's extra-reward button: pays the level's coins once more,
// counts the extra and the total up and hides itself.

#include "engine/core/Ref.h"
#include "engine/core/Behaviour.h"

namespace engine {
class Text;
}
class TextChangeAnimation;

class RewardMoneyScript : public engine::Behaviour {
    ENGINE_COMPONENT(RewardMoneyScript)
public:
    engine::Ref<engine::Text> showMoney;
    engine::Ref<TextChangeAnimation> Oextrat;
    engine::Ref<TextChangeAnimation> Totaltext;

    void RewardMoney(int num);
    void LevelRewardMultiply();
};
