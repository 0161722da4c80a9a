/*
 * Treats position and rotation as two independent halves, each skipped unless both its source and
 * its destination are set. One flag per half picks local or world space for reading and writing
 * alike.
 */
#include "tools/authoring/TransformTrack.h"

#include "engine/core/GameObject.h"

ENGINE_CLASS(TransformTrack, engine::Behaviour, "TransformTrack") {}

void TransformTrack::TrackInfo() {
    if (currentPositionTransform && targetTrackPositionTransform) {
        engine::Vector3 v = trackPositionUseLocalSpace ? targetTrackPositionTransform->local_position()
                                                       : targetTrackPositionTransform->position();
        tempValue = v;
        // Factors (1, 0, 1) turn (4, 5, 6) into (4, 0, 6): a dropped axis is written as 0, not
        // left alone.
        targetPositionValue = v * trackPositionFlag;
        if (trackPositionUseLocalSpace) currentPositionTransform->set_local_position(targetPositionValue);
        else currentPositionTransform->set_position(targetPositionValue);
    }
    if (currentRotationTransform && targetTrackRotationTransform) {
        engine::Vector3 e = trackRotationUseLocalSpace ? targetTrackRotationTransform->local_euler_angles()
                                                       : targetTrackRotationTransform->euler_angles();
        // Replaces the position stored above when both halves run.
        tempValue = e;
        targetRotaitionValue = e * trackRotationFlag;
        if (trackRotationUseLocalSpace) currentRotationTransform->set_local_euler_angles(targetRotaitionValue);
        else currentRotationTransform->set_euler_angles(targetRotaitionValue);
    }
}
