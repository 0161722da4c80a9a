#pragma once
// A button that only tells the player no advert can be shown.

#include "engine/core/Behaviour.h"

class NoADAvailable : public engine::Behaviour {
    ENGINE_COMPONENT(NoADAvailable)
public:
    void OnClick();
};
