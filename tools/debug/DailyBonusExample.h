#pragma once
// A test-scene panel for the daily bonus: opens its dialog, and rewinds the
// stored day one day further each press so that a new day can be claimed.

#include "engine/core/Behaviour.h"

class DailyBonusExample : public engine::Behaviour {
    ENGINE_COMPONENT(DailyBonusExample)
public:
    int d = 0;

    void OnOpen();
    void OneDayLater();
};
