#pragma once
// The tilt scheme: while enabled it writes the device acceleration's x
// component times `gyroTiltMultiplier` to the virtual axis `axisName`.

#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/input/VirtualAxis.h"

class AccelerometerAxis : public engine::Behaviour {
    ENGINE_COMPONENT(AccelerometerAxis)
public:
    std::string axisName = "Horizontal";
    float gyroTiltMultiplier = 2.0f;
    std::shared_ptr<engine::VirtualAxis> valueAxis;

    // Copies make their own axis when they are enabled.
    AccelerometerAxis() = default;
    AccelerometerAxis(const AccelerometerAxis& other);

    void on_enable() override;
    void on_disable() override;
    void update() override;
};
