#pragma once
// A prize of the row spinner; it adds nothing to the common prize view.

#include "garage/lottery/LotteryBaseElement.h"

class LotteryAxisMoveElement : public LotteryBaseElement {
    ENGINE_COMPONENT(LotteryAxisMoveElement)
};
