#pragma once
// A block picture put onto the minimap once, under the markers, at its
// object's raw world x and z (without the map's offset or scale).

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

namespace engine {
class Image;
}

class MiniMapKuai : public engine::Behaviour {
    ENGINE_COMPONENT(MiniMapKuai)
public:
    MiniMapKuai() = default;

    float size = 130;
    engine::Ref<engine::Image> inMiniMapUI;
    engine::Color uiColor = engine::Color::white();
    std::shared_ptr<engine::Sprite> mapSprite;

    void on_enable() override;
    void start() override;
    void on_disable() override;

private:
    void Place();
};
