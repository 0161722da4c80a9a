#pragma once
// A triangle mesh held in memory: vertices, normals, texture coordinates and
// triangles (three vertex indices each), with its local bounds. Vehicles dent
// their body meshes by moving vertices and then recalculating normals and bounds.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/resources/Asset.h"

namespace engine {

// An axis-aligned box.
struct Bounds {
    Vector3 center{0, 0, 0};
    Vector3 size{0, 0, 0};
    Vector3 extents() const { return size * 0.5f; }
    Vector3 min() const { return center - extents(); }
    Vector3 max() const { return center + extents(); }
    bool contains(const Vector3& p) const;
    // Grows the box to take in the point.
    void encapsulate(const Vector3& p);
    friend bool operator==(const Bounds&, const Bounds&) = default;
};

class Mesh : public Asset {
public:
    explicit Mesh(std::string name = "Mesh") : Asset(std::move(name)) {}
    Mesh(const Mesh&) = default;
    Mesh& operator=(const Mesh&) = default;

    const std::vector<Vector3>& vertices() const { return vertices_; }
    void set_vertices(std::vector<Vector3> v) { vertices_ = std::move(v); touch(); }
    int vertex_count() const { return static_cast<int>(vertices_.size()); }
    const std::vector<Vector3>& normals() const { return normals_; }
    void set_normals(std::vector<Vector3> n) { normals_ = std::move(n); touch(); }
    const std::vector<Vector2>& uv() const { return uv_; }
    void set_uv(std::vector<Vector2> uv) { uv_ = std::move(uv); touch(); }
    // Per-vertex colours, multiplied with the material's (none: white).
    const std::vector<Color>& colors() const { return colors_; }
    void set_colors(std::vector<Color> c) { colors_ = std::move(c); touch(); }
    const std::vector<int>& triangles() const { return triangles_; }
    // A list whose length is not a multiple of 3, or that names a vertex the
    // mesh does not have, logs an error and is not taken.
    void set_triangles(std::vector<int> triangles);

    // Sub-meshes: consecutive ranges of the triangle list, one a material slot
    // of the renderer. set_triangles makes a single sub-mesh of the whole list.
    int submesh_count() const { return static_cast<int>(submesh_starts_.size()); }
    // The triangle indices of one sub-mesh (empty for an index out of range).
    std::vector<int> submesh_triangles(int submesh) const;
    // Sets every sub-mesh at once (checked as set_triangles checks the whole list).
    void set_submeshes(const std::vector<std::vector<int>>& submeshes);
    // Per-vertex tangents (xyz direction, w the bitangent's sign).
    const std::vector<Vector4>& tangents() const { return tangents_; }
    void set_tangents(std::vector<Vector4> t) { tangents_ = std::move(t); touch(); }

    const Bounds& bounds() const { return bounds_; }
    void set_bounds(const Bounds& b) { bounds_ = b; }

    // One normal per vertex: the normalised sum of the normals of the
    // triangles around it, weighted by their area (clockwise triangles face
    // the viewer in the engine's left-handed frame). A vertex in no triangle
    // gets zero.
    void recalculate_normals();
    // The smallest box around the vertices (empty at the origin without vertices).
    void recalculate_bounds();
    void clear();

    // A value that changes with every change of the mesh's vertex data or
    // triangles (no two meshes share one): the renderer uploads a mesh again
    // when it differs from the one uploaded.
    std::uint64_t version() const { return version_; }

private:
    void touch();

    std::vector<Vector3> vertices_;
    std::vector<Vector3> normals_;
    std::vector<Vector2> uv_;
    std::vector<Color> colors_;
    std::vector<int> triangles_;
    std::vector<int> submesh_starts_{0};
    std::vector<Vector4> tangents_;
    Bounds bounds_;
    std::uint64_t version_ = 0;
};

} // namespace engine
