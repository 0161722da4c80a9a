/*
 * Builds a pool of spark emitters at start; a collision then sets off sparks, a crash sound and,
 * if it is hard enough, dents in the listed meshes. The collision handler turns the impact into
 * localVector, which DeformMesh reads, so that vector has to be set before the meshes are visited.
 * Dents add up from hit to hit, and the rest vertices in originalMeshData are the reference that
 * limits them.
 */
#include "vehicle/cockpit/CarShakeSpark.h"

#include <cmath>

#include "engine/audio/AudioManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collision.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/ParticleSystem.h"

ENGINE_CLASS(CarShakeSpark, engine::Behaviour, "CarShakeSpark") {
    c.method("PlayCrashAudio", &CarShakeSpark::PlayCrashAudio);
    c.method("LoadOriginalMeshData", &CarShakeSpark::LoadOriginalMeshData);
}

void CarShakeSpark::start() {
    engine::GameObject* holder = engine::GameObject::create(name() + "All Contact Particles", transform());
    holder->transform()->set_local_position({0, 0, 0});
    holder->transform()->set_local_rotation(engine::math::kIdentity);
    allContactParticles = holder;
    // Without a spark template the pool stays empty, and CollisionParticles then has nothing to
    // play.
    if (!contactSparkle) return;
    for (int i = 0; i < maximumContactSparkle; ++i) {
        engine::GameObject* spark =
            engine::instantiate(*contactSparkle, transform()->position(), engine::math::kIdentity);
        spark->transform()->set_parent(holder->transform(), true);
        if (auto* emitter = spark->get_component<engine::ParticleSystem>()) {
            emitter->emission_enabled = false;
            contactSparkeList.emplace_back(emitter);
        }
    }
}

void CarShakeSpark::CollisionParticles(const engine::Vector3& contactPoint) {
    for (const engine::Ref<engine::ParticleSystem>& emitter : contactSparkeList) {
        if (!emitter) continue;
        if (emitter->is_playing()) break;
        emitter->transform()->set_position(contactPoint);
        emitter->emission_enabled = true;
        emitter->play();
    }
}

void CarShakeSpark::PlayCrashAudio() {
    if (!isCrashPlayAudio || shakeAudio.empty()) return;
    const int n = static_cast<int>(shakeAudio.size());
    // The remainder keeps the index inside the list: with four sounds a draw of 250 gives 250 % 4
    // = 2, the third entry. A name listed twice is picked more often.
    const int r = engine::Engine::current().random().range(0, 100 * n) % n;
    engine::AudioManager::play_sound(shakeAudio[static_cast<std::size_t>(r)], 1.0f);
}

void CarShakeSpark::LoadOriginalMeshData() {
    originalMeshData.clear();
    for (const engine::Ref<engine::MeshFilter>& filter : deformableMeshFilters) {
        // A null filter still gets an empty entry, so that index i means the same mesh in both
        // lists.
        originalMeshVerts rest;
        if (filter) rest.meshVerts = filter->mesh()->vertices();
        originalMeshData.push_back(std::move(rest));
    }
}

void CarShakeSpark::on_collision_enter(const engine::Collision& collision) {
    if (collision.contact_count() < 1 || !useDamage) return;
    const engine::ContactPoint& first = collision.get_contact(0);
    CollisionParticles(first.point);
    PlayCrashAudio();

    // The nearer the contact normal is to the vehicle's up, the less speed counts, so a landing on
    // the wheels does not dent. At 10 m/s along a normal 60 degrees from up, the factor is 1 - 0.5
    // and 5 m/s remain, which just reaches the default threshold.
    const engine::Vector3 v =
        collision.relative_velocity * (1.0f - std::fabs(glm::dot(transform()->up(), first.normal)));
    const float speed = engine::math::magnitude(v);
    // The test for zero speed avoids a division by zero.
    const float c = speed > 0 ? std::fabs(glm::dot(first.normal, v / speed)) : 0.0f;
    if (speed * c < minimumCollisionForce) return;
    sleep = false;
    // At multiplier 1, 10 m/s becomes a push of 0.2, in the vehicle's own axes.
    localVector = transform()->inverse_transform_direction(v) * (damageMultiplier / 50.0f);
    if (!isDeformable) return;
    if (deformableMeshFilters.empty()) {
        engine::log_error("还未添加损害变形模型!!!", this);
        return;
    }
    // Loads only when the counts differ. Reloading on a later hit would take the dented shape as
    // the rest shape, and maximumDamage would no longer limit the total.
    if (originalMeshData.size() != deformableMeshFilters.size()) LoadOriginalMeshData();
    for (std::size_t i = 0; i < deformableMeshFilters.size(); ++i) {
        engine::MeshFilter* filter = deformableMeshFilters[i].get();
        if (!filter) continue;
        DeformMesh(*filter->mesh(), originalMeshData[i].meshVerts, collision, c, filter->transform(), rot);
    }
}

void CarShakeSpark::DeformMesh(engine::Mesh& mesh, const std::vector<engine::Vector3>& originalMesh,
                               const engine::Collision& collision, float cos, engine::Transform* meshTransform,
                               const engine::Quaternion& rotation) {
    std::vector<engine::Vector3> vertices = mesh.vertices();
    engine::Random& random = engine::Engine::current().random();
    for (const engine::ContactPoint& contact : collision.contacts) {
        // Distances are measured in the mesh's local space, so damageRadius is in mesh units and a
        // scaled mesh is dented over a different world size.
        const engine::Vector3 p = meshTransform->inverse_transform_point(contact.point);
        for (std::size_t i = 0; i < vertices.size(); ++i) {
            const float d = engine::math::distance(p, vertices[i]);
            if (d >= damageRadius) continue;
            // The push fades linearly to zero at the radius: with radius 0.5, a vertex 0.1 away
            // gets 0.4 / 0.5 = 80% of it.
            vertices[i] += rotation * ((localVector * (damageRadius - d) / damageRadius) * cos +
                                       random.on_unit_sphere() * (randomizeVertices / 500.0f));
            // Limits the total offset from rest, not this hit's share: an offset of 0.8 with a
            // limit of 0.5 is scaled back to 0.5. Zero or less turns the limit off.
            if (maximumDamage > 0 && i < originalMesh.size()) {
                const engine::Vector3 moved = vertices[i] - originalMesh[i];
                const float length = engine::math::magnitude(moved);
                if (length > maximumDamage) vertices[i] = originalMesh[i] + moved * (maximumDamage / length);
            }
        }
    }
    mesh.set_vertices(std::move(vertices));
    mesh.recalculate_normals();
    mesh.recalculate_bounds();
}
