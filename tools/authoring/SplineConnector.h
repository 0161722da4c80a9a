/*
 * Declares the connector with its matching settings and its list of candidate splines.
 * ConnectSplines drives the work; the search and add steps are const and leave the list to it.
 */
#pragma once
// Joins splines whose ends meet into one spline: the absorbing spline takes
// the other's control points and the other's object is removed.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/spline/Spline.h"

// The first end named belongs to the searching spline, the second to the candidate:
// LastConnectFirst measures from the searcher's last point to the candidate's first.
enum class SplineConnectorType { LastConnectFirst = 0, FirstConnectFirst = 1, LastConnectLast = 2 };

class SplineConnector : public engine::Behaviour {
    ENGINE_COMPONENT(SplineConnector)
public:
    SplineConnector() = default;

    float connectMaxOffset = 0.5f;
    bool ignoreHeighOffset = true;
    // When set, the absorbed spline's meeting point is left out, so the joint has one point
    // instead of two.
    bool combineTheTwoConnectPointToOnePoint = true;
    SplineConnectorType targetConnectType = SplineConnectorType::LastConnectFirst;
    std::vector<engine::Ref<engine::Spline>> sourceSplineList;
    std::vector<engine::Ref<engine::Spline>> resultSplineList;

    void Reset();
    void ConnectSplines();
    engine::Spline* SearchConnectableSpline(engine::Spline* target, const std::vector<engine::Ref<engine::Spline>>& searchList,
                                            SplineConnectorType connectType) const;
    void AddConnectSpline(engine::Spline* target, engine::Spline* addition, bool ignoreFirstPoint,
                          SplineConnectorType connectType) const;
};
