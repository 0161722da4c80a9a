/*
 * Links a condition to the selector on its own object and runs the shared steps around culling: an
 * optional fresh search, then removal of null entries.
 */
#include "tools/authoring/SelectorCondition.h"

#include "engine/core/GameObject.h"
#include "frame/MorvikMethod.h"

ENGINE_CLASS(SelectorCondition, engine::Behaviour, "SelectorCondition") {
    c.method("CullResult", &SelectorCondition::CullResult);
    c.method("CullResultWithResearch", &SelectorCondition::CullResultWithResearch);
}

void SelectorCondition::Reset() { targetSelector = get_component<ObjectSelector>(); }

void SelectorCondition::SetTypeName(const char* name) {
    // The qualified call bypasses the derived Reset, which may itself call SetTypeName and would
    // otherwise recurse without end.
    SelectorCondition::Reset();
    if (targetSelector) targetSelector->targetTypeName = name;
}

void SelectorCondition::CullResultWithResearch() {
    if (!targetSelector) return;
    targetSelector->SearchType();
    CullResult();
}

bool SelectorCondition::Prepare() {
    if (!targetSelector) return false;
    MorvikMethod::ClearNullItem(targetSelector->results);
    return true;
}
