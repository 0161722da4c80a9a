#pragma once
// Mirrors a toggle on two images: `on` shows while the toggle is on, `off` while it is off.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Toggle;
} // namespace engine

class ONOFF : public engine::Behaviour {
    ENGINE_COMPONENT(ONOFF)
public:
    engine::Ref<engine::Image> on;
    engine::Ref<engine::Image> off;
    // Replaced by the toggle on the same object when the component first runs.
    engine::Ref<engine::Toggle> toggle;

    void start() override;
    void update() override;
};
