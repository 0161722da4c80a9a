#pragma once
// The scene's lighting and fog settings, one set per engine. Headless the
// values are kept for the game to read back.

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/Math.h"
#include "engine/render/Cubemap.h"
#include "engine/render/Material.h"

namespace engine {

enum class FogMode { Linear, Exponential, ExponentialSquared };

class RenderSettings : public Service {
public:
    explicit RenderSettings(Engine&) {}
    // The current engine's settings (made on first use).
    static RenderSettings& current();

    Color ambient_sky_color{0.212f, 0.227f, 0.259f, 1.0f};
    float ambient_intensity = 1.0f;
    std::shared_ptr<Material> skybox;
    std::shared_ptr<Cubemap> custom_reflection;

    bool fog = false;
    Color fog_color{0.5f, 0.5f, 0.5f, 1.0f};
    FogMode fog_mode = FogMode::ExponentialSquared;
    float fog_density = 0.01f;
    float fog_start_distance = 0.0f;
    float fog_end_distance = 300.0f;
};

} // namespace engine
