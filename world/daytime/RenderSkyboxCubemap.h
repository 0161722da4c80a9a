#pragma once
// A reflection of the surroundings rendered now and then: every
// frameCountInterval-th frame the camera renders all six faces into a cubemap
// that the listed materials take as a texture.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/render/Camera.h"
#include "engine/render/Cubemap.h"
#include "engine/render/Material.h"

class RenderSkyboxCubemap : public engine::Behaviour {
    ENGINE_COMPONENT(RenderSkyboxCubemap)
public:
    RenderSkyboxCubemap() = default;

    bool useRealtimeReflection = false;
    std::int32_t frameCountInterval = 30;
    std::int32_t textureSize = 128;
    engine::Ref<engine::Camera> renderCamera;
    bool alwayCreatNew = true;
    std::shared_ptr<engine::Cubemap> cubemap;
    engine::TextureFormat targetFormat = engine::TextureFormat::RGB24;
    std::vector<std::shared_ptr<engine::Material>> targetMaterials;
    std::vector<std::string> targetProprotyNames;

    void update() override;
    std::shared_ptr<engine::Cubemap> RenderCubemap();
};
