/*
 * Runs one level from load to exit. awake picks the mode, start builds the level and spawns the
 * vehicle by the free-ride or the career path, and the engine button then lets the clock and the
 * controls go. update drives the clock until a win or a failure ends the level, and the end panels
 * follow after real-time delays, because the game time is slowed by then. The flags isWin, isFail,
 * decreaseTime and enginIsStart decide which of these steps may still run. Nodes and HUD buttons
 * reach the rule through single, through notifications or through the methods registered by name.
 */
#include "missions/rule/CarParkGameRule.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "frame/scenes/Loading.h"

#include "engine/core/ClassInfo.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Report.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Transform.h"
#include "engine/audio/AudioManager.h"
#include "engine/audio/PlaylistController.h"
#include "engine/notify/NotificationCenter.h"
#include "engine/prefs/Prefs.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "engine/core/Text.h"
#include "engine/physics/Rigidbody.h"
#include "engine/time/TimeState.h"
#include "frame/data/LevelDataData.h"
#include "frame/data/Main.h"
#include "frame/data/MoneyReason.h"
#include "frame/data/PendingReward.h"
#include "frame/data/UserDataData.h"
#include "frame/sdk/SDKManager.h"
#include "frame/time/TimeManager.h"
#include "missions/nodes/EasyTemplateNode.h"
#include "missions/nodes/SetCarPositionNode.h"
#include "missions/selection/ModeInfo.h"
#include "missions/tasks/InGameMission.h"
#include "missions/ui/CarParkUICtrl.h"
#include "services/rateme/RatemeLevelHandler.h"
#include "ui/dialogs/InfoWindowsCtrl.h"
#include "ui/tween/UITween.h"
#include "vehicle/camera/SmoothFollow.h"
#include "vehicle/controller/BusTripReport.h"
#include "vehicle/controller/VantorCarControllerV2.h"
// In-level services
#include "engine/input/DPadAxis.h"
#include "ui/hints/HintInfoManage.h"
// Bus stops
#include "vehicle/passengers/BusRoadInfo.h"
#include "vehicle/passengers/GetOffBusNode.h"
#include "vehicle/passengers/GetOnAndOffBusNode.h"
#include "vehicle/passengers/GetOnBusNode.h"
#include "missions/nodes/MissionArrow.h"
#include "ui/controls/TwoStateButton.h"
#include "vehicle/camera/CarBackCameraDeal.h"
#include "vehicle/camera/OverrideTavoCamera.h"
// Level rules
#include "missions/rule/FreeModeCheckPointManager.h"
#include "missions/school/FinishSchool.h"
#include "world/traffic/EasyTrafficSystem.h"

// Some names here are also used as plain strings further down: PlayMusic, FreashLookTarget and
// DeadAndSetCameraFix are passed to invoke or invoke_repeating, and QuitFreeMode to the confirm
// window. The compiler does not tie the two spellings together, so a rename has to change both.
ENGINE_CLASS(CarParkGameRule, engine::Behaviour, "CarParkGameRule") {
    c.field("arrowLookOther", &CarParkGameRule::arrowLookOther);
    c.field("peopleRewardOnePeople", &CarParkGameRule::peopleRewardOnePeople);
    c.field("nowCameraName", &CarParkGameRule::nowCameraName);
    c.field("nowCameraIndex", &CarParkGameRule::nowCameraIndex);
    c.field("time", &CarParkGameRule::time);
    c.field("level", &CarParkGameRule::level);
    c.field("isFail", &CarParkGameRule::isFail);
    c.field("isWin", &CarParkGameRule::isWin);
    c.field("EditorLevel", &CarParkGameRule::EditorLevel);
    c.field("nowMuiscIndex", &CarParkGameRule::nowMuiscIndex);
    c.field("enableCloseByRadioButton", &CarParkGameRule::enableCloseByRadioButton);
    c.field("s1Time", &CarParkGameRule::s1Time);
    c.field("s2Time", &CarParkGameRule::s2Time);
    c.field("s3Time", &CarParkGameRule::s3Time);
    c.field("firstCameraViewName", &CarParkGameRule::firstCameraViewName);
    c.field("decreaseTime", &CarParkGameRule::decreaseTime);
    c.field("isFreeMode", &CarParkGameRule::isFreeMode);
    c.field("carInitUpOffset", &CarParkGameRule::carInitUpOffset);
    c.field("forceToZeroSpeedWithEmptyOil", &CarParkGameRule::forceToZeroSpeedWithEmptyOil);
    c.field("isPasue", &CarParkGameRule::isPasue);
    c.field("bonusReward", &CarParkGameRule::bonusReward);
    c.field("bonue", &CarParkGameRule::bonue);
    c.field("getnewstart", &CarParkGameRule::getnewstart);
    c.field("testtime", &CarParkGameRule::testtime);
    c.field("enginIsStart", &CarParkGameRule::enginIsStart);
    c.field("enginTweenTime", &CarParkGameRule::enginTweenTime);
    c.method("EngineClicked", &CarParkGameRule::EngineClicked);
    c.method("PlayMusic", &CarParkGameRule::PlayMusic);
    c.method("BlackPanelChangeOver", &CarParkGameRule::BlackPanelChangeOver);
    c.method("ShowAD", &CarParkGameRule::ShowAD);
    c.method("MissionComplete", &CarParkGameRule::MissionComplete);
    c.method("TriggerCheckPoint", &CarParkGameRule::TriggerCheckPoint);
    c.method("ShowWinUI", &CarParkGameRule::ShowWinUI);
    c.method("ShowWinUIRatemeCallBack", &CarParkGameRule::ShowWinUIRatemeCallBack);
    c.method("ShowWinInfoMenu", &CarParkGameRule::ShowWinInfoMenu);
    c.method("ShowWinInfoMenuButton", &CarParkGameRule::ShowWinInfoMenuButton);
    c.method("CarDead", &CarParkGameRule::CarDead);
    c.method("DeadAndSetCameraFix", &CarParkGameRule::DeadAndSetCameraFix);
    c.method("ShowOutSideOver", &CarParkGameRule::ShowOutSideOver);
    c.method("ShowFail", &CarParkGameRule::ShowFail);
    c.method("QuitFreeModeWithConfirm", &CarParkGameRule::QuitFreeModeWithConfirm);
    c.method("QuitFreeMode", &CarParkGameRule::QuitFreeMode);
    c.method("ExitMission", &CarParkGameRule::ExitMission);
    c.method("SuccessGetAdditionRewoard", &CarParkGameRule::SuccessGetAdditionRewoard);
    c.method("GetVideoRew", &CarParkGameRule::GetVideoRew);
    c.method("OnNextLevel", &CarParkGameRule::OnNextLevel);
    c.method("OnReset", &CarParkGameRule::OnReset);
    c.method("OnMenu", &CarParkGameRule::OnMenu);
    c.method("StorePosition", &CarParkGameRule::StorePosition);
    c.method("OnResetPosition", &CarParkGameRule::OnResetPosition);
    c.method("OnGarage", &CarParkGameRule::OnGarage);
    c.method("OnLevelSelect", &CarParkGameRule::OnLevelSelect);
    c.method("TestMissionComplete", &CarParkGameRule::TestMissionComplete);
    c.method("CompleteInGameMission", &CarParkGameRule::CompleteInGameMission);
    c.method("FailInGameMission", &CarParkGameRule::FailInGameMission);
    // Result buttons
    c.method("ShowRateOver", &CarParkGameRule::ShowRateOver);
    c.method("SetNextButton", &CarParkGameRule::SetNextButton);
    // In-level services
    c.method("ResetCamera", &CarParkGameRule::ResetCamera);
    c.method("ChangeGetOnBusCamera", &CarParkGameRule::ChangeGetOnBusCamera);
    c.method("CameraNextChange", &CarParkGameRule::CameraNextChange);
    c.method("ChangeCameraByName", &CarParkGameRule::ChangeCameraByName);
    c.method("ChangeBackCameraFar", &CarParkGameRule::ChangeBackCameraFar);
    c.method("ChangeBackCameraNear", &CarParkGameRule::ChangeBackCameraNear);
    c.method("ChangeToLookMain", &CarParkGameRule::ChangeToLookMain);
    c.method("ChangeToLookOther", &CarParkGameRule::ChangeToLookOther);
    c.method("FreashLookTarget", &CarParkGameRule::FreashLookTarget);
    c.method("OpenDoorClicked", &CarParkGameRule::OpenDoorClicked);
    c.method("CloseButtonCliced", &CarParkGameRule::CloseButtonCliced);
    c.method("ToggleSkipButton", &CarParkGameRule::ToggleSkipButton);
    c.method("SkipWalk", &CarParkGameRule::SkipWalk);
    c.method("PlayNextMuisc", &CarParkGameRule::PlayNextMuisc);
    c.method("ChangeBackCameraAngle45", &CarParkGameRule::ChangeBackCameraAngle45);
    c.method("ChangeBackCameraAngle0", &CarParkGameRule::ChangeBackCameraAngle0);
    c.method("ShowPause", &CarParkGameRule::ShowPause);
    c.method("HidePause", &CarParkGameRule::HidePause);
    c.method("CheckControlInputHelpers", &CarParkGameRule::CheckControlInputHelpers);
    c.method("StopTime", &CarParkGameRule::StopTime);
    c.method("ResetTime", &CarParkGameRule::ResetTime);
    // Level rules
    c.method("ToggleFinishSchoolAnimation", &CarParkGameRule::ToggleFinishSchoolAnimation);
}

engine::Ref<CarParkGameRule> CarParkGameRule::single;

namespace {
engine::StaticReset reset_rule([] { CarParkGameRule::single = nullptr; });

// Two flags steer where a free ride begins. The first is set by the first ride and stays set; the
// second is set when a ride begins at the level's start and cleared by ShowFail. A ride resumes at
// the stored pose when both are non-zero.
constexpr const char* kFirstFreeRide = "FristTimeFreeModeEnterGame";
constexpr const char* kHaveResumePose = "HaveFreeModeStartPosition";

// "x<a>,x<b>", the form of the win info's count figures.
std::string CountPair(int a, int b) { return "x" + std::to_string(a) + ",x" + std::to_string(b); }

// A report line with the real time since start-up in its middle.
void ReportAt(const std::string& head, const std::string& tail) {
    engine::Engine* e = engine::Engine::current_or_null();
    if (!e) return;
    e->report().line(head + " at " + engine::text::fixed(e->time().realtime_since_startup(), 2) + " s" + tail);
}
} // namespace

void CarParkGameRule::awake() {
    auto user = Main::Sington()->GetUserData();
    // Without user data the level number keeps the value the field already has.
    if (user) level = user->nowlevel();
    single = this;
    if (SDKManager* sdk = SDKManager::Instance())
        sdk->ShowInterstitialAds(SDKManager::InterstitialAdsType::InterstitialHouseAd);
    SetMode();
    if (!finishSchoolAnimationManager) finishSchoolAnimationManager = engine::find_object_of_type<FinishSchool>();
    if (blackPanel) {
        blackPanel->game_object()->set_active(true);
        // The fade lasts 3 seconds and the scene may be left before it ends, so the callback holds
        // a Ref and tests it instead of using a bare this.
        engine::Ref<CarParkGameRule> self(this);
        engine::tween::color(blackPanel.get(), engine::Color(0, 0, 0, 0), 3.0f).on_complete([self] {
            if (self) self->BlackPanelChangeOver();
        });
    }
    // Takes back the 1 that OnLevelSelect leaves in this preference on the way to the garage.
    engine::prefs().set_int(isOpenMenue, 0);
}

void CarParkGameRule::SetMode() {
    isFreeMode = ModeInfo::GetSington()->IsInFreeMode();
    if (freeModeShow) freeModeShow->set_active(isFreeMode);
    if (proModeShow) proModeShow->set_active(!isFreeMode);
    // Despite its name this flag lets the clock run, and the clock counts up. The value set here
    // holds when the engine is already running; otherwise ShowEnginStart clears it and
    // EngineClicked sets it again.
    decreaseTime = !isFreeMode;
    if (checkPointRewardRatioText) {
        auto user = Main::Sington()->GetUserData();
        int reward = !user ? 0 : isFreeMode ? user->freeModeCheckPointReward() : user->normalCheckPointReward();
        checkPointRewardRatioText->set_text(std::to_string(reward));
    }
    if (uiCtrl) {
        CarParkUICtrl::ToggleItems(!isFreeMode, uiCtrl->ObjectInPromode);
        CarParkUICtrl::ToggleItems(isFreeMode, uiCtrl->ObjectInFreeMode);
    }
}

void CarParkGameRule::start() {
    StartTraffic();
    ToggleSkipButton(false);
    // An empty callback hides the button and leaves a stored action as it is, see
    // ToggleCloseButton.
    ToggleCloseButton(false, {});
    ToggleOpenDoor(false, {});
    // The vehicle does not exist yet, so the lock made in here reaches the on-screen controls but
    // not the vehicle. That is why the controls are locked a second time after the spawn.
    ShowEnginStart();
    // Observing begins before the level is created, so a node that posts while the level is being
    // built is already heard.
    engine::notifications().add_observer(this, "MissionComplete");
    engine::notifications().add_observer(this, "TriggerCheckPoint");

    // Both paths return false when a template they cannot do without is missing. The camera, the
    // music and the best-time routine are then not started, because they would work on a level
    // that is being left.
    if (!(isFreeMode ? StartFreeMode() : StartCareer())) {
        // The player is told why the title comes back instead of the level.
        KeshHintInfo::HintInfoManage::ShowHint("This level could not be opened");
        LeaveLevel();
        return;
    }

    // The engine gate holds the spawned vehicle too, not only the on-screen
    // controls: keys and tilt must not drive before the engine button.
    if (!enginIsStart) set_CarControl(false);

    StartCameraAndHints();
}

void CarParkGameRule::StartCameraAndHints() {
    if (followCamera && userCar) followCamera->target = userCar->game_object();
    // The vehicle's own versions of named views replace the scene's.
    if (followCamera && userCar)
        for (OverrideTavoCamera* view : userCar->game_object()->get_components<OverrideTavoCamera>())
            view->OverrideTargetData(followCamera.get());
    // The vehicle is spawned here, so the arrow learns what to ride on now.
    if (arrow && userCar) arrow->target = userCar->transform();
    ChangeToLookMain();
    // The index, the saved preference and the shown view are set to the first view together.
    // CameraNextChange steps on from the index and ResetCamera reads the preference, so a mismatch
    // would make the two disagree about the current view.
    nowCameraIndex = 0;
    engine::prefs().set_int("NowCamera", 0);
    if (followCamera && !cameraList.empty()) followCamera->ChangeCameraByName(cameraList[0], true);
    invoke("PlayMusic", 0.1f);
    start_routine(DetactTime());
    // The arrow's target is looked up first after 0.1 s and then once a second, not every frame,
    // so the arrow can point at a finished target for up to about a second.
    invoke_repeating("FreashLookTarget", 0.1f, 1.0f);
}

std::string CarParkGameRule::CarTemplatePath() const {
    auto user = Main::Sington()->GetUserData();
    return "Bus/" + (user ? user->nowcar() : std::string());
}

// Returns null when the template cannot be created. LoadAsset is called by hand, with AutoCreat
// off, because the callers search the new level's children for the start node straight after this
// returns.
EasyTemplateNode* CarParkGameRule::CreateLevel(const std::string& path) {
    EasyTemplateNode* node = EasyTemplateNode::CreateFromData(path);
    if (!node) return nullptr;
    node->AutoCreat = false;
    node->LoadAsset();
    return node;
}

// Clears the old result first, so a level without a start node leaves null here. Both start paths
// take null to mean that the vehicle template's own pose is used.
void CarParkGameRule::FindStartNode() {
    carStartPosition = nullptr;
    if (!levelCreator) return;
    carStartPosition = levelCreator->get_component_in_children<SetCarPositionNode>();
}

// False means that the template is missing. A template without the controller component gives a
// warning and still returns true, with userCar null, which is why the other methods test userCar
// before they use it.
bool CarParkGameRule::SpawnCar(const engine::Vector3& position, const engine::Quaternion& rotation) {
    engine::GameObject* car_template = engine::Engine::current().resources().load_template(CarTemplatePath());
    if (!car_template) {
        engine::log_error("Vehicle template " + CarTemplatePath() + " is missing; back to the title");
        return false;
    }
    engine::GameObject* car = engine::instantiate(*car_template, position, rotation);
    userCar = car->get_component<VantorCarControllerV2>();
    if (!userCar) engine::log_warning("Vehicle template " + CarTemplatePath() + " has no VantorCarControllerV2", car);
    return true;
}

// Chooses the starting pose from three sources: the pose stored by an earlier ride, the level's
// start node, or, when neither is there, the vehicle template's own transform. The check-point
// manager is created before the vehicle, and a missing manager template does not stop the ride.
bool CarParkGameRule::StartFreeMode() {
    // A free ride has no time limit. Any value above 0 keeps update from taking the time-out
    // branch.
    time = 1000.0f;
    decreaseTime = false;
    engine::GameObject* car_template = engine::Engine::current().resources().load_template(CarTemplatePath());
    if (!car_template) {
        engine::log_error("Vehicle template " + CarTemplatePath() + " is missing; back to the title");
        return false;
    }
    const engine::Vector3 up(0, 1, 0);
    // The vehicle is set down a little above the pose so that it does not begin inside the ground.
    // With an offset of 0.5, a pose at height 2 spawns it at 2.5.
    engine::Vector3 position = car_template->transform()->position() + up * carInitUpOffset;
    engine::Quaternion rotation = car_template->transform()->rotation();

    engine::Prefs& prefs = engine::prefs();
    ModeInfo* mode = ModeInfo::GetSington();
    // On this path no level is created and carStartPosition is not looked up; the stored pose
    // alone places the vehicle and the traffic.
    if (prefs.get_int(kFirstFreeRide, 0) != 0 && prefs.get_int(kHaveResumePose, 0) != 0) {
        position = mode->oldCarPosition() + up * carInitUpOffset;
        rotation = engine::math::euler(mode->oldCarAngle());
        if (trafficSystem) trafficSystem->FreashPoint(mode->oldCarPosition(), mode->oldCarAngle());
    } else {
        // A free ride has no level number of its own in use here, so its tasks are filled from the
        // row of level 1.
        if (ingameMission) ingameMission->InitData(Main::Sington()->GetNowLevelData(1));
        levelCreator = CreateLevel("Level/Level_FreeMode");
        if (!levelCreator) {
            engine::log_error("Level template Level/Level_FreeMode is missing; back to the title");
            return false;
        }
        FindStartNode();
        if (carStartPosition) {
            position = carStartPosition->transform()->position() + up * carInitUpOffset;
            rotation = carStartPosition->transform()->rotation();
            if (trafficSystem) trafficSystem->FreashPoint(position, engine::math::euler_angles(rotation));
            StorePosition();
        }
        // After the first ride the level is created just for its start node and is then switched
        // off. The flag has to be read here before the next line sets it, or the very first ride
        // would switch off its own level.
        if (prefs.get_int(kFirstFreeRide, 0) != 0) levelCreator->game_object()->set_active(false);
        prefs.set_int(kFirstFreeRide, 1);
        prefs.set_int(kHaveResumePose, 1);
    }

    if (engine::GameObject* manager =
            engine::Engine::current().resources().load_template("Level/FreeModeCheckPointManager"))
        checkPointManager = engine::instantiate(*manager);

    if (!SpawnCar(position, rotation)) return false;
    // The vehicle's controller is enabled after half a second of real time. That is separate from
    // canControl, which stays off until the engine button has been pressed.
    ToggleUserCarEnable(true, 0.5f);
    return true;
}

// Builds the level of the current number and puts the vehicle on its start node. A missing data
// row is logged and the level still opens, without a value for doubleTime, while a missing level
// or vehicle template makes the start fail.
bool CarParkGameRule::StartCareer() {
    std::shared_ptr<LevelDataData> row = Main::Sington()->GetNowLevelData(level);
    if (!row)
        engine::log_error("Game data has no level row \"" + Main::Sington()->GetLevelKey(level) + "\" for level " +
                              std::to_string(level),
                          this);
    if (ingameMission) ingameMission->InitData(row);
    if (EditorLevel) {
        // The clock starts at 1 and not at 0, because update treats a time of 0 or less as a
        // time-out. The same holds for the normal level below, where a run of 30 s therefore reads
        // about 31.
        time = 1.0f;
    } else {
        // The first map's levels are "Level/Level<n>"; the other maps' levels, laid
        // out in their own district, "Level/Scene2Level<n>" (as their rows are "scene2level<n>").
        const std::string key = Main::Sington()->GetLevelKey(level);
        // rfind with position 0 tests whether the key begins with the prefix. For level 7, the key
        // scene2level7 gives Level/Scene2Level7, and a key without the prefix gives Level/Level7.
        const std::string path =
            std::string(key.rfind("scene2", 0) == 0 ? "Level/Scene2Level" : "Level/Level") + std::to_string(level);
        levelCreator = CreateLevel(path);
        if (!levelCreator) {
            engine::log_error("Level template " + path + " is missing; back to the title");
            return false;
        }
        time = 1.0f;
        if (uiCtrl && row) uiCtrl->doubleTime = row->Time();
    }
    FindStartNode();

    engine::GameObject* car_template = engine::Engine::current().resources().load_template(CarTemplatePath());
    if (!car_template) {
        engine::log_error("Vehicle template " + CarTemplatePath() + " is missing; back to the title");
        return false;
    }
    const engine::Vector3 up(0, 1, 0);
    // Without a start node the vehicle takes the pose saved in its own template.
    engine::Transform* pose = carStartPosition ? carStartPosition->transform() : car_template->transform();
    if (!SpawnCar(pose->position() + up * carInitUpOffset, pose->rotation())) return false;
    // This has to follow SpawnCar, because the bus information is searched for under the spawned
    // vehicle.
    FindBusStops();
    return true;
}

// Runs a step after a delay that does not depend on the time scale. The callers often set the
// scale to 0.5 just before, and 2 s of game time would then take 4 s to pass.
void CarParkGameRule::CallRealtime(float seconds, void (CarParkGameRule::*step)()) {
    engine::tween::delayed_call(seconds, [this, step] { (this->*step)(); }, true).set_target(this);
}

void CarParkGameRule::LeaveLevel() { Loading::LoadScene("Cover", "Loading"); }

bool CarParkGameRule::CarControl() const { return userCar && userCar->canControl; }

// Locking works at any moment, but unlocking is refused once the level is won or failed, so a late
// callback cannot hand the vehicle back. The vehicle takes the value as it is, while the on-screen
// controls also wait for the engine to have been started.
void CarParkGameRule::set_CarControl(bool value) {
    if (value && (isFail || isWin)) return;
    if (userCar) userCar->canControl = value;
    if (controlRoot) {
        // The state before the change is kept so that the event is reported when the controls go
        // from hidden to shown, not each time they are switched on again.
        const bool shown = controlRoot->active_self();
        controlRoot->set_active(value && enginIsStart);
        if (!shown && controlRoot->active_self()) engine::report_event("controls on");
    }
}

// Holds the level at the engine button: the clock stands and the controls are locked until
// EngineClicked. With enginIsStart already set the level begins without this wait.
void CarParkGameRule::ShowEnginStart() {
    if (enginIsStart) return;
    decreaseTime = false;
    if (npcRoot) npcRoot->set_active(true);
    if (enginButton) enginButton->game_object()->set_active(true);
    set_CarControl(false);
}

void CarParkGameRule::EngineClicked() {
    // This must be set before the delayed call below unlocks the controls, since set_CarControl
    // shows the on-screen controls on this condition.
    enginIsStart = true;
    if (userCar)
        if (auto* trip = userCar->get_component<BusTripReport>()) trip->PlayerStartedEngine();
    // The button stays visible while the start tween plays, so it is made dead here; a second
    // press would schedule the release again.
    if (enginButton) enginButton->set_interactable(false);
    UITween::ShowTween("EnginStart");
    engine::AudioManager::play_sound("EnginStart");
    engine::Ref<CarParkGameRule> self(this);
    engine::tween::delayed_call(
        enginTweenTime,
        [self] {
            if (!self) return;
            // The clock starts together with the controls, so the time the engine takes to start
            // is not counted against the stars.
            self->decreaseTime = true;
            if (self->enginButton) self->enginButton->game_object()->set_active(false);
            self->set_CarControl(true);
        },
        true);
}

// Switches the controller component on or off, at once for a delay of 0 or less, otherwise after
// that much real time. The delayed form works on the vehicle known at the time of the call and
// does nothing if that vehicle is gone by then.
void CarParkGameRule::ToggleUserCarEnable(bool flag, float delayTime) {
    engine::Ref<VantorCarControllerV2> car = userCar;
    auto apply = [car, flag] {
        if (car) car->set_enabled(flag);
    };
    if (delayTime > 0)
        engine::tween::delayed_call(delayTime, apply, true);
    else
        apply();
}

void CarParkGameRule::ShowAD() {
    if (SDKManager* sdk = SDKManager::Instance())
        sdk->ShowInterstitialAds(SDKManager::InterstitialAdsType::InterstitialHouseAd);
}

void CarParkGameRule::PlayMusic() {
    if (engine::PlaylistController* playlist = engine::AudioManager::playlist_controller())
        playlist->start_playlist(ModeInfo::GetSington()->IsInFreeMode() ? "free" : "mission");
}

void CarParkGameRule::BlackPanelChangeOver() {
    if (blackPanel) blackPanel->game_object()->set_active(false);
}


// --- The running level: timer, win, stars, failure and level end

void CarParkGameRule::update() {
    // Skips everything below, including the time-out test, the first-view timer and the empty-tank
    // stop, not just the clock.
    if (isPasue) return;
    const float dt = engine::Time::delta_time();
    // An editor level counts on even after a win or a failure. The normal clock stops at either,
    // so the time that ShowWinUIRatemeCallBack scores 2 s later is the time of the win itself.
    if (EditorLevel) {
        if (decreaseTime) time += dt;
    } else if (time > 0 && !isWin && !isFail && decreaseTime) {
        time += dt;
    }

    if (time <= 0 && !isFail) {
        // Set at once, although the panel comes a second later, so that the next frame does not
        // enter this branch again.
        isFail = true;
        if (uiCtrl) uiCtrl->ShowInfo("Time Out!");
        CallRealtime(1.0f, &CarParkGameRule::ShowFail);
        engine::AudioManager::play_sound("TimeOut");
    }

    // Adds up the time spent in the driver's view for the level's tasks. It does not wait for the
    // clock, so the time before the engine start counts as well.
    if (followCamera && followCamera->nowFollowData && followCamera->nowFollowData->name == firstCameraViewName &&
        ingameMission)
        ingameMission->firstCameraKeepTime += dt;

    if (isFreeMode && forceToZeroSpeedWithEmptyOil) {
        auto user = Main::Sington()->GetUserData();
        if (user && user->gameOil() <= 0) {
            // The rigid body is looked up when the tank is first found empty and kept from then
            // on. Its velocity is set to zero in every frame, since one reset would not hold
            // against forces that still act on the vehicle.
            if (!userCarRigidbody && userCar) userCarRigidbody = userCar->VehicleRigidbody();
            if (userCarRigidbody) userCarRigidbody->set_velocity(engine::Vector3(0, 0, 0));
        }
    }
    if (busRoadInfo && uiCtrl) uiCtrl->UpdatePeopleCountInfo(busRoadInfo->PeopleInfoStr());
}

// Follows the clock and shows the next time to beat. It expects the limits to rise from the third
// star to the first: with 60, 90 and 120, BestStar3 goes at 60 and the text changes to 90,
// BestStar2 goes at 90, and BestStar1 at 120. A limit that has already passed is skipped without
// waiting a frame.
engine::Routine CarParkGameRule::DetactTime() {
    auto user = Main::Sington()->GetUserData();
    std::shared_ptr<LevelDataData> row = user ? Main::Sington()->GetNowLevelData(user->nowlevel()) : nullptr;
    // Without a row there are no limits to wait for. The routine ends here and s1Time to s3Time
    // keep their old values.
    if (!row) {
        engine::log_error("No level row for the best-time hints of level " + std::to_string(level), this);
        co_return;
    }
    s1Time = row->g1st();
    s2Time = row->g2st();
    s3Time = row->g3st();
    auto show = [this](float t) {
        if (uiCtrl && uiCtrl->bestTime) uiCtrl->bestTime->set_text(CarParkUICtrl::GetTimeString(t));
    };
    show(s3Time);
    while (time < s3Time) co_await engine::NextFrame{};
    UITween::HideTween("BestStar3");
    show(s2Time);
    while (time < s2Time) co_await engine::NextFrame{};
    UITween::HideTween("BestStar2");
    show(s1Time);
    while (time < s1Time) co_await engine::NextFrame{};
    UITween::HideTween("BestStar1");
}

// Ends the level as won: it locks the controls, slows the game and leaves the scoring to
// ShowWinUI. Nothing is saved or paid yet at this point.
void CarParkGameRule::MissionComplete(const engine::Notification& note) {
    (void)note;
    engine::report_event("notification MissionComplete");
    // A level is won once: an end trigger entered twice, a parent completing
    // twice or a win after an accident would otherwise score and pay again.
    if (isWin || isFail) {
        engine::log_info(std::string("MissionComplete ignored: the level has already ") + (isWin ? "been won" : "failed"),
                         this);
        return;
    }
    // Set before anything else, since it stops the clock, makes a second notification return
    // above, and makes set_CarControl refuse to unlock the vehicle.
    isWin = true;
    set_CarControl(false);
    TimeManager::set_scale(0.5f);
    engine::AudioManager::stop_all_playlists();
    engine::AudioManager::play_sound("LevelComplete");
    // Two seconds of real time at half speed let one second of game time pass before the panel
    // appears.
    CallRealtime(2.0f, &CarParkGameRule::ShowWinUI);
}

void CarParkGameRule::TriggerCheckPoint(const engine::Notification& note) {
    (void)note;
    engine::report_event("notification TriggerCheckPoint");
    // A career level pays for each check point when it is reached. A free ride pays nothing here;
    // its check points are counted by their manager and settled at the end of the ride.
    if (!isFreeMode) {
        // The reason is a named object, so it lives until the end of this block and is still there
        // while AdjustMoney runs.
        MoneyReason reason("check point");
        if (auto user = Main::Sington()->GetUserData()) Main::AdjustMoney(user->normalCheckPointReward(), false);
    }
    engine::AudioManager::play_sound("Buy");
    if (moneyTween) {
        moneyTween->SetShow();
        moneyTween->Show();
    }
}

// The panel is filled first and the game then stopped. The stop also happens when the panel had
// been filled before and the call above returned early.
void CarParkGameRule::ShowWinUI() {
    ShowWinUIRatemeCallBack();
    TimeManager::set_scale(0.0f);
}

// Scores the level, saves its progress and fills the win panel, at most once for each rule. A free
// ride leaves after its check-point figures, while a career level goes on to the stars and the
// reward.
void CarParkGameRule::ShowWinUIRatemeCallBack() {
    if (winShown_) {
        engine::log_info("The win panel is already filled; nothing is scored or paid again", this);
        return;
    }
    winShown_ = true;
    StorePosition();
    ShowAD();
    if (uiCtrl) uiCtrl->OpenWin();
    // All the tweens are put into their hidden state first, so that the ones shown below are
    // exactly those the player has earned.
    for (const char* id : {"winOver", "winOverButton", "Star1", "Star2", "Star3"}) UITween::SetTweenHide(id);

    auto user = Main::Sington()->GetUserData();
    if (isFreeMode) {
        // The check points of a free ride are counted by its check-point manager;
        // without one the ride shows none.
        const int n = FreeRideCheckPoints();
        const int r = user ? user->freeModeCheckPointReward() : 0;
        // With 4 check points at 50 each, the text is x4,x50 and the sum passed on is 200.
        const std::string s = CountPair(n, r);
        if (uiCtrl) uiCtrl->SetWinInfo(n * r, 0, s, s, 0);
        ShowWinInfoMenu();
        return;
    }

    const int nowlevel = user ? user->nowlevel() : level;
    // The win's progress and the reward it earned are saved as one.
    std::optional<engine::Prefs::Transaction> winSave;
    // The transaction lives in an optional so that it can be ended by hand once the reward is
    // recorded further down. On the early return its destructor ends it.
    winSave.emplace(engine::prefs());
    // The next level is unlocked before this level's own row is checked, so a missing row costs
    // the score but not the progress.
    if (auto next = Main::Sington()->GetNowLevelData(nowlevel + 1)) next->set_isunlock(true);
    std::shared_ptr<LevelDataData> row = Main::Sington()->GetNowLevelData(nowlevel);
    if (!row) {
        engine::log_error("No level row for level " + std::to_string(nowlevel) + "; the win is not scored", this);
        return;
    }
    row->set_isLevelCompleted(true);

    const float t = time;
    int count = 0;
    float delay = 1.0f;
    // Each star has its own limit and must be beaten outright; a time equal to the limit earns
    // nothing. With limits of 120, 90 and 60, a time of 70 gives the first two stars, a count of 2
    // and a delay of 1.6. The delay grows by 0.3 for each star, so the figures wait until the
    // stars are in.
    if (t < row->g1st()) {
        UITween::ShowTween("Star1");
        row->set_mission1Completed(true);
        count = 1;
        delay = 1.3f;
    }
    if (t < row->g2st()) {
        UITween::ShowTween("Star2");
        row->set_mission2Completed(true);
        count += 1;
        delay += 0.3f;
    }
    if (t < row->g3st()) {
        UITween::ShowTween("Star3");
        row->set_mission3Completed(true);
        count += 1;
        delay += 0.3f;
    }
    // Only stars beyond the best earlier result are paid. With 1 star before, 3 now and 100 coins
    // a star, getnewstart becomes 2 and bonue 200. Without a new star both fields keep their
    // values.
    if (count > row->nowStars()) {
        getnewstart = count - row->nowStars();
        // The product is formed in 64 bits and then clamped, because two large ints could overflow
        // before the limit was applied.
        bonue = static_cast<int>(std::clamp<std::int64_t>(std::int64_t{row->money()} * getnewstart, 0,
                                                          std::numeric_limits<int>::max()));
        row->set_nowStars(count);
    }

    std::shared_ptr<LevelDataData> levelRow = Main::Sington()->GetNowLevelData(level);
    // The price comes from the row of the level being played, while the stars were written to the
    // row of the user's current level. awake reads the one from the other, so the two agree as
    // long as the user's level has not changed since.
    const int price = levelRow ? levelRow->money() : row->money();
    const std::int64_t earned =
        std::clamp<std::int64_t>(std::int64_t{price} * getnewstart, 0, std::numeric_limits<int>::max());
    // The reward is recorded as pending, not added to the money here. This has to come before the
    // reset below, which closes the transaction that keeps the stars and the reward together.
    PendingReward::Set(earned);
    winSave.reset();
    const int passengers = PassengersCarried();
    if (uiCtrl)
        uiCtrl->SetRewardInfo(price, getnewstart, 0, static_cast<int>(t), 0, passengers, delay, getnewstart != 0);
    ReportAt("level " + std::to_string(level) + " won",
             " stars " + std::to_string(count) + " coins " + std::to_string(earned) + " passengers " +
                 std::to_string(passengers));
}

// Shows the result menu. A free ride gets its buttons at once; a career level first reports itself
// to the rate-me handler half a second later and shows the buttons when that handler calls back.
void CarParkGameRule::ShowWinInfoMenu() {
    UITween::ShowTween("winOver");
    if (isFreeMode) {
        ShowWinInfoMenuButton();
        return;
    }
    engine::Ref<CarParkGameRule> self(this);
    const std::string id = std::to_string(level);
    engine::tween::delayed_call(
        0.5f,
        [self, id] {
            if (!self) return;
            // The handler may answer long after this call, so the inner callback keeps its own Ref
            // and tests it again.
            if (RatemeLevelHandler* rateme = RatemeLevelHandler::GetInstance())
                rateme->CompleteLevel(id, [self] {
                    if (self) self->ShowWinInfoMenuButton();
                });
        },
        true);
}

void CarParkGameRule::ShowWinInfoMenuButton() { UITween::ShowTween("winOverButton"); }

// The accident is left to play out for a second of game time before the camera is fixed.
// ShowOutSideOver then adds two seconds of real time before the fail panel.
void CarParkGameRule::CarDead() { invoke("DeadAndSetCameraFix", 1.0f); }

// Leaves the camera at the place of the accident by giving it a new, still object with the
// vehicle's pose as its target. The vehicle can then roll or fall on without dragging the view
// along.
void CarParkGameRule::DeadAndSetCameraFix() {
    if (followCamera) {
        engine::GameObject* fix = engine::GameObject::create("CarDeadPoint");
        if (userCar) {
            fix->transform()->set_position(userCar->transform()->position());
            fix->transform()->set_rotation(userCar->transform()->rotation());
        }
        followCamera->target = fix;
        followCamera->ChangeCameraByName("CarBack", true);
        // This comes after the change of view, because nowFollowData then belongs to CarBack and
        // not to the view shown before.
        if (followCamera->nowFollowData) followCamera->nowFollowData->useShake = false;
    }
    ShowOutSideOver();
}

void CarParkGameRule::ShowOutSideOver() {
    TimeManager::set_scale(0.5f);
    if (uiCtrl) uiCtrl->ShowInfo("Accident!");
    CallRealtime(2.0f, &CarParkGameRule::ShowFail);
    engine::AudioManager::play_sound("TimeOut");
}

// The common end of a time-out and an accident. The time-out has set isFail a second earlier, but
// the accident has not, so it is set here for both.
void CarParkGameRule::ShowFail() {
    engine::AudioManager::stop_all_playlists();
    isFail = true;
    ShowAD();
    TimeManager::set_scale(0.0f);
    if (uiCtrl) uiCtrl->OpenFail();
    // Makes the next free ride begin at the level's start node again instead of at the stored
    // pose.
    engine::prefs().set_int(kHaveResumePose, 0);
    // A time-out and an accident can both have scheduled this method, and the level should appear
    // in the report as failed once.
    if (!failReported_) {
        failReported_ = true;
        ReportAt("level " + std::to_string(level) + " failed", "");
    }
}

void CarParkGameRule::QuitFreeModeWithConfirm() {
    InfoWindowsCtrl::AddInfo(game_object(), "Are you sure you want to exit this mode?", "QuitFreeMode", false, "");
}

// An active panel object is not enough, since the panel can be active while its tween has it
// hidden. A panel without a UITween counts as not showing.
bool CarParkGameRule::PauseShowing() const {
    if (!uiCtrl || !uiCtrl->pause || !uiCtrl->pause->active_in_hierarchy()) return false;
    UITween* tween = uiCtrl->pause->get_component<UITween>();
    return tween && tween->isShow;
}

// Ends a free ride through the same panel as a win, but without setting isWin. The pointer uiCtrl
// needs no test in the first line, because PauseShowing returns false without it.
void CarParkGameRule::QuitFreeMode() {
    if (PauseShowing()) uiCtrl->ClosePause();
    TimeManager::set_scale(0.5f);
    set_CarControl(false);
    engine::AudioManager::stop_all_playlists();
    CallRealtime(2.0f, &CarParkGameRule::ShowWinUI);
}

void CarParkGameRule::ExitMission() {
    // This is asked before ClosePause below changes the answer: the ad belongs to an exit made
    // without the pause panel open.
    if (!PauseShowing())
        if (SDKManager* sdk = SDKManager::Instance())
            sdk->ShowInterstitialAds(SDKManager::InterstitialAdsType::InterstitialAd);
    if (uiCtrl) {
        uiCtrl->ClosePause();
        uiCtrl->OpenResult();
    }
    engine::AudioManager::stop_all_playlists();
    engine::AudioManager::play_sound("LevelComplete");
    // The free ride's check points are counted by its check-point manager; none without one.
    // Paid once a ride: a second press of the end button shows the figures again without paying.
    const int triggerInCount = checkPointsPaid_ ? 0 : FreeRideCheckPoints();
    checkPointsPaid_ = true;
    auto user = Main::Sington()->GetUserData();
    const int reward = user ? user->freeModeCheckPointReward() : 0;
    if (uiCtrl) uiCtrl->SetCareerRewardInfo(triggerInCount, reward, 0, 0, 2.0f, triggerInCount != 0);
}

// Gives the extra reward and refills the panel. The amount credited is bonusReward; the passenger
// figures are worked out separately for display. With 5 passengers at 10 each, the two info calls
// get 100 and RewordText shows 50.
void CarParkGameRule::SuccessGetAdditionRewoard(engine::GameObject* rewardButton) {
    // The button goes first, so that the reward cannot be asked for twice.
    if (rewardButton) rewardButton->set_active(false);
    GetVideoRew(bonusReward);
    std::shared_ptr<LevelDataData> row = Main::Sington()->GetNowLevelData(level);
    const int money = row ? row->money() : 0;
    const int exmoney = row ? row->exmoney() : 0;
    const int seconds = static_cast<int>(time);
    const int p = PassengersCarried();
    if (uiCtrl) {
        // The second figure is the time in whole seconds times exmoney: 45.8 s at 2 gives 90, with
        // the text x45,x2.
        uiCtrl->SetWinInfo(bonue, exmoney * seconds, CountPair(getnewstart, money), CountPair(seconds, exmoney),
                           2 * p * peopleRewardOnePeople);
        uiCtrl->SetGoodInfo(2 * p * peopleRewardOnePeople, CountPair(p, 2 * peopleRewardOnePeople));
    }
    if (RewordText) {
        RewordText->set_text(std::to_string(p * peopleRewardOnePeople));
        RewordText->game_object()->set_active(true);
    }
    UITween::SetTweenShow("RewardTextAnimation");
    UITween::ShowTween("RewardTextAnimation");
    engine::AudioManager::play_sound("Buy");
}

void CarParkGameRule::GetVideoRew(int count) {
    MoneyReason reason("video reward");
    if (Main::Sington()->GetUserData()) Main::AdjustMoney(count, false);  // stops at the int range
    engine::AudioManager::play_sound("Buy");
}

std::string CarParkGameRule::CurrentSceneName() const {
    // Restart and next level load the scene the rule is in again; the fixed name serves when the
    // object belongs to no scene.
    if (engine::Scene* scene = game_object()->scene()) return scene->name();
    return "ingame";
}

void CarParkGameRule::LoadThroughLoading(const std::string& scene) {
    // A reward still waiting for the player's choice is paid on the way out, whichever way that is.
    if (single && single->uiCtrl) single->uiCtrl->PayUntakenReward();
    Loading::LoadScene(scene, "Loading");
}

// Moves on if there is a row for the next level, otherwise goes to the garage. After level 4 the
// user's level becomes 5 and the same scene is loaded again.
void CarParkGameRule::OnNextLevel() {
    StorePosition();
    auto user = Main::Sington()->GetUserData();
    const int nowlevel = user ? user->nowlevel() : level;
    if (user && Main::Sington()->GetNowLevelData(nowlevel + 1)) {
        // This must be stored before the scene loads, because the new rule reads its level number
        // from the user data in awake.
        user->set_nowlevel(nowlevel + 1);
        LoadThroughLoading(CurrentSceneName());
    } else {
        LoadThroughLoading("Garage");
    }
}

void CarParkGameRule::OnReset() {
    StorePosition();
    // The pause and end panels leave the time scale at 0, and it has to run normally again before
    // the next scene takes over. The other exits below do the same.
    TimeManager::set_scale(1.0f);
    LoadThroughLoading(CurrentSceneName());
}

void CarParkGameRule::OnMenu() {
    StorePosition();
    TimeManager::set_scale(1.0f);
    LoadThroughLoading("Cover");
}

void CarParkGameRule::OnGarage() {
    TimeManager::set_scale(1.0f);
    LoadThroughLoading("Garage");
}

void CarParkGameRule::OnLevelSelect() {
    engine::prefs().set_int(isOpenMenue, 1);
    TimeManager::set_scale(1.0f);
    LoadThroughLoading("Garage");
}

// Shows the win panel with testtime as the level's time, which decides the stars. It goes straight
// to the panel, without the slowdown, the delay or isWin.
void CarParkGameRule::TestMissionComplete() {
    time = testtime;
    ShowWinUI();
}

// --- Task reports

void CarParkGameRule::CompleteInGameMission(int index) {
    if (index < 1 || index > 3) {
        engine::log_error("CompleteInGameMission: no task " + std::to_string(index) + " (tasks are 1 to 3)", this);
        return;
    }
    if (!ingameMission) return;
    // The star is opened before FreashStars is called at the end, so the refresh already includes
    // it. FailInGameMission keeps the same order with CloseStar.
    ingameMission->OpenStar(index);
    engine::report_event("task " + std::to_string(index) + " completed: " + ingameMission->SucceedInfo(index));
    if (uiCtrl) uiCtrl->ShowMissionInfo(ingameMission->SucceedInfo(index), true);
    ingameMission->FreashStars();
}

void CarParkGameRule::FailInGameMission(int index) {
    if (index < 1 || index > 3) {
        engine::log_error("FailInGameMission: no task " + std::to_string(index) + " (tasks are 1 to 3)", this);
        return;
    }
    if (!ingameMission) return;
    ingameMission->CloseStar(index);
    engine::report_event("task " + std::to_string(index) + " failed: " + ingameMission->FailInfo(index));
    if (uiCtrl) uiCtrl->ShowMissionInfo(ingameMission->FailInfo(index), false);
    ingameMission->FreashStars();
}

// Result buttons

void CarParkGameRule::ShowRateOver() {
    if (RatemeLevelHandler* rateme = RatemeLevelHandler::GetInstance())
        rateme->CompleteLevel(std::to_string(level), [] { UITween::SetTweenTarget("RateOver"); });
    else
        engine::log_error("No rate-me handler; the level is not reported to it", this);
    // The buttons are set at once, without waiting for the rate-me handler to answer and also when
    // there is none.
    SetNextButton();
}

void CarParkGameRule::SetNextButton() {
    if (!uiCtrl) {
        engine::log_error("CarParkGameRule has no uiCtrl for the result buttons", this);
        return;
    }
    auto user = Main::Sington()->GetUserData();
    if (!user) return;
    const int nowlevel = user->nowlevel();
    auto show = [](const engine::Ref<engine::GameObject>& button, bool on) {
        if (button) button->set_active(on);
    };
    auto row = Main::Sington()->GetNowLevelData(nowlevel);
    // A level reward that has not been collected goes before the rule for early levels. The Next
    // button is not touched in this case, so it stays as it was.
    if (row && !row->levelRewardItems().empty() && !row->hadRewarded()) {
        // The level list pays the level's reward; Next stays on offer (the
        // reward waits in the list until the player opens it).
        show(uiCtrl->levelSelectButton, true);
        show(uiCtrl->garageButton, false);
    } else if (nowlevel <= uiCtrl->onlyNextButtonLevelLimit) {
        // Early levels lead straight on. With a limit of 3, levels 1 to 3 offer Next alone, and
        // from level 4 on the buttons keep the state they have.
        show(uiCtrl->nextlevelButton, true);
        show(uiCtrl->levelSelectButton, false);
        show(uiCtrl->garageButton, false);
    }
}

// In-level services

namespace {
// The fade of a camera change that involves the driver's-seat view.
constexpr float kCameraFadeTime = 0.5f;
constexpr float kCameraFadeKeep = 0.0f;
// The index counts from 0, so this is the fourth entry of cameraButtons.
constexpr int kRearViewButton = 3;
} // namespace

bool CarParkGameRule::IsInFirstView() const {
    return followCamera && followCamera->nowFollowData && followCamera->nowFollowData->name == firstCameraViewName;
}

// Goes back to the view that CameraNextChange saved last, for example after the boarding view. The
// saved number is checked against the list, since it comes from the preferences and may not fit
// this cameraList.
void CarParkGameRule::ResetCamera() {
    const int index = engine::prefs().get_int("NowCamera", 0);
    if (index < 0 || index >= static_cast<int>(cameraList.size())) {
        engine::log_error("NowCamera " + std::to_string(index) + " is not a view of cameraList", this);
        return;
    }
    if (!followCamera) {
        engine::log_error("CarParkGameRule has no followCamera to change", this);
        return;
    }
    followCamera->ChangeCameraByName(cameraList[static_cast<std::size_t>(index)], true);
}

// Shows the boarding view and leaves both nowCameraIndex and the saved preference alone, which is
// what lets ResetCamera return to the player's own view afterwards.
void CarParkGameRule::ChangeGetOnBusCamera() {
    if (!followCamera) {
        engine::log_error("CarParkGameRule has no followCamera to change", this);
        return;
    }
    const bool fromFirstView = nowCameraIndex >= 0 && nowCameraIndex < static_cast<int>(cameraList.size()) &&
                               cameraList[static_cast<std::size_t>(nowCameraIndex)] == firstCameraViewName;
    if (fromFirstView)
        followCamera->ChangeCameraByNameWithFade("GetOnBus", kCameraFadeTime, kCameraFadeKeep);
    else
        followCamera->ChangeCameraByName("GetOnBus", true);
}

void CarParkGameRule::CameraNextChange() {
    // The view can be changed only while the player has the controls, so not before the engine
    // start or after the end of the level.
    if (!CarControl()) return;
    if (cameraList.empty()) {
        engine::log_error("CarParkGameRule has no views in cameraList", this);
        return;
    }
    const int n = static_cast<int>(cameraList.size());
    nowCameraIndex += 1;
    // Wraps round at the end of the list and also catches a negative index. With 4 views, index 3
    // becomes 4 and then 0.
    if (nowCameraIndex >= n || nowCameraIndex < 0) nowCameraIndex = 0;
    engine::prefs().set_int("NowCamera", nowCameraIndex);

    const std::string& view = cameraList[static_cast<std::size_t>(nowCameraIndex)];
    // Adding n before the modulo keeps the result from going negative: at index 0 of 4 views, (0 +
    // 4 - 1) % 4 gives 3, the last view.
    const std::string& previous = cameraList[static_cast<std::size_t>((nowCameraIndex + n - 1) % n)];
    const bool toFirstView = view == firstCameraViewName;
    if (toFirstView)
        UITween::HideTween("UIBusInfo");
    else
        UITween::ShowTween("UIBusInfo");

    if (!followCamera) {
        engine::log_error("CarParkGameRule has no followCamera to change", this);
        return;
    }
    // The fade covers both directions, into the driver's seat and out of it. The other views
    // change without one.
    if (toFirstView || previous == firstCameraViewName)
        followCamera->ChangeCameraByNameWithFade(view, kCameraFadeTime, kCameraFadeKeep);
    else
        followCamera->ChangeCameraByName(view, true);
}

void CarParkGameRule::ChangeCameraByName(engine::GameObject* buttontarget) {
    TwoStateButton* pressed = buttontarget ? buttontarget->get_component<TwoStateButton>() : nullptr;
    if (!pressed) {
        engine::log_error("ChangeCameraByName needs an object with a TwoStateButton", this);
        return;
    }
    // The camera buttons work as one group: all are set to normal first and the pressed one is
    // then selected. The other way round the pressed button would lose its mark again.
    if (uiCtrl)
        for (const engine::Ref<TwoStateButton>& button : uiCtrl->cameraButtons)
            if (button) button->ChangeToNormal();
    nowCameraName = pressed->buttonName;
    pressed->ChangeToSelect();
    if (!followCamera) {
        engine::log_error("CarParkGameRule has no followCamera to change", this);
        return;
    }
    followCamera->ChangeCameraByName(nowCameraName, true);
}

namespace {
// The rear-view button takes the new view name; the camera follows when it shows the tested view.
void SwitchRearView(CarParkGameRule& rule, const std::string& newName, const std::string& testedView) {
    TwoStateButton* rear = nullptr;
    if (rule.uiCtrl && static_cast<int>(rule.uiCtrl->cameraButtons.size()) > kRearViewButton)
        rear = rule.uiCtrl->cameraButtons[kRearViewButton].get();
    if (!rear) {
        engine::log_error("The HUD has no rear-view camera button", &rule);
        return;
    }
    // The button is renamed first, because ChangeCameraByName takes the view's name from it.
    rear->buttonName = newName;
    if (rule.followCamera && rule.followCamera->nowFollowData && rule.followCamera->nowFollowData->name == testedView)
        rule.ChangeCameraByName(rear->game_object());
}
} // namespace

// Gives the rear-view button the far view. The camera itself moves only if it is showing the near
// one, so a player in another view is not pulled out of it and gets the far view at the next
// press.
void CarParkGameRule::ChangeBackCameraFar() { SwitchRearView(*this, "CarBack2", "CarBack"); }

void CarParkGameRule::ChangeBackCameraNear() { SwitchRearView(*this, "CarBack", "CarBack2"); }

void CarParkGameRule::ChangeToLookMain() {
    if (arrow) arrow->ChangeColor(engine::Color(0, 1, 0, 1));
    arrowLookOther = false;
}

void CarParkGameRule::ChangeToLookOther() {
    if (arrow) arrow->ChangeColor(engine::Color(1, 0, 0, 1));
    arrowLookOther = true;
}

// Points the arrow at the nearest target of the chosen kind. When no secondary target is left it
// switches back to the main ones; the arrow has no target until the next call, a second later,
// finds one.
void CarParkGameRule::FreashLookTarget() {
    if (!arrow || !ingameMission) return;
    engine::GameObject* nearest = ingameMission->GetNearestTarget(userCar ? userCar->game_object() : nullptr, arrowLookOther);
    arrow->lookTarget = nearest ? nearest->transform() : nullptr;
    if (arrowLookOther && !nearest) ChangeToLookMain();
}

// Shows or hides the button and stores a new action if one is given. An empty action keeps the
// stored one, so hiding the button does not forget what it does.
void CarParkGameRule::ToggleOpenDoor(bool flag, std::function<void()> backAction) {
    if (openDoorButton) openDoorButton->game_object()->set_active(flag);
    if (backAction) openDoorBackAction = std::move(backAction);
}

void CarParkGameRule::ToggleCloseButton(bool flag, std::function<void()> backaction) {
    if (closeDoorButton) closeDoorButton->game_object()->set_active(flag);
    if (backaction) closeBackAction = std::move(backaction);
}

void CarParkGameRule::OpenDoorClicked() {
    // Hidden before the action runs, so an action that shows the button again for a next door is
    // not undone.
    ToggleOpenDoor(false, {});
    // Copies: a callback may set new ones while it runs.
    if (std::function<void()> action = openDoorBackAction) {
        action();
        engine::AudioManager::play_sound("door");
    }
    // This second action runs whether or not a door action was set.
    if (std::function<void()> action = parentAction) action();
}

void CarParkGameRule::CloseButtonCliced() {
    if (std::function<void()> action = closeBackAction) {
        action();
        engine::AudioManager::play_sound("door");
    }
    // Here the button is hidden after the action, so it ends up hidden whatever the action did to
    // it.
    ToggleCloseButton(false, {});
}

void CarParkGameRule::ToggleSkipButton(bool flag) {
    engine::tween::kill_by_id("ToggleSkipButton");
    if (!uiCtrl || !uiCtrl->skipWalkingAnimationButton) return;
    engine::GameObject* button = uiCtrl->skipWalkingAnimationButton->game_object();
    if (!flag) {
        button->set_active(false);
        return;
    }
    auto user = Main::Sington()->GetUserData();
    // The count is the last level without skipping: with 5, level 5 does not get the button and
    // level 6 does.
    if (user && level > user->forbiddenSkipLevelCount()) button->set_active(true);
}

void CarParkGameRule::SkipWalk() {
    ToggleSkipButton(false);
    // Passengers on the move come first; the school scene is looked at when the bus has nothing to
    // skip. Either skip is passed as a callback to the black effect, with a Ref in case its object
    // is gone by the time it runs.
    if (busRoadInfo && busRoadInfo->checkFinishActionFlag) {
        engine::Ref<BusRoadInfo> bus = busRoadInfo;
        KeshHintInfo::HintInfoManage::PlayBlackEffect([bus] {
            if (bus) bus->SkipWalk();
        }, false, 0.5f, 0.5f);
        return;
    }
    // The school cut-scene (its director may come with the level, after the rule woke).
    engine::Ref<FinishSchool> school =
        finishSchoolAnimationManager ? finishSchoolAnimationManager : FinishSchool::single;
    if (!school || !school->isPlay) return;
    KeshHintInfo::HintInfoManage::PlayBlackEffect([school] {
        if (school) school->SkipAnimation();
    }, false, 0.5f, 0.5f);
}

// Moves the radio by step clips and returns the clip's name, or an empty string when nothing
// plays. With enableCloseByRadioButton the ends of the list switch the radio off, otherwise the
// list goes round.
std::string CarParkGameRule::PlayNextMuisc(int step) {
    nowMuiscIndex += step;
    const int n = static_cast<int>(MusicList.size());
    if (!enableCloseByRadioButton) {
        if (n == 0) {
            engine::log_error("The radio has no clips in MusicList", this);
            nowMuiscIndex = 0;
            return "";
        }
        // In C++ the remainder of a negative number is negative, so n is added and the remainder
        // taken again. With 5 clips, -1 becomes 4 and 5 becomes 0.
        nowMuiscIndex = ((nowMuiscIndex % n) + n) % n;
    }
    engine::PlaylistController* playlist = engine::AudioManager::playlist_controller();
    // Below the first clip the radio switches off as it does past the last.
    if (nowMuiscIndex >= 0 && nowMuiscIndex < n) {
        const std::string& clip = MusicList[static_cast<std::size_t>(nowMuiscIndex)];
        if (playlist) {
            // The first clip starts the InGame playlist before it is played, so this line has to
            // stay ahead of play_song.
            if (nowMuiscIndex == 0) playlist->start_playlist("InGame");
            playlist->play_song(clip);
        }
        return clip;
    }
    if (playlist) playlist->stop();
    // With -1 for off, one step forward lands on clip 0. A step back gives -2, which ends here
    // again and stays off.
    nowMuiscIndex = -1;
    return "";
}

void CarParkGameRule::ShowPause() {
    // While the level waits for its engine button the player may pause too.
    const bool waitsForEngine = !enginIsStart && enginButton && enginButton->game_object()->active_in_hierarchy();
    // Before the engine starts the controls are locked on purpose, so CarControl alone would
    // refuse the pause there. After a win or a failure neither condition holds once the engine has
    // been started, and the pause stays shut.
    if (!CarControl() && !waitsForEngine) return;
    if (SDKManager* sdk = SDKManager::Instance())
        sdk->ShowInterstitialAds(SDKManager::InterstitialAdsType::InterstitialHouseAd);
    TimeManager::set_scale(0.0f);
    if (uiCtrl)
        uiCtrl->OpenPause();
    else
        engine::log_error("CarParkGameRule has no uiCtrl for the pause panel", this);
    CheckControlInputHelpers(false);
}

void CarParkGameRule::HidePause() {
    TimeManager::set_scale(1.0f);
    if (uiCtrl)
        uiCtrl->ClosePause();
    else
        engine::log_error("CarParkGameRule has no uiCtrl for the pause panel", this);
    // Gives back the direction pads that ShowPause disabled; the two calls have to stay paired or
    // the pads remain dead after the pause.
    CheckControlInputHelpers(true);
}

void CarParkGameRule::CheckControlInputHelpers(bool flag) {
    // The pads are searched for on the first call and the list is reused, so a pad created later
    // is not switched. As long as none is found, each call searches again.
    if (controlInputHelper.empty())
        for (engine::DPadAxis* pad : engine::find_objects_of_type<engine::DPadAxis>(true))
            controlInputHelper.emplace_back(pad);
    for (const engine::Ref<engine::DPadAxis>& pad : controlInputHelper)
        if (pad) pad->set_enabled(flag);
}

// Collects what the passenger steps need: the bus information under the vehicle and the level's
// stop nodes. The old results are cleared first, so an editor level with no levelCreator ends with
// empty lists.
void CarParkGameRule::FindBusStops() {
    busRoadInfo = nullptr;
    if (userCar)
        for (BusRoadInfo* info : userCar->game_object()->get_components_in_children<BusRoadInfo>())
            if (info->game_object() != userCar->game_object()) {
                busRoadInfo = info;
                break;
            }
    getOnMissionList.clear();
    getOffMissionList.clear();
    getOnAndOffMissionList.clear();
    if (!levelCreator) return;
    // This local hides the member level, the level's number, for the rest of the method.
    engine::GameObject* level = levelCreator->game_object();
    // GetOnAndOffBusNode is a kind of GetOnBusNode, so one search returns both. The cast sorts
    // them, and a combined stop goes into its own list and not into the boarding list as well.
    for (GetOnBusNode* node : level->get_components_in_children<GetOnBusNode>())
        if (auto* both = dynamic_cast<GetOnAndOffBusNode*>(node)) getOnAndOffMissionList.emplace_back(both);
        else getOnMissionList.emplace_back(node);
    for (GetOffBusNode* node : level->get_components_in_children<GetOffBusNode>()) getOffMissionList.emplace_back(node);
}

int CarParkGameRule::PassengersCarried() const { return busRoadInfo ? busRoadInfo->totalMissionPeopleCount() : 0; }

// Stops what update does and leaves the time scale alone, so physics and tweens go on, unlike in
// ShowPause.
void CarParkGameRule::StopTime() { isPasue = true; }

void CarParkGameRule::ResetTime() { isPasue = false; }

void CarParkGameRule::ChangeBackCameraAngle45() {
    if (!followCamera) return;
    if (auto* deal = followCamera->get_component<CarBackCameraDeal>()) deal->useAngel = true;
}

void CarParkGameRule::ChangeBackCameraAngle0() {
    if (!followCamera) return;
    if (auto* deal = followCamera->get_component<CarBackCameraDeal>()) deal->useAngel = false;
}

// Level rules

void CarParkGameRule::ToggleFinishSchoolAnimation([[maybe_unused]] engine::GameObject* schoolPoint) {}

int CarParkGameRule::FreeRideCheckPoints() const {
    // The manager is created by StartFreeMode from its template; if that template was missing, the
    // count reads 0 and the ride still ends normally.
    FreeModeCheckPointManager* manager = FreeModeCheckPointManager::single.get();
    return manager ? manager->triggerInCount : 0;
}
