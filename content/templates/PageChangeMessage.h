#pragma once
// Binds the page-change event of the paged view on its object, in an object
// template, to a method by name on another object of the copy (the page dots'
// "FreshPointIndex"): the listener is added when the copy starts, so that it
// reaches the copy's own target, never the template's.

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace content {

class PageChangeMessage : public engine::Behaviour {
    ENGINE_COMPONENT(PageChangeMessage)
public:
    PageChangeMessage() = default;

    engine::Ref<engine::GameObject> target;
    std::string method;

    void start() override;
};

} // namespace content
