#pragma once
// A debug viewer: shows a text element's colour as its four 8-bit channels.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "tools/debug/ColorValue.h"

namespace engine {
class Text;
}

class ColorShow : public engine::Behaviour {
    ENGINE_COMPONENT(ColorShow)
public:
    engine::Ref<engine::Text> targetText;
    Color32 targetColor;
    ColorValue currentMax;
    // Where the channels show as text on screen ("r, g, b, a"); none leaves them to the object's fields.
    engine::Ref<engine::Text> valueText;

    void update() override;
};
