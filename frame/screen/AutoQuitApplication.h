#pragma once
// Quits the game after delayTime seconds of game time (so not while the game
// is paused), asking again every frame until the run ends, or at once on
// request (for a button). The run ends after the current frame with its
// closing summary.

#include "engine/core/Behaviour.h"

class AutoQuitApplication : public engine::Behaviour {
    ENGINE_COMPONENT(AutoQuitApplication)
public:
    float delayTime = 1.0f;

    void QuitGames();

    void update() override;
};
