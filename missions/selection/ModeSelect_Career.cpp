/*
 * Registers a button that keeps the base's locked state and play action.
 */
#include "missions/selection/ModeSelect_Career.h"

ENGINE_CLASS(ModeSelect_Career, ModeSelectBaseButton, "ModeSelect_Career") {}
