#pragma once
// A prize of the frame spinner; it adds nothing to the common prize view.

#include "garage/lottery/LotteryBaseElement.h"

class LotteryFrameMoveElement : public LotteryBaseElement {
    ENGINE_COMPONENT(LotteryFrameMoveElement)
};
