#pragma once
// Shows a widget-library tween id again and again: every looptime seconds of
// game time (read anew before each wait; the first show after the first
// wait), for as long as its object stays active. It starts when the component
// first runs and is not started again after a deactivation.

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

class DelayUITween : public engine::Behaviour {
    ENGINE_COMPONENT(DelayUITween)
public:
    float looptime = 3;
    std::string uitweenname;

    void start() override;

private:
    engine::Routine DelayPlayUITween();
};
