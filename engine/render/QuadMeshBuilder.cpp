/*
 * Appends quads to parallel vertex arrays and hands them over as one mesh, sharing no vertices
 * between quads.
 */
#include "engine/render/QuadMeshBuilder.h"

namespace engine {

void QuadMeshBuilder::quad(Vector3 a, Vector3 b, Vector3 c, Vector3 d, Vector3 normal, Vector2 from, Vector2 to) {
    const int base = static_cast<int>(v_.size());
    v_.insert(v_.end(), {a, b, c, d});
    n_.insert(n_.end(), {normal, normal, normal, normal});
    uv_.insert(uv_.end(), {from, {from.x, to.y}, to, {to.x, from.y}});
    // Triangles a-b-c and a-c-d keep the corners' winding; the second quad has base 4, giving 4,
    // 5, 6 and 4, 6, 7.
    t_.insert(t_.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

std::shared_ptr<Mesh> QuadMeshBuilder::finish(std::string name) {
    auto mesh = std::make_shared<Mesh>(std::move(name));
    mesh->set_vertices(std::move(v_));
    mesh->set_normals(std::move(n_));
    mesh->set_uv(std::move(uv_));
    mesh->set_triangles(std::move(t_));
    mesh->recalculate_bounds();
    // Moved-from vectors have unspecified contents, so they are cleared for reuse.
    v_.clear();
    n_.clear();
    uv_.clear();
    t_.clear();
    return mesh;
}

} // namespace engine
