#pragma once
// The base of the level tools that build a mesh from the control points of a
// spline: it sits beside a mesh filter, builds the mesh when the object starts
// without one, rebuilds it while asked to (refresh, or every frame with
// autoRefresh) and can hand the same mesh to a mesh collider.

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/spline/Spline.h"

// Which faces are emitted: bit 1 front faces, bit 2 back faces.
enum class NormalDirection { None = 0, Front = 1, Back = 2, Both = 3 };
enum class PointDirectionType { PointDirection = 0, CaculateDirection = 1 };
enum class SectionVerticeUvMode { VerticsPostion = 0, ControlPointPosition = 1, VerticsAndControlPointPosition = 2 };

inline bool HasFront(NormalDirection d) { return (static_cast<int>(d) & 1) != 0; }
inline bool HasBack(NormalDirection d) { return (static_cast<int>(d) & 2) != 0; }

class SplineMeshMaker : public engine::Behaviour {
    ENGINE_COMPONENT(SplineMeshMaker)
public:
    SplineMeshMaker() = default;

    engine::Ref<engine::MeshFilter> targetMeshFilter;
    engine::Ref<engine::Spline> targetSpline;
    NormalDirection normalDirection = NormalDirection::Front;
    PointDirectionType pointDirectionType = PointDirectionType::PointDirection;
    engine::Vector2 textureUnitSize{1, 1};
    engine::Vector2 textureUVOffset{0, 0};
    bool refresh = true;
    bool autoRefresh = false;
    bool meshColliderFlag = true;

    // The editor's reset: picks up the own object's mesh filter and spline.
    virtual void Reset() { GetRequireComponent(); }
    virtual void GetRequireComponent();
    void awake() override;
    void start() override;
    void update() override;
    virtual void SetMesh(std::shared_ptr<engine::Mesh> mesh);
    // Builds the mesh; the base only clears refresh.
    virtual void UpdateMesh() { refresh = false; }

    // Moves the maker's object onto the spline object's place when the spline lives elsewhere.
    void SplineCheck();
    engine::Vector3 worldUpDirection() const;
    engine::Vector3 worldRightDirection() const;
    static engine::Vector3 GetPosition(const engine::Spline* spline, const engine::Transform* transform);
    static engine::Vector3 GetWorldPosition(const engine::Spline* spline, const engine::Vector3& point);
    static engine::Vector3 GetWorldDirection(const engine::Spline* spline, const engine::Vector3& direction);
    static engine::Vector3 GetLocalPosition(const engine::Spline* spline, const engine::Vector3& point);
    static engine::Vector3 GetLocalDirection(const engine::Spline* spline, const engine::Vector3& direction);

protected:
    // The common start of every rebuild: false (the mesh stays) when the maker
    // lacks its filter or spline or the spline has fewer than min_points points.
    bool BeginUpdate(int min_points, const char* error);
    // Sets the built mesh and clears refresh.
    void FinishUpdate(std::shared_ptr<engine::Mesh> mesh);
};
