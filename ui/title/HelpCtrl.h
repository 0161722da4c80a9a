#pragma once
// The help screen of the scene "Help": its panel tweens in when enabled; back
// fades to the title, play fades to the level selection.

#include "engine/core/Behaviour.h"

class HelpCtrl : public engine::Behaviour {
    ENGINE_COMPONENT(HelpCtrl)
public:
    HelpCtrl() = default;

    void OnBack();
    void OnPlay();

    void on_enable() override;
};
