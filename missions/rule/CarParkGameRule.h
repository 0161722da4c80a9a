#pragma once
// The level rule controller: the one hub of the level scene "ingame". When the
// scene opens it applies the play mode (career level or free ride), builds the
// level from its level template, spawns the player's vehicle at the level's
// start node and holds driving until the engine button is pressed.
//
// The vehicle is reached by class name: userCar is the spawned vehicle object,
// and its controller component "VantorCarControllerV2" (with its field
// "canControl") is switched through the class tables, so that the level runs
// with any vehicle template, with or without a controller on it.
//
// Until the engine button is pressed the spawned vehicle's canControl is off
// as well as the on-screen controls.
//
// A missing level or vehicle template leaves no level to play: the error is
// logged and the player goes back to the title ("Cover").
//
// Preferences (int): "isOpenMenu", "NowCamera", "FristTimeFreeModeEnterGame",
// "HaveFreeModeStartPosition"; the free-ride resume pose lives in ModeInfo.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/notify/Notification.h"

namespace engine {
class Button;
class Image;
class Text;
} // namespace engine

class CarParkUICtrl;
class EasyTemplateNode;
class SetCarPositionNode;
class UITween;

class CarParkGameRule : public engine::Behaviour {
    ENGINE_COMPONENT(CarParkGameRule)
public:
    CarParkGameRule() = default;

    static engine::Ref<CarParkGameRule> single;
    static inline const std::string isOpenMenue = "isOpenMenu";

    bool arrowLookOther = false;
    // The spawned player vehicle.
    engine::Ref<engine::GameObject> userCar;
    std::int32_t peopleRewardOnePeople = 100;
    std::string nowCameraName;
    std::int32_t nowCameraIndex = 0;
    float time = 100.0f;
    std::int32_t level = 1;
    bool isFail = false;
    bool isWin = false;
    bool EditorLevel = false;
    std::vector<std::string> MusicList;
    std::int32_t nowMuiscIndex = 0;
    bool enableCloseByRadioButton = true;
    float s1Time = 0.0f;
    float s2Time = 0.0f;
    float s3Time = 0.0f;
    std::vector<std::string> cameraList;
    std::string firstCameraViewName = "FristCamera";
    bool decreaseTime = true;
    engine::Ref<engine::GameObject> freeModeShow;
    engine::Ref<engine::GameObject> proModeShow;
    bool isFreeMode = false;
    engine::Ref<EasyTemplateNode> levelCreator;
    // The check-point manager object created for a free ride.
    engine::Ref<engine::GameObject> checkPointManager;
    engine::Ref<engine::Text> checkPointRewardRatioText;
    engine::Ref<engine::GameObject> controlRoot;
    float carInitUpOffset = 3.0f;
    engine::Ref<SetCarPositionNode> carStartPosition;
    engine::Ref<engine::Image> blackPanel;
    bool forceToZeroSpeedWithEmptyOil = true;
    bool isPasue = false;
    engine::Ref<UITween> moneyTween;
    std::int32_t bonusReward = 1000;
    std::int32_t bonue = 0;
    std::int32_t getnewstart = 0;
    float testtime = 0.0f;
    engine::Ref<engine::Text> RewordText;
    engine::Ref<engine::Button> openDoorButton;
    engine::Ref<engine::Button> closeDoorButton;
    bool enginIsStart = false;
    engine::Ref<engine::Button> enginButton;
    float enginTweenTime = 0.0f;
    engine::Ref<engine::GameObject> npcRoot;

    void awake() override;
    void start() override;

    // userCar's controller lets the player drive.
    bool CarControl() const;
    // Switching on does nothing after a win or failure; switching off always works.
    void set_CarControl(bool value);

    void SetMode();
    void ShowEnginStart();
    void EngineClicked();
    // The vehicle's controller component on or off, at once or after delayTime s of real time.
    void ToggleUserCarEnable(bool flag, float delayTime);
    void ShowAD();
    void PlayMusic();
    void BlackPanelChangeOver();

    // Notification handlers: each prints its report line.
    void MissionComplete(const engine::Notification& note);
    void TriggerCheckPoint(const engine::Notification& note);

    // Result buttons
    // The level's HUD and panels.
    engine::Ref<CarParkUICtrl> uiCtrl;
    // Reports the level to the rate-me helper (when its dialog closes, or at
    // once without one, the tween "RateOver" snaps shown), then SetNextButton.
    void ShowRateOver();
    // A level reward waiting in the level list offers only the level-select
    // button; levels up to uiCtrl's onlyNextButtonLevelLimit only the next-level
    // button; otherwise the buttons keep the states the scene gave them.
    void SetNextButton();

private:
    // False (after logging and leaving for the title) when the level cannot be built.
    bool StartFreeMode();
    bool StartCareer();
    // Copies the vehicle template at the pose; false when there is none.
    bool SpawnCar(const engine::Vector3& position, const engine::Quaternion& rotation);
    // The template "Level/..." built, or none (logged).
    EasyTemplateNode* CreateLevel(const std::string& path);
    void FindStartNode();
    void LeaveLevel();
    std::string CarTemplatePath() const;
};
