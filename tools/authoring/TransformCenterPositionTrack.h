/*
 * Recomputes the centre at start and on each update from what itemList holds at that moment.
 * Before that, awake falls back to the component's own transform if no centre transform is set.
 */
#pragma once
// Keeps a transform at the centre of the bounding box of a list of items.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

class TransformCenterPositionTrack : public engine::Behaviour {
    ENGINE_COMPONENT(TransformCenterPositionTrack)
public:
    using CompareFunc = float (*)(float, float);

    TransformCenterPositionTrack() = default;

    engine::Ref<engine::Transform> centerTransform;
    // Last computed centre, in world space; stays as it was when there is nothing to track.
    engine::Vector3 position{0, 0, 0};
    std::vector<engine::Ref<engine::Transform>> itemList;
    bool autoTrack = true;

    void Reset() { centerTransform = transform(); }
    void awake() override { if (!centerTransform) Reset(); }
    void start() override { TrackCenterPosition(); }
    void update() override { TrackCenterPosition(); }
    void TrackCenterPosition();
    static engine::Vector3 ClampPosition(const engine::Vector3& current, const engine::Vector3& position, CompareFunc compare);
};
