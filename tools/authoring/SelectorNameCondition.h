#pragma once
// Culls by the parent's name and the object's own name, ignoring case.

#include <memory>
#include <string>
#include <vector>

#include "tools/authoring/SelectorCondition.h"

class SelectorNameCondition : public SelectorCondition {
    ENGINE_COMPONENT(SelectorNameCondition)
public:
    std::vector<std::string> parentKeyWords, selfExceptWords, selfExpectWords;
    void Reset() override;
    void CullResult() override;

};
