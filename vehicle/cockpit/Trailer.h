#pragma once
// A trailer carried in a vehicle template: when it starts it takes its saved
// local pose and its centre of mass (made kinematic), and half a second later
// it leaves the vehicle's hierarchy for the top of the scene, where it stays.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

class Trailer : public engine::Behaviour {
    ENGINE_COMPONENT(Trailer)
public:
    engine::Ref<engine::GameObject> center;
    engine::Vector3 pos{0, 0, 0};
    engine::Vector3 angle{0, 0, 0};

    // Keeps the current local pose as the one to start from.
    void SaveData();
    void Connect() {}
    // The delayed detach from the vehicle.
    void Detach();

    void start() override;
};
