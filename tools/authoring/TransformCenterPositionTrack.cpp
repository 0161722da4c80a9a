/*
 * Folds the items' world positions into a lowest and a highest corner and moves the centre
 * transform to their midpoint. Items at x 0, 2 and 10 give 5, not their average of 4.
 */
#include "tools/authoring/TransformCenterPositionTrack.h"

#include <algorithm>
#include <limits>

#include "engine/core/GameObject.h"

using engine::Vector3;

ENGINE_CLASS(TransformCenterPositionTrack, engine::Behaviour, "TransformCenterPositionTrack") {}

Vector3 TransformCenterPositionTrack::ClampPosition(const Vector3& c, const Vector3& p, CompareFunc compare) {
    return Vector3(compare(c.x, p.x), compare(c.y, p.y), compare(c.z, p.z));
}

void TransformCenterPositionTrack::TrackCenterPosition() {
    if (!autoTrack || itemList.empty()) return;
    const float big = std::numeric_limits<float>::max();
    // Inverted bounds, so the first item replaces both corners.
    Vector3 lo(big), hi(-big);
    bool any = false;
    for (const auto& item : itemList) {
        if (!item) continue;
        any = true;
        lo = ClampPosition(lo, item->position(), [](float a, float b) { return std::min(a, b); });
        hi = ClampPosition(hi, item->position(), [](float a, float b) { return std::max(a, b); });
    }
    // With only null items the corners are still inverted, so the last centre stays.
    if (!any) return;
    position = (lo + hi) * 0.5f;
    if (centerTransform) centerTransform->set_position(position);
}
