#pragma once
// Adjusts the position, rotation or scale of its object: adds, multiplies or
// sets a value, in world space, the object's own axes or local space.

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

enum class TransformAdjustSpace { World = 0, Self = 1, Local = 2 };
enum class TransformProperties { Position = 0, Rotaition = 1, Scale = 2 };
enum class TransformAdjustCalculation { Addition = 0, multiply = 1, SetValue = 2 };

class TransformAdjust : public engine::Behaviour {
    ENGINE_COMPONENT(TransformAdjust)
public:
    TransformAdjust() = default;

    TransformAdjustSpace targetSpace = TransformAdjustSpace::Self;
    TransformProperties targetProperties = TransformProperties::Position;
    TransformAdjustCalculation targetCaculation = TransformAdjustCalculation::Addition;
    engine::Vector3 adjustValue{0, 0, 0};

    engine::Vector3 CurrentValue() const;
    void SetCurrentValue(const engine::Vector3& value);
    void Adjust();
};
