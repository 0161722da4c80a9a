/*
 * Searches its own object's hierarchy for components by class name and keeps the results in public
 * fields. The same search runs at start and on request.
 */
#include "tools/debug/DemoScript1.h"

#include "engine/core/GameObject.h"
#include "frame/MorvikMethod.h"

ENGINE_CLASS(DemoScript1, engine::Behaviour, "DemoScript1") {
    c.method("GetComponentList", &DemoScript1::GetComponentList);
}

void DemoScript1::GetComponentList() {
    current = MorvikMethod::GetComponentInChildren(game_object(), targetTypeName, includeInactive);
    // Emptied first, so that a repeated search replaces the earlier results.
    list.clear();
    for (engine::Component* c : MorvikMethod::GetComponentsInChildren(game_object(), targetTypeName, includeInactive))
        list.emplace_back(c);
}
