/*
 * Declares a component that keeps a search root, a name key and the list of splines found with
 * them.
 */
#pragma once
// Collects the splines under a root whose parent object's name holds a key.

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/spline/Spline.h"

class SplineSelector : public engine::Behaviour {
    ENGINE_COMPONENT(SplineSelector)
public:
    SplineSelector() = default;

    engine::Ref<engine::Transform> root;
    std::string parentKeyStr;
    std::vector<engine::Ref<engine::Spline>> childrenSpline;
    std::vector<engine::Ref<engine::Spline>> cloneSplineList;
    engine::SplineInterpolation interpolationType = engine::SplineInterpolation::Linear;

    void SearchChildrenSpline();
    // Appends to list without clearing it, so the caller empties it first. The target itself is
    // not checked for a spline, only its descendants, and it must not be null.
    void SearchChildrenSpline(const engine::Transform* target, std::vector<engine::Ref<engine::Spline>>& list) const;
};
