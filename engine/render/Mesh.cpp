/*
 * Holds the checks and derived data of a mesh: index validation, sub-mesh ranges, normals and
 * bounds. Triangles of all sub-meshes lie in one list, and a second list says where each range
 * starts. Indices are checked against the current vertex count, so vertices must be set before
 * triangles. Changes to vertex data or triangles take a new version number through touch, while
 * bounds do not affect it.
 */
#include "engine/render/Mesh.h"

#include <algorithm>
#include <atomic>

#include "engine/core/Log.h"

namespace engine {

bool Bounds::contains(const Vector3& p) const {
    Vector3 lo = min(), hi = max();
    return p.x >= lo.x && p.y >= lo.y && p.z >= lo.z && p.x <= hi.x && p.y <= hi.y && p.z <= hi.z;
}

// A box from -1 to 1 that takes in x = 3 gets centre 1 and size 4. A default box already holds the
// origin, so growing one keeps the origin inside.
void Bounds::encapsulate(const Vector3& p) {
    Vector3 lo = glm::min(min(), p), hi = glm::max(max(), p);
    center = (lo + hi) * 0.5f;
    size = hi - lo;
}

void Mesh::touch() {
    // One counter serves all meshes, and being atomic it gives threads different numbers. It
    // starts at 1, leaving 0 for a mesh never touched.
    static std::atomic<std::uint64_t> next{1};
    version_ = next++;
}

void Mesh::set_triangles(std::vector<int> triangles) {
    if (triangles.size() % 3 != 0) {
        log_error("The triangle list of mesh \"" + name() + "\" must hold three indices a triangle");
        return;
    }
    // The whole list is checked before anything is assigned, so a refused list leaves the old
    // triangles in place.
    for (int i : triangles)
        if (i < 0 || i >= vertex_count()) {
            log_error("The triangle list of mesh \"" + name() + "\" names vertex " + std::to_string(i) +
                      " of " + std::to_string(vertex_count()));
            return;
        }
    triangles_ = std::move(triangles);
    submesh_starts_.assign(1, 0);
    touch();
}

std::vector<int> Mesh::submesh_triangles(int submesh) const {
    if (submesh < 0 || submesh >= submesh_count()) return {};
    std::size_t from = static_cast<std::size_t>(submesh_starts_[static_cast<std::size_t>(submesh)]);
    // A range ends where the next begins, and the last at the end of the list. Starts 0 and 6 with
    // 9 indices give 0 to 6 and 6 to 9.
    std::size_t to = submesh + 1 < submesh_count() ? static_cast<std::size_t>(submesh_starts_[static_cast<std::size_t>(submesh) + 1])
                                                 : triangles_.size();
    return std::vector<int>(triangles_.begin() + static_cast<std::ptrdiff_t>(from),
                            triangles_.begin() + static_cast<std::ptrdiff_t>(to));
}

void Mesh::set_submeshes(const std::vector<std::vector<int>>& submeshes) {
    std::vector<int> all;
    std::vector<int> starts;
    for (const auto& s : submeshes) {
        starts.push_back(static_cast<int>(all.size()));
        if (s.size() % 3 != 0) {
            log_error("A sub-mesh of mesh \"" + name() + "\" must hold three indices a triangle");
            return;
        }
        all.insert(all.end(), s.begin(), s.end());
    }
    // Even without groups one empty sub-mesh remains, so the count does not drop to 0.
    if (starts.empty()) starts.push_back(0);
    for (int i : all)
        if (i < 0 || i >= vertex_count()) {
            log_error("A sub-mesh of mesh \"" + name() + "\" names vertex " + std::to_string(i) + " of " +
                      std::to_string(vertex_count()));
            return;
        }
    triangles_ = std::move(all);
    submesh_starts_ = std::move(starts);
    touch();
}

void Mesh::recalculate_normals() {
    std::vector<Vector3> sums(vertices_.size(), Vector3(0, 0, 0));
    for (std::size_t t = 0; t + 2 < triangles_.size(); t += 3) {
        int a = triangles_[t], b = triangles_[t + 1], c = triangles_[t + 2];
        // Vertices removed since the triangles were set: skip what no longer exists.
        if (a >= vertex_count() || b >= vertex_count() || c >= vertex_count()) continue;
        // Left-handed: a clockwise triangle (seen from the front) has cross(b - a, c - a) towards the viewer.
        Vector3 n = glm::cross(vertices_[b] - vertices_[a], vertices_[c] - vertices_[a]);
        // The cross product is twice as long as the triangle's area, so adding it unnormalised
        // gives larger triangles more weight.
        sums[a] += n;
        sums[b] += n;
        sums[c] += n;
    }
    for (auto& n : sums) n = math::normalized(n);
    normals_ = std::move(sums);
    touch();
}

void Mesh::recalculate_bounds() {
    if (vertices_.empty()) {
        bounds_ = {};
        return;
    }
    // Starting from a vertex and not from zero keeps the origin out of the box unless the vertices
    // span it.
    Vector3 lo = vertices_[0], hi = vertices_[0];
    for (const auto& v : vertices_) {
        lo = glm::min(lo, v);
        hi = glm::max(hi, v);
    }
    bounds_.center = (lo + hi) * 0.5f;
    bounds_.size = hi - lo;
}

void Mesh::clear() {
    vertices_.clear();
    normals_.clear();
    uv_.clear();
    colors_.clear();
    triangles_.clear();
    submesh_starts_.assign(1, 0);
    tangents_.clear();
    bounds_ = {};
    touch();
}

} // namespace engine
