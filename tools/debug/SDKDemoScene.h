#pragma once
// A test-scene panel that exercises the game's services by hand: adverts,
// more games, rate-me, analytics, the time freeze, scene switching and wiping
// the preferences. A marker follows taps on scaled time.

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class InputField;
class RectTransform;
class Text;
} // namespace engine

class SDKDemoScene : public engine::Behaviour {
    ENGINE_COMPONENT(SDKDemoScene)
public:
    engine::Ref<engine::RectTransform> dot;
    float speed = 30;
    std::string coverSceneName;
    std::string gameScenName;
    engine::Vector3 targetPosition{0, 0, 0};
    static int count;
    engine::Ref<engine::InputField> levelInputField;
    engine::Ref<engine::Text> timeScaleText;
    engine::Ref<engine::InputField> levelIndexInputField;

    void ShowAd();
    void LevelIndexChange();
    void LoadCoverScene();
    void LoadGameScene();
    void LoadLevel(const std::string& name);
    void Reload();
    void TriggerComplete();
    void ShowWinmenuButton();
    void ShowMoreGames();
    void ShowPublishPage();
    void ShowRateme();
    void ResetShowRateme();
    void SetTimeScaleFreeze();
    void SetTimeScaleNormal();
    void QuitGame();
    void TestAnalytics();
    void TestAnalytics(const std::string& eventString);
    void DeleteAllPlayerPrefs();

    void awake() override;
    void start() override;
    void update() override;
};
