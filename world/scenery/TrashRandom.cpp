/*
 * Lists the child objects as variants and brings out one of them by index. SetTrashType does
 * nothing while the list is empty, so AddTrashTypes or another source has to fill it first.
 */
#include "world/scenery/TrashRandom.h"

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"

ENGINE_CLASS(TrashRandom, engine::Behaviour, "TrashRandom") {
    c.field("randomIndex", &TrashRandom::randomIndex);
    c.method("AddTrashTypes", &TrashRandom::AddTrashTypes);
    c.method("SetTrashType", &TrashRandom::SetTrashType);
}

void TrashRandom::AddTrashTypes() {
    trashTypes.clear();
    for (engine::Transform* child : transform()->children()) trashTypes.emplace_back(child->game_object());
}

void TrashRandom::SetTrashType(int targetIndex) {
    if (trashTypes.empty()) return;
    const int n = static_cast<int>(trashTypes.size());
    // Wraps any index into 0 to n - 1, negative ones too: with n = 3, 7 gives 1 and -1 gives 2.
    randomIndex = ((targetIndex % n) + n) % n;
    engine::GameObject* variant = trashTypes[static_cast<std::size_t>(randomIndex)].get();
    if (!variant) return;
    engine::Transform* parent = transform()->parent();
    // Any parent whose name contains this word counts, in this exact case.
    if (parent && parent->game_object()->name().find("Factory") != std::string::npos) {
        variant->set_active(true);
        return;
    }
    engine::GameObject* copy =
        engine::instantiate(*variant, variant->transform()->position(), variant->transform()->rotation());
    if (copy) copy->set_active(true);
}
