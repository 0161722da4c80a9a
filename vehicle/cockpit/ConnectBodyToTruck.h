#pragma once
// On a bay's object: when the truck parks in the bay (the message "ParkOK"
// with the truck's contact object or the truck itself), the body (a trailer or
// load with a rigid body and a character joint) moves to the truck's hitch
// point "Connect", is jointed to the truck's rigid body and pulled along; the
// truck's Quildo records it as the body it pulls.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class ConnectBodyToTruck : public engine::Behaviour {
    ENGINE_COMPONENT(ConnectBodyToTruck)
public:
    engine::Ref<engine::GameObject> body;

    // False (logged) when the truck has no "Connect" point or the body no joint or rigid body.
    bool ParkOK(engine::GameObject* target);
};
