#pragma once
// A reward text that flies: a copy of the template text rises, flies to the
// on-screen anchor of its kind (the coin counter, the fuel gauge) and fades
// out, all on real time so that it also plays while the game is paused.
// Several flights may run at once, each on its own copy.

#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"
#include "ui/images/FinalPosition.h"

namespace engine {
class Text;
class Transform;
}

class GetRewardAnim : public engine::Behaviour {
    ENGINE_COMPONENT(GetRewardAnim)
public:
    FinalPosition::PositionType finalPositionType = FinalPosition::PositionType::Money;
    engine::Ref<engine::Transform> targetText;
    float animTime = 2.0f;
    float moveUpDistance = 40.0f;
    float moveUpTimePecent = 0.5f;
    float disappearTimepesent = 0.1f;
    engine::tween::Ease loopType = engine::tween::Ease::OutExpo;
    bool playAnim2 = true;

    // One flight of a fresh copy; nothing without a template.
    void PlayAnim();
    // Flights running now.
    int Flying() const { return flying_; }
    void FlightEnded() {
        if (flying_ > 0) --flying_;
    }

    // Writes "+count" (or the info) into the text, plays the flight and runs the
    // action after the flight's time; without an animation the action runs at once.
    static void PlayRewardAnim(int count, engine::Text* rewardValueText, GetRewardAnim* anim, std::function<void()> action);
    static void PlayRewardAnim(const std::string& info, engine::Text* rewardValueText, GetRewardAnim* anim,
                               std::function<void()> action);
    static void InvokeAction(const std::function<void()>& action) {
        if (action) action();
    }

private:
    int flying_ = 0;
};
