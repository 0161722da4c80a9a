#pragma once
// A volume with its own reflections (a tunnel, a hall): a body of the target
// layers driving in makes its cubemap the scene's reflection.

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/render/Cubemap.h"

class ReflectionCubeMapTrigger : public engine::Behaviour {
    ENGINE_COMPONENT(ReflectionCubeMapTrigger)
public:
    ReflectionCubeMapTrigger() = default;

    std::shared_ptr<engine::Cubemap> reflectionSource;
    std::int32_t targetLayer = 0;  // layer mask

    void on_trigger_enter(engine::Collider* other) override;
};
