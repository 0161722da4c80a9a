#pragma once
// The game's own store page and the rate-me switch ("never ask again"), on the
// SDK hub's object.

#include <string>

#include "engine/core/Behaviour.h"

class AppInfos : public engine::Behaviour {
    ENGINE_COMPONENT(AppInfos)
public:
    std::string appMarkDetailUrl;
    std::string AndroidBundleID;
    std::string iOSAppID;
    std::string ratemePrefsKey = "ratemeDisabled";

    bool IsRatemeDisabled() const;
    void set_IsRatemeDisabled(bool disabled);
    void ResetRateme();
    // Marks rate-me as done and opens the store page.
    void ShowGameRatePage();
    std::string GetGameMarketUrl();
    static std::string GetBundleIdentifier();
    static std::string GetCurrentSceneName();
};
