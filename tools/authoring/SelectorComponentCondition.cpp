/*
 * Filters the selector's results by whether each entry's object carries the named component. Reset
 * sets what the selector searches for, while the component name is looked up only during culling.
 */
#include "tools/authoring/SelectorComponentCondition.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

ENGINE_CLASS(SelectorComponentCondition, SelectorCondition, "SelectorComponentCondition") {
    c.field("targetComponentName", &SelectorComponentCondition::targetComponentName);
    c.field("expectComponent", &SelectorComponentCondition::expectComponent);
}

void SelectorComponentCondition::Reset() { SetTypeName("Transform"); }

bool SelectorComponentCondition::CheckComponentWithRequire(engine::Transform* target, const std::string& name,
                                                           bool require) {
    // A null target counts as having no component, so it passes when require is false and fails
    // when it is true.
    const bool has = target && target->game_object()->get_component(name) != nullptr;
    return require ? has : !has;
}

void SelectorComponentCondition::CullResult() {
    if (!Prepare()) return;
    Remove<engine::Component>([this](engine::Component* c) {
        return !CheckComponentWithRequire(c->transform(), targetComponentName, expectComponent);
    });
}
