#pragma once
// A transform adjuster that draws its value at start: each axis uniformly
// between the start and end value.

#include "tools/authoring/TransformAdjust.h"

class TransformAdjustRandom : public TransformAdjust {
    ENGINE_COMPONENT(TransformAdjustRandom)
public:
    TransformAdjustRandom() = default;

    engine::Vector3 randomStartValue{0, 0, 0};
    engine::Vector3 randomEndValue{0, 0, 0};

    void start() override { RandomValue(); }
    void RandomValue();
};
