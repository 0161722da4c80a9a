#pragma once
// Static batching: the meshes of the mesh renderers under a root that stand
// still for good (road tiles, buildings) merged into a few meshes, one per
// material and layer, so that the renderer draws them with few draw calls.
//
// combine(root) takes every enabled mesh renderer on an active object of the
// root's hierarchy that has a mesh and shares its first material and its
// layer with at least one other; each such group becomes one mesh in the
// root's frame (vertices, normals, texture coordinates and colours carried
// over, a mirrored part's triangles turned so they face as before) on a new
// child of the root named "Combined Mesh (<material>)", drawn with that
// material, and the renderers it took are disabled. Renderers alone of their
// kind stay as they are. The sources' meshes are left untouched, so the
// parts can still be read or shown on their own. The root must not move its
// parts afterwards: the merged mesh does not follow them.

#include <vector>

#include "engine/core/GameObject.h"

namespace engine {

class MeshRenderer;

class StaticBatching {
public:
    struct Result {
        std::vector<MeshRenderer*> merged;  // the renderers taken (now disabled)
        std::vector<MeshRenderer*> made;    // the renderers of the merged meshes
    };
    static Result combine(GameObject& root);
};

} // namespace engine
