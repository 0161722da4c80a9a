/*
 * Stores a colour together with its readable form, so the two fields always change together.
 */
#include "tools/debug/ColorValue.h"

void ColorValue::SetColor(const Color32& c) {
    color = c;
    // The 8-bit channels are promoted to int here, so they print as numbers, not characters.
    value = std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ", " + std::to_string(c.a);
}
