/*
 * Registers the row spinner's prize view with its inherited behaviour unchanged.
 */
#include "garage/lottery/LotteryAxisMoveElement.h"

ENGINE_CLASS(LotteryAxisMoveElement, LotteryBaseElement, "LotteryAxisMoveElement") {}
