#pragma once
// The scene's music: a tenth of a second after the scene opens it starts the
// playlist MusicName, unless that playlist already plays (menu music goes on
// across the menu scenes).

#include <string>

#include "engine/core/Behaviour.h"

class BGMStayCtrl : public engine::Behaviour {
    ENGINE_COMPONENT(BGMStayCtrl)
public:
    BGMStayCtrl() = default;

    std::string MusicName = "Cover";

    // Run by name, 0.1 s after the start.
    void PlayBGM();

    void start() override;
};
