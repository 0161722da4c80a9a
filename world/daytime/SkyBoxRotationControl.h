#pragma once
// Turns the skybox slowly about the vertical ("_Rotation", degrees), and puts
// the material's own rotation back when it lets go of it.

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/render/Material.h"

class SkyBoxRotationControl : public engine::Behaviour {
    ENGINE_COMPONENT(SkyBoxRotationControl)
public:
    SkyBoxRotationControl() = default;

    bool detectRenderSettingSkybox = false;
    float speed = 0.5f;  // degrees a second
    std::shared_ptr<engine::Material> skybox;
    float oldValue = -1;  // the material's rotation before turning; below 0 until read
    float currentValue = 0;

    void update() override;
    void on_destroy() override;
    void ChangeSkyBox(const std::shared_ptr<engine::Material>& material);
    void UpdateSkypboxRotation();
};
