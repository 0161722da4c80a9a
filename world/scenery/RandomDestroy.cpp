/*
 * Draws the survivors by taking them out of targetList, then destroys what is still listed. With 5
 * objects and keepCount 2, 3 are destroyed; a keepCount of 5 or more spares them all, and 0 or
 * less spares none.
 */
#include "world/scenery/RandomDestroy.h"

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "frame/MorvikMethod.h"

ENGINE_CLASS(RandomDestroy, engine::Behaviour, "RandomDestroy") {
    c.field("keepCount", &RandomDestroy::keepCount);
    c.method("AddChildToList", &RandomDestroy::AddChildToList);
}

void RandomDestroy::start() {
    MorvikMethod::ClearNullItem(targetList);
    for (int i = 0; i < keepCount && !targetList.empty(); ++i) {
        const int n = static_cast<int>(targetList.size());
        const int r = engine::Engine::current().random().range(0, 100 * n) % n;
        targetList.erase(targetList.begin() + r);
    }
    for (auto& target : targetList) MorvikMethod::DestroyObject(target.get());
}

// Appends without clearing, so a second call lists the same children again.
void RandomDestroy::AddChildToList() {
    for (engine::Transform* child : transform()->children()) targetList.emplace_back(child->game_object());
}
