/*
 * Turns the object's forward toward targetTransform on each update, then rolls it by
 * rotationAdjust. The search that fills the target runs separately, from Reset or by direct call,
 * and RenameTarget gives a hand-set target the name that search expects.
 */
#include "tools/authoring/AxisForward.h"

#include "engine/core/GameObject.h"

ENGINE_CLASS(AxisForward, engine::Behaviour, "AxisForward") {}

void AxisForward::AutoFindTarget() {
    const std::string name = game_object()->name() + "Target";
    engine::Transform* found = nullptr;
    for (engine::Transform* c : transform()->children())
        if (c->game_object()->name() == name) {
            found = c;
            break;
        }
    // Siblings are searched only when no child matched; with no match at all the previous target
    // stays.
    if (!found && transform()->parent())
        for (engine::Transform* c : transform()->parent()->children())
            if (c->game_object()->name() == name) {
                found = c;
                break;
            }
    if (found) targetTransform = found;
}

void AxisForward::RenameTarget() {
    if (targetTransform) targetTransform->game_object()->set_name(game_object()->name() + "Target");
}

void AxisForward::LookForwardWithAxis() {
    if (!targetTransform) return;
    transform()->look_at(targetTransform->position(), transform()->root()->up());
    transform()->rotate(engine::Vector3(0, 0, 1), rotationAdjust, engine::Space::Self);
}
