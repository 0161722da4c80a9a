/*
 * Builds simple meshes and joins or sweeps them. The shapes are described as quads with a normal,
 * collected by QuadMeshBuilder and turned into a mesh by its finish call. Corners run clockwise as
 * seen from the visible side, which is the winding the mesh normals expect. The strip method first
 * smooths its points with spline and then lays one flat quad along each piece of the path, while
 * append works directly on the lists of two finished meshes.
 */
#include "engine/render/MeshBuilder.h"

#include "engine/render/QuadMeshBuilder.h"

#include <algorithm>
#include <cmath>

namespace engine {

using Builder = QuadMeshBuilder;

// The size is the full extent, so a size of 2 reaches from -1 to 1 around the origin on that axis.
std::shared_ptr<Mesh> MeshBuilder::box(const Vector3& size, std::string name) {
    const Vector3 h = size * 0.5f;
    Builder b;
    // Each face: corners clockwise as seen from outside (x right, y up, z forward).
    b.quad({-h.x, -h.y, -h.z}, {-h.x, h.y, -h.z}, {h.x, h.y, -h.z}, {h.x, -h.y, -h.z}, {0, 0, -1});  // back (-z)
    b.quad({h.x, -h.y, h.z}, {h.x, h.y, h.z}, {-h.x, h.y, h.z}, {-h.x, -h.y, h.z}, {0, 0, 1});      // front (+z)
    b.quad({-h.x, -h.y, h.z}, {-h.x, h.y, h.z}, {-h.x, h.y, -h.z}, {-h.x, -h.y, -h.z}, {-1, 0, 0});  // left
    b.quad({h.x, -h.y, -h.z}, {h.x, h.y, -h.z}, {h.x, h.y, h.z}, {h.x, -h.y, h.z}, {1, 0, 0});      // right
    b.quad({-h.x, h.y, -h.z}, {-h.x, h.y, h.z}, {h.x, h.y, h.z}, {h.x, h.y, -h.z}, {0, 1, 0});      // top
    b.quad({-h.x, -h.y, h.z}, {-h.x, -h.y, -h.z}, {h.x, -h.y, -h.z}, {h.x, -h.y, h.z}, {0, -1, 0});  // bottom
    return b.finish(std::move(name));
}

// Each segment adds one side quad and a wedge of both caps. The turn onto x is a pure rotation,
// taking (0, h, 0) to (h, 0, 0), so the winding stays valid in both positions.
std::shared_ptr<Mesh> MeshBuilder::cylinder(float radius, float length, int segments, bool along_y,
                                            std::string name) {
    // Fewer than three segments would enclose no volume.
    segments = std::max(segments, 3);
    const float h = length * 0.5f;
    // Built around y, then turned onto x for a wheel.
    auto place = [&](Vector3 p) { return along_y ? p : Vector3(p.y, -p.x, p.z); };
    Builder b;
    for (int i = 0; i < segments; ++i) {
        float a0 = 2 * math::kPi * i / segments, a1 = 2 * math::kPi * (i + 1) / segments;
        Vector3 p0(std::cos(a0) * radius, 0, std::sin(a0) * radius), p1(std::cos(a1) * radius, 0, std::sin(a1) * radius);
        // The normal points through the middle of the segment and serves all four corners, so each
        // side is shaded flat. With 4 segments the first covers 0 to 90 degrees and its normal
        // points at 45.
        Vector3 mid = glm::normalize(Vector3(std::cos((a0 + a1) / 2), 0, std::sin((a0 + a1) / 2)));
        b.quad(place(p0 + Vector3(0, -h, 0)), place(p0 + Vector3(0, h, 0)), place(p1 + Vector3(0, h, 0)),
               place(p1 + Vector3(0, -h, 0)), place(mid));
        // Caps as triangles (a quad with two equal corners keeps the helper simple).
        b.quad(place({0, h, 0}), place(p1 + Vector3(0, h, 0)), place(p0 + Vector3(0, h, 0)), place({0, h, 0}),
               place({0, 1, 0}));
        // The rim points come in the opposite order to the top cap, because this one is seen from
        // below.
        b.quad(place({0, -h, 0}), place(p0 + Vector3(0, -h, 0)), place(p1 + Vector3(0, -h, 0)), place({0, -h, 0}),
               place({0, -1, 0}));
    }
    return b.finish(std::move(name));
}

std::shared_ptr<Mesh> MeshBuilder::plane(float width, float depth, std::string name) {
    Builder b;
    const float x = width * 0.5f, z = depth * 0.5f;
    b.quad({-x, 0, -z}, {-x, 0, z}, {x, 0, z}, {x, 0, -z}, {0, 1, 0});
    return b.finish(std::move(name));
}

// Works on copies of the lists of the target and writes them back at the end, so a mesh can even
// be appended to itself.
void MeshBuilder::append(Mesh& into, const Mesh& part, const Vector3& offset, const Color& color) {
    std::vector<Vector3> v = into.vertices(), n = into.normals();
    std::vector<Vector2> uv = into.uv();
    std::vector<Color> colors = into.colors();
    std::vector<int> t = into.triangles();
    // Indices of the part move up by this amount: with 4 vertices present, its index 2 becomes 6.
    const int base = static_cast<int>(v.size());
    // The lists may be shorter than the vertex list. Bringing them to its length makes the part's
    // entries line up with its vertices.
    n.resize(v.size());
    uv.resize(v.size());
    colors.resize(v.size(), Color::white());
    for (std::size_t i = 0; i < part.vertices().size(); ++i) {
        v.push_back(part.vertices()[i] + offset);
        n.push_back(i < part.normals().size() ? part.normals()[i] : Vector3(0, 1, 0));
        uv.push_back(i < part.uv().size() ? part.uv()[i] : Vector2(0, 0));
        Color c = i < part.colors().size() ? part.colors()[i] : Color::white();
        colors.push_back({c.r * color.r, c.g * color.g, c.b * color.b, c.a * color.a});
    }
    into.set_colors(std::move(colors));
    for (int index : part.triangles()) t.push_back(base + index);
    // Vertices must go in before the triangles, since set_triangles refuses indices beyond the
    // current vertex count. It also turns the joined list into a single sub-mesh.
    into.set_vertices(std::move(v));
    into.set_normals(std::move(n));
    into.set_uv(std::move(uv));
    into.set_triangles(std::move(t));
    into.recalculate_bounds();
}

// Catmull-Rom curve through all the points. Three points with 4 samples give 2 * 4 + 1 = 9
// results.
std::vector<Vector3> MeshBuilder::spline(const std::vector<Vector3>& p, int samples) {
    std::vector<Vector3> out;
    if (p.size() < 2) return out;
    samples = std::max(samples, 1);
    // Clamping repeats the first and last point, which supplies the missing neighbours at both
    // ends.
    auto at = [&](int i) { return p[static_cast<std::size_t>(std::clamp(i, 0, static_cast<int>(p.size()) - 1))]; };
    for (int i = 0; i + 1 < static_cast<int>(p.size()); ++i) {
        Vector3 p0 = at(i - 1), p1 = at(i), p2 = at(i + 1), p3 = at(i + 2);
        for (int s = 0; s < samples; ++s) {
            // With 4 samples t takes 0, 0.25, 0.5 and 0.75. It stops short of 1 because the next
            // piece starts with that point at t = 0.
            float t = static_cast<float>(s) / samples, t2 = t * t, t3 = t2 * t;
            out.push_back(0.5f * ((2.0f * p1) + (-p0 + p2) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                                  (-p0 + 3.0f * p1 - 3.0f * p2 + p3) * t3));
        }
    }
    // No piece follows the last one, so the end point is added here.
    out.push_back(p.back());
    return out;
}

std::shared_ptr<Mesh> MeshBuilder::strip(const std::vector<Vector3>& points, float width, int samples,
                                         std::string name) {
    std::vector<Vector3> path = spline(points, samples);
    Builder b;
    float along = 0;
    for (std::size_t i = 0; i + 1 < path.size(); ++i) {
        Vector3 d = path[i + 1] - path[i];
        // Height is left out of the direction, so the strip stays level from side to side and its
        // length is measured on the ground.
        d.y = 0;
        float len = glm::length(d);
        // Repeated points and vertical steps have no direction on the ground, and the division
        // below would be by almost zero.
        if (len < 1e-6f) continue;
        // Right of the direction of travel in the left-handed frame (x right, z forward).
        Vector3 side = Vector3(d.z, 0, -d.x) / len * (width * 0.5f);
        // Travel of (0, 0, 2) with a width of 4 gives a side of (2, 0, 0). The second texture
        // coordinate carries on between pieces: lengths 2 and 3 cover 0 to 2 and 2 to 5.
        b.quad(path[i] - side, path[i + 1] - side, path[i + 1] + side, path[i] + side, Vector3(0, 1, 0), {0, along},
               {1, along + len});
        along += len;
    }
    return b.finish(std::move(name));
}

} // namespace engine
