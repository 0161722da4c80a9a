/*
 * Declares a culling condition whose except and expect filters start empty: no tag words, and
 * layer masks with no bit set.
 */
#pragma once
// Culls by tag words (case-sensitive) and layer masks.

#include <memory>
#include <string>
#include <vector>

#include "tools/authoring/SelectorCondition.h"

class SelectorTagAndLayerCondition : public SelectorCondition {
    ENGINE_COMPONENT(SelectorTagAndLayerCondition)
public:
    std::vector<std::string> exceptTags, expectTags;
    int exceptLayers = 0, expectLayers = 0;
    void Reset() override;
    void CullResult() override;

};
