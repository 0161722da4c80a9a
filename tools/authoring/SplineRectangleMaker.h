#pragma once
// A spline mesh maker that extrudes a rectangle along the control points into
// a tube: six vertices a section, optionally hollow (an inner tube facing
// inwards) and closed by caps at both ends, its texture unwrapped around the
// section and mirrored at its middle.

#include <memory>
#include <vector>

#include "tools/authoring/SplineMeshMaker.h"

class SplineRectangleMaker : public SplineMeshMaker {
    ENGINE_COMPONENT(SplineRectangleMaker)
public:
    enum class MirrorDirection { Horizontal = 0, Vertical = 1 };

    SplineRectangleMaker() = default;

    engine::Vector2 rectangeSize{1, 1};
    engine::Vector2 hollowShapePercent{0, 0};
    bool capFlag = false;
    MirrorDirection mirrorDirection = MirrorDirection::Horizontal;
    SectionVerticeUvMode uvMode = SectionVerticeUvMode::ControlPointPosition;

    void UpdateMesh() override;
    std::shared_ptr<engine::Mesh> CreateRectangleMesh(int eachSectionVertiesCount, engine::Vector2 percentValue,
                                                      NormalDirection targetNormalDiretion);
    void UpdateMeshUv(engine::Mesh* mesh, int eachSectionVertiesCount) const;
    static std::shared_ptr<engine::Mesh> CombineMesh(const engine::Mesh* a, const engine::Mesh* b);
    static std::shared_ptr<engine::Mesh> CombineMesh(const std::vector<const engine::Mesh*>& meshes);
};
