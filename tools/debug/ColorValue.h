#pragma once
// A colour with 8 bits a channel, and the debug viewer's record of one colour
// with its four channels as text.

#include <cstdint>
#include <string>

struct Color32 {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;
    friend bool operator==(const Color32&, const Color32&) = default;
};

class ColorValue {
public:
    Color32 color;
    std::string value;
    // Stores the colour and its channels as "r, g, b, a".
    void SetColor(const Color32& c);
};
