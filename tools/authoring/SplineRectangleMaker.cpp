/*
 * Sweeps a six-point rectangular section along a spline to build a solid bar or, with an inner
 * shell, a tube. After BeginUpdate, UpdateMesh has CreateRectangleMesh place the sections, link
 * them with wall triangles and set UVs through UpdateMeshUv. A hollow shape gets a second shell,
 * which CombineMesh appends to the first. The caps index directly into that vertex order: outer
 * shell before inner, section by section, six slots each. Bounds and normals come last, once all
 * triangles exist.
 */
#include "tools/authoring/SplineRectangleMaker.h"

#include <array>
#include <cmath>
#include <limits>

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

using engine::Vector2;
using engine::Vector3;

ENGINE_CLASS(SplineRectangleMaker, SplineMeshMaker, "SplineRectangleMaker") {}

namespace {

// The cap tables in UpdateMesh and the slot arrays are written for exactly this count, so they
// must change together.
constexpr int kSection = 6;

// Unsigned angle in degrees, 0 to 180, or 0 if either vector is almost zero. The clamp matters
// because rounding can push the cosine just past 1, where acos returns NaN.
float angle_between(Vector3 a, Vector3 b) {
    float la = glm::length(a), lb = glm::length(b);
    if (la < 1e-12f || lb < 1e-12f) return 0.0f;
    float c = glm::clamp(glm::dot(a, b) / (la * lb), -1.0f, 1.0f);
    return glm::degrees(std::acos(c));
}

// Gives zero for a vertical vector instead of dividing by a tiny length; CreateRectangleMesh
// recognises that case by a length below 0.5.
Vector3 flat_normalised(Vector3 v) {
    v.y = 0;
    float l = glm::length(v);
    return l > 1e-12f ? v / l : Vector3(0);
}

Vector3 normalised(Vector3 v) {
    float l = glm::length(v);
    return l > 1e-12f ? v / l : Vector3(0);
}

// Turns the inner shell's faces towards the cavity: Front and Back swap, Both stays Both.
NormalDirection inverted(NormalDirection d) {
    switch (d) {
    case NormalDirection::Front: return NormalDirection::Back;
    case NormalDirection::Back: return NormalDirection::Front;
    default: return NormalDirection::Both;
    }
}

} // namespace

// Builds one shell around the path. f scales the half sizes, so (0.5, 0.5) gives a section half as
// wide and half as high. It reads targetSpline unchecked, so BeginUpdate must have succeeded
// first.
std::shared_ptr<engine::Mesh> SplineRectangleMaker::CreateRectangleMesh(int each, Vector2 f, NormalDirection faces) {
    const int n = targetSpline->control_point_count();
    const bool closed = targetSpline->closed;
    const int c = closed ? 1 : 0;
    // A closed spline repeats point 0 as a last section, so u can keep growing over the closing
    // segment: 4 points give 5 sections.
    const int sections = n + c;
    std::vector<Vector3> vertices(static_cast<std::size_t>(sections * each));
    const Vector3 worldUp = worldUpDirection();
    for (int s = 0; s < sections; ++s) {
        const int k = s % n;
        engine::SplineControlPoint* cp = targetSpline->control_point(k);
        Vector3 P = cp->transform()->local_position();
        Vector3 R = cp->transform()->right();
        Vector3 U = cp->transform()->up();
        float hw = rectangeSize.x * 0.5f * f.x;
        float hh = rectangeSize.y * 0.5f * f.y;
        if (pointDirectionType == PointDirectionType::CaculateDirection) {
            auto pos = [&](int i) { return targetSpline->control_point(i)->transform()->local_position(); };
            bool hasPrev = s > 0 || closed;
            bool hasNext = s != n - 1 || closed;
            // a is the flattened direction arriving at this point and b the one leaving it; the
            // index wraps for closed splines.
            Vector3 a = hasPrev ? flat_normalised(normalised(P - pos((k + n - 1) % n))) : Vector3(0);
            Vector3 b = hasNext ? flat_normalised(normalised(pos((k + 1) % n) - P)) : Vector3(0);
            // A vertical neighbouring segment has no horizontal direction: keep the spline's right.
            if (hasPrev && glm::length(a) < 0.5f) hasPrev = false;
            if (hasNext && glm::length(b) < 0.5f) hasNext = false;
            if (hasPrev && hasNext) {
                float theta = angle_between(a, b);
                // Half the interior angle of the corner: a 90 degree turn gives h = 45, a straight
                // run gives 90.
                float h = (180.0f - theta) * 0.5f;
                // The sign tells the side of the turn: -1 when b points away from cross(worldUp,
                // a), otherwise 1, straight runs included. Multiplying by it twice keeps R on the
                // same side of the path for both turns.
                float sigma = angle_between(b, glm::cross(worldUp, a)) > 90.0f ? -1.0f : 1.0f;
                R = sigma * (engine::math::angle_axis(sigma * h, worldUp) * b);
                // A mitred corner is wider along its bisector. Dividing by the sine keeps the
                // walls at full distance from the path: at h = 45 the half width 1 becomes about
                // 1.414. The factor converts degrees to radians.
                hw = std::abs(hw / std::sin(h * 0.017453292f));
            } else if (hasPrev || hasNext) {
                // With one usable neighbour, as at an open end, the section stands square to that
                // segment.
                R = glm::cross(worldUp, hasPrev ? a : b);
            } else if (s > 0 || closed || s != n - 1) {
                R = worldRightDirection();
            }
        }
        // The slots run around the rectangle from the -R, +U corner. Horizontal puts the two extra
        // points in the middle of the +U and -U edges, the other mode in the middle of the two
        // side edges; UpdateMeshUv and the caps depend on this order.
        std::array<Vector3, 6> slot;
        if (mirrorDirection == MirrorDirection::Horizontal)
            slot = {P - R * hw + U * hh, P + U * hh, P + R * hw + U * hh, P + R * hw - U * hh, P - U * hh, P - R * hw - U * hh};
        else
            slot = {P - R * hw + U * hh, P + R * hw + U * hh, P + R * hw, P + R * hw - U * hh, P - R * hw - U * hh, P - R * hw};
        for (int j = 0; j < each && j < 6; ++j) vertices[static_cast<std::size_t>(s * each + j)] = slot[static_cast<std::size_t>(j)];
    }
    std::vector<int> triangles;
    const int segments = n - 1 + c;
    if (HasFront(faces))
        for (int s = 0; s < segments; ++s)
            for (int k = 0; k < each; ++k) {
                // k2 wraps the last slot back to the first, closing the tube: with each = 6, s = 0
                // and k = 5 the front quad is {5, 11, 6} and {5, 6, 0}.
                int cur = each * s, nxt = each * (s + 1), k2 = (k + 1) % each;
                triangles.insert(triangles.end(), {cur + k, nxt + k, nxt + k2, cur + k, nxt + k2, cur + k2});
            }
    if (HasBack(faces))
        for (int s = 0; s < segments; ++s)
            for (int k = 0; k < each; ++k) {
                int cur = each * s, nxt = each * (s + 1), k2 = (k + 1) % each;
                triangles.insert(triangles.end(), {cur + k, nxt + k2, nxt + k, cur + k, cur + k2, nxt + k2});
            }
    auto mesh = std::make_shared<engine::Mesh>(game_object()->name());
    // Taken before the move, which leaves the vector without a reliable size.
    const std::size_t count = vertices.size();
    mesh->set_vertices(std::move(vertices));
    mesh->set_tangents(std::vector<engine::Vector4>(count, engine::Vector4(1, 0, 0, 1)));
    mesh->set_normals(std::vector<Vector3>(count, Vector3(0, 1, 0)));
    mesh->set_triangles(std::move(triangles));
    // Must follow set_vertices, since the UVs are worked out from the positions stored in the
    // mesh.
    UpdateMeshUv(mesh.get(), each);
    return mesh;
}

// v depends on the slot alone and u accumulates along the path, so sections must be handled in
// order.
void SplineRectangleMaker::UpdateMeshUv(engine::Mesh* mesh, int each) const {
    if (!mesh || each <= 0) return;
    const float sx = rectangeSize.x * 0.5f, sy = rectangeSize.y * 0.5f;
    const float uy = textureUnitSize.y, oy = textureUVOffset.y;
    // v measures the way around the section from 0.5, mirrored so that both halves share the
    // texture. Horizontal with size (2, 1), unit 1 and no offset gives 0, -1, 0, 1, 2, 1.
    std::array<float, 6> v;
    if (mirrorDirection == MirrorDirection::Horizontal)
        v = {oy + 0.5f - sy / uy, oy + 0.5f - (sx + sy) / uy, oy + 0.5f - sy / uy,
             oy + 0.5f + sy / uy, oy + 0.5f + (sx + sy) / uy, oy + 0.5f + sy / uy};
    else
        v = {oy + 0.5f - sx / uy, oy + 0.5f + sx / uy, oy + 0.5f + (sx + sy) / uy,
             oy + 0.5f + sx / uy, oy + 0.5f - sx / uy, oy + 0.5f - (sx + sy) / uy};
    const auto& vert = mesh->vertices();
    const int sections = mesh->vertex_count() / each;
    std::vector<Vector2> uv(vert.size(), Vector2(0));
    for (int s = 0; s < sections; ++s) {
        // Average u of the previous section, used by the modes that even out the slots.
        float mean = 0;
        if (s > 0) {
            for (int j = 0; j < each; ++j) mean += uv[static_cast<std::size_t>((s - 1) * each + j)].x;
            mean /= static_cast<float>(each);
        }
        for (int j = 0; j < each; ++j) {
            std::size_t i = static_cast<std::size_t>(s * each + j);
            float u = textureUVOffset.x;
            if (s > 0) {
                std::size_t p = i - static_cast<std::size_t>(each);
                // Distance between the same slot in two neighbouring sections, so on a bend the
                // outer edge advances further than the inner one.
                float d = glm::length(vert[i] - vert[p]) / textureUnitSize.x;
                // With the slot's previous u at 1, a mean of 2 and d = 3, the three modes give 4,
                // 5 and 4.5.
                switch (uvMode) {
                case SectionVerticeUvMode::VerticsPostion: u = uv[p].x + d; break;
                case SectionVerticeUvMode::ControlPointPosition: u = mean + d; break;
                case SectionVerticeUvMode::VerticsAndControlPointPosition: u = (mean + uv[p].x) * 0.5f + d; break;
                }
            }
            uv[i] = Vector2(u, j < 6 ? v[static_cast<std::size_t>(j)] : 0.0f);
        }
    }
    mesh->set_uv(std::move(uv));
}

std::shared_ptr<engine::Mesh> SplineRectangleMaker::CombineMesh(const engine::Mesh* a, const engine::Mesh* b) {
    return CombineMesh(std::vector<const engine::Mesh*>{a, b});
}

// Concatenates the meshes in list order and skips null entries; an empty list gives null. Bounds
// and normals are not recalculated here, so the caller does that.
std::shared_ptr<engine::Mesh> SplineRectangleMaker::CombineMesh(const std::vector<const engine::Mesh*>& meshes) {
    if (meshes.empty()) return nullptr;
    std::vector<Vector3> vertices, normals;
    std::vector<Vector2> uv;
    std::vector<engine::Vector4> tangents;
    std::vector<int> triangles;
    std::string name;
    for (const engine::Mesh* m : meshes) {
        if (!m) continue;
        if (name.empty()) name = m->name();
        // Indices must shift by the vertices already copied: after a 12-vertex mesh, triangle {0,
        // 6, 7} becomes {12, 18, 19}.
        int offset = static_cast<int>(vertices.size());
        vertices.insert(vertices.end(), m->vertices().begin(), m->vertices().end());
        uv.insert(uv.end(), m->uv().begin(), m->uv().end());
        tangents.insert(tangents.end(), m->tangents().begin(), m->tangents().end());
        normals.insert(normals.end(), m->normals().begin(), m->normals().end());
        for (int t : m->triangles()) triangles.push_back(t + offset);
    }
    auto mesh = std::make_shared<engine::Mesh>(name.empty() ? "Mesh" : name);
    mesh->set_vertices(std::move(vertices));
    mesh->set_uv(std::move(uv));
    mesh->set_tangents(std::move(tangents));
    mesh->set_normals(std::move(normals));
    mesh->set_triangles(std::move(triangles));
    return mesh;
}

void SplineRectangleMaker::UpdateMesh() {
    if (!BeginUpdate(2, "Point Count Limit Large Than 1")) return;
    auto outer = CreateRectangleMesh(kSection, Vector2(1, 1), normalDirection);
    std::shared_ptr<engine::Mesh> mesh = outer;
    // True as soon as either component is non-zero beyond the smallest normal float; a zero vector
    // means a solid bar.
    const bool hollow = glm::length(hollowShapePercent) > std::numeric_limits<float>::min();
    if (hollow) {
        auto inner = CreateRectangleMesh(kSection, hollowShapePercent, inverted(normalDirection));
        mesh = CombineMesh(outer.get(), inner.get());
    }
    if (capFlag) {
        // For a hollow mesh both shells are the same size, so L is the index of the first inner
        // vertex. The solid table does not use it.
        const int L = mesh->vertex_count() / 2;
        std::vector<std::array<int, 3>> cap;
        // Triangles for the first section. The solid table fills the hexagon of slots; the hollow
        // ones mix outer indices with inner ones from L up to cover the ring between the shells.
        if (!hollow) cap = {{{0, 1, 5}}, {{1, 4, 5}}, {{1, 3, 4}}, {{1, 2, 3}}};
        else if (mirrorDirection == MirrorDirection::Horizontal)
            cap = {{{0, 1, L}}, {{1, L + 1, L}}, {{1, L + 2, L + 1}}, {{2, L + 2, 1}}, {{2, L + 3, L + 2}}, {{3, L + 3, 2}},
                   {{3, 4, L + 3}}, {{4, L + 4, L + 3}}, {{4, L + 5, L + 4}}, {{5, L + 5, 4}}, {{5, 0, L + 5}}, {{0, L, L + 5}}};
        else
            cap = {{{4, 5, L + 4}}, {{L + 5, L + 4, 5}}, {{L, L + 4, 5}}, {{5, 0, L}}, {{0, L + 1, L}}, {{0, 1, L + 1}},
                   {{1, 2, L + 1}}, {{2, L + 2, L + 1}}, {{2, L + 3, L + 2}}, {{2, 3, L + 3}}, {{3, 4, L + 3}}, {{4, L + 4, L + 3}}};
        // Distance from the first section to the last within a shell. Three open points give 18
        // vertices per shell and an offset of 12, so inner index 18 moves to 30, the start of the
        // last inner section.
        const int offset = hollow ? L - kSection : mesh->vertex_count() - kSection;
        std::vector<int> tri = mesh->triangles();
        // Adds the cap table shifted to a section, swapping two indices per triangle to flip its
        // facing. The two ends look in opposite directions, so they are put with opposite winding.
        auto put = [&](bool reversed, int shift) {
            for (const auto& t : cap) {
                if (reversed) tri.insert(tri.end(), {t[0] + shift, t[2] + shift, t[1] + shift});
                else tri.insert(tri.end(), {t[0] + shift, t[1] + shift, t[2] + shift});
            }
        };
        if (HasFront(normalDirection)) {
            put(false, 0);
            put(true, offset);
        }
        if (HasBack(normalDirection)) {
            put(true, 0);
            put(false, offset);
        }
        mesh->set_triangles(std::move(tri));
    }
    mesh->recalculate_bounds();
    // Replaces the uniform up normals from CreateRectangleMesh, and has to run after the caps are
    // added so that they count too.
    mesh->recalculate_normals();
    FinishUpdate(std::move(mesh));
}
