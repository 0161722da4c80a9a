#pragma once
// Binds the button of its object, in an object template, to a method by name:
// a click sends the message upwards from the button's object, so that the
// copy's own dialog component answers (a handler added while building the
// template would reach the template itself).

#include <string>

#include "engine/core/Behaviour.h"

namespace content {

class ButtonMessage : public engine::Behaviour {
    ENGINE_COMPONENT(ButtonMessage)
public:
    ButtonMessage() = default;

    std::string method;

    void start() override;
};

} // namespace content
