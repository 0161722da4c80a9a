/*
 * Relays trigger contacts to the game rule, which owns the rear view's angle. Only the contact box
 * counts on enter and exit, while disabling straightens the view without asking whether the box
 * was inside. With no rule object present, nothing happens.
 */
#include "vehicle/camera/UseCarBackCameraTrigger.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "missions/rule/CarParkGameRule.h"

ENGINE_CLASS(UseCarBackCameraTrigger, engine::Behaviour, "UseCarBackCameraTrigger") {}

namespace {
bool is_park_cube(engine::Collider* other) { return other && other->game_object()->name() == "ParkCube"; }
} // namespace

void UseCarBackCameraTrigger::on_trigger_enter(engine::Collider* other) {
    if (is_park_cube(other) && CarParkGameRule::single) CarParkGameRule::single->ChangeBackCameraAngle45();
}

void UseCarBackCameraTrigger::on_trigger_exit(engine::Collider* other) {
    if (is_park_cube(other) && CarParkGameRule::single) CarParkGameRule::single->ChangeBackCameraAngle0();
}

void UseCarBackCameraTrigger::on_disable() {
    if (CarParkGameRule::single) CarParkGameRule::single->ChangeBackCameraAngle0();
}
