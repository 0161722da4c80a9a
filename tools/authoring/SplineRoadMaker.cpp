/*
 * Builds a flat strip mesh along a spline's control points, in the space of their local positions.
 * Edge vertices come first, then UVs measured from the distances between those vertices, then the
 * triangles joining neighbouring sections, and the finished mesh goes to FinishUpdate. Vertex 2s
 * is the left edge of section s and 2s + 1 the right; the UV and triangle loops rely on that
 * numbering.
 */
#include "tools/authoring/SplineRoadMaker.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

using engine::Vector2;
using engine::Vector3;

ENGINE_CLASS(SplineRoadMaker, SplineMeshMaker, "SplineRoadMaker") {}

namespace {

// The direction flattened onto the plane across `up`, of unit length (zero when it has none).
Vector3 flat(Vector3 v, const Vector3& up) {
    v -= up * glm::dot(v, up);
    const float l = glm::length(v);
    return l > 1e-6f ? v / l : Vector3(0);
}

} // namespace

void SplineRoadMaker::UpdateMesh() {
    if (!BeginUpdate(2, "Point Count Limit Large Than 1")) return;
    const int n = targetSpline->control_point_count();
    const bool closed = targetSpline->closed;
    // A closed spline of 4 points gets 5 sections: the last sits on point 0 again but has its own
    // vertices, so U can run on up to the seam instead of jumping back.
    const int sections = n + (closed ? 1 : 0);
    const Vector3 up = GetLocalDirection(targetSpline.get(), worldUpDirection());
    auto point = [&](int i) { return targetSpline->control_point(((i % n) + n) % n)->local_position(); };
    const float half = roadWidth * 0.5f;

    std::vector<Vector3> vertices(static_cast<std::size_t>(2 * sections));
    for (int s = 0; s < sections; ++s) {
        const int k = s % n;
        const Vector3 P = point(k);
        const bool hasPrev = s > 0 || closed, hasNext = s < n - 1 || closed;
        Vector3 a = hasPrev ? flat(P - point(k - 1), up) : Vector3(0);
        Vector3 b = hasNext ? flat(point(k + 1) - P, up) : Vector3(0);
        // flat gives a length of 1 or 0, so 0.5 tells a direction from none. An open end, or a
        // neighbour at the same place, borrows the direction of the other side.
        if (glm::length(a) < 0.5f) a = b;
        if (glm::length(b) < 0.5f) b = a;
        Vector3 d = flat(a + b, up);
        // Opposite directions cancel out in a + b, and the course then keeps the arriving one.
        if (glm::length(d) < 0.5f) d = glm::length(a) > 0.5f ? a : flat(GetLocalDirection(targetSpline.get(), Vector3(0, 0, 1)), up);
        Vector3 side = glm::cross(up, d);
        // Widen at a bend (at most threefold, for a hairpin) so that both edges keep the road's width.
        const float along = glm::length(a) > 0.5f ? std::max(glm::dot(d, a), 1.0f / 3.0f) : 1.0f;
        // With a roadWidth of 12, a right-angle bend has along = 0.707, so hw is 6 / 0.707, about
        // 8.5.
        const float hw = half / along;
        vertices[static_cast<std::size_t>(2 * s)] = P - side * hw;
        vertices[static_cast<std::size_t>(2 * s + 1)] = P + side * hw;
    }

    std::vector<Vector2> uv(vertices.size());
    for (int s = 0; s < sections; ++s) {
        for (int j = 0; j < 2; ++j) {
            const std::size_t i = static_cast<std::size_t>(2 * s + j);
            float u = textureUVOffset.x;
            if (s > 0) {
                const float delta = glm::length(vertices[i] - vertices[i - 2]) / textureUnitSize.x;
                const float previous = uv[i - 2].x;
                const float mean = (uv[i - 2 - j].x + uv[i - 1 - j].x) * 0.5f;
                // If the previous section has U 1 on the left and 3 on the right, and delta is
                // 0.5, the left edge gets 1.5, 2.5 or 2.0, in the order of these cases.
                switch (uvMode) {
                case SectionVerticeUvMode::VerticsPostion: u = previous + delta; break;
                case SectionVerticeUvMode::ControlPointPosition: u = mean + delta; break;
                case SectionVerticeUvMode::VerticsAndControlPointPosition: u = (mean + previous) * 0.5f + delta; break;
                }
            }
            uv[i] = Vector2(u, textureUVOffset.y + static_cast<float>(j));
        }
    }

    std::vector<int> triangles;
    const int segments = sections - 1;
    if (HasFront(normalDirection))
        for (int s = 0; s < segments; ++s) {
            const int l = 2 * s;
            triangles.insert(triangles.end(), {l, l + 2, l + 3, l, l + 3, l + 1});
        }
    if (HasBack(normalDirection))
        for (int s = 0; s < segments; ++s) {
            const int l = 2 * s;
            triangles.insert(triangles.end(), {l, l + 3, l + 2, l, l + 1, l + 3});
        }
    // Counted before the vertices are moved away, because normals and tangents need one entry for
    // each vertex.
    const std::size_t count = vertices.size();
    auto mesh = std::make_shared<engine::Mesh>(game_object()->name());
    mesh->set_vertices(std::move(vertices));
    mesh->set_uv(std::move(uv));
    mesh->set_normals(std::vector<Vector3>(count, up));
    mesh->set_tangents(std::vector<engine::Vector4>(count, engine::Vector4(1, 0, 0, 1)));
    mesh->set_triangles(std::move(triangles));
    mesh->recalculate_bounds();
    FinishUpdate(std::move(mesh));
}
