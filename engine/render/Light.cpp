/*
 * Registers Light as a component and binds four of its fields to names; enum names follow the
 * enumerators' order.
 */
#include "engine/render/Light.h"

namespace engine {

ENGINE_CLASS(Light, Component, "Light") {
    c.enum_field("type", &Light::type, "LightType", {"Spot", "Directional", "Point", "Area"});
    c.field("intensity", &Light::intensity);
    c.field("shadow_strength", &Light::shadow_strength);
    c.enum_field("shadows", &Light::shadows, "LightShadows", {"None", "Hard", "Soft"});
}

} // namespace engine
