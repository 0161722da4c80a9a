#pragma once
// One school of the school cut-scene: the markers where the students stand,
// the cut-scene camera with its camera flight, and an optional object that
// serves as level-of-detail source while the cut-scene plays here.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace engine {
class Camera;
}
class KeshCameraTween;

class FinishSchoolAnimationPoint : public engine::Behaviour {
    ENGINE_COMPONENT(FinishSchoolAnimationPoint)
public:
    FinishSchoolAnimationPoint() = default;

    std::vector<engine::Ref<engine::Transform>> studentPosition;
    engine::Ref<engine::GameObject> lodSourceObject;
    engine::Ref<KeshCameraTween> cameraTween;
    engine::Ref<engine::Camera> targetCamera;

    void ToggleLodSouceObject(bool flag);
};
