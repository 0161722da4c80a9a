/*
 * Applies adjustValue to the position, rotation or scale of its own transform, by setting,
 * multiplying or adding. Adjust reads the property through CurrentValue and writes it back through
 * SetCurrentValue, which must pick the same space for a result to land where it was read. Some
 * additions bypass that pair and go through the transform's translate or rotate.
 */
#include "tools/authoring/TransformAdjust.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

using engine::Vector3;

ENGINE_CLASS(TransformAdjust, engine::Behaviour, "TransformAdjust") {}

Vector3 TransformAdjust::CurrentValue() const {
    const engine::Transform* t = transform();
    switch (targetProperties) {
    case TransformProperties::Position:
        return targetSpace == TransformAdjustSpace::World ? t->position() : t->local_position();
    case TransformProperties::Rotaition:
        return targetSpace == TransformAdjustSpace::World ? t->euler_angles() : t->local_euler_angles();
    case TransformProperties::Scale: break;
    }
    // Scale is read and written as local scale whatever targetSpace says.
    return t->local_scale();
}

void TransformAdjust::SetCurrentValue(const Vector3& v) {
    engine::Transform* t = transform();
    switch (targetProperties) {
    case TransformProperties::Position:
        if (targetSpace == TransformAdjustSpace::World) t->set_position(v);
        else t->set_local_position(v);
        return;
    case TransformProperties::Rotaition:
        if (targetSpace == TransformAdjustSpace::World) t->set_euler_angles(v);
        else t->set_local_euler_angles(v);
        return;
    case TransformProperties::Scale: t->set_local_scale(v); return;
    }
}

void TransformAdjust::Adjust() {
    const Vector3 v = adjustValue;
    const Vector3 c = CurrentValue();
    switch (targetCaculation) {
    case TransformAdjustCalculation::SetValue: SetCurrentValue(v); return;
    // Multiplies axis by axis: (2, 4, 6) times (1, 0.5, 2) gives (2, 2, 12), so 1 keeps an axis
    // and 0 clears it.
    case TransformAdjustCalculation::multiply: SetCurrentValue(c * v); return;
    case TransformAdjustCalculation::Addition: break;
    }
    // Only Local positions and rotations, and scale in any space, fall through to the plain sum
    // below. For the others the value is a movement or turn in World or Self space, the latter
    // standing for any setting but World and Local.
    if (targetSpace != TransformAdjustSpace::Local && targetProperties != TransformProperties::Scale) {
        engine::Space space = targetSpace == TransformAdjustSpace::World ? engine::Space::World : engine::Space::Self;
        if (targetProperties == TransformProperties::Position) transform()->translate(v, space);
        else transform()->rotate(v, space);
        return;
    }
    SetCurrentValue(c + v);
}
