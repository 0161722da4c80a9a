#pragma once
// Lowers the rendering resolution to the game's designed size when the
// component is made (autoSet) or on request. The mobile form keeps the
// screen's proportions: the designed height on a wider screen, the designed
// width on a taller one, applied only when that is smaller than the screen,
// and always one pixel off the computed width to the other parity (each call
// flips it again). The design form sets the designed proportions windowed at
// the screen's height, then the designed size full screen when the screen is
// still wider than the design.

#include "engine/core/Behaviour.h"

class SetScreen : public engine::Behaviour {
    ENGINE_COMPONENT(SetScreen)
public:
    enum class SetScreenType : int { DontSet = 0, SetMobileResolutionScale = 1, SetDesignResolutionScale = 2 };

    SetScreenType setType = SetScreenType::SetMobileResolutionScale;
    int designedWidth = 1280;
    int designedHight = 768;
    bool autoSet = true;
    int scaleWidth = 0;
    int scaleHeight = 0;

    void Set();
    void SetMobileResolutionScale();
    void SetDesignResolutionScale();

    void awake() override;
};
