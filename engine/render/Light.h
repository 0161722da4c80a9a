#pragma once
// A light: its kind, colour, intensity and shadows (the vehicle's lamps, the
// day-time sun). Headless the values are kept and read back.

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

enum class LightType { Spot, Directional, Point, Area };
enum class LightShadows { None, Hard, Soft };

class Light : public Component {
    ENGINE_COMPONENT(Light)
public:
    Light() = default;
    Light(const Light&) = default;

    LightType type = LightType::Point;
    Color color = Color::white();
    float intensity = 1.0f;
    float range = 10.0f;       // point and spot lights reach this far
    float spot_angle = 30.0f;  // a spot light's cone, in degrees
    float shadow_strength = 1.0f;
    LightShadows shadows = LightShadows::None;
};

} // namespace engine
