#pragma once
// The level rule controller: the one hub of the level scene "ingame". When the
// scene opens it applies the play mode (career level or free ride), builds the
// level from its level template, spawns the player's vehicle at the level's
// start node and holds driving until the engine button is pressed.
//
// userCar is the spawned vehicle's controller; until the engine button is
// pressed its canControl is off as well as the on-screen controls.
//
// The running level: the timer counts up from 1 (free ride: 1000) while
// decreaseTime is on; "MissionComplete" wins (slow motion for 2 s of real time,
// then the win panel, stars from the time alone and the coins of the newly
// earned stars), an accident or a time-out fails (the fail panel). A second
// "MissionComplete" once the level is won or failed is ignored and logged, so
// the win is scored and paid once. The report lines "level <n> won at <t> s
// stars <s> coins <c>" and "level <n> failed at <t> s" follow the panels.
//
// A missing level or vehicle template leaves no level to play: the error is
// logged and the player goes back to the title ("Cover").
//
// Preferences (int): "isOpenMenu", "NowCamera", "FristTimeFreeModeEnterGame",
// "HaveFreeModeStartPosition"; the free-ride resume pose lives in ModeInfo.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/notify/Notification.h"

namespace engine {
class Button;
class DPadAxis;
class Image;
class Rigidbody;
class Text;
} // namespace engine

class BusRoadInfo;
class CarParkUICtrl;
class EasyTrafficSystem;
class EasyTemplateNode;
class FinishSchool;
class GetOffBusNode;
class GetOnAndOffBusNode;
class GetOnBusNode;
class InGameMission;
class MissionArrow;
class SetCarPositionNode;
class SmoothFollow;
class TruckUi;
class UITween;
class VantorCarControllerV2;

class CarParkGameRule : public engine::Behaviour {
    ENGINE_COMPONENT(CarParkGameRule)
public:
    CarParkGameRule() = default;

    static engine::Ref<CarParkGameRule> single;
    static inline const std::string isOpenMenue = "isOpenMenu";

    // The gameplay camera and the level's task record.
    engine::Ref<SmoothFollow> followCamera;
    engine::Ref<InGameMission> ingameMission;
    bool arrowLookOther = false;
    // The spawned player vehicle's controller.
    engine::Ref<VantorCarControllerV2> userCar;
    std::int32_t peopleRewardOnePeople = 100;
    // userCar's rigid body, looked up on first use.
    engine::Ref<engine::Rigidbody> userCarRigidbody;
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
    // The each-frame step: timer, time-out, driver's-seat time, empty-tank stop.
    void update() override;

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

    // Best-time hints: the HUD's best-time label shows the next star time and
    // each star hint hides once its time has passed.
    engine::Routine DetactTime();

    // "MissionComplete": the win sequence (ignored once won or failed).
    void MissionComplete(const engine::Notification& note);
    // "TriggerCheckPoint": a career check point pays at once; both modes play the coin animation.
    void TriggerCheckPoint(const engine::Notification& note);
    // The win panel, then time scale 0.
    void ShowWinUI();
    // Scoring and progress: next level unlocked, stars, the reward tables.
    void ShowWinUIRatemeCallBack();
    void ShowWinInfoMenu();
    void ShowWinInfoMenuButton();

    // Accident: 1 s of game time later the camera stays at the crash and the level fails.
    void CarDead();
    void DeadAndSetCameraFix();
    void ShowOutSideOver();
    // The fail panel (opened once), time scale 0; the free-ride resume pose is dropped.
    void ShowFail();

    // Ending a free ride.
    void QuitFreeModeWithConfirm();
    void QuitFreeMode();
    void ExitMission();

    // Extra reward: pays bonusReward and shows the win info figures.
    void SuccessGetAdditionRewoard(engine::GameObject* rewardButton);
    void GetVideoRew(int count);

    // Leaving the level, always through the loading scene.
    void OnNextLevel();
    void OnReset();
    void OnMenu();
    void OnGarage();
    void OnLevelSelect();

    // Test hook: wins at once with testtime.
    void TestMissionComplete();

    // Task reports: the message bar shows "TASK<n> <text>" as success or failure.
    void CompleteInGameMission(int index);
    void FailInGameMission(int index);

    // Result buttons
    // The level's HUD and panels.
    engine::Ref<CarParkUICtrl> uiCtrl;
    // Reports the level to the rate-me helper (when its dialog closes, or at
    // once without one, the tween "RateOver" snaps shown), then SetNextButton.
    void ShowRateOver();
    // A level reward waiting in the level list offers the level-select button
    // (beside the next-level button, hiding the garage's); levels up to uiCtrl's onlyNextButtonLevelLimit only the next-level
    // button; otherwise the buttons keep the states the scene gave them.
    void SetNextButton();

    // In-level services
    // The switchboard the vehicle, the bus stops, the nodes, the cut-scenes and
    // the HUD buttons use while a level runs. A camera change goes to the
    // follow camera smoothly, or with a 0.5 s fade when the driver's-seat view
    // (firstCameraViewName) is involved. Missing optional objects are skipped:
    // no arrow, no door or skip button, no door callbacks. A camera change
    // without a follow camera or without the view in cameraList logs an error.
    // The arrow above the vehicle pointing at the nearest target.
    engine::Ref<MissionArrow> arrow;
    // Run by the open-doors button (and parentAction after it), by the close-doors button.
    std::function<void()> openDoorBackAction;
    std::function<void()> parentAction;
    std::function<void()> closeBackAction;
    // Every d-pad of the on-screen controls in the scene, found on first use.
    std::vector<engine::Ref<engine::DPadAxis>> controlInputHelper;

    // The current view of the follow camera is the driver's-seat view.
    bool IsInFirstView() const;
    // Back to the chosen view (preference "NowCamera").
    void ResetCamera();
    // The boarding view "GetOnBus".
    void ChangeGetOnBusCamera();
    // The next view of cameraList, stored as "NowCamera"; only while driving.
    // The tween "UIBusInfo" hides in the driver's seat and shows elsewhere.
    void CameraNextChange();
    // The view named by the two-state button on buttontarget, which becomes
    // the selected camera button.
    void ChangeCameraByName(engine::GameObject* buttontarget);
    // The rear-view button (cameraButtons[3]) switches to the far or the near
    // rear view; the camera follows when it shows the other one.
    void ChangeBackCameraFar();
    void ChangeBackCameraNear();
    // The arrow green towards main targets, or red towards other targets.
    void ChangeToLookMain();
    void ChangeToLookOther();
    // The arrow to the nearest target; with no other target left it turns to
    // the main targets (found at the next refresh).
    void FreashLookTarget();
    // Shows or hides the door button; a given callback replaces the stored one.
    void ToggleOpenDoor(bool flag, std::function<void()> backAction);
    void ToggleCloseButton(bool flag, std::function<void()> backaction);
    // The door buttons: their callbacks run (they are kept) with the sound "door".
    void OpenDoorClicked();
    void CloseButtonCliced();
    // Cancels the pending delayed show "ToggleSkipButton"; shows the skip
    // button only on a level above the user row's forbiddenSkipLevelCount.
    void ToggleSkipButton(bool flag);
    void SkipWalk();
    // The cab radio: the next clip of MusicList (step added to nowMuiscIndex);
    // its name, or "" when the radio switches off (past the last clip while
    // enableCloseByRadioButton, or below the first). Without closing it wraps.
    std::string PlayNextMuisc(int step);
    // The pause panel at time scale 0 (only while driving), and back at scale 1.
    void ShowPause();
    void HidePause();
    // Switches the on-screen d-pads on or off.
    void CheckControlInputHelpers(bool flag);
    // The level clock and the per-frame rules stop and go on (isPasue).
    void StopTime();
    void ResetTime();

    // The cab
    // The cab control panel of the driving controls (the vehicle's cockpit
    // layer instantiates "MobileCarControl" when the level has none).
    engine::Ref<TruckUi> truckUI;
    // The angled rear view inside a parking area on or off (the follow
    // camera's CarBackCameraDeal; nothing without a follow camera).
    void ChangeBackCameraAngle45();
    void ChangeBackCameraAngle0();

    // Bus stops
    // The spawned bus's boarding component (none for a vehicle without one,
    // and in a free ride): its passenger counter shows on the HUD each frame
    // and its passengers count for the win.
    engine::Ref<BusRoadInfo> busRoadInfo;
    // The level's active stop nodes of each kind, in hierarchy order (a
    // combined stop only in its own list), found when the level is built.
    std::vector<engine::Ref<GetOnBusNode>> getOnMissionList;
    std::vector<engine::Ref<GetOffBusNode>> getOffMissionList;
    std::vector<engine::Ref<GetOnAndOffBusNode>> getOnAndOffMissionList;
    // Passengers carried so far (0 without a boarding component).
    int PassengersCarried() const;

    // Level rules
    // The school cut-scene director (the scene's FinishSchool when unset).
    engine::Ref<FinishSchool> finishSchoolAnimationManager;
    // Told the school point of a cut-scene that starts, none when it ends; nothing follows from it.
    void ToggleFinishSchoolAnimation(engine::GameObject* schoolPoint);
    // Check points reached in this free ride (0 without a check-point manager).
    int FreeRideCheckPoints() const;
    // Traffic
    // The scene's NPC traffic (none in a scene without one): spawning is off
    // while a level starts and on 3 s of real time later; its reset pose is
    // the last road pose the vehicle passed.
    engine::Ref<EasyTrafficSystem> trafficSystem;
    // Saves the traffic system's reset pose as the free-ride resume pose
    // (nothing without a traffic system, nor before it recorded a pose).
    void StorePosition();
    // The reset button: the vehicle back on the road at the reset pose,
    // standing. A pose off the lanes (none recorded yet, or one stored in
    // another city) is moved onto the nearest lane, facing along it.
    void OnResetPosition();

private:
    // Takes the scene's traffic system and holds its spawning for the start.
    void StartTraffic();
    // Takes the spawned bus's boarding component and the level's stop nodes.
    void FindBusStops();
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
    // The camera's target, first view and the per-level calls after the vehicle is placed.
    void StartCameraAndHints();
    // The pause panel is in sight.
    bool PauseShowing() const;
    // Loads the scene through the loading scene.
    static void LoadThroughLoading(const std::string& scene);
    // The scene this level runs in (reloaded by retry and next level).
    std::string CurrentSceneName() const;
    // Runs one of the rule's steps `seconds` of real time from now (dropped with the rule).
    void CallRealtime(float seconds, void (CarParkGameRule::*step)());

    bool winShown_ = false;      // the win panel was filled (scored and paid)
    bool failReported_ = false;  // the fail panel's report line was printed
    bool checkPointsPaid_ = false;  // the free ride's check points were paid
};
