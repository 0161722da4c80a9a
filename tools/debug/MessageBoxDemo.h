#pragma once
// A test-scene panel that opens the three kinds of message box and reports
// the button pressed in a tip.

#include <string>

#include "engine/core/Behaviour.h"

class MessageBoxDemo : public engine::Behaviour {
    ENGINE_COMPONENT(MessageBoxDemo)
public:
    void ShowOkTip();
    void ShowYesNo();
    void ShowOption();
    static void ShowMessage(const std::string& text);
};
