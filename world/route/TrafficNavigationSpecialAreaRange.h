#pragma once
// A place marked by box volumes where route ends are handled apart from the
// open road network; base of the special area and the special-road area. Its
// guide visuals are hidden when it starts.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Renderer.h"

class TrafficNavigationSpecialAreaRange : public engine::Behaviour {
    ENGINE_COMPONENT(TrafficNavigationSpecialAreaRange)
public:
    TrafficNavigationSpecialAreaRange() = default;

    std::vector<engine::Ref<engine::BoxCollider>> areaRangeList;
    std::vector<engine::Ref<engine::Renderer>> renderList;

    void start() override;

    // Inside any of the boxes (on a face counts; with ignoreUp the top is open).
    bool CheckInArea(const engine::Vector3& position, bool ignoreUp) const;
    void ToggleGizmoItems(bool flag);
    void ToggleGizmoItems();
    // Authoring: the active boxes and renderers below the area's object.
    void GetAreaRangeList();
    static bool CheckInRange(const engine::BoxCollider* area, const engine::Vector3& position, bool ignoreUp);
};
