/*
 * Builds the game's store address, passes it to the shared store opener, and keeps the rate-me
 * switch as an integer preference under a configurable key. Opening the rating page sets the
 * switch first, so it records that the page was requested, not that a rating was given.
 */
#include "services/analytics/AppInfos.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/os/Application.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/SceneManager.h"
#include "services/analytics/StorePage.h"

ENGINE_CLASS(AppInfos, engine::Behaviour, "AppInfos") {
    c.field("appMarkDetailUrl", &AppInfos::appMarkDetailUrl);
    c.field("AndroidBundleID", &AppInfos::AndroidBundleID);
    c.field("iOSAppID", &AppInfos::iOSAppID);
    c.field("ratemePrefsKey", &AppInfos::ratemePrefsKey);
    c.method("ResetRateme", &AppInfos::ResetRateme);
    c.method("ShowGameRatePage", &AppInfos::ShowGameRatePage);
}

// A key that was never written reads as 0, so rate-me stays enabled until the value is exactly 1.
bool AppInfos::IsRatemeDisabled() const { return engine::prefs().get_int(ratemePrefsKey, 0) == 1; }
void AppInfos::set_IsRatemeDisabled(bool disabled) { engine::prefs().set_int(ratemePrefsKey, disabled ? 1 : 0); }
void AppInfos::ResetRateme() { engine::prefs().set_int(ratemePrefsKey, 0); }

void AppInfos::ShowGameRatePage() {
    engine::prefs().set_int(ratemePrefsKey, 1);
    OpenStorePage(GetGameMarketUrl());
}

std::string AppInfos::GetGameMarketUrl() {
    std::string url = appMarkDetailUrl;
    if (url.empty()) {
        AndroidBundleID = GetBundleIdentifier();
        url = "market://details?id=" + AndroidBundleID;
    }
    engine::log_info("app Page:" + url, this);
    return url;
}

std::string AppInfos::GetBundleIdentifier() { return engine::application().identifier; }

std::string AppInfos::GetCurrentSceneName() {
    engine::Scene* s = engine::Engine::current().scenes().active_scene();
    // With no active scene the name is empty.
    return s ? s->name() : std::string();
}
