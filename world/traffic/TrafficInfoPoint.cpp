/*
 * Turns trigger events at a waypoint into calls on the live EasyTrafficSystem. NPC cars entering
 * and leaving keep occupyCars current, and that list decides whether the arrival of the player's
 * sphere asks for a new car. The vehicle's contact box instead reports a reset pose. Without a
 * live system both requests are dropped, while the car list is still kept.
 */
#include "world/traffic/TrafficInfoPoint.h"

#include <algorithm>

#include "engine/core/ClassInfo.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/SphereCollider.h"
#include "engine/resources/Resources.h"
#include "world/traffic/EasyTrafficSystem.h"

ENGINE_CLASS(TrafficInfoPoint, engine::Behaviour, "TrafficInfoPoint") {
    c.field("isIn", &TrafficInfoPoint::isIn);
    c.field("canCreat", &TrafficInfoPoint::canCreat);
    c.field("index", &TrafficInfoPoint::index);
    c.method("ClearEmpty", &TrafficInfoPoint::ClearEmpty);
}

void TrafficInfoPoint::start() {
    const int layer = engine::LayerMask::name_to_layer("CarCreatTrigger");
    // A negative index means the layer isn't defined, and the object then stays on its own layer.
    if (layer >= 0) game_object()->set_layer(layer);
    // Decided once: changing isIn or canCreat after start neither adds nor removes this sphere.
    if (IsSpawnPoint()) game_object()->add_component<engine::SphereCollider>()->set_is_trigger(true);
}

void TrafficInfoPoint::on_trigger_enter(engine::Collider* other) {
    if (!other) return;
    engine::GameObject* go = other->game_object();
    if (engine::LayerMask::layer_to_name(go->layer()) == "NpcCar") {
        // The same object entering again must not be listed twice.
        const bool listed = std::any_of(occupyCars.begin(), occupyCars.end(),
                                        [go](const engine::Ref<engine::GameObject>& car) { return car.get() == go; });
        if (!listed) occupyCars.emplace_back(go);
    }
    if (go->name() == "CarMainTrigger") {
        // A destroyed car may still be listed, and its stale entry would block the spawn.
        ClearEmpty();
        if (occupyCars.empty())
            if (EasyTrafficSystem* system = EasyTrafficSystem::single.get())
                system->CreatCar(this, dynamic_cast<engine::SphereCollider*>(other));
    }
    if (go->name() == "ParkCube") {
        if (EasyTrafficSystem* system = EasyTrafficSystem::single.get()) {
            engine::Transform* self = transform();
            // In the waypoint's own space, z is positive when the vehicle drives with the lane. On
            // a lane with yaw 30, a vehicle heading 210 gives z = -1 and the recorded pose gets
            // yaw 210. Driving exactly across, z = 0, also counts as against the lane.
            const engine::Vector3 facing = self->inverse_transform_direction(other->transform()->forward());
            engine::Quaternion pose = self->rotation();
            // Driving against the lane: the pose turned about the waypoint's own up axis.
            if (facing.z <= 0) pose = pose * engine::math::angle_axis(180.0f, engine::math::kUp);
            system->FreashPoint(self->position(), engine::math::euler_angles(pose));
        }
    }
}

void TrafficInfoPoint::on_trigger_exit(engine::Collider* other) {
    if (!other) return;
    engine::GameObject* go = other->game_object();
    if (engine::LayerMask::layer_to_name(go->layer()) != "NpcCar") return;
    std::erase_if(occupyCars, [go](const engine::Ref<engine::GameObject>& car) { return car.get() == go; });
}

void TrafficInfoPoint::ClearEmpty() {
    std::erase_if(occupyCars, [](const engine::Ref<engine::GameObject>& car) { return !car; });
}

TrafficInfoPoint* TrafficInfoPoint::AddNextTrafficPoint() {
    engine::GameObject* original = engine::Engine::current().resources().load_template(kTemplatePath);
    if (!original) {
        engine::log_error(std::string("Waypoint template ") + kTemplatePath + " is missing", this);
        return nullptr;
    }
    engine::GameObject* copy =
        engine::instantiate(*original, transform()->position(), transform()->rotation(), transform()->parent());
    copy->set_name("TrafficInfoPoint");
    auto* added = copy->get_component<TrafficInfoPoint>();
    if (!added) added = copy->add_component<TrafficInfoPoint>();
    // Both flags are set here because the copy starts with whatever the template holds, and this
    // waypoint stops being the chain's end. Calling it in mid-chain replaces the existing next
    // link.
    added->isIn = false;
    isIn = true;
    nextTrafficPoint = added;
    return added;
}

engine::Vector3 TrafficInfoPoint::WaypointPosition() const { return transform()->position(); }
