#include "tools/authoring/GetColorData.h"

#include <cstdio>

#include "engine/core/GameObject.h"

ENGINE_CLASS(GetColorData, engine::Behaviour, "GetColorData") {}

std::string GetColorData::GetColor255(const engine::Color& c) {
    // The cast drops the fraction: 0.5 gives 127.5 and is written as 127. Alpha is written as 255
    // whatever c.a holds.
    auto channel = [](float v) { return std::to_string(static_cast<int>(v * 255.0f)); };
    return "'" + channel(c.r) + "," + channel(c.g) + "," + channel(c.b) + "," + "255";
}

void GetColorData::GetColor() {
    std::string start = addSemicolon ? "'" : "";
    if (isConvert) {
        colordata = start + GetColor255(nowColor);
        return;
    }
    char buffer[96];
    std::snprintf(buffer, sizeof buffer, "RGBA(%.3f, %.3f, %.3f, %.3f)", static_cast<double>(nowColor.r),
                  static_cast<double>(nowColor.g), static_cast<double>(nowColor.b), static_cast<double>(nowColor.a));
    colordata = buffer;
}
