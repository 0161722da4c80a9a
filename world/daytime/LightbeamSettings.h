#pragma once
// The shape of a cone-shaped light-beam mesh (street lamps, headlight
// beams), kept with the scene's authoring settings; the running game does
// not read it.

#include <cstdint>

struct LightbeamSettings {
    float RadiusTop = 1;
    float RadiusBottom = 5;
    float Length = 10;
    std::int32_t Subdivisions = 25;
    std::int32_t SubdivisionsHeight = 6;
};
