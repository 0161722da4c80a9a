#pragma once
// Collision effects a vehicle template can add: on every collision sparks from
// a small pool and a crash sound group picked at random; an impact of at least
// minimumCollisionForce (the speed along the contact normal, less the part
// along the vehicle's up) dents the listed meshes when isDeformable.

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class MeshFilter;
class Mesh;
class ParticleSystem;
class Transform;
} // namespace engine

class CarShakeSpark : public engine::Behaviour {
    ENGINE_COMPONENT(CarShakeSpark)
public:
    // Rest vertices of one dented mesh.
    struct originalMeshVerts {
        std::vector<engine::Vector3> meshVerts;
    };

    bool useDamage = true;
    bool isDeformable = false;
    bool isCrashPlayAudio = true;
    std::vector<std::string> shakeAudio{"DefaultCarImpact1", "DefaultCarImpact2", "DefaultCarImpact3",
                                        "DefaultCarImpact1"};
    std::vector<engine::Ref<engine::MeshFilter>> deformableMeshFilters;
    float randomizeVertices = 1.0f;
    float damageRadius = 0.5f;
    float maximumDamage = 0.5f;
    float minimumVertDistanceForDamagedMesh = 0.002f;
    std::vector<engine::Vector3> colliderVerts;
    std::vector<originalMeshVerts> originalMeshData;
    float minimumCollisionForce = 5.0f;
    float damageMultiplier = 1.0f;
    engine::Ref<engine::GameObject> contactSparkle;
    int maximumContactSparkle = 5;
    std::vector<engine::Ref<engine::ParticleSystem>> contactSparkeList;
    engine::Vector3 localVector{0, 0, 0};
    engine::Quaternion rot = engine::math::kIdentity;
    bool sleep = true;
    engine::Ref<engine::GameObject> allContactParticles;

    // Fires the idle emitters of the pool before the first playing one at the point.
    void CollisionParticles(const engine::Vector3& contactPoint);
    void PlayCrashAudio();
    void LoadOriginalMeshData();
    void DeformMesh(engine::Mesh& mesh, const std::vector<engine::Vector3>& originalMesh,
                    const engine::Collision& collision, float cos, engine::Transform* meshTransform,
                    const engine::Quaternion& rotation);

    void start() override;
    void on_collision_enter(const engine::Collision& collision) override;
};
