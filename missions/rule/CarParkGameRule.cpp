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
