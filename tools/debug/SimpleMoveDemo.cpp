/*
 * Moves the object towards a control point each frame and picks the following point once it is
 * near. MoveStep calls SetNextPoint after moving, so a new target takes effect on the next call.
 */
#include "tools/debug/SimpleMoveDemo.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/spline/Spline.h"
#include "engine/time/TimeState.h"
#include "world/route/TrafficCrossPointInfo.h"

ENGINE_CLASS(SimpleMoveDemo, engine::Behaviour, "SimpleMoveDemo") {
    c.method("FixPosition", &SimpleMoveDemo::FixPosition);
    c.method("SetNextPoint", &SimpleMoveDemo::SetNextPoint);
}

void SimpleMoveDemo::MoveStep() {
    if (targetPoint) MoveStep(speed * engine::Time::delta_time());
}

// FixPosition passes a huge step, which puts the object on the target at once and then advances
// the target.
void SimpleMoveDemo::MoveStep(float stepDelta, bool) {
    if (!targetPoint) return;
    const engine::Vector3 target = targetPoint->world_position();
    engine::Transform* t = transform();
    t->set_position(engine::math::move_towards(t->position(), target, stepDelta));
    if (engine::math::distance(t->position(), target) < thresholdDistance) SetNextPoint();
}

void SimpleMoveDemo::SetNextPoint() {
    if (!targetPoint) return;
    engine::SplineControlPoint* point = targetPoint.get();
    engine::Spline* spline = point->spline();
    if (!spline || point->is_last()) {
        auto* link = point->get_component<TrafficCrossPointInfo>();
        if (!link) return;
        // When the link offers no next point, the old target is kept.
        if (engine::SplineControlPoint* next = link->GetNextTarget()) targetPoint = next;
        return;
    }
    targetPoint = spline->control_point(point->index() + 1);
}
