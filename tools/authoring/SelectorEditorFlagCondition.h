#pragma once
// Marks a place for a condition on editor flags; it culls nothing.

#include <memory>
#include <string>
#include <vector>

#include "tools/authoring/SelectorCondition.h"

class SelectorEditorFlagCondition : public SelectorCondition {
    ENGINE_COMPONENT(SelectorEditorFlagCondition)
public:

    void Reset() override;
    void CullResult() override;

};
