/*
 * Declares a culling condition for UI texts with one except list and one expect list per property;
 * fonts are held by shared ownership, so a listed font stays alive.
 */
#pragma once
// Culls UI texts by font and font style.

#include <memory>
#include <string>
#include <vector>

#include "tools/authoring/SelectorCondition.h"
#include "engine/render/Font.h"
#include "engine/ui/Text.h"
class SelectorTextCondition : public SelectorCondition {
    ENGINE_COMPONENT(SelectorTextCondition)
public:
    std::vector<std::shared_ptr<engine::Font>> exceptFonts, expectFonts;
    std::vector<engine::Text::FontStyle> exceptFontsStyle, expectFontsStyle;
    void Reset() override;
    void CullResult() override;

};
