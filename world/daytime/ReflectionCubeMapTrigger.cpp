/*
 * Swaps the scene's custom reflection when a solid collider with a rigidbody enters.
 */
#include "world/daytime/ReflectionCubeMapTrigger.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/RenderSettings.h"
#include "frame/MorvikMethod.h"

ENGINE_CLASS(ReflectionCubeMapTrigger, engine::Behaviour, "ReflectionCubeMapTrigger") {
    c.field("targetLayer", &ReflectionCubeMapTrigger::targetLayer);
}

void ReflectionCubeMapTrigger::on_trigger_enter(engine::Collider* other) {
    if (!other || other->is_trigger()) return;
    if (!MorvikMethod::IsInLayerMask(other->game_object(), targetLayer) || !other->attached_rigidbody()) return;
    // Nothing here restores the earlier reflection on exit, so this one stays until other code
    // sets another.
    engine::RenderSettings::current().custom_reflection = reflectionSource;
}
