// The marker drawing of route guidance: pooled world and minimap markers
// along a polyline.

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "world/route/RouteMap.h"
#include "world/route/TrafficNavigation.h"

using engine::Vector3;

// Draws the path from a pool: marker i serves point i, or the segment from point i to i + 1 when
// straightItemFlag is set. Markers left from a longer path are hidden at the end, not destroyed,
// so the next draw can reuse them.
void TrafficNavigation::DrawNavigiationPathItems(const std::vector<Vector3>& positionList, engine::Transform* itemParent,
                                                 std::vector<engine::Ref<engine::GameObject>>& items,
                                                 engine::GameObject* itemTemplate, float lengthUnit,
                                                 bool straightItemFlag) {
    const int n = static_cast<int>(positionList.size());
    // Four points give 3 segment markers or 4 point markers. The signed type matters for an empty
    // path, where n - 1 is -1 and the loop does not run.
    const int used = straightItemFlag ? n - 1 : n;
    // A unit of zero or less falls back to 1, so the division below stays valid.
    const float unit = lengthUnit > 0 ? lengthUnit : 1;
    for (int i = 0; i < used; ++i) {
        const auto k = static_cast<std::size_t>(i);
        if (items.size() < k + 1) items.emplace_back();
        if (!items[k]) items[k] = engine::instantiate(*itemTemplate, itemParent);
        engine::GameObject* marker = items[k].get();
        // A reused marker may have been hidden by an earlier, shorter path.
        if (!marker->active_self()) marker->set_active(true);
        if (marker->transform()->parent() != itemParent) marker->transform()->set_parent(itemParent);
        marker->transform()->set_position(positionList[k]);
        // The scale starts from the template each time; starting from the marker's own would
        // multiply the stretch on every draw.
        Vector3 scale = itemTemplate->transform()->local_scale();
        if (straightItemFlag) {
            const Vector3 d = positionList[k + 1] - positionList[k];
            const float l = glm::length(d);
            // Two points in the same place give no direction, and dividing by a zero length would
            // spoil the rotation, so the marker keeps its old heading.
            if (l > 1e-6f) marker->transform()->set_forward(d / l);
            // lengthUnit is the path length covered by an unstretched marker: a segment of 10 with
            // unit 5 doubles z.
            scale.z *= l / unit;
        }
        marker->transform()->set_local_scale(scale);
    }
    // The point count is passed, not used, because the clamp subtracts the one for segments
    // itself; passing used would hide the last segment.
    ClampNavigiationPathWorldItems(n, items, straightItemFlag, false);
}

// Pools markers in the same way for the minimap, but positions go through the map and the stretch
// runs along y, since WorldForwardToMapUp turns a marker's up axis to the segment.
void TrafficNavigation::DrawNavigiationPathItems(const std::vector<Vector3>& positionList, RouteMap* map,
                                                 std::vector<engine::Ref<engine::Image>>& items,
                                                 engine::Image* itemTemplate, float lengthUnit, bool straightItemFlag) {
    const int n = static_cast<int>(positionList.size());
    const int used = straightItemFlag ? n - 1 : n;
    const float unit = lengthUnit > 0 ? lengthUnit : 1;
    engine::RectTransform* rect = map->map();
    for (int i = 0; i < used; ++i) {
        const auto k = static_cast<std::size_t>(i);
        if (items.size() < k + 1) items.emplace_back();
        if (!items[k]) {
            engine::GameObject* copy = engine::instantiate(*itemTemplate->game_object(), rect);
            items[k] = copy->get_component<engine::Image>();
        }
        engine::Image* marker = items[k].get();
        if (!marker) continue;
        engine::GameObject* go = marker->game_object();
        if (!go->active_self()) go->set_active(true);
        if (rect && go->transform()->parent() != rect) go->transform()->set_parent(rect);
        const Vector3 at = map->WorldToMapPosition(positionList[k]);
        if (auto* r = dynamic_cast<engine::RectTransform*>(go->transform())) r->set_anchored_position({at.x, at.y});
        Vector3 scale = itemTemplate->transform()->local_scale();
        if (straightItemFlag) {
            const Vector3 d = positionList[k + 1] - positionList[k];
            map->WorldForwardToMapUp(go->transform(), d);
            // The length is measured in world units; the map's scale follows below and applies to
            // the whole marker. A segment of 20 with unit 10 on a map of scale 0.5 ends at 2 *
            // 0.5, the template's own length.
            scale.y *= glm::length(d) / unit;
        }
        go->transform()->set_local_scale(scale * map->scale());
    }
    ClampNavigiationPathItems(n, items, straightItemFlag, false);
}

void TrafficNavigation::ClampNavigiationPathWorldItems(int positionCount,
                                                       std::vector<engine::Ref<engine::GameObject>>& items,
                                                       bool straightItemFlag, bool destroyFlag) {
    // Without the lower bound, an empty path would turn -1 into a huge unsigned index, and the old
    // segment markers would stay visible.
    const std::size_t from = static_cast<std::size_t>(straightItemFlag ? std::max(positionCount - 1, 0) : positionCount);
    // The index moves on only when an entry is kept, since erasing shifts the next one into place
    // i. With destroyFlag set, a count of 0 empties the whole pool.
    for (std::size_t i = from; i < items.size();) {
        engine::GameObject* marker = items[i].get();
        if (destroyFlag) {
            DestroyObject(marker);
            items.erase(items.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        if (marker && marker->active_self()) marker->set_active(false);
        ++i;
    }
}

void TrafficNavigation::ClampNavigiationPathItems(int positionCount, std::vector<engine::Ref<engine::Image>>& items,
                                                  bool straightItemFlag, bool destroyFlag) {
    const std::size_t from = static_cast<std::size_t>(straightItemFlag ? std::max(positionCount - 1, 0) : positionCount);
    for (std::size_t i = from; i < items.size();) {
        engine::Image* marker = items[i].get();
        if (destroyFlag) {
            // The marker's whole game object goes, not just its image. An empty slot has nothing
            // to destroy but is erased all the same.
            if (marker) DestroyObject(marker->game_object());
            items.erase(items.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        if (marker && marker->game_object()->active_self()) marker->game_object()->set_active(false);
        ++i;
    }
}
