#pragma once
// A button that opens one scene: through the loading scene (isLoad) or by a
// direct fade. In the scene it leads to (the scene loaded last is its target)
// it hides itself by scaling to zero; pressing it still works.

#include <string>

#include "engine/core/Behaviour.h"

class EnterSceneScript : public engine::Behaviour {
    ENGINE_COMPONENT(EnterSceneScript)
public:
    EnterSceneScript() = default;

    std::string sceneName;
    bool isLoad = true;

    void OnClick();
    void start() override;
};
