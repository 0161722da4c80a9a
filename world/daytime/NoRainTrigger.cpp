#include "world/daytime/NoRainTrigger.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "world/daytime/SceneChanger.h"

ENGINE_CLASS(NoRainTrigger, engine::Behaviour, "NoRainTrigger") {}

namespace {
bool IsVehicleBox(engine::Collider* other) { return other && other->game_object()->name() == "ParkCube"; }
} // namespace

void NoRainTrigger::on_trigger_enter(engine::Collider* other) {
    if (IsVehicleBox(other) && sceneChanger) sceneChanger->StopSpecialWeatherEffect();
}

void NoRainTrigger::on_trigger_exit(engine::Collider* other) {
    if (IsVehicleBox(other) && sceneChanger) sceneChanger->StartSpecialWeatherEffect();
}
