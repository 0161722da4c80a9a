#pragma once
// Turns a colour into text: "'R,G,B,255" with the channels in 0..255, or the
// colour's standard text form.

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

class GetColorData : public engine::Behaviour {
    ENGINE_COMPONENT(GetColorData)
public:
    GetColorData() = default;

    engine::Color nowColor{1, 1, 1, 1};
    std::string colordata;
    bool addSemicolon = false;
    bool isConvert = true;

    void GetColor();
    static std::string GetColor255(const engine::Color& color);
};
