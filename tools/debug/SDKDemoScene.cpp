/*
 * Forwards a test panel's buttons to the advert, rate-me, scene-loading, time and preference
 * services, and steers a marker towards the last tap. The handlers are tied together by the static
 * count, which the level index field sets and the analytics test raises; ShowAd reads it to pick
 * the advert kind. Being static, it outlives a scene change, so start can report it and write it
 * back into the new scene's field. awake may already have shown an advert by then.
 */
#include "tools/debug/SDKDemoScene.h"

#include <charconv>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Text.h"
#include "engine/input/Input.h"
#include "engine/os/Application.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/TimeState.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "frame/scenes/SceneLoading.h"
#include "frame/sdk/SDKManager.h"
#include "frame/time/TimeManager.h"
#include "services/analytics/AnalyticsEvent.h"
#include "services/rateme/RatemeLevelHandler.h"

ENGINE_CLASS(SDKDemoScene, engine::Behaviour, "SDKDemoScene") {
    c.method("ShowAd", &SDKDemoScene::ShowAd);
    c.method("LevelIndexChange", &SDKDemoScene::LevelIndexChange);
    c.method("LoadCoverScene", &SDKDemoScene::LoadCoverScene);
    c.method("LoadGameScene", &SDKDemoScene::LoadGameScene);
    c.method("Reload", &SDKDemoScene::Reload);
    c.method("TriggerComplete", &SDKDemoScene::TriggerComplete);
    c.method("ShowMoreGames", &SDKDemoScene::ShowMoreGames);
    c.method("ShowPublishPage", &SDKDemoScene::ShowPublishPage);
    c.method("ShowRateme", &SDKDemoScene::ShowRateme);
    c.method("ResetShowRateme", &SDKDemoScene::ResetShowRateme);
    c.method("SetTimeScaleFreeze", &SDKDemoScene::SetTimeScaleFreeze);
    c.method("SetTimeScaleNormal", &SDKDemoScene::SetTimeScaleNormal);
    c.method("QuitGame", &SDKDemoScene::QuitGame);
    // TestAnalytics is overloaded, so the cast is needed to select the version without arguments.
    c.method("TestAnalytics", static_cast<void (SDKDemoScene::*)()>(&SDKDemoScene::TestAnalytics));
    c.method("DeleteAllPlayerPrefs", &SDKDemoScene::DeleteAllPlayerPrefs);
}

int SDKDemoScene::count = 0;

namespace {
// Registers a reset that puts count back to 0, because a static would otherwise keep its value
// from one component instance to the next.
engine::StaticReset reset_demo([] { SDKDemoScene::count = 0; });
std::string ActiveSceneName() {
    engine::Scene* s = engine::Engine::current().scenes().active_scene();
    return s ? s->name() : std::string();
}
} // namespace

// Matches by substring, so a gameScenName of "Game" also accepts a scene called "Game2". A
// disabled component shows no advert.
void SDKDemoScene::awake() {
    if (enabled() && ActiveSceneName().find(gameScenName) != std::string::npos) ShowAd();
}

void SDKDemoScene::ShowAd() {
    SDKManager* sdk = SDKManager::Instance();
    // Only a count of exactly 1 asks for the house advert; 0, 2 or a negative number asks for the
    // ordinary interstitial. Typing 1 into the level index field is thus the way to try the house
    // advert.
    const auto kind = count == 1 ? SDKManager::InterstitialAdsType::InterstitialHouseAd
                                 : SDKManager::InterstitialAdsType::InterstitialAd;
    sdk->ShowInterstitialAds(kind, sdk->showHouseAdWhileNoInterstitialAds);
}

void SDKDemoScene::start() {
    engine::log_info("SDKDemoScene -> Start ", this);
    // Starting the target at the marker's own position keeps it still until the first tap;
    // otherwise it would drift to the default target at the origin.
    if (dot) targetPosition = dot->position();
    AnalyticsEvent::LogEventHit("Change Scene", "Count:", count);
    if (levelIndexInputField) levelIndexInputField->set_text(std::to_string(count));
}

void SDKDemoScene::update() {
    engine::Input& input = engine::Engine::current().input();
    if (input.get_key_down(engine::KeyCode::Mouse0)) {
        const engine::Vector2 p = input.mouse_position();
        // The tap supplies x and y only; z is carried over so that the marker stays at its depth.
        targetPosition = {p.x, p.y, targetPosition.z};
    }
    // The step is speed times the frame time: at speed 30 and a 0.02 second frame, at most 0.6
    // units.
    if (dot) dot->set_position(engine::math::move_towards(dot->position(), targetPosition, speed * engine::Time::delta_time()));
    if (timeScaleText) timeScaleText->set_text(engine::text::fixed(TimeManager::scale(), 2));
}

void SDKDemoScene::LevelIndexChange() {
    if (!levelIndexInputField) return;
    const std::string& t = levelIndexInputField->text();
    int value = 0;
    // The whole text must be one decimal integer that fits an int. "12" gives 12 and "-3" gives
    // -3, while "12a", " 5", "+5", an empty field or an overflowing number gives 0.
    const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), value);
    count = (ec == std::errc() && end == t.data() + t.size()) ? value : 0;
}

void SDKDemoScene::LoadCoverScene() { SceneLoading::LoadLevel(coverSceneName); }
void SDKDemoScene::LoadGameScene() { SceneLoading::LoadLevel(gameScenName); }
void SDKDemoScene::LoadLevel(const std::string& name) { SceneLoading::LoadLevel(name); }
void SDKDemoScene::Reload() { SceneLoading::LoadLevel(ActiveSceneName()); }

void SDKDemoScene::TriggerComplete() {
    // The completion callback may run later, so it holds a Ref and tests it before use instead of
    // capturing a bare this.
    engine::Ref<SDKDemoScene> self(this);
    RatemeLevelHandler::Instance()->CompleteLevel(levelInputField ? levelInputField->text() : std::string(), [self] {
        if (self) self->ShowWinmenuButton();
    });
}

void SDKDemoScene::ShowWinmenuButton() {
    engine::log_info("Show Winmenu Buttons", this);
    ShowMoreGames();
}

void SDKDemoScene::ShowMoreGames() { SDKManager::Instance()->OpenMoreGames(false, ""); }
void SDKDemoScene::ShowPublishPage() { SDKManager::Instance()->OpenMoreGames(true, ""); }
void SDKDemoScene::ShowRateme() { RatemeLevelHandler::Instance()->ShowRatemeDialog(); }
void SDKDemoScene::ResetShowRateme() { SDKManager::Instance()->ResetRateme(); }
void SDKDemoScene::SetTimeScaleFreeze() { TimeManager::set_scale(0.0f); }
void SDKDemoScene::SetTimeScaleNormal() { TimeManager::set_scale(1.0f); }
void SDKDemoScene::QuitGame() { engine::application().quit(); }

void SDKDemoScene::TestAnalytics() { TestAnalytics(levelInputField ? levelInputField->text() : std::string()); }

void SDKDemoScene::TestAnalytics(const std::string& eventString) {
    // Raised before logging, so the event carries the new value: from 0, the first call reports 1
    // and makes ShowAd choose the house advert, and the second reports 2 and returns it to the
    // interstitial.
    ++count;
    AnalyticsEvent::LogEventHit(eventString, "Count:", count);
}

void SDKDemoScene::DeleteAllPlayerPrefs() { engine::prefs().delete_all(); }
