/*
 * Joins chains on trigger contact: an open point adopts the touched point's next and destroys that
 * point, while a point that already has a next does nothing.
 */
#include "world/scenery/RoadPoint.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

ENGINE_CLASS(RoadPoint, engine::Behaviour, "RoadPoint") {}

void RoadPoint::start() { engine::destroy(game_object()); }

void RoadPoint::on_trigger_enter(engine::Collider* other) {
    RoadPoint* point = other ? other->game_object()->get_component<RoadPoint>() : nullptr;
    if (!point || point == this || next) return;
    next = point->next;
    engine::destroy(point->game_object());
}
