/*
 * Copies the template at the placeholder's world pose, then removes the placeholder even when
 * there was nothing to copy.
 */
#include "world/pedestrians/Replace.h"

#include "engine/core/ClassInfo.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

ENGINE_CLASS(Replace, engine::Behaviour, "Replace") {}

void Replace::awake() {
    if (replaceObj) {
        engine::GameObject* copy = engine::instantiate(*replaceObj, transform()->position(), transform()->rotation());
        // Passing true keeps that world pose while the parent changes.
        copy->transform()->set_parent(transform()->parent(), true);
    } else {
        engine::log_error("Replace has no object to put in its place", this);
    }
    engine::destroy(game_object());
}
