#pragma once
// Retires a vehicle's coin buy button once the vehicle is owned: the button
// stops taking presses and its "BuyButton" child goes.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

class CheckCarBuyWithCoin : public engine::Behaviour {
    ENGINE_COMPONENT(CheckCarBuyWithCoin)
public:
    int nowCarNumber = 0;
    engine::Ref<engine::GameObject> button;

    void start() override;
    void update() override;
};
