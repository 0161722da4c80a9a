#pragma once
// The minimap's picture: a top-down orthographic camera rendering into a
// texture that a raw image behind the map's markers shows. Each frame the
// camera stands over the world point at the middle of the window, sees as
// much of the world as the window shows at the map's scale, and turns with
// the map when it is heading-up, so the picture lines up with the markers
// (while small, following, dragged open, and during the animations).
// Headless nothing is drawn; the camera's pose and size still follow.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
class RawImage;
} // namespace engine

class MiniMap;

class MiniMapCamera : public engine::Behaviour {
    ENGINE_COMPONENT(MiniMapCamera)
public:
    MiniMapCamera() = default;

    engine::Ref<MiniMap> minimap;
    engine::Ref<engine::RawImage> picture;  // fills the window
    float height = 200;                     // above the ground

    void late_update() override;
};
