/*
 * Supplies the shared life cycle for makers that turn a spline into a mesh. awake() finds the mesh
 * filter and spline, start() builds a missing mesh, and update() rebuilds on request through the
 * virtual UpdateMesh. An override brackets its work with BeginUpdate, which aligns the object and
 * checks the input, and FinishUpdate, which stores the mesh and clears the request.
 */
#include "tools/authoring/SplineMeshMaker.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/MeshCollider.h"

using engine::Vector3;

ENGINE_CLASS(SplineMeshMaker, engine::Behaviour, "SplineMeshMaker") {}

void SplineMeshMaker::GetRequireComponent() {
    if (!targetMeshFilter || targetMeshFilter->game_object() != game_object())
        targetMeshFilter = game_object()->get_component<engine::MeshFilter>();
    auto* own = game_object()->get_component<engine::Spline>();
    if (!targetSpline) targetSpline = own;
    else if (targetSpline->game_object() != game_object() && own) targetSpline = own;
}

void SplineMeshMaker::awake() { GetRequireComponent(); }

void SplineMeshMaker::start() {
    if (targetMeshFilter && !targetMeshFilter->shared_mesh()) UpdateMesh();
    // Disabled after the build; later rebuilds call recompute() themselves through BeginUpdate.
    if (targetSpline) targetSpline->set_enabled(false);
}

void SplineMeshMaker::update() {
    if (autoRefresh || refresh) UpdateMesh();
}

void SplineMeshMaker::SetMesh(std::shared_ptr<engine::Mesh> mesh) {
    if (!targetMeshFilter) return;
    targetMeshFilter->set_shared_mesh(std::move(mesh));
    // The collider is touched after the filter holds the mesh, because its triangles are read back
    // from there. A missing collider is added, and a null mesh empties it.
    if (!meshColliderFlag) return;
    auto* collider = game_object()->get_component<engine::MeshCollider>();
    if (!collider) collider = game_object()->add_component<engine::MeshCollider>();
    const auto& m = targetMeshFilter->shared_mesh();
    if (m) collider->set_triangles(m->vertices(), m->triangles());
    else collider->set_mesh(nullptr);
}

void SplineMeshMaker::SplineCheck() {
    if (!targetSpline || targetSpline->game_object() == game_object()) return;
    engine::Transform* own = transform();
    engine::Transform* st = targetSpline->transform();
    Vector3 p = st->position();
    // Follows the spline in x and z but keeps the maker's own height.
    own->set_position(Vector3(p.x, own->position().y, p.z));
    own->set_rotation(st->rotation());
    own->set_parent(st->parent(), true);
    // Set after the reparenting, since a local scale is relative to the parent and copying it
    // earlier would let set_parent alter it.
    own->set_local_scale(st->local_scale());
}

// Falls back to the global up without a spline, so callers need no null check.
Vector3 SplineMeshMaker::worldUpDirection() const {
    return targetSpline ? targetSpline->transform()->up() : engine::math::kUp;
}

Vector3 SplineMeshMaker::worldRightDirection() const {
    return targetSpline ? targetSpline->transform()->right() : engine::math::kRight;
}

Vector3 SplineMeshMaker::GetPosition(const engine::Spline*, const engine::Transform* t) { return t->local_position(); }

Vector3 SplineMeshMaker::GetWorldPosition(const engine::Spline* s, const Vector3& p) {
    return s->transform()->transform_point(p);
}

Vector3 SplineMeshMaker::GetWorldDirection(const engine::Spline* s, const Vector3& d) {
    return s->transform()->transform_direction(d);
}

Vector3 SplineMeshMaker::GetLocalPosition(const engine::Spline* s, const Vector3& p) {
    return s->transform()->inverse_transform_point(p);
}

Vector3 SplineMeshMaker::GetLocalDirection(const engine::Spline* s, const Vector3& d) {
    return s->transform()->inverse_transform_direction(d);
}

bool SplineMeshMaker::BeginUpdate(int min_points, const char* error) {
    // Alignment comes before the checks, so the object can move even when the rebuild is then
    // refused. A refusal also leaves refresh set, and update() tries again next frame.
    SplineCheck();
    if (!targetMeshFilter || !targetSpline) return false;
    targetSpline->recompute();
    if (targetSpline->control_point_count() < min_points) {
        engine::log_error(error, this);
        return false;
    }
    return true;
}

void SplineMeshMaker::FinishUpdate(std::shared_ptr<engine::Mesh> mesh) {
    SetMesh(std::move(mesh));
    refresh = false;
}
