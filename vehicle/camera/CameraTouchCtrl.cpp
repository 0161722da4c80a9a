/*
 * Turns drag input into a goal rotation, angle, and lets the displayed rotation, nowAngle, ease
 * after it. On start it stores the configured angle as the one to return to and rescales the speed
 * once. A reset sets both angles, so the view jumps back without easing.
 */
#include "vehicle/camera/CameraTouchCtrl.h"

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/notify/NotificationCenter.h"
#include "engine/os/Screen.h"
#include "engine/time/TimeState.h"

ENGINE_CLASS(CameraTouchCtrl, engine::Behaviour, "CameraTouchCtrl") {
    c.method("ResetCamera", &CameraTouchCtrl::ResetCamera);
    c.field("speed", &CameraTouchCtrl::speed);
}

void CameraTouchCtrl::start() {
    oldAngle = angle;
    engine::notifications().add_observer(this, "ResetCamera");
    const int width = engine::Engine::current().screen().width();
    // At 2560 pixels wide a speed of 0.5 becomes 0.25; a width of 0 would divide by zero.
    if (width > 0) speed = speed * 1280.0f / static_cast<float>(width);
}

void CameraTouchCtrl::ResetCamera(const engine::Notification&) {
    angle = oldAngle;
    nowAngle = oldAngle;
}

void CameraTouchCtrl::update() {
    const float dt = engine::Time::delta_time();
    const engine::Input& input = engine::Engine::current().input();
    const float h = input.get_axis("TX");
    const float v = input.get_axis("TY");
    angle.y += h * speed * dt - 3.0f * dt;
    angle.x = engine::math::clamp(angle.x - v * speed * dt, 2.0f, 89.0f);
    nowAngle = engine::math::lerp(nowAngle, angle, 5.0f * dt);
    transform()->set_euler_angles(nowAngle);
}
