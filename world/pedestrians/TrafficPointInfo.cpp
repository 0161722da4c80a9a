/*
 * Draws one of the follow-on points at random; null, from an empty list or an empty entry, tells a
 * walker there is no way on.
 */
#include "world/pedestrians/TrafficPointInfo.h"

#include "engine/core/ClassInfo.h"
#include "engine/core/Engine.h"
#include "engine/spline/Spline.h"

ENGINE_CLASS(TrafficPointInfo, engine::Behaviour, "TrafficPointInfo") {}

engine::SplineControlPoint* TrafficPointInfo::GetNextTarget() const {
    if (nextSegments.empty()) return nullptr;
    const int pick = engine::Engine::current().random().range(0, static_cast<int>(nextSegments.size()));
    return nextSegments[static_cast<std::size_t>(pick)].get();
}
