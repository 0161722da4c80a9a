#pragma once
// The left and right steering buttons of the button scheme. While enabled it
// writes the virtual axis `axisName`: towards +1 while the right button is
// held, −1 while the left one is, the last pressed one when both are, and
// back to 0 when none is, at `responseSpeed` units per second.

#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/input/VirtualAxis.h"
#include "engine/ui/Button.h"

class MobileButtonDirHandle : public engine::Behaviour {
    ENGINE_COMPONENT(MobileButtonDirHandle)
public:
    std::string axisName = "Horizontal";
    float axisValue = 1.0f;
    float responseSpeed = 3.0f;
    float returnToCentreSpeed = 3.0f;
    bool isDown = false;
    std::shared_ptr<engine::VirtualAxis> m_Axis;
    engine::Ref<engine::Button> addButton;
    engine::Ref<engine::Button> subButton;
    float nowValue = 0.0f;
    bool isAdd = false;
    bool isSub = false;
    float lastDir = 0.0f;

    // Copies make their own axis when they are enabled.
    MobileButtonDirHandle() = default;
    MobileButtonDirHandle(const MobileButtonDirHandle& other);

    void OnAddDown(engine::GameObject* go);
    void OnAddUp(engine::GameObject* go);
    void OnSubDown(engine::GameObject* go);
    void OnSubUp(engine::GameObject* go);

    void awake() override;
    void on_enable() override;
    void on_disable() override;
    void update() override;
};
