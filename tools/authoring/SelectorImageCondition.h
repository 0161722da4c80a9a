/*
 * Holds the two sprite lists that culling applies to the selector's images.
 */
#pragma once
// Culls UI images by their sprite.

#include <memory>
#include <string>
#include <vector>

#include "tools/authoring/SelectorCondition.h"
#include "engine/render/Sprite.h"
class SelectorImageCondition : public SelectorCondition {
    ENGINE_COMPONENT(SelectorImageCondition)
public:
    // An empty list filters nothing; a sprite in both lists is removed by the except pass.
    std::vector<std::shared_ptr<engine::Sprite>> exceptSprites, expectSprites;
    void Reset() override;
    void CullResult() override;

};
