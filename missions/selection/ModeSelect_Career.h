#pragma once
// A career mode that is not open yet: always shown locked.

#include "missions/selection/ModeSelectBaseButton.h"

class ModeSelect_Career : public ModeSelectBaseButton {
    ENGINE_COMPONENT(ModeSelect_Career)
};
