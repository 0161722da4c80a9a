/*
 * Renders a camera into a cubemap held by this component and hands it to the listed materials. The
 * update method does so at intervals when realtime reflection is on; RenderCubemap can also be
 * called directly and returns the same shared cubemap.
 */
#include "world/daytime/RenderSkyboxCubemap.h"

#include <algorithm>

#include "engine/time/TimeState.h"

ENGINE_CLASS(RenderSkyboxCubemap, engine::Behaviour, "RenderSkyboxCubemap") {
    c.field("useRealtimeReflection", &RenderSkyboxCubemap::useRealtimeReflection);
    c.field("frameCountInterval", &RenderSkyboxCubemap::frameCountInterval);
    c.field("textureSize", &RenderSkyboxCubemap::textureSize);
    c.field("alwayCreatNew", &RenderSkyboxCubemap::alwayCreatNew);
}

void RenderSkyboxCubemap::update() {
    if (!useRealtimeReflection) return;
    // The first test also keeps the modulo from dividing by zero; an interval of 0 or less renders
    // every frame.
    if (frameCountInterval <= 0 || engine::Time::frame_count() % frameCountInterval == 0) RenderCubemap();
}

std::shared_ptr<engine::Cubemap> RenderSkyboxCubemap::RenderCubemap() {
    // A cubemap of another format is let go (freed once nothing else holds it).
    if (cubemap && cubemap->format() != targetFormat && alwayCreatNew) cubemap.reset();
    // textureSize counts only at creation; an existing cubemap keeps its size.
    if (!cubemap) cubemap = std::make_shared<engine::Cubemap>("RealtimeReflection", textureSize, targetFormat, false);
    // 63 is binary 111111, one bit for each face.
    if (engine::Camera* camera = renderCamera.get()) camera->render_to_cubemap(cubemap, 63);
    const std::size_t n = std::min(targetMaterials.size(), targetProprotyNames.size());
    for (std::size_t i = 0; i < n; ++i)
        if (targetMaterials[i]) targetMaterials[i]->set_cubemap(targetProprotyNames[i], cubemap);
    return cubemap;
}
