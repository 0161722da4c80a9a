#pragma once
// A marker on the minimap for a moving or standing world object: the
// player's vehicle, a stop, a parking bay. It registers with the scene's
// minimap when it is switched on and when it starts, and goes off the map
// when switched off.

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "world/minimap/MiniPointType.h"

namespace engine {
class Image;
}

class MiniMapPoint : public engine::Behaviour {
    ENGINE_COMPONENT(MiniMapPoint)
public:
    MiniMapPoint() = default;

    MiniPointType type = MiniPointType::Other;
    std::shared_ptr<engine::Sprite> pointSptite;
    engine::Ref<engine::Image> inMiniMapUI;
    engine::Color uiColor = engine::Color::white();  // read once, when the marker registers
    bool alwaysShow = true;  // kept inside the visible map instead of leaving it
    float width = 32;
    float height = 32;

    void on_enable() override;
    void start() override;
    void on_disable() override;
};
