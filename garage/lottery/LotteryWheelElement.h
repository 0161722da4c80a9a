#pragma once
// A slice of the prize wheel: its background fills cover the slice's angle
// and take the colours of their set.

#include <vector>

#include "engine/core/Math.h"
#include "garage/lottery/LotteryBaseElement.h"

class LotteryWheelElement : public LotteryBaseElement {
    ENGINE_COMPONENT(LotteryWheelElement)
public:
    engine::Ref<engine::Transform> bgItemParent;
    std::vector<engine::Ref<engine::Image>> bgFills;

    void SetAngleView(float angle);
    void SetColorView(const std::vector<engine::Color>& colors);
};
