/*
 * Builds a fence strip from a bottom and a top vertex per control point. UpdateMesh lays out the
 * vertex pairs and their UVs in one pass, joins neighbouring pairs with two triangles per
 * requested side, and hands the mesh to FinishUpdate. Even indices are bottom vertices and odd
 * ones top vertices; the UV and triangle steps both rely on this.
 */
#include "tools/authoring/SplineFenceMaker.h"

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"

using engine::Vector2;
using engine::Vector3;

ENGINE_CLASS(SplineFenceMaker, SplineMeshMaker, "SplineFenceMaker") {}

void SplineFenceMaker::UpdateMesh() {
    if (!BeginUpdate(2, "Point Count Limit Large Than 1")) return;
    const int n = targetSpline->control_point_count();
    const int c = targetSpline->closed ? 1 : 0;
    // A closed spline repeats point 0 as an extra pair, so u runs on to the full length instead of
    // falling back: 3 points give 8 vertices, open 6.
    const int count = 2 * (n + c);
    const Vector3 up = worldUpDirection();
    std::vector<Vector3> vertices(static_cast<std::size_t>(count));
    std::vector<Vector2> uv(static_cast<std::size_t>(count));
    float sum = 0;
    for (int i = 0; i < count; ++i) {
        Vector3 p = targetSpline->control_point((i / 2) % n)->local_position();
        if (i % 2 == 1) p += up * fenceHeight;
        vertices[static_cast<std::size_t>(i)] = p;
        Vector3 d = i == 0 ? Vector3(0) : p - vertices[static_cast<std::size_t>(i - 1)];
        float v = textureUVOffset.y + (i % 2 == 1 ? d.y / textureUnitSize.y : 0.0f);
        // Only horizontal distance advances u. With a vertical up, a unit of 2 and points 4 apart,
        // the bottom-to-top step adds 0 and the next pair adds 2.
        d.y = 0;
        sum += glm::length(d) / textureUnitSize.x;
        uv[static_cast<std::size_t>(i)] = Vector2(textureUVOffset.x + sum, v);
    }
    const int t = 2 * (n - 1 + c);
    std::vector<int> triangles;
    if (HasFront(normalDirection))
        for (int i = 0; i < t; ++i) {
            // First vertex of the segment's pair: i = 2 and i = 3 both give 2, hence triangles {2,
            // 3, 5} and {2, 5, 4}. The back side swaps the last two indices to reverse the
            // winding.
            int b = i - i % 2;
            if (i % 2 == 0) triangles.insert(triangles.end(), {b, b + 1, b + 3});
            else triangles.insert(triangles.end(), {b, b + 3, b + 2});
        }
    if (HasBack(normalDirection))
        for (int i = 0; i < t; ++i) {
            int b = i - i % 2;
            if (i % 2 == 0) triangles.insert(triangles.end(), {b, b + 3, b + 1});
            else triangles.insert(triangles.end(), {b, b + 2, b + 3});
        }
    auto mesh = std::make_shared<engine::Mesh>(game_object()->name());
    mesh->set_vertices(std::move(vertices));
    mesh->set_uv(std::move(uv));
    mesh->set_normals(std::vector<Vector3>(static_cast<std::size_t>(count), Vector3(0, 1, 0)));
    mesh->set_tangents(std::vector<engine::Vector4>(static_cast<std::size_t>(count), engine::Vector4(1, 0, 0, 1)));
    mesh->set_triangles(std::move(triangles));
    mesh->recalculate_bounds();
    FinishUpdate(std::move(mesh));
}
