#pragma once
// The wheel spinner: the prizes are slices of a wheel that turns under a
// fixed selector, by whole extra turns, until the drawn slice stands under it.

#include "engine/core/Math.h"
#include "garage/lottery/LotteryBaseControl.h"

class LotteryWheelControl : public LotteryBaseControl {
    ENGINE_COMPONENT(LotteryWheelControl)
public:
    struct WheelColorData {
        std::vector<engine::Color> bgColor;
    };

    float selectorRotationOffset = 0;
    float elementAngleValue = 30;
    engine::Ref<engine::Transform> rotationRoot;
    int additionRoundCount = 2;
    std::vector<WheelColorData> wheelColorDatas;
    // The wheel's turn, counted past whole turns (what the last spin ended on).
    float angle = 0;

    int GetCurrentPointElementIndex() override;
    void ApplyLayout() override;

protected:
    void ExcuteAction() override;
};
