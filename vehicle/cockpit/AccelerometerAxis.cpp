/*
 * Feeds device tilt into a virtual axis shared through a registry: enabling finds or registers the
 * axis, and update then writes to it each frame.
 */
#include "vehicle/cockpit/AccelerometerAxis.h"

#include "engine/input/Input.h"
#include "engine/input/VirtualInput.h"

ENGINE_CLASS(AccelerometerAxis, engine::Behaviour, "AccelerometerAxis") {
    c.field("axisName", &AccelerometerAxis::axisName);
    c.field("gyroTiltMultiplier", &AccelerometerAxis::gyroTiltMultiplier);
}

AccelerometerAxis::AccelerometerAxis(const AccelerometerAxis& other)
    : engine::Behaviour(other), axisName(other.axisName), gyroTiltMultiplier(other.gyroTiltMultiplier) {}

void AccelerometerAxis::on_enable() {
    engine::VirtualInput& registry = engine::virtual_input();
    if (auto existing = registry.axis(axisName)) {
        valueAxis = existing;
        return;
    }
    // The lookup found nothing under this name, so an axis still registered must belong to another
    // name and is not reused.
    if (!valueAxis || valueAxis->registered()) valueAxis = std::make_shared<engine::VirtualAxis>(axisName);
    registry.register_axis(valueAxis);
}

void AccelerometerAxis::on_disable() {
    engine::VirtualInput& registry = engine::virtual_input();
    // An axis that has since replaced this one under the name is left registered.
    if (valueAxis && registry.axis(axisName) == valueAxis) registry.unregister_axis(axisName);
}

void AccelerometerAxis::update() {
    if (valueAxis) valueAxis->update(engine::input().acceleration().x * gyroTiltMultiplier);
}
