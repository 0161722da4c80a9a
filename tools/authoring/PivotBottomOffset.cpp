/*
 * Measures the lowest vertex of the object's mesh and moves the object vertically through a
 * TransformAdjust component. CaculateOffset has to run before the moves that use its results,
 * since both fields start at 0.
 */
#include "tools/authoring/PivotBottomOffset.h"

#include <algorithm>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshFilter.h"
#include "tools/authoring/TransformAdjust.h"

ENGINE_CLASS(PivotBottomOffset, engine::Behaviour, "PivotBottomOffset") {}

void PivotBottomOffset::CaculateOffset() {
    auto* filter = game_object()->get_component<engine::MeshFilter>();
    // Without a mesh or vertices the earlier measurements stay as they were.
    if (!filter || !filter->shared_mesh() || filter->shared_mesh()->vertices().empty()) return;
    float low = std::numeric_limits<float>::max();
    for (const auto& v : filter->shared_mesh()->vertices()) low = std::min(low, v.y);
    lowest = low;
    offset = transform()->position().y - lowest;
}

void PivotBottomOffset::MoveTargetOffset(float t) {
    auto* adjust = game_object()->get_component<TransformAdjust>();
    // The added component stays on the object and is set up anew on each move.
    if (!adjust) adjust = game_object()->add_component<TransformAdjust>();
    adjust->targetSpace = TransformAdjustSpace::World;
    adjust->targetProperties = TransformProperties::Position;
    adjust->targetCaculation = TransformAdjustCalculation::Addition;
    adjust->adjustValue = engine::Vector3(0, t, 0);
    adjust->Adjust();
}

void PivotBottomOffset::SetGroudPosition() { MoveTargetOffset(-transform()->position().y - lowest); }
