/*
 * Lets the player pass the current level by watching a rewarded video. Each frame the button's
 * scale follows the readiness of a video; a click sets waitingForReward_ and asks SDKManager for
 * one, and the completion clears that flag, moves the saved progress on and reloads the scene. The
 * static helpers keep no button state, so WatchADsToSkipLevel shares AdvanceToNextLevel and
 * ReloadCurrentScene.
 */
#include "services/ads/SkipLevelButton.h"

#include "engine/audio/AudioManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/core/Transform.h"
#include "engine/core/Report.h"
#include "engine/scene/Scene.h"
#include "engine/sdk/AdMediationSdk.h"
#include "engine/scene/SceneManager.h"
#include "frame/data/LevelDataData.h"
#include "frame/data/Main.h"
#include "frame/data/UserDataData.h"
#include "frame/scenes/Loading.h"
#include "frame/sdk/SDKManager.h"
#include "frame/time/TimeManager.h"
#include "services/ads/AdvertVideoCard.h"
#include "ui/hints/HintInfoManage.h"

ENGINE_CLASS(SkipLevelButton, SDKComponent, "SkipLevelButton") {
    c.method("OnClick", &SkipLevelButton::OnClick);
}

void SkipLevelButton::update() {
    // Scale 0 hides the button while its object stays active, so this update keeps running and can
    // bring it back.
    float s = SDKManager::Instance()->IsRewardAdReady() ? 1.0f : 0.0f;
    transform()->set_local_scale({s, s, s});
}

void SkipLevelButton::OnClick() {
    // The last level has no level after it: no video, nothing given, and the player is told.
    if (!NextLevelRow()) {
        Tell("There is no next level to skip to: nothing was given");
        return;
    }
    // Set before the request, so a completion that arrives during the call is still paid.
    waitingForReward_ = true;
    SDKManager::Instance()->WatchRewardAd(this);
    if (engine::Engine::current().service<engine::AdMediationSdk>().showing_rewarded_video()) AdvertVideoCard::Show();
}

void SkipLevelButton::Tell(const std::string& text) {
    engine::report_event("skip level: " + text);
    KeshHintInfo::HintInfoManage::ShowHint(text);
}

std::shared_ptr<LevelDataData> SkipLevelButton::NextLevelRow() {
    Main* main = Main::Sington();
    auto user = main->GetUserData();
    if (!user) return nullptr;
    return main->GetNowLevelData(user->nowlevel() + 1);
}

bool SkipLevelButton::AdvanceToNextLevel() {
    auto next = NextLevelRow();
    if (!next) return false;
    // Declared ahead of both writes and alive until the function returns, so the unlock and the
    // new current level belong to one transaction.
    engine::Prefs::Transaction skip(engine::prefs());
    next->set_isunlock(true);
    auto user = Main::Sington()->GetUserData();
    user->set_nowlevel(user->nowlevel() + 1);
    return true;
}

void SkipLevelButton::ReloadCurrentScene() {
    engine::Scene* scene = engine::Engine::current().scenes().active_scene();
    if (!scene) {
        engine::log_error("Skip level: no active scene to reload");
        return;
    }
    Loading::LoadScene(scene->name(), "Loading");
}

void SkipLevelButton::OnRewardAdCompleted() {
    if (!waitingForReward_) {
        engine::log_warning("Skip level: a video completion without a click is ignored", this);
        return;
    }
    waitingForReward_ = false;
    if (!AdvanceToNextLevel()) {
        Tell("There is no next level to skip to: nothing was given");
        return;
    }
    // The row is read after the advance: a skip from level 4 announces level 5.
    if (auto user = Main::Sington()->GetUserData())
        Tell("Level skipped: level " + std::to_string(user->nowlevel()) + " is open");
    engine::AudioManager::stop_everything();
    TimeManager::set_scale(1);
    ReloadCurrentScene();
}
