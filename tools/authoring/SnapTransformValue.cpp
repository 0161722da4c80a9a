/*
 * Rounds local transform values to a grid: each SnapLocal method reads one value, snaps it axis by
 * axis through snapVector3 and writes it back, and SnapValue runs all three.
 */
#include "tools/authoring/SnapTransformValue.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

ENGINE_CLASS(SnapTransformValue, engine::Behaviour, "SnapTransformValue") {}

float SnapTransformValue::snapFloat(float x, float u) {
    // Written as a negation so that a NaN unit also returns x unchanged.
    if (!(u > 0)) return x;
    // Truncation goes towards zero, so the remainder has the sign of x and needs a correction
    // either way. With u = 5, 8 gives 5, remainder 3 > 2.5, so 10; -8 gives -5, then -10.
    float a = std::trunc(x / u) * u;
    if (x - a > u / 2) a += u;
    if (x - a < -u / 2) a -= u;
    return a;
}

engine::Vector3 SnapTransformValue::snapVector3(const engine::Vector3& v, const engine::Vector3& u) {
    return engine::Vector3(snapFloat(v.x, u.x), snapFloat(v.y, u.y), snapFloat(v.z, u.z));
}

void SnapTransformValue::SnapValue() {
    SnapLocalPosition();
    SnapLocalRotaiton();
    SnapLocalScale();
}

void SnapTransformValue::SnapLocalPosition() {
    transform()->set_local_position(snapVector3(transform()->local_position(), localPositionSnapUnit));
}

void SnapTransformValue::SnapLocalRotaiton() {
    transform()->set_local_euler_angles(snapVector3(transform()->local_euler_angles(), localRotationSnapUnit));
}

void SnapTransformValue::SnapLocalScale() {
    transform()->set_local_scale(snapVector3(transform()->local_scale(), localScaleSnapUnit));
}
