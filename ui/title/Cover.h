#pragma once
// The title menu of the scene "Cover": the sound and music switches, the
// settings panel, help, career and free ride, and the star texts of the
// free-ride lock. Scenes bind their buttons and toggles to the operations.

#include "engine/core/Ref.h"
#include "frame/sdk/SDKComponent.h"

namespace engine {
class GameObject;
class Text;
class Toggle;
} // namespace engine

class Cover : public SDKComponent {
    ENGINE_COMPONENT(Cover)
public:
    Cover() = default;

    engine::Ref<engine::Toggle> music;
    engine::Ref<engine::Toggle> sound;
    bool isSettingOpen = false;
    engine::Ref<engine::Text> destStar;
    engine::Ref<engine::Text> nowStar;
    engine::Ref<engine::Text> destStar2;
    engine::Ref<engine::Text> nowStar2;
    engine::Ref<engine::Text> destStar3;
    engine::Ref<engine::GameObject> LockFreemodeImage;
    engine::Ref<engine::GameObject> nomalFreemodeImage;

    void OnSound(bool ison);
    void OnMusic(bool ison);
    void OnSetting();
    void OnCloseSetting();
    void OnHelp();
    void OnProMode();
    void OnFreeMode();
    void HideFreePanel();
    void CheckFreeModeIsUnlock();
    void FreshStarNumber();

    void awake() override;
    void start() override;
};
