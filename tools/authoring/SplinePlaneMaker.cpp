/*
 * Fills a spline's control points with a triangle fan around point 0. UpdateMesh uses the points'
 * local positions as vertices, projects UVs from above and emits the requested sides before
 * FinishUpdate stores the mesh. The fan covers an outline properly if each point can be seen from
 * the first, as in a convex shape.
 */
#include "tools/authoring/SplinePlaneMaker.h"

#include "engine/core/GameObject.h"

using engine::Vector2;
using engine::Vector3;

ENGINE_CLASS(SplinePlaneMaker, SplineMeshMaker, "SplinePlaneMaker") {}

void SplinePlaneMaker::UpdateMesh() {
    if (!BeginUpdate(3, "Point Count Limit Large Than 2")) return;
    const int n = targetSpline->control_point_count();
    std::vector<Vector3> vertices;
    std::vector<Vector2> uv;
    for (int k = 0; k < n; ++k) {
        Vector3 p = targetSpline->control_point(k)->local_position();
        vertices.push_back(p);
        // Height does not affect the UV: point (3, 5, 4) with unit (2, 2) and no offset maps to
        // (1.5, 2).
        uv.push_back(Vector2(p.x / textureUnitSize.x, p.z / textureUnitSize.y) + textureUVOffset);
    }
    // n points give n - 2 triangles per side: four points yield {0, 1, 2} and {0, 2, 3}. The back
    // side lists them in reverse order.
    std::vector<int> triangles;
    if (HasFront(normalDirection))
        for (int k = 0; k + 3 <= n; ++k) triangles.insert(triangles.end(), {0, k + 1, k + 2});
    if (HasBack(normalDirection))
        for (int k = 0; k + 3 <= n; ++k) triangles.insert(triangles.end(), {k + 2, k + 1, 0});
    auto mesh = std::make_shared<engine::Mesh>(game_object()->name());
    mesh->set_vertices(std::move(vertices));
    mesh->set_uv(std::move(uv));
    mesh->set_normals(std::vector<Vector3>(static_cast<std::size_t>(n), Vector3(0, 1, 0)));
    mesh->set_tangents(std::vector<engine::Vector4>(static_cast<std::size_t>(n), engine::Vector4(1, 0, 0, 1)));
    mesh->set_triangles(std::move(triangles));
    mesh->recalculate_bounds();
    FinishUpdate(std::move(mesh));
}
