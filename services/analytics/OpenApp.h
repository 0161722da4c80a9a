#pragma once
// A button that opens its own store link. A web link of the Android store is
// opened in the store's own scheme ("market://...").

#include <string>

#include "engine/core/Behaviour.h"

class OpenApp : public engine::Behaviour {
    ENGINE_COMPONENT(OpenApp)
public:
    std::string url;

    void OpenApplication();
    // Listens to the clicks of the button on its own object.
    void start() override;
};
