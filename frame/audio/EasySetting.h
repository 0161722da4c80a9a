#pragma once
// The small settings panel: a button shows and hides it through the tween id
// "Setting" (its graphic mirrored while hidden), and two on/off buttons write
// the stored effects and music switches.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class RectTransform;
} // namespace engine

class EasySetting : public engine::Behaviour {
    ENGINE_COMPONENT(EasySetting)
public:
    // One switch button: the objects shown while on and while off.
    struct AudioControl {
        bool open = true;
        std::vector<engine::Ref<engine::GameObject>> On;
        std::vector<engine::Ref<engine::GameObject>> Off;

        void Check();
        void Open();
        void Close();
    };

    EasySetting() = default;

    AudioControl sound;
    AudioControl music;
    engine::Ref<engine::RectTransform> buttonShowState;
    bool isActivate = false;

    void OpenSetting();
    void OnSound();
    void OnMusic();

    void start() override;
};
