/*
 * Registers the light pool's radius and its distance ahead as named fields.
 */
#include "engine/render/Projector.h"

namespace engine {

ENGINE_CLASS(Projector, Component, "Projector") {
    c.field("orthographic_size", &Projector::orthographic_size);
    c.field("far_clip_plane", &Projector::far_clip_plane);
}

} // namespace engine
