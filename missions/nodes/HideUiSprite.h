#pragma once
// Marks its object as part of the in-level game UI: when it starts in a level
// it joins the HUD's list of objects that hide and show as a whole (during
// cut-scenes, for instance).

#include "engine/core/Behaviour.h"

class HideUiSprite : public engine::Behaviour {
    ENGINE_COMPONENT(HideUiSprite)
public:
    HideUiSprite() = default;

    void start() override;
};
