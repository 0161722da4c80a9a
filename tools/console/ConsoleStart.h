#pragma once
// Opens and closes the developer console with the Return key: the first
// press opens the bar, the next closes it and runs what was typed.

#include "engine/core/Behaviour.h"

namespace KeshHintInfo {

class ConsoleStart : public engine::Behaviour {
    ENGINE_COMPONENT(ConsoleStart)
public:
    bool isShowConsole = false;

    void ShowConsole();
    void HideConsole();
    void update() override;
};

} // namespace KeshHintInfo
