/*
 * Decides whether a position lies in a place marked by boxes, and shows or hides what marks it.
 * The start step switches boxes and renderers off, yet the tests go on working because they use a
 * box's transform, centre and size and do not ask whether it is enabled. GetAreaRangeList fills
 * the lists that CheckInArea and the toggles share.
 */
#include "world/route/TrafficNavigationSpecialAreaRange.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/os/Application.h"

ENGINE_CLASS(TrafficNavigationSpecialAreaRange, engine::Behaviour, "TrafficNavigationSpecialAreaRange") {}

void TrafficNavigationSpecialAreaRange::start() { ToggleGizmoItems(false); }

bool TrafficNavigationSpecialAreaRange::CheckInRange(const engine::BoxCollider* area, const engine::Vector3& position,
                                                     bool ignoreUp) {
    if (!area) return false;
    // In the box's own space plain axis comparisons also serve a turned or scaled box. With centre
    // 0 and size 4, x = 2 is inside and 2.1 is not; the absolute size below keeps this true for a
    // size of -4.
    const engine::Vector3 local = area->transform()->inverse_transform_point(position);
    const engine::Vector3 c = area->center();
    const engine::Vector3 half = glm::abs(area->size()) * 0.5f;
    auto inside = [](float v, float centre, float h) { return v >= centre - h && v <= centre + h; };
    const bool x = inside(local.x, c.x, half.x), z = inside(local.z, c.z, half.z);
    // With ignoreUp the bottom face still bounds: centre 1 and height 2 accept y = 50 but not y =
    // -0.5.
    const bool y = ignoreUp ? local.y >= c.y - half.y : inside(local.y, c.y, half.y);
    return x && y && z;
}

bool TrafficNavigationSpecialAreaRange::CheckInArea(const engine::Vector3& position, bool ignoreUp) const {
    for (const auto& box : areaRangeList)
        if (CheckInRange(box.get(), position, ignoreUp)) return true;
    return false;
}

void TrafficNavigationSpecialAreaRange::ToggleGizmoItems(bool flag) {
    for (const auto& r : renderList)
        if (r) r->set_enabled(flag);
    // During play, turning the gizmos on brings back the renderers but leaves the colliders as
    // they are.
    if (engine::application().is_playing && flag) return;
    for (const auto& box : areaRangeList)
        if (box) box->set_enabled(flag);
}

void TrafficNavigationSpecialAreaRange::ToggleGizmoItems() {
    // The first renderer, or failing that the first box, stands for the state of the whole set, so
    // mixed states become uniform after one toggle of the renderers.
    if (!renderList.empty() && renderList.front()) ToggleGizmoItems(!renderList.front()->enabled());
    else if (!areaRangeList.empty() && areaRangeList.front()) ToggleGizmoItems(!areaRangeList.front()->enabled());
    else ToggleGizmoItems(true);
}

// Takes enabled components only, so run it while the gizmos are shown; after
// ToggleGizmoItems(false) the hidden ones would drop out of the lists.
void TrafficNavigationSpecialAreaRange::GetAreaRangeList() {
    areaRangeList.clear();
    renderList.clear();
    for (auto* box : game_object()->get_components_in_children<engine::BoxCollider>())
        if (box->enabled()) areaRangeList.emplace_back(box);
    for (auto* r : game_object()->get_components_in_children<engine::Renderer>())
        if (r->enabled()) renderList.emplace_back(r);
}
