/*
 * Mirrors the target's world pitch on every update and keeps the last rotation while the target is
 * missing.
 */
#include "ui/animation/RotateFollow.h"

ENGINE_CLASS(RotateFollow, engine::Behaviour, "RotateFollow") {}

void RotateFollow::update() {
    engine::Transform* t = target.get();
    if (!t) return;
    transform()->set_local_euler_angles({t->euler_angles().x, 0, 0});
}
