#include "world/daytime/NoRainTrigger.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "world/daytime/SceneChanger.h"

ENGINE_CLASS(NoRainTrigger, engine::Behaviour, "NoRainTrigger") {}

namespace {
bool IsVehicleBox(engine::Collider* other) { return other && other->game_object()->name() == "ParkCube"; }
} // namespace

// A roof placed by a level template takes the weather chooser of the scene it lands in.
SceneChanger* NoRainTrigger::Changer() {
    if (!sceneChanger) sceneChanger = engine::Engine::current().find_object_of_type<SceneChanger>();
    return sceneChanger.get();
}

void NoRainTrigger::on_trigger_enter(engine::Collider* other) {
    if (!IsVehicleBox(other)) return;
    if (SceneChanger* changer = Changer()) changer->StopSpecialWeatherEffect();
}

void NoRainTrigger::on_trigger_exit(engine::Collider* other) {
    if (!IsVehicleBox(other)) return;
    if (SceneChanger* changer = Changer()) changer->StartSpecialWeatherEffect();
}
