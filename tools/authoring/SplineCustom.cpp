/*
 * Scans the spline's control points in world space and keeps the one closest to paintedPosition,
 * with its distance and transform.
 */
#include "tools/authoring/SplineCustom.h"

#include <limits>

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"

ENGINE_CLASS(SplineCustom, engine::Behaviour, "SplineCustom") {}

void SplineCustom::Reset() { targetSpline = game_object()->get_component<engine::Spline>(); }

void SplineCustom::CheckNearestPoint() {
    // Cleared first, so a missing or empty spline leaves no nearest point and the largest float as
    // distance.
    nearstPoint = nullptr;
    minDistance = std::numeric_limits<float>::max();
    if (!targetSpline) return;
    for (auto* cp : targetSpline->control_points()) {
        distanceVector3 = cp->world_position() - paintedPosition;
        const float d = glm::length(distanceVector3);
        // Strict comparison: on a tie the earlier point wins.
        if (d < minDistance) {
            minDistance = d;
            nearstPoint = cp;
            temptransform = cp->transform();
        }
    }
}
