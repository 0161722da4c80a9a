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
    float shadow_strength = 1.0f;
    LightShadows shadows = LightShadows::None;
};

} // namespace engine
