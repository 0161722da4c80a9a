/*
 * Eases the angle about the local y axis towards the steering input, with x held at -90; a full 10
 * degrees takes 0.2 seconds.
 */
#include "vehicle/cockpit/TLJHear.h"

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/time/TimeState.h"

ENGINE_CLASS(TLJHear, engine::Behaviour, "TLJHear") {}

void TLJHear::update() {
    const float h = engine::Engine::current().input().get_axis("Horizontal");
    nowangel = engine::math::move_towards(nowangel, 10.0f * h, 50.0f * engine::Time::delta_time());
    transform()->set_local_euler_angles({-90.0f, nowangel, 0.0f});
}
