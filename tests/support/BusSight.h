#pragma once
// Whether a camera sees the bus: some line from the camera to the bus's
// middle, nose or tail (1.5 m up) meets nothing solid but the bus itself and
// things that move about (cars, people).

#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"

namespace testing_support {

inline bool blocked_between(const engine::Vector3& eye, const engine::Vector3& point, engine::Transform* bus) {
    const engine::Vector3 way = point - eye;
    const float length = engine::math::magnitude(way);
    if (length < 1e-3f) return false;
    for (const auto& hit : engine::Physics::raycast_all(eye, way, length, engine::Physics::kDefaultRaycastLayers,
                                                        engine::QueryTriggerInteraction::Ignore)) {
        engine::Transform* owner = hit.collider ? hit.collider->transform() : nullptr;
        if (!owner || owner == bus || owner->is_child_of(bus)) continue;
        if (auto* body = hit.collider->attached_rigidbody(); body && !body->is_kinematic()) continue;
        return true;
    }
    return false;
}

inline bool bus_in_sight(const engine::Camera* camera, engine::Transform* bus) {
    const engine::Vector3 eye = camera->transform()->position();
    for (const engine::Vector3& local :
         {engine::Vector3(0, 1.5f, 0), engine::Vector3(0, 1.5f, 5), engine::Vector3(0, 1.5f, -5)})
        if (!blocked_between(eye, bus->transform_point(local), bus)) return true;
    return false;
}

} // namespace testing_support
