#pragma once
// A door that flashes red, green and yellow (half-bright, 0.3 s each), over
// and over, for as long as it lives.

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/render/Material.h"

class ColorDoor : public engine::Behaviour {
    ENGINE_COMPONENT(ColorDoor)
public:
    ColorDoor() = default;

    std::shared_ptr<engine::Material> mat;

    void start() override;
    void on_destroy() override;
};
