#pragma once
// Lets pointer events hit the graphics of the canvas on its object. A hit
// needs a graphic that is drawn (enabled, active, under enabled canvases),
// has raycast_target on, whose rectangle holds the pointer and that no filter
// on it or its parents turns away (a canvas group that does not block
// raycasts, a mask the pointer is outside of). Nested canvases without a
// raycaster of their own are hit through their parent canvas' raycaster.
// World-space canvases are never hit (there is no event camera).
//
// Hits are ordered topmost first: higher effective sorting order, then the
// later root canvas in hierarchy order, then the later drawn graphic (later
// siblings and children draw over earlier ones).

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

class Canvas;

class GraphicRaycaster : public Behaviour {
    ENGINE_COMPONENT(GraphicRaycaster)
public:
    Canvas* canvas() const;
    // Appends the graphics of this raycaster under the pointer (unsorted).
    void raycast(const PointerEventData& data, std::vector<RaycastResult>& results);

    // Every hit on every screen-space root canvas, topmost first.
    static std::vector<RaycastResult> raycast_all(Vector2 screen_point);
    static void sort_results(std::vector<RaycastResult>& results);

    void awake() override;
};

} // namespace engine
