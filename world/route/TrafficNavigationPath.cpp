/*
 * Carries a route request from its two tracked ends to markers on screen. The check methods tell
 * whether an end has changed crossing or road, and whether the chosen path still starts and
 * finishes at the crossings nearest to the ends. CaculatePath then adopts a crossing path or
 * rebuilds its polyline, and FreshPathNavigation draws the result into the world and map pools,
 * which persist between redraws.
 */
#include "world/route/TrafficNavigationPath.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "world/route/RouteMap.h"
#include "world/route/TrafficCross.h"
#include "world/route/TrafficNavigation.h"

// navigationOption starts as None, so a new request draws nothing until it is set.
TrafficNavigationPath::TrafficNavigationPath(TrafficNavigation* owner, engine::Transform* source,
                                             engine::Transform* target)
    : sourcePoint(source), targetPoint(target), owner_(owner) {}

bool TrafficNavigationPath::IsNullPoint() const { return !sourcePoint.point || !targetPoint.point; }

// With the path A, B, C and a source whose nearest crossing is B, this returns true. An empty path
// gives false, since it has no first or last crossing to compare.
bool TrafficNavigationPath::CheckPointCrossError() const {
    if (!crossPath || crossPath->path.empty()) return false;
    return sourcePoint.nearstCross.get() != crossPath->path.front().get() ||
           targetPoint.nearstCross.get() != crossPath->path.back().get();
}

bool TrafficNavigationPath::CheckNavigationCrossChange() const {
    return sourcePoint.CheckNavigationCrossChange() || targetPoint.CheckNavigationCrossChange();
}

bool TrafficNavigationPath::CheckNavigationRoadChange() const {
    return sourcePoint.CheckNavigationRoadChange() || targetPoint.CheckNavigationRoadChange();
}

void TrafficNavigationPath::CaculatePath(bool roadPathChanged) {
    // Without a crossPath the redraw still runs, on zero points, which takes old markers away.
    if (crossPath) crossPath->CaculatePath(*this, roadPathChanged);
    FreshPathNavigation();
}

void TrafficNavigationPath::CaculatePath(const TrafficCrossPathPtr& targetCrossPath, bool caculateRoad) {
    crossPath = targetCrossPath ? targetCrossPath : std::make_shared<TrafficCrossPath>();
    // Returning here leaves the markers as they were, whatever caculateRoad says, since nothing is
    // redrawn.
    if (crossPath->path.empty()) {
        engine::log_error("Empty Cross Path", owner_);
        return;
    }
    if (caculateRoad) CaculatePath(true);
}

void TrafficNavigationPath::FreshPathNavigation() {
    static const std::vector<engine::Vector3> kNone;
    const std::vector<engine::Vector3>& points = crossPath ? crossPath->worldPathPoints : kNone;
    // The option is used as a bit set: Both is 3, and 3 & 2 as well as 3 & 1 are nonzero, so world
    // and map are both drawn. Map is 1, and 1 & 2 is 0, so the world markers are cleared. A
    // missing straight template clears the dots of that display too.
    const int option = static_cast<int>(navigationOption);
    TrafficWorldNavigationItems& w = worldNavigation;
    if ((option & 2) && w.itemParent && w.straightItemTemplate) {
        TrafficNavigation::DrawNavigiationPathItems(points, w.itemParent.get(), w.straightItems,
                                                    w.straightItemTemplate.get(), w.itemUnit, true);
        if (w.dotItemTemplate)
            TrafficNavigation::DrawNavigiationPathItems(points, w.itemParent.get(), w.dotItems, w.dotItemTemplate.get(),
                                                        w.itemUnit, false);
        else
            TrafficNavigation::ClampNavigiationPathWorldItems(0, w.dotItems, false, false);
    } else {
        TrafficNavigation::ClampNavigiationPathWorldItems(0, w.straightItems, true, false);
        TrafficNavigation::ClampNavigiationPathWorldItems(0, w.dotItems, false, false);
    }
    TrafficMapNavigationItems& m = mapNavigation;
    if ((option & 1) && m.map() && m.straightItemTemplate) {
        TrafficNavigation::DrawNavigiationPathItems(points, m.map(), m.straightItems, m.straightItemTemplate.get(),
                                                    m.itemUnit, true);
        if (m.dotItemTemplate)
            TrafficNavigation::DrawNavigiationPathItems(points, m.map(), m.dotItems, m.dotItemTemplate.get(), m.itemUnit,
                                                        false);
        else
            TrafficNavigation::ClampNavigiationPathItems(0, m.dotItems, false, false);
    } else {
        TrafficNavigation::ClampNavigiationPathItems(0, m.straightItems, true, false);
        TrafficNavigation::ClampNavigiationPathItems(0, m.dotItems, false, false);
    }
}

// Empties the display only: crossPath and its points stay, so the next FreshPathNavigation can
// draw the route again.
void TrafficNavigationPath::ClearNavigationPath() {
    TrafficNavigation::ClampNavigiationPathWorldItems(0, worldNavigation.straightItems, false, false);
    TrafficNavigation::ClampNavigiationPathWorldItems(0, worldNavigation.dotItems, false, false);
    TrafficNavigation::ClampNavigiationPathItems(0, mapNavigation.straightItems, false, false);
    TrafficNavigation::ClampNavigiationPathItems(0, mapNavigation.dotItems, false, false);
}
