#pragma once
// Copies the position and the rotation of target transforms onto current
// ones each frame, each axis scaled by a factor (0 drops the axis).

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

class TransformTrack : public engine::Behaviour {
    ENGINE_COMPONENT(TransformTrack)
public:
    TransformTrack() = default;

    engine::Vector3 tempValue{0, 0, 0};
    engine::Ref<engine::Transform> targetTrackPositionTransform;
    engine::Ref<engine::Transform> currentPositionTransform;
    engine::Vector3 targetPositionValue{0, 0, 0};
    engine::Vector3 trackPositionFlag{1, 1, 1};
    bool trackPositionUseLocalSpace = false;
    engine::Ref<engine::Transform> targetTrackRotationTransform;
    engine::Ref<engine::Transform> currentRotationTransform;
    engine::Vector3 targetRotaitionValue{0, 0, 0};
    engine::Vector3 trackRotationFlag{1, 1, 1};
    bool trackRotationUseLocalSpace = false;

    void Reset() {
        currentPositionTransform = transform();
        currentRotationTransform = transform();
    }
    void update() override { TrackInfo(); }
    void TrackInfo();
};
