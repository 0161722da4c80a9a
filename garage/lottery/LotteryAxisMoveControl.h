#pragma once
// The row spinner: the prizes stand in a row along one axis, elementOffset
// apart, and slide under a fixed centre mark; an item that leaves the window
// between the two limit marks comes back at the other end, so the row has no
// end. A spin slides the row by whole extra rows and ends with the drawn
// prize under the centre mark.

#include "garage/lottery/LotteryBaseControl.h"

class LotteryAxisMoveControl : public LotteryBaseControl {
    ENGINE_COMPONENT(LotteryAxisMoveControl)
public:
    enum class MoveDirection : int { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

    MoveDirection moveDirection = MoveDirection::RightToLeft;
    engine::Ref<engine::Transform> axisMoveRoot;
    engine::Ref<engine::Transform> centerPivot;
    engine::Ref<engine::Transform> minLimit;
    engine::Ref<engine::Transform> maxLimit;
    engine::Ref<engine::Transform> tempPivot;
    float elementOffset = 200;
    int additionRoundCount = 2;
    bool keepClampItemPosition = true;

    int GetCurrentPointElementIndex() override;
    void ApplyLayout() override;
    // Brings the items that left the window back at its other end.
    void Wrap();

protected:
    void OnStart() override;
    void OnUpdate() override;
    void ExcuteAction() override;

private:
    int Axis() const;
    float ElementSign() const;
    void Place(engine::Transform* t, float step, bool asRoot) const;
};
