/*
 * Copies a text element's colour into 8-bit channels each frame and shows them as a string. The
 * second text is set only when that string has changed.
 */
#include "tools/debug/ColorShow.h"

#include <cmath>

#include "engine/ui/Text.h"

ENGINE_CLASS(ColorShow, engine::Behaviour, "ColorShow") {}

void ColorShow::update() {
    if (!targetText) return;
    const engine::Color c = targetText->color();
    // Clamping comes before rounding, so 1.2 gives 255 instead of wrapping round in 8 bits.
    auto byte = [](float v) { return static_cast<std::uint8_t>(std::lround(std::fmin(std::fmax(v, 0.0f), 1.0f) * 255)); };
    targetColor = {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
    currentMax.SetColor(targetColor);
    if (valueText && valueText->text() != currentMax.value) valueText->set_text(currentMax.value);
}
