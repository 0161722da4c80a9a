/*
 * Matches a walking passenger's footfalls to the bus door: a step sounds only while the shared
 * ambience exists and has its door open.
 */
#include "content/templates/PassengerStepSounds.h"

#include "engine/core/GameObject.h"
#include "vehicle/passengers/DancePeople.h"
#include "vehicle/passengers/SoundsStmosphere.h"

namespace content {

ENGINE_CLASS(PassengerStepSounds, engine::Behaviour, "PassengerStepSounds") {
    c.method("OnFootstep", &PassengerStepSounds::OnFootstep);
}

void PassengerStepSounds::OnFootstep() {
    const DancePeople* person = game_object()->get_component<DancePeople>();
    SoundsStmosphere* ambience = SoundsStmosphere::Instance.get();
    if (!person || !ambience || !ambience->isDoorOpen) return;
    // Walking state and place must agree, so steps on the pavement before boarding, or in the
    // aisle before leaving, stay silent.
    if (person->walkingState == DancePeople::WalkingState::GetOn && person->inBusSpace)
        ambience->PlayRandomGetOnSounds();
    else if (person->walkingState == DancePeople::WalkingState::GetOff && !person->inBusSpace)
        ambience->PlayRandomGetOffSounds();
}

} // namespace content
