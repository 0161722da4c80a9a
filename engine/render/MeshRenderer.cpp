/*
 * Reports the bounds of the mesh held by the object's filter, remembering that filter between
 * calls.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/render/MeshFilter.h"

namespace engine {

ENGINE_CLASS(MeshRenderer, Renderer, "MeshRenderer") {}

Bounds MeshRenderer::local_bounds() const {
    MeshFilter* filter = filter_.get();
    // A remembered filter that is gone or sits on another object is looked up again.
    if (!filter || filter->game_object() != game_object()) {
        filter = get_component<MeshFilter>();
        filter_ = filter;
    }
    return filter && filter->shared_mesh() ? filter->shared_mesh()->bounds() : Bounds{};
}

} // namespace engine
