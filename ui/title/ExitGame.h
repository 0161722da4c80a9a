#pragma once
// The exit dialog: quit, stay, or look at the maker's other games.

#include "engine/core/Behaviour.h"

class ExitGame : public engine::Behaviour {
    ENGINE_COMPONENT(ExitGame)
public:
    ExitGame() = default;

    bool moreGamesPublisherPageFlag = false;

    void Yes();
    void No();
    void ShowMoreGame();
};
