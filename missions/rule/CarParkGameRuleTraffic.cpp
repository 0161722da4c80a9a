// The level rule's side of the NPC traffic: the spawning switch at the level
// start, the stored road pose and the reset onto the road.

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/Tween.h"
#include "missions/rule/CarParkGameRule.h"
#include "missions/selection/ModeInfo.h"
#include "vehicle/controller/VantorCarControllerV2.h"
#include "world/traffic/EasyTrafficSystem.h"

namespace {
// A reset pose farther than this (horizontally) from every lane is off the road.
constexpr float kOnLane = 1.0f;
} // namespace

void CarParkGameRule::StartTraffic() {
    trafficSystem = EasyTrafficSystem::single;
    if (!trafficSystem) return;
    trafficSystem->canUse = false;
    engine::Ref<EasyTrafficSystem> traffic = trafficSystem;
    engine::tween::delayed_call(3.0f, [traffic] { if (traffic) traffic->canUse = true; }, true).set_target(this);
}

void CarParkGameRule::StorePosition() {
    if (!trafficSystem) return;
    const engine::Vector3 p = trafficSystem->oldCarPosition, a = trafficSystem->oldCarAngle;
    // Nothing recorded yet: the world origin is no road pose to resume at.
    if (p == engine::Vector3(0, 0, 0) && a == engine::Vector3(0, 0, 0)) return;
    ModeInfo::GetSington()->StoreCarPosition(p.x, p.y, p.z, a.x, a.y, a.z);
}

void CarParkGameRule::OnResetPosition() {
    if (!trafficSystem || !userCar) return;
    engine::Transform* car = userCar->transform();
    engine::Vector3 position = trafficSystem->oldCarPosition, angles = trafficSystem->oldCarAngle;
    const engine::Vector3 zero(0, 0, 0);
    if (position == zero && angles == zero) {
        // Nothing recorded yet: the lane nearest to where the vehicle is.
        position = car->position();
        angles = car->euler_angles();
    }
    engine::Vector3 lane_position, lane_angles;
    if (trafficSystem->NearestLanePose(position, angles, lane_position, lane_angles)) {
        engine::Vector3 apart = lane_position - position;
        apart.y = 0;
        if (engine::math::magnitude(apart) > kOnLane) {
            position = lane_position;
            angles = lane_angles;
        }
    }
    car->set_position(position + engine::Vector3(0, 1, 0) * carInitUpOffset);
    car->set_euler_angles(angles);
    userCar->speed = 0.0f;
    if (!userCarRigidbody) userCarRigidbody = userCar->get_component<engine::Rigidbody>();
    if (userCarRigidbody) {
        userCarRigidbody->set_velocity(zero);
        userCarRigidbody->set_angular_velocity(zero);
    }
}
