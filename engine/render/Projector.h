#pragma once
// A projector (the lamps' light pools on the road): while enabled on an active
// object the renderer lays a soft round pool of `color` (its alpha the pool's
// strength at the centre), `orthographic_size` in radius, flat on the level
// plane `far_clip_plane` ahead along its forward axis. The lamps switch it on
// while they are seen.

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Projector : public Component {
    ENGINE_COMPONENT(Projector)
public:
    Projector() = default;
    Projector(const Projector&) = default;

    Color color{1.0f, 0.85f, 0.55f, 0.45f};
    float orthographic_size = 3.0f;
    float far_clip_plane = 4.0f;
};

} // namespace engine
