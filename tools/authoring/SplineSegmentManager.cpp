/*
 * Evens out the spacing of spline control points, working on the splines that Reset gathers in
 * results. CullSegment drops inner points from nearly straight, short stretches, and AddSegment
 * splits long segments. Both measure in world space, edit the spline in place while walking it,
 * and mark it dirty at the end.
 */
#include "tools/authoring/SplineSegmentManager.h"

#include <cmath>
#include <string>

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

using engine::Vector3;

ENGINE_CLASS(SplineSegmentManager, engine::Behaviour, "SplineSegmentManager") {}

namespace {

Vector3 p(const engine::Spline* s, int i) { return s->control_point(i)->world_position(); }

float angle_between(Vector3 a, Vector3 b) {
    // A zero-length direction counts as straight on, so coincident points can be culled; the clamp
    // keeps rounding from pushing acos out of its domain.
    float la = glm::length(a), lb = glm::length(b);
    if (la < 1e-12f || lb < 1e-12f) return 0.0f;
    return glm::degrees(std::acos(glm::clamp(glm::dot(a, b) / (la * lb), -1.0f, 1.0f)));
}

} // namespace

void SplineSegmentManager::Reset() {
    results.clear();
    for (auto* s : game_object()->get_components_in_children<engine::Spline>(false)) results.push_back(s);
}

void SplineSegmentManager::DecreaseSegmentCount() {
    for (const auto& s : results)
        if (s) CullSegment(s.get());
}

void SplineSegmentManager::IncreaseSegmentCount() {
    for (const auto& s : results)
        if (s) AddSegment(s.get());
}

void SplineSegmentManager::CullSegment(engine::Spline* spline) const {
    if (!spline) return;
    spline->recompute();
    // The first and last points always stay. After a removal i stands still, because the next
    // point has moved into its place and is measured from the last kept one: with minDistance 10,
    // points at 0, 4, 8, 12 and 30 on a line become 0, 12 and 30.
    for (int i = 1; i < spline->control_point_count() - 1;) {
        const Vector3 a = p(spline, i - 1), b = p(spline, i), c = p(spline, i + 1);
        bool remove = false;
        if (angle_between(c - b, b - a) <= maxAngleOffset) {
            if (glm::length(b - a) < minDistance) remove = true;
            else if (i == spline->control_point_count() - 2 && glm::length(c - b) < minDistance) remove = true;
        }
        if (remove) spline->remove_control_point(i);
        else ++i;
    }
    spline->set_dirty();
}

bool SplineSegmentManager::AddSegment(engine::Spline* spline) const {
    if (!spline) return false;
    if (!(maxDistance > 0)) {
        engine::log_error("Points are added only with a maximum distance above 0", this);
        return false;
    }
    spline->recompute();
    engine::Transform* st = spline->transform();
    for (int i = 1; i < spline->control_point_count(); ++i) {
        const Vector3 a = p(spline, i - 1), b = p(spline, i);
        const float d = glm::length(b - a);
        if (d < 1.5f * maxDistance) continue;
        if (spline->control_point_count() >= kMaxControlPoints) {
            engine::log_error("A spline takes at most " + std::to_string(kMaxControlPoints) +
                                  " points: the maximum distance is too small for its length",
                              this);
            // Points inserted before the limit was reached stay, so the spline is marked dirty
            // here too.
            spline->set_dirty();
            return false;
        }
        // With maxDistance 10, a segment of 34 is cut at 10 and 20, and the remaining 14 is below
        // 15 and stays; one of 17 is halved, which avoids a short leftover of 7.
        Vector3 at = d >= 2 * maxDistance ? a + maxDistance * glm::normalize(b - a) : (a + b) * 0.5f;
        spline->insert_control_point(i, st->inverse_transform_point(at));
    }
    spline->set_dirty();
    return true;
}
