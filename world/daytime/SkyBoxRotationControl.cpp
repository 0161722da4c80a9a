/*
 * Advances the rotation of one borrowed material each frame and remembers the value it had before.
 * ChangeSkyBox must be used to switch materials, since it restores the old one before letting go
 * of it.
 */
#include "world/daytime/SkyBoxRotationControl.h"

#include <cmath>

#include "engine/render/RenderSettings.h"
#include "engine/time/TimeState.h"

ENGINE_CLASS(SkyBoxRotationControl, engine::Behaviour, "SkyBoxRotationControl") {
    c.field("detectRenderSettingSkybox", &SkyBoxRotationControl::detectRenderSettingSkybox);
    c.field("speed", &SkyBoxRotationControl::speed);
}

namespace {
constexpr const char* kRotation = "_Rotation";
}

void SkyBoxRotationControl::update() {
    if (detectRenderSettingSkybox) ChangeSkyBox(engine::RenderSettings::current().skybox);
    UpdateSkypboxRotation();
}

void SkyBoxRotationControl::on_destroy() {
    if (skybox) skybox->set_float(kRotation, oldValue);
}

void SkyBoxRotationControl::ChangeSkyBox(const std::shared_ptr<engine::Material>& material) {
    if (material == skybox) return;
    if (skybox) skybox->set_float(kRotation, oldValue);
    // Makes the next update read the new material's own rotation.
    oldValue = -1;
    skybox = material;
}

void SkyBoxRotationControl::UpdateSkypboxRotation() {
    if (!skybox) return;
    if (oldValue < 0) {
        oldValue = skybox->get_float(kRotation);
        currentValue = oldValue;
    }
    float next = std::fmod(currentValue + speed * engine::Time::delta_time(), 360.0f);
    // fmod keeps the sign, so turning backwards can give -10, which becomes 350.
    if (next < 0) next += 360.0f;
    currentValue = std::isfinite(next) ? next : 0.0f;
    skybox->set_float(kRotation, currentValue);
}
