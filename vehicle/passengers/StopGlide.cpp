/*
 * Moves the parked bus into its bay with two tweens and answers questions about the bus for stop
 * logic. GlideIntoBay and BusIsWalking go through the shared CarParkGameRule, while BusOf looks on
 * the object it is given.
 */
#include "vehicle/passengers/StopGlide.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "missions/nodes/ParkArea.h"
#include "missions/nodes/ParkTriger.h"
#include "missions/rule/CarParkGameRule.h"
#include "vehicle/controller/VantorCarControllerV2.h"
#include "vehicle/passengers/BusRoadInfo.h"

namespace passengers {

void GlideIntoBay(ParkArea& bay, engine::Component& owner) {
    CarParkGameRule* rule = CarParkGameRule::single.get();
    // This test comes before canControl is touched, so a glide that cannot start does not leave
    // the bus held.
    if (!rule || !rule->userCar || !bay.center) return;
    VantorCarControllerV2* car = rule->userCar.get();
    // Kept so that a bus already held before the glide stays held after it.
    const bool couldDrive = car->canControl;
    car->canControl = false;
    engine::Transform* t = car->transform();
    engine::Transform* centre = bay.center->transform();
    const engine::Vector3 goal(centre->position().x, t->position().y, centre->position().z);
    engine::tween::move(t, goal, 1.0f).set_target(&owner);
    engine::Ref<VantorCarControllerV2> ref(car);
    // The completion hangs on this tween alone; the move has the same length of 1 s.
    engine::tween::rotate(t, engine::math::euler_angles(centre->rotation()), 1.0f)
        .set_target(&owner)
        .on_complete([ref, couldDrive] {
            if (!ref) return;
            // Leftover motion is removed before control returns, or physics could carry the bus
            // out of place.
            if (engine::Rigidbody* body = ref->VehicleRigidbody()) {
                body->set_velocity({0, 0, 0});
                body->set_angular_velocity({0, 0, 0});
            }
            ref->canControl = couldDrive;
        });
}

BusRoadInfo* BusOf(engine::GameObject* target, const engine::Component& owner) {
    BusRoadInfo* info = target ? target->get_component<BusRoadInfo>() : nullptr;
    if (!info) engine::log_error("The parked vehicle has no BusRoadInfo on its contact box", &owner);
    return info;
}

bool BusIsWalking() {
    // A missing rule or bus counts as not walking.
    CarParkGameRule* rule = CarParkGameRule::single.get();
    return rule && rule->busRoadInfo && rule->busRoadInfo->checkFinishActionFlag;
}

} // namespace passengers
