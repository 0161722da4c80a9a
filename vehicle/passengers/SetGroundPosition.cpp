/*
 * Computes a resting place on the ground and moves objects onto it. awake and start each call
 * SetTOGround if their flag is set; it hands over to SetToGroundPosiiton at once or through a
 * delayed tween. That method switches the target off, asks the static GetGroundPosition for the
 * ground point, and restores the target after the move.
 */
#include "vehicle/passengers/SetGroundPosition.h"

#include "engine/core/ClassInfo.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/tween/Tween.h"

ENGINE_CLASS(SetGroundPosition, engine::Behaviour, "SetGroundPosition") {
    c.field("groundLayer", &SetGroundPosition::groundLayer);
    c.field("groundDetectOffset", &SetGroundPosition::groundDetectOffset);
    c.field("upOffset", &SetGroundPosition::upOffset);
    c.field("setTOGroundInAwake", &SetGroundPosition::setTOGroundInAwake);
    c.field("setTOGroundStart", &SetGroundPosition::setTOGroundStart);
    c.field("delayTime", &SetGroundPosition::delayTime);
    c.method("SetTOGround", &SetGroundPosition::SetTOGround);
}

engine::Vector3 SetGroundPosition::GetGroundPosition(int layerMask, const engine::Vector3& source, float detectOffset) {
    const engine::Vector3 up(0, 1, 0);
    // The fallback is the lower end of the ray. With source height 5 and offset 1 the ray runs
    // from 6 down to 4, and a miss returns height 4.
    engine::Vector3 best = source - up * detectOffset;
    bool found = false;
    // Triggers have to be included in the query, since ground volumes may be triggers; the loop
    // then discards the ones whose object name lacks "Ground".
    const auto hits = engine::Physics::raycast_all(source + up * detectOffset, -up, 2 * detectOffset, layerMask,
                                                   engine::QueryTriggerInteraction::Collide);
    for (const engine::RaycastHit& hit : hits) {
        if (!hit.collider) continue;
        const bool counts = !hit.collider->is_trigger() ||
                            hit.collider->game_object()->name().find("Ground") != std::string::npos;
        if (!counts) continue;
        // Every hit is compared, so the result does not depend on the order of the hits. The found
        // flag lets the first counted hit replace the fallback whatever its height.
        if (!found || hit.point.y > best.y) {
            best = hit.point;
            found = true;
        }
    }
    return best;
}

engine::Vector3 SetGroundPosition::GetGroundPosition(const engine::Vector3& source) const {
    return GetGroundPosition(groundLayer, source, static_cast<float>(groundDetectOffset));
}

void SetGroundPosition::awake() {
    if (setTOGroundInAwake) SetTOGround();
}

void SetGroundPosition::start() {
    if (setTOGroundStart) SetTOGround();
}

void SetGroundPosition::SetTOGround() {
    if (delayTime > 0) {
        engine::Ref<SetGroundPosition> self(this);
        // The component may be destroyed during the delay, so the ref is tested when the call
        // fires. upOffset and the object's position are also read then, not when the delay begins.
        engine::tween::delayed_call(delayTime, [self] {
            if (self) self->SetToGroundPosiiton(self->game_object(), self->upOffset);
        }, true).set_target(this);
        return;
    }
    SetToGroundPosiiton(game_object(), upOffset);
}

void SetGroundPosition::SetToGroundPosiiton(engine::GameObject* target, float targetUpOffset) {
    if (!target) return;
    // Remembered so that a target that was already inactive is not switched on by the move.
    const bool was = target->active_self();
    target->set_active(false);  // its own colliders must not be hit
    // The offset is added to the point found: ground at height 2 with the default upOffset of 0.05
    // gives 2.05. The result stays readable in groundPosiiton.
    groundPosiiton = GetGroundPosition(groundLayer, target->transform()->position(),
                                       static_cast<float>(groundDetectOffset)) +
                     engine::Vector3(0, targetUpOffset, 0);
    target->transform()->set_position(groundPosiiton);
    target->set_active(was);
}
