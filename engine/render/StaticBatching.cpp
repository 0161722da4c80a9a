/*
 * Collects the enabled mesh renderers of a root's hierarchy into groups by first material and
 * layer, then replaces each group of two or more with one mesh on a new child. combine does the
 * grouping and swaps the renderers; merge builds the geometry, bringing each part through world
 * space into the root's frame. Grouping ends before the first child is created, so a call does not
 * take in its own results.
 */
#include "engine/render/StaticBatching.h"

#include <map>
#include <memory>
#include <utility>
#include <vector>

#include <glm/gtc/matrix_inverse.hpp>

#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

namespace engine {

namespace {

struct Part {
    MeshRenderer* renderer;
    std::shared_ptr<Mesh> mesh;
};

// One group's meshes, in the root's frame.
std::shared_ptr<Mesh> merge(const std::vector<Part>& parts, const Matrix4x4& world_to_root, const std::string& name) {
    // One part with colours or texture coordinates is enough for the merged mesh to carry them, so
    // parts without them get filler values below.
    bool colours = false;
    bool uvs = false;
    for (const Part& p : parts) {
        colours = colours || !p.mesh->colors().empty();
        uvs = uvs || !p.mesh->uv().empty();
    }
    std::vector<Vector3> vertices, normals;
    std::vector<Vector2> uv;
    std::vector<Color> colors;
    std::vector<int> triangles;
    for (const Part& p : parts) {
        const Mesh& m = *p.mesh;
        const Matrix4x4 to_root = world_to_root * p.renderer->transform()->local_to_world_matrix();
        // Under uneven scale, normals need the inverse transpose to stay perpendicular: scale (2,
        // 1, 1) turns (1, 1, 0) into (0.5, 1, 0) before normalising.
        const glm::mat3 normal_matrix = glm::inverseTranspose(glm::mat3(to_root));
        const bool mirrored = glm::determinant(glm::mat3(to_root)) < 0;
        // A part's indices shift by the vertices already placed: after a part of 24, its index 3
        // becomes 27.
        const int base = static_cast<int>(vertices.size());
        const std::size_t n = m.vertices().size();
        const bool has_normals = m.normals().size() == n;
        for (std::size_t i = 0; i < n; ++i) {
            vertices.push_back(Vector3(to_root * Vector4(m.vertices()[i], 1)));
            if (has_normals) {
                const Vector3 turned = normal_matrix * m.normals()[i];
                const float length = glm::length(turned);
                normals.push_back(length > 0 ? turned / length : turned);
            } else {
                // A zero normal holds the vertex's place, so that normals stay parallel to
                // vertices.
                normals.emplace_back(0, 0, 0);
            }
            if (uvs) uv.push_back(i < m.uv().size() ? m.uv()[i] : Vector2(0, 0));
            if (colours) colors.push_back(i < m.colors().size() ? m.colors()[i] : Color::white());
        }
        const std::vector<int>& own = m.triangles();
        // The condition drops an incomplete last triangle. A mirrored part has its last two
        // corners swapped, as a negative determinant reverses the winding: with base 10, (0, 1, 2)
        // becomes 10, 12, 11.
        for (std::size_t t = 0; t + 2 < own.size(); t += 3) {
            triangles.push_back(base + own[t]);
            triangles.push_back(base + own[mirrored ? t + 2 : t + 1]);
            triangles.push_back(base + own[mirrored ? t + 1 : t + 2]);
        }
    }
    auto mesh = std::make_shared<Mesh>(name);
    mesh->set_vertices(std::move(vertices));
    mesh->set_normals(std::move(normals));
    if (uvs) mesh->set_uv(std::move(uv));
    if (colours) mesh->set_colors(std::move(colors));
    mesh->set_triangles(std::move(triangles));
    mesh->recalculate_bounds();
    return mesh;
}

} // namespace

StaticBatching::Result StaticBatching::combine(GameObject& root) {
    // Groups by first material and layer, in the order first met.
    using Key = std::pair<const Material*, int>;
    // The map gives each key's position in groups, so the groups keep their order however the
    // pointers sort.
    std::map<Key, std::size_t> index;
    std::vector<std::vector<Part>> groups;
    for (MeshRenderer* renderer : root.get_components_in_children<MeshRenderer>(false)) {
        if (!renderer->enabled()) continue;
        auto* filter = renderer->game_object()->get_component<MeshFilter>();
        if (!filter || !filter->shared_mesh() || filter->shared_mesh()->vertex_count() == 0) continue;
        const auto& materials = renderer->shared_materials();
        // Renderers without a material share the null key.
        const Key key{materials.empty() ? nullptr : materials.front().get(), renderer->game_object()->layer()};
        auto [it, added] = index.emplace(key, groups.size());
        if (added) groups.emplace_back();
        groups[it->second].push_back({renderer, filter->shared_mesh()});
    }

    Result result;
    const Matrix4x4 world_to_root = root.transform()->world_to_local_matrix();
    for (const std::vector<Part>& parts : groups) {
        if (parts.size() < 2) continue;
        const auto& materials = parts.front().renderer->shared_materials();
        const std::string material = materials.empty() || !materials.front() ? "Default" : materials.front()->name();
        GameObject* holder = GameObject::create("Combined Mesh (" + material + ")", root.transform());
        holder->set_layer(parts.front().renderer->game_object()->layer());
        // An identity local transform makes the holder's frame the root's, the frame merge wrote
        // the vertices in.
        holder->transform()->set_local_position({0, 0, 0});
        holder->transform()->set_local_rotation(math::kIdentity);
        holder->transform()->set_local_scale({1, 1, 1});
        holder->add_component<MeshFilter>()->set_mesh(merge(parts, world_to_root, holder->name()));
        auto* drawn = holder->add_component<MeshRenderer>();
        drawn->set_shared_materials(
            materials.empty() ? std::vector<std::shared_ptr<Material>>{} : std::vector{materials.front()});
        for (const Part& p : parts) {
            // Left enabled, the parts would be drawn a second time along with the merged mesh.
            p.renderer->set_enabled(false);
            result.merged.push_back(p.renderer);
        }
        result.made.push_back(drawn);
    }
    return result;
}

} // namespace engine
