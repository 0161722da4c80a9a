#pragma once
// The garage's orbit camera on a pivot: dragging on the virtual axes "TX" and
// "TY" turns it (the same drag turns it alike on every screen width), it
// drifts round by itself at 3 degrees a second, the pitch stays within 2..89,
// and "ResetCamera" puts it back to its starting angle.

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/notify/Notification.h"

class CameraTouchCtrl : public engine::Behaviour {
    ENGINE_COMPONENT(CameraTouchCtrl)
public:
    float speed = 0.5f;
    engine::Vector3 angle{0, 0, 0};
    engine::Vector3 nowAngle{0, 0, 0};
    engine::Vector3 oldAngle{0, 0, 0};
    float scale = 0.0f;

    void ResetCamera(const engine::Notification& notification);

    void start() override;
    void update() override;
};
