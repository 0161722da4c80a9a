/*
 * Merges splines from a list when their chosen ends lie close together. ConnectSplines walks
 * sourceSplineList, asks SearchConnectableSpline for a partner and lets AddConnectSpline copy the
 * partner's points into the spline that is kept. The absorbed spline is then cleared from the list
 * and its object destroyed. The same entry is tried again, so a chain of splines collapses into
 * one before the walk moves on.
 */
#include "tools/authoring/SplineConnector.h"

#include <glm/geometric.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "frame/MorvikMethod.h"

using engine::Vector3;

ENGINE_CLASS(SplineConnector, engine::Behaviour, "SplineConnector") {}

void SplineConnector::Reset() {
    for (auto* s : game_object()->get_components_in_children<engine::Spline>(false)) sourceSplineList.push_back(s);
}

engine::Spline* SplineConnector::SearchConnectableSpline(engine::Spline* target,
                                                         const std::vector<engine::Ref<engine::Spline>>& list,
                                                         SplineConnectorType type) const {
    if (!target) return nullptr;
    // Recomputed before the points are read, so that the count and end points reflect the current
    // state.
    target->recompute();
    if (target->control_point_count() == 0) return nullptr;
    Vector3 end = (type == SplineConnectorType::FirstConnectFirst ? target->first_control_point()
                                                                  : target->last_control_point())->world_position();
    for (const auto& ref : list) {
        engine::Spline* c = ref.get();
        // Skipping the target itself keeps a spline whose own ends meet from being joined to
        // itself.
        if (!c || c == target) continue;
        c->recompute();
        if (c->control_point_count() == 0) continue;
        Vector3 other = (type == SplineConnectorType::LastConnectLast ? c->last_control_point()
                                                                      : c->first_control_point())->world_position();
        Vector3 d = end - other;
        // Drops the height difference: ends at (0, 0, 0) and (0.3, 4, 0) are then 0.3 apart and
        // match under the default limit of 0.5.
        if (ignoreHeighOffset) d.y = 0;
        // Takes the first candidate in list order within the limit, not the closest one.
        if (glm::length(d) < connectMaxOffset) {
            engine::log_info("Connect : " + target->game_object()->name() + " --> " + c->game_object()->name(), this);
            return c;
        }
    }
    return nullptr;
}

void SplineConnector::AddConnectSpline(engine::Spline* target, engine::Spline* addition, bool ignoreFirstPoint,
                                       SplineConnectorType type) const {
    if (!target || !addition) return;
    std::vector<Vector3> world;
    // Points travel through world space because the two splines can have different transforms;
    // each is converted to the target's local space when added.
    for (auto* p : addition->control_points()) world.push_back(p->world_position());
    const int n = static_cast<int>(world.size());
    engine::Transform* tt = target->transform();
    switch (type) {
    case SplineConnectorType::LastConnectFirst:
        for (int i = ignoreFirstPoint ? 1 : 0; i < n; ++i) target->add_control_point(tt->inverse_transform_point(world[static_cast<std::size_t>(i)]));
        break;
    case SplineConnectorType::FirstConnectFirst:
        // Inserting at index 0 reverses the addition: points A, B, C before target X, Y become C,
        // B, A, X, Y, or C, B, X, Y when the shared point A is skipped.
        for (int i = ignoreFirstPoint ? 1 : 0; i < n; ++i) target->insert_control_point(0, tt->inverse_transform_point(world[static_cast<std::size_t>(i)]));
        break;
    case SplineConnectorType::LastConnectLast:
        // Walks backwards because the addition's last point is the one that meets the target.
        // Skipping the shared point starts at n - 2, and a single-point addition then adds
        // nothing.
        for (int i = ignoreFirstPoint ? n - 2 : n - 1; i >= 0; --i) target->add_control_point(tt->inverse_transform_point(world[static_cast<std::size_t>(i)]));
        break;
    }
    target->set_dirty();
    target->recompute();
}

void SplineConnector::ConnectSplines() {
    const SplineConnectorType type = targetConnectType;
    for (std::size_t i = 0; i < sourceSplineList.size(); ++i) {
        engine::Spline* s = sourceSplineList[i].get();
        if (!s) continue;
        engine::Spline* f = SearchConnectableSpline(s, sourceSplineList, type);
        if (!f) continue;
        engine::Spline* keep = s;
        engine::Spline* gone = f;
        // For like ends either spline can absorb the other, so the one with more points is kept.
        // LastConnectFirst must keep s: appending s to f would join the wrong ends.
        if (s->control_point_count() < f->control_point_count() && type != SplineConnectorType::LastConnectFirst) {
            keep = f;
            gone = s;
        }
        AddConnectSpline(keep, gone, combineTheTwoConnectPointToOnePoint, type);
        // Out of the candidates at once; the object itself goes as the engine removes objects.
        for (auto& r : sourceSplineList)
            if (r.get() == gone) r = engine::Ref<engine::Spline>();
        MorvikMethod::DestroyObject(gone->game_object());
        // At index 0 this wraps around and the loop's ++i brings it back to 0, which is defined
        // for an unsigned type. If s itself was absorbed, its entry is now null and is skipped.
        --i;  // the same entry again: a surviving spline looks for its next partner
    }
    // Emptied entries stay in place until here, so indices remain stable during the loop.
    MorvikMethod::ClearNullItem(sourceSplineList);
}
