/*
 * Registers the frame spinner's prize view with an empty binding body.
 */
#include "garage/lottery/LotteryFrameMoveElement.h"

ENGINE_CLASS(LotteryFrameMoveElement, LotteryBaseElement, "LotteryFrameMoveElement") {}
