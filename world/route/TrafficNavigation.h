/*
 * Keeps the live route requests together with the road data they are searched on, and supplies
 * static geometry and drawing helpers that the requests call back into. The parent transforms have
 * to be set before the lists are gathered, and the lists filled before a route can be searched. A
 * request then goes from its two ends to nearby crossings and roads, on to a crossing path, and
 * from there to a polyline drawn as markers. Static helpers have no instance to read, so part of
 * the tuning also exists as static fields.
 */
#pragma once
// Route guidance of a level: owns the road graph's lists (roads, crossings,
// special areas), the crossing-path cache and the live route requests, and
// each frame decides per request whether its ends must be attached to the
// graph again, whether the route must be searched anew or only its polyline
// rebuilt, and redraws it.

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/spline/Spline.h"
#include "world/route/TrafficCrossPath.h"
#include "world/route/TrafficNavigationPath.h"

class TrafficCross;
class TrafficNavigationSpecialRoads;
class TrafficNavigationSpecialArea;
class RouteMap;

// Each request holds a plain pointer back to its owner, so this object must outlive every request,
// including one kept alive by a shared pointer outside targetNavigationList.
class TrafficNavigation : public engine::Behaviour {
    ENGINE_COMPONENT(TrafficNavigation)
public:
    TrafficNavigation() = default;

    // Shared tuning, copied from the instance values at the end of each update pass.
    static float staticDistanceThreshold;
    static float staticCullInverseThreshold;
    static float staticLaneWidth;
    static int staticNearCrossCount;
    static bool staticShowBlockToRoadPath;
    static bool staticUseInveRoadPoint;

    // The six values from here to useInveRoadPoint are the ones with a static twin above. Change
    // these and not the twins: a value written to a twin is overwritten at the end of the next
    // update pass.
    float closeDistanceThreshold = 10;
    float cullInverseThreshold = 30;
    float singleLaneWidth = 3.5f;
    int nearCrossCount = 10;
    bool showBlockToRoadPath = false;
    bool useInveRoadPoint = true;
    float pointRecaculateMoveOffset = 1;
    bool supportInverse = true;
    bool cullInversePointFlag = true;
    // The four parent transforms are assigned by TrafficNavigationCityLink from named children of
    // the road graph, and must be in place before GetRoadsAndCross runs.
    engine::Ref<engine::Transform> roadParent;
    std::vector<engine::Ref<engine::Spline>> trafficRoads;
    engine::Ref<engine::Transform> crossParent;
    std::vector<engine::Ref<TrafficCross>> crossList;
    engine::Ref<engine::Transform> specialAreaRoadParent;
    std::vector<engine::Ref<TrafficNavigationSpecialRoads>> specialAreaRoadList;
    engine::Ref<engine::Transform> specialNavigationAreaParent;
    std::vector<engine::Ref<TrafficNavigationSpecialArea>> specialNavigationAreaList;
    TrafficWorldNavigationItems worldNavigationPathConfigure;
    TrafficMapNavigationItems mapNavigationPathConfigure;
    float forceAllCrossTimeInterval = 120;
    float forceAllCrossTimeLeft = 1;
    TrafficCrossSearchOption crossSearchType = TrafficCrossSearchOption::NearCross;
    std::vector<TrafficNavigationPathPtr> targetNavigationList;
    // If a request adopts a path from here as its crossPath, the two share one object and not a
    // copy, so a polyline rebuilt through the request is also what the next reader of the cache
    // sees.
    std::vector<TrafficCrossPathPtr> crossPathList;

    // --- requests
    TrafficNavigationPath* AddNavigation(engine::Transform* source, engine::Transform* target, NavigationOption option);
    TrafficNavigationPath* ChangeNavigationPoint(TrafficNavigationPath* navigation, engine::Transform* newSource,
                                                 engine::Transform* newTarget);
    TrafficNavigationPath* ChangeNavigationMapParent(TrafficNavigationPath* navigation, RouteMap* map,
                                                     engine::Component* mapOwner);
    void DeleteNavigation(engine::Transform* source, engine::Transform* target);
    // Callers hold plain pointers that do not keep a request alive. When the list held the last
    // shared pointer, the request is destroyed here, so neither the argument nor a saved copy of
    // it may be used afterwards.
    void DeleteNavigation(TrafficNavigationPath* navigation);
    TrafficNavigationPath* GetNavigationPath(engine::Transform* source, engine::Transform* target) const;
    void ToggleNavigation();
    void ToggleNavigation(bool flag);

    // --- set-up
    void start() override;
    // Code that reads the static copies during a pass still gets the previous numbers: with
    // singleLaneWidth changed from 3.5 to 4, staticLaneWidth stays 3.5 until the pass has
    // finished.
    void update() override;
    void InitTraffic();
    void FreshRoadList();
    void FreshCrossList();
    void FreshSpecialRoadList();
    void FreshSpecialNavigationArea();
    void GetRoadsAndCross();

    // --- the update
    void UpdateNavigation(TrafficNavigationPath* navigation, TrafficCrossSearchOption option);
    void UpdateNearstPath(TrafficNavigationPath& navigation);
    // Attaches a request end to the road graph.
    void UpdateNavigationPoint(TrafficNavigationPoint& point, TrafficCrossSearchOption option);

    // --- crossing-path search and cache
    TrafficCrossPathPtr SearchNearstCrossPath(TrafficCross* sourceTraffic, TrafficCross* targetTraffic,
                                              int mathchCount);
    // A null result may go straight to TrafficNavigationPath::CaculatePath, which puts an empty
    // path in its place and logs an error.
    TrafficCrossPathPtr GetNearstCrossPath(TrafficCross* sourceTraffic, TrafficCross* targetTraffic);
    void AddNearstCrossPath(const TrafficCrossPathPtr& crossPath);
    void CacheCrossPathList();
    static void GetNearstCrossPath(TrafficNavigationPath& navigation, std::vector<TrafficCrossPathPtr>& pathList,
                                   bool clearList);
    static TrafficCrossPathPtr GetNearstCrossPath(std::vector<TrafficCrossPathPtr>& pathList);
    static int GetNearstCrossPathIndex(std::vector<TrafficCrossPathPtr>& pathList);
    static float GetPathLenght(const std::vector<engine::Vector3>& points);
    static float GetPathLenght(const std::vector<engine::Ref<TrafficCross>>& crosses);
    // Index of a crossing in crossList, -1 when it is not there.
    int CrossIndex(const TrafficCross* cross) const;

    // --- nearest crossings and roads
    static void GetNearstCross(std::vector<engine::Ref<TrafficCross>>& targetList,
                               const std::vector<engine::Ref<TrafficCross>>& rangeCrossList,
                               const engine::Vector3& position, int count);
    static TrafficCross* GetNearstCross(const std::vector<engine::Ref<TrafficCross>>& targetCrossList,
                                        const engine::Vector3& position);
    // The road is the return value, while the position and tf come back through the reference
    // parameters; when no road is returned, the two outputs should not be used.
    static engine::Spline* GetNearstRoad(TrafficCross* cross, const engine::Vector3& position,
                                         engine::Vector3& nearstWorldPosition, float& tf);
    static engine::Spline* GetNearstRoad(const std::vector<engine::Ref<TrafficCross>>& crosses,
                                         const engine::Vector3& position, engine::Vector3& nearstWorldPosition,
                                         float& tf);
    static engine::Spline* GetNearstRoad(const std::vector<engine::Ref<engine::Spline>>& roads,
                                         const engine::Vector3& position, engine::Vector3& nearstWorldPosition,
                                         float& tf);

    // --- special areas
    static TrafficNavigationSpecialRoads* CheckSpeicalAreaRange(
        const std::vector<engine::Ref<TrafficNavigationSpecialRoads>>& allAreaList, const engine::Vector3& position);
    static TrafficNavigationSpecialArea* CheckSpeicalAreaRange(
        const std::vector<engine::Ref<TrafficNavigationSpecialArea>>& allAreaList, const engine::Vector3& position);

    // --- polyline points
    static void AddPointToList(std::vector<engine::Ref<engine::SplineControlPoint>>& list, engine::Spline* road,
                               int startIndex, int endIndex);
    static void AddPointToList(std::vector<engine::Vector3>& list, const engine::Vector3& position, float minOffset);
    static void AddPointToList(std::vector<engine::Vector3>& list,
                               const std::vector<engine::Ref<engine::SplineControlPoint>>& segmentList);
    static void CullInversePoint(std::vector<engine::Vector3>& list, float laneWidth, float cullDistanceThreshold);
    void RemoveStraightPoints();
    static void RemoveStraightPoints(engine::Spline* road, float maxAngle);

    // --- drawing
    static void DrawNavigiationPathItems(const std::vector<engine::Vector3>& positionList, engine::Transform* itemParent,
                                         std::vector<engine::Ref<engine::GameObject>>& items,
                                         engine::GameObject* itemTemplate, float lengthUnit, bool straightItemFlag);
    // Zero points is a normal input: a request without a polyline passes an empty list. The pool
    // in items belongs to the caller and stays with it between calls, and straightItemFlag has to
    // fit the pool, true for straightItems and false for dotItems.
    static void DrawNavigiationPathItems(const std::vector<engine::Vector3>& positionList, RouteMap* map,
                                         std::vector<engine::Ref<engine::Image>>& items, engine::Image* itemTemplate,
                                         float lengthUnit, bool straightItemFlag);
    static void ClampNavigiationPathWorldItems(int positionCount, std::vector<engine::Ref<engine::GameObject>>& items,
                                               bool straightItemFlag, bool destroyFlag);
    static void ClampNavigiationPathItems(int positionCount, std::vector<engine::Ref<engine::Image>>& items,
                                          bool straightItemFlag, bool destroyFlag);
    static void DestroyObject(engine::Object* obj);

private:
    // A link is stored in the list of the crossing it leaves, with to as the index of the crossing
    // it reaches.
    struct Edge {
        int to;
        float length;
    };
    void BuildSearchGraph();
    // Keys are plain addresses that own nothing, so an entry for a destroyed crossing stays until
    // it is erased or the map is rebuilt.
    std::unordered_map<const TrafficCross*, int> crossIndex_;
    std::vector<std::vector<Edge>> graph_;
    // The start value is the largest size_t, which a real crossing count does not reach, so a
    // graph never built differs even from one built over 0 crossings.
    std::size_t graphCrossCount_ = static_cast<std::size_t>(-1);
};
