#pragma once
// Puts a replacement object where a scene object stands: same parent, place
// among its siblings, local position and rotation (and scale, unless kept).

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class SceneObjectReplace : public engine::Behaviour {
    ENGINE_COMPONENT(SceneObjectReplace)
public:
    SceneObjectReplace() = default;

    engine::Ref<engine::GameObject> targetTemplate;
    bool useTemplateName = false;
    bool ignoreLocalScale = false;

    static void CopyTransformInfo(engine::GameObject* source, engine::GameObject* target, bool useTemplateName,
                                  bool ignoreLocalScale);
};
