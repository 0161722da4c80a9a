/*
 * Copies position and forward only, so the target's roll about its forward is not carried over.
 */
#include "tools/authoring/FixToTarget.h"

#include "engine/core/GameObject.h"

ENGINE_CLASS(FixToTarget, engine::Behaviour, "FixToTarget") {}

void FixToTarget::late_update() {
    if (!target) return;
    transform()->set_position(target->position());
    transform()->set_forward(target->forward());
}
