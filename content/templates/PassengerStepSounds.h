#pragma once
// A passenger's footsteps at the bus door: its walk clips send "OnFootstep"
// at each footfall; the first step inside the bus while getting on plays the
// bus ambience's get-on clips, the first step out of it while getting off its
// get-off clips (the ambience plays each pair once a door opening).

#include "engine/core/Behaviour.h"

namespace content {

class PassengerStepSounds : public engine::Behaviour {
    ENGINE_COMPONENT(PassengerStepSounds)
public:
    PassengerStepSounds() = default;

    void OnFootstep();
};

} // namespace content
