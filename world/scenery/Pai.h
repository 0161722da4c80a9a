#pragma once
// A sign that pulses: its material's main colour breathes between its own
// and half-bright white, 0.8 s each way, for as long as it lives.

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/render/Material.h"

class Pai : public engine::Behaviour {
    ENGINE_COMPONENT(Pai)
public:
    Pai() = default;

    std::shared_ptr<engine::Material> mat;
    static bool show;  // marks the signs in the authoring view

    void start() override;
    void on_destroy() override;
};
