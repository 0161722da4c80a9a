#include "missions/rule/CarParkGameRule.h"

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
#include "frame/data/Main.h"
#include "frame/data/LevelDataData.h"
#include "frame/data/UserDataData.h"
#include "frame/sdk/SDKManager.h"
#include "missions/nodes/EasyTemplateNode.h"
#include "missions/nodes/SetCarPositionNode.h"
#include "missions/selection/ModeInfo.h"
#include "missions/ui/CarParkUICtrl.h"
#include "services/rateme/RatemeLevelHandler.h"
#include "ui/tween/UITween.h"
// In-level services
#include <type_traits>

#include "engine/input/DPadAxis.h"
#include "frame/time/TimeManager.h"
#include "missions/nodes/MissionArrow.h"
#include "missions/tasks/InGameMission.h"
#include "ui/controls/TwoStateButton.h"
#include "vehicle/camera/SmoothFollow.h"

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
    c.method("ShowPause", &CarParkGameRule::ShowPause);
    c.method("HidePause", &CarParkGameRule::HidePause);
    c.method("CheckControlInputHelpers", &CarParkGameRule::CheckControlInputHelpers);
    c.method("StopTime", &CarParkGameRule::StopTime);
    c.method("ResetTime", &CarParkGameRule::ResetTime);
}

engine::Ref<CarParkGameRule> CarParkGameRule::single;

namespace {
engine::StaticReset reset_rule([] { CarParkGameRule::single = nullptr; });

constexpr const char* kControllerClass = "VantorCarControllerV2";
constexpr const char* kFirstFreeRide = "FristTimeFreeModeEnterGame";
constexpr const char* kHaveResumePose = "HaveFreeModeStartPosition";

engine::Component* ControllerOf(const engine::Ref<engine::GameObject>& car) {
    return car ? car->get_component(kControllerClass) : nullptr;
}
} // namespace

void CarParkGameRule::awake() {
    auto user = Main::Sington()->GetUserData();
    if (user) level = user->nowlevel();
    single = this;
    if (SDKManager* sdk = SDKManager::Instance())
        sdk->ShowInterstitialAds(SDKManager::InterstitialAdsType::InterstitialHouseAd);
    SetMode();
    if (blackPanel) {
        blackPanel->game_object()->set_active(true);
        engine::Ref<CarParkGameRule> self(this);
        engine::tween::color(blackPanel.get(), engine::Color(0, 0, 0, 0), 3.0f).on_complete([self] {
            if (self) self->BlackPanelChangeOver();
        });
    }
    engine::prefs().set_int(isOpenMenue, 0);
}

void CarParkGameRule::SetMode() {
    isFreeMode = ModeInfo::GetSington()->IsInFreeMode();
    if (freeModeShow) freeModeShow->set_active(isFreeMode);
    if (proModeShow) proModeShow->set_active(!isFreeMode);
    decreaseTime = !isFreeMode;
    if (checkPointRewardRatioText) {
        auto user = Main::Sington()->GetUserData();
        int reward = !user ? 0 : isFreeMode ? user->freeModeCheckPointReward() : user->normalCheckPointReward();
        checkPointRewardRatioText->set_text(std::to_string(reward));
    }
}

void CarParkGameRule::start() {
    if (openDoorButton) openDoorButton->game_object()->set_active(false);
    if (closeDoorButton) closeDoorButton->game_object()->set_active(false);
    ShowEnginStart();
    engine::notifications().add_observer(this, "MissionComplete");
    engine::notifications().add_observer(this, "TriggerCheckPoint");

    if (!(isFreeMode ? StartFreeMode() : StartCareer())) {
        LeaveLevel();
        return;
    }

    // The engine gate holds the spawned vehicle too, not only the on-screen
    // controls: keys and tilt must not drive before the engine button.
    if (!enginIsStart) set_CarControl(false);

    nowCameraIndex = 0;
    engine::prefs().set_int("NowCamera", 0);
    invoke("PlayMusic", 0.1f);
}

std::string CarParkGameRule::CarTemplatePath() const {
    auto user = Main::Sington()->GetUserData();
    return "Bus/" + (user ? user->nowcar() : std::string());
}

EasyTemplateNode* CarParkGameRule::CreateLevel(const std::string& path) {
    EasyTemplateNode* node = EasyTemplateNode::CreateFromData(path);
    if (!node) return nullptr;
    node->AutoCreat = false;
    node->LoadAsset();
    return node;
}

void CarParkGameRule::FindStartNode() {
    carStartPosition = nullptr;
    if (!levelCreator) return;
    carStartPosition = levelCreator->get_component_in_children<SetCarPositionNode>();
}

bool CarParkGameRule::SpawnCar(const engine::Vector3& position, const engine::Quaternion& rotation) {
    engine::GameObject* car_template = engine::Engine::current().resources().load_template(CarTemplatePath());
    if (!car_template) {
        engine::log_error("Vehicle template " + CarTemplatePath() + " is missing; back to the title");
        return false;
    }
    userCar = engine::instantiate(*car_template, position, rotation);
    return true;
}

bool CarParkGameRule::StartFreeMode() {
    time = 1000.0f;
    decreaseTime = false;
    engine::GameObject* car_template = engine::Engine::current().resources().load_template(CarTemplatePath());
    if (!car_template) {
        engine::log_error("Vehicle template " + CarTemplatePath() + " is missing; back to the title");
        return false;
    }
    const engine::Vector3 up(0, 1, 0);
    engine::Vector3 position = car_template->transform()->position() + up * carInitUpOffset;
    engine::Quaternion rotation = car_template->transform()->rotation();

    engine::Prefs& prefs = engine::prefs();
    ModeInfo* mode = ModeInfo::GetSington();
    if (prefs.get_int(kFirstFreeRide, 0) != 0 && prefs.get_int(kHaveResumePose, 0) != 0) {
        position = mode->oldCarPosition() + up * carInitUpOffset;
        rotation = engine::math::euler(mode->oldCarAngle());
    } else {
        levelCreator = CreateLevel("Level/Level_FreeMode");
        if (!levelCreator) {
            engine::log_error("Level template Level/Level_FreeMode is missing; back to the title");
            return false;
        }
        FindStartNode();
        if (carStartPosition) {
            position = carStartPosition->transform()->position() + up * carInitUpOffset;
            rotation = carStartPosition->transform()->rotation();
        }
        if (prefs.get_int(kFirstFreeRide, 0) != 0) levelCreator->game_object()->set_active(false);
        prefs.set_int(kFirstFreeRide, 1);
        prefs.set_int(kHaveResumePose, 1);
    }

    if (engine::GameObject* manager =
            engine::Engine::current().resources().load_template("Level/FreeModeCheckPointManager"))
        checkPointManager = engine::instantiate(*manager);

    if (!SpawnCar(position, rotation)) return false;
    ToggleUserCarEnable(true, 0.5f);
    return true;
}

bool CarParkGameRule::StartCareer() {
    if (EditorLevel) {
        time = 1.0f;
    } else {
        const std::string path = "Level/Level" + std::to_string(level);
        levelCreator = CreateLevel(path);
        if (!levelCreator) {
            engine::log_error("Level template " + path + " is missing; back to the title");
            return false;
        }
        time = 1.0f;
    }
    FindStartNode();

    engine::GameObject* car_template = engine::Engine::current().resources().load_template(CarTemplatePath());
    if (!car_template) {
        engine::log_error("Vehicle template " + CarTemplatePath() + " is missing; back to the title");
        return false;
    }
    const engine::Vector3 up(0, 1, 0);
    engine::Transform* pose = carStartPosition ? carStartPosition->transform() : car_template->transform();
    return SpawnCar(pose->position() + up * carInitUpOffset, pose->rotation());
}

void CarParkGameRule::LeaveLevel() { Loading::LoadScene("Cover", "Loading"); }

bool CarParkGameRule::CarControl() const {
    engine::Component* controller = ControllerOf(userCar);
    if (!controller) return false;
    const engine::FieldInfo* field = controller->class_info().find_field("canControl");
    if (!field) return false;
    engine::FieldValue v = field->get(*controller);
    const bool* b = std::get_if<bool>(&v);
    return b && *b;
}

void CarParkGameRule::set_CarControl(bool value) {
    if (value && (isFail || isWin)) return;
    if (engine::Component* controller = ControllerOf(userCar)) {
        const engine::FieldInfo* field = controller->class_info().find_field("canControl");
        if (field && field->type == engine::FieldType::Bool) field->set(*controller, engine::FieldValue{value});
    }
    if (controlRoot) controlRoot->set_active(value && enginIsStart);
}

void CarParkGameRule::ShowEnginStart() {
    if (enginIsStart) return;
    decreaseTime = false;
    if (npcRoot) npcRoot->set_active(true);
    if (enginButton) enginButton->game_object()->set_active(true);
    set_CarControl(false);
}

void CarParkGameRule::EngineClicked() {
    enginIsStart = true;
    if (enginButton) enginButton->set_interactable(false);
    UITween::ShowTween("EnginStart");
    engine::AudioManager::play_sound("EnginStart");
    engine::Ref<CarParkGameRule> self(this);
    engine::tween::delayed_call(
        enginTweenTime,
        [self] {
            if (!self) return;
            self->decreaseTime = true;
            if (self->enginButton) self->enginButton->game_object()->set_active(false);
            self->set_CarControl(true);
        },
        true);
}

void CarParkGameRule::ToggleUserCarEnable(bool flag, float delayTime) {
    engine::Ref<engine::GameObject> car = userCar;
    auto apply = [car, flag] {
        if (engine::Component* controller = ControllerOf(car)) controller->set_enabled(flag);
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

void CarParkGameRule::MissionComplete(const engine::Notification& note) {
    (void)note;
    engine::report_event("notification MissionComplete");
}

void CarParkGameRule::TriggerCheckPoint(const engine::Notification& note) {
    (void)note;
    engine::report_event("notification TriggerCheckPoint");
}

// Result buttons

void CarParkGameRule::ShowRateOver() {
    if (RatemeLevelHandler* rateme = RatemeLevelHandler::GetInstance())
        rateme->CompleteLevel(std::to_string(level), [] { UITween::SetTweenTarget("RateOver"); });
    else
        engine::log_error("No rate-me handler; the level is not reported to it", this);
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
    if (row && !row->levelRewardItems().empty() && !row->hadRewarded()) {
        show(uiCtrl->nextlevelButton, false);
        show(uiCtrl->levelSelectButton, true);
        show(uiCtrl->garageButton, false);
    } else if (nowlevel <= uiCtrl->onlyNextButtonLevelLimit) {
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
constexpr int kRearViewButton = 3;

// The vehicle's object, whether userCar holds the object or its controller.
template <class T>
engine::GameObject* VehicleObject(T* car) {
    if constexpr (std::is_base_of_v<engine::GameObject, T>)
        return car;
    else
        return car ? car->game_object() : nullptr;
}
} // namespace

bool CarParkGameRule::IsInFirstView() const {
    return followCamera && followCamera->nowFollowData && followCamera->nowFollowData->name == firstCameraViewName;
}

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
    if (!CarControl()) return;
    if (cameraList.empty()) {
        engine::log_error("CarParkGameRule has no views in cameraList", this);
        return;
    }
    const int n = static_cast<int>(cameraList.size());
    nowCameraIndex += 1;
    if (nowCameraIndex >= n || nowCameraIndex < 0) nowCameraIndex = 0;
    engine::prefs().set_int("NowCamera", nowCameraIndex);

    const std::string& view = cameraList[static_cast<std::size_t>(nowCameraIndex)];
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
    rear->buttonName = newName;
    if (rule.followCamera && rule.followCamera->nowFollowData && rule.followCamera->nowFollowData->name == testedView)
        rule.ChangeCameraByName(rear->game_object());
}
} // namespace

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

void CarParkGameRule::FreashLookTarget() {
    if (!arrow || !ingameMission) return;
    engine::GameObject* nearest = ingameMission->GetNearestTarget(VehicleObject(userCar.get()), arrowLookOther);
    arrow->lookTarget = nearest ? nearest->transform() : nullptr;
    if (arrowLookOther && !nearest) ChangeToLookMain();
}

void CarParkGameRule::ToggleOpenDoor(bool flag, std::function<void()> backAction) {
    if (openDoorButton) openDoorButton->game_object()->set_active(flag);
    if (backAction) openDoorBackAction = std::move(backAction);
}

void CarParkGameRule::ToggleCloseButton(bool flag, std::function<void()> backaction) {
    if (closeDoorButton) closeDoorButton->game_object()->set_active(flag);
    if (backaction) closeBackAction = std::move(backaction);
}

void CarParkGameRule::OpenDoorClicked() {
    ToggleOpenDoor(false, {});
    // Copies: a callback may set new ones while it runs.
    if (std::function<void()> action = openDoorBackAction) {
        action();
        engine::AudioManager::play_sound("door");
    }
    if (std::function<void()> action = parentAction) action();
}

void CarParkGameRule::CloseButtonCliced() {
    if (std::function<void()> action = closeBackAction) {
        action();
        engine::AudioManager::play_sound("door");
    }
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
    if (user && level > user->forbiddenSkipLevelCount()) button->set_active(true);
}

void CarParkGameRule::SkipWalk() { ToggleSkipButton(false); }

std::string CarParkGameRule::PlayNextMuisc(int step) {
    nowMuiscIndex += step;
    const int n = static_cast<int>(MusicList.size());
    if (!enableCloseByRadioButton) {
        if (n == 0) {
            engine::log_error("The radio has no clips in MusicList", this);
            nowMuiscIndex = 0;
            return "";
        }
        nowMuiscIndex = ((nowMuiscIndex % n) + n) % n;
    }
    engine::PlaylistController* playlist = engine::AudioManager::playlist_controller();
    // Below the first clip the radio switches off as it does past the last.
    if (nowMuiscIndex >= 0 && nowMuiscIndex < n) {
        const std::string& clip = MusicList[static_cast<std::size_t>(nowMuiscIndex)];
        if (playlist) {
            if (nowMuiscIndex == 0) playlist->start_playlist("InGame");
            playlist->play_song(clip);
        }
        return clip;
    }
    if (playlist) playlist->stop();
    nowMuiscIndex = -1;
    return "";
}

void CarParkGameRule::ShowPause() {
    if (!CarControl()) return;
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
    CheckControlInputHelpers(true);
}

void CarParkGameRule::CheckControlInputHelpers(bool flag) {
    if (controlInputHelper.empty())
        for (engine::DPadAxis* pad : engine::find_objects_of_type<engine::DPadAxis>(true))
            controlInputHelper.emplace_back(pad);
    for (const engine::Ref<engine::DPadAxis>& pad : controlInputHelper)
        if (pad) pad->set_enabled(flag);
}

void CarParkGameRule::StopTime() { isPasue = true; }

void CarParkGameRule::ResetTime() { isPasue = false; }
