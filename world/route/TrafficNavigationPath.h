#pragma once
// One route request: two tracked ends, what to draw, the chosen crossing path
// with its polyline, the candidates of the last full search and the request's
// own marker pools.

#include <memory>
#include <vector>

#include "world/route/TrafficCrossPath.h"
#include "world/route/TrafficMapNavigationItems.h"
#include "world/route/TrafficNavigationPoint.h"
#include "world/route/TrafficWorldNavigationItems.h"

enum class TrafficCrossSearchOption { AllCross = 0, NearCross = 1 };
enum class NavigationOption { None = 0, Map = 1, World = 2, Both = 3 };

class TrafficNavigation;

class TrafficNavigationPath {
public:
    TrafficNavigationPath(TrafficNavigation* owner, engine::Transform* source, engine::Transform* target);

    NavigationOption navigationOption = NavigationOption::None;
    TrafficWorldNavigationItems worldNavigation;
    TrafficMapNavigationItems mapNavigation;
    TrafficNavigationPoint sourcePoint;
    TrafficNavigationPoint targetPoint;
    bool cullInversePointFlag = true;
    bool supportInverse = true;
    bool useForwardDirection = false;
    TrafficCrossPathPtr crossPath = std::make_shared<TrafficCrossPath>();
    int matchPathCount = 5;
    std::vector<TrafficCrossPathPtr> matchPaths;

    TrafficNavigation* owner() const { return owner_; }

    bool IsNullPoint() const;
    bool CheckPointCrossError() const;
    bool CheckNavigationCrossChange() const;
    bool CheckNavigationRoadChange() const;
    // Rebuilds the polyline of crossPath, then redraws.
    void CaculatePath(bool roadPathChanged);
    // crossPath becomes the candidate; with caculateRoad its polyline is rebuilt and drawn.
    void CaculatePath(const TrafficCrossPathPtr& targetCrossPath, bool caculateRoad);
    void FreshPathNavigation();
    void ClearNavigationPath();

    // How many full searches and polyline-only rebuilds this request has had.
    int searchCount = 0;
    int rebuildCount = 0;

private:
    TrafficNavigation* owner_;
};

using TrafficNavigationPathPtr = std::shared_ptr<TrafficNavigationPath>;
