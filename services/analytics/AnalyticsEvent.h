/*
 * Names and sends analytics events through static functions that need no instance, plus a small
 * component that adds a switch per object. Calls run from the helpers through LogEvent to
 * LogEventHit, where the name is cleaned and sent. The static Log functions do not look at
 * sendAnalyticsEvnet, so a caller tests its own switch or goes through CheckLogEvent or
 * LogAnalyticsEvent.
 */
#pragma once
// Every analytics event of the game goes through here: the static functions
// build an event name from words, clean it (trimmed, blanks to "_", "Event_"
// in front of a name that does not begin with a letter) and hand it to the
// analytics SDK. As a component it lets a screen switch its own events off and
// carry a key word for them.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"

class AnalyticsEvent : public engine::Behaviour {
    ENGINE_COMPONENT(AnalyticsEvent)
public:
    // Meant to be passed as a keyword argument by the caller; no method of this class adds it to a
    // name.
    std::string analyticsKeyWord;
    // Read by LogAnalyticsEvent and by the CheckLogEvent overload that takes an item.
    bool sendAnalyticsEvnet = true;
    // Has to begin with one of eventStartLetters itself, since the name is not checked again once
    // this is in front.
    static std::string eventStartHeader;
    // Matched against the first byte of the name only, so a name opening with a digit, an
    // underscore or an accented letter gets the prefix.
    static std::string eventStartLetters;

    // These words become part of the event names, so changing a value makes the SDK see a
    // different event, apart from what was counted under the old name.
    static constexpr const char* _unlock = "Unlock";
    static constexpr const char* _upgrade = "Upgrade";
    static constexpr const char* _vehicle = "Vehicle";
    static constexpr const char* _map = "Map";
    static constexpr const char* _paint = "Paint";
    static constexpr const char* _wheel = "Wheel";
    static constexpr const char* _gameMode = "GameMode";
    // One joined word: "UnlockVehicle" is sent in one piece, while the separate words Unlock and
    // Vehicle give "Unlock_Vehicle".
    static constexpr const char* _unlockVehicle = "UnlockVehicle";
    static constexpr const char* _unlockScene = "UnlockMap";
    static constexpr const char* _unlockPaint = "UnlockPaint";
    static constexpr const char* _unlockWheel = "UnlockWheel";
    static constexpr const char* _unlockGameMode = "UnlockGameMode";
    static constexpr const char* _upgradeVehicle = "UpgradeVehicle";
    // A blank inside a value becomes an underscore on sending, so this goes out as "Free_Coins".
    static constexpr const char* _freeCoin = "Free Coins";
    static constexpr const char* _addOil = "Add Oil";
    static constexpr const char* _flyGift = "Fly Gift";
    static constexpr const char* _clicked = "Clicked";
    static constexpr const char* _success = "Success";
    static constexpr const char* _coins = "Coins";
    static constexpr const char* _watchAd = "Watch Ad";
    static constexpr const char* _gold = "Gold";
    static constexpr const char* _by = "By";
    static constexpr const char* _byCoins = "ByCoins";
    static constexpr const char* _byWatchAd = "ByWatch Ad";
    static constexpr const char* _byGold = "ByGold";
    static constexpr const char* _show = "Show";
    static constexpr const char* _showMenu = "Show Menu";
    static constexpr const char* _showButton = "Show Button";
    static constexpr const char* _inGamePlay = "InGamePlay";
    static constexpr const char* _houseAdBaner = "HouseAdBanner";
    static constexpr const char* _houseAdNewsPanel = "HouseAdNewsPanel";
    static constexpr const char* _houseAdInterstitial = "HouseAdInterstitial";

    using Words = std::vector<std::string>;

    // The one place events are sent; an empty parameter name sends no parameter.
    static void LogEventHit(const std::string& eventName, const std::string& parameterName,
                            std::int64_t parameterValue);
    static void LogEvent(const std::string& eventCategory);
    static void LogEvent(const Words& words);
    // Joins the non-empty words with single blanks.
    static std::string InfoBuilder(const Words& words);

    // Arguments enter the name in the order they are given, followed by the action word.
    static void LogItemShowEvent(const std::string& itemType);
    static void LogItemShowEvent(const std::string& itemType, const std::string& keyword);
    static void LogItemShowMenuEvent(const std::string& itemType);
    static void LogItemShowMenuEvent(const std::string& itemType, const std::string& keyword);
    static void LogItemClickEvent(const std::string& itemType);
    static void LogItemClickEvent(const std::string& itemType, const std::string& keyword);
    static void LogItemClickEvent(const std::string& itemType, const std::string& keyword, const std::string& buttonType);
    static void LogItemSuccessEvent(const std::string& itemType);
    static void LogItemSuccessEvent(const std::string& itemType, const std::string& keyword);
    static void LogItemSuccessEvent(const std::string& itemType, const std::string& keyword,
                                    const std::string& buttonType);
    static void LogUnlockItemShowMenuEvent(const std::string& itemType);
    static void LogUnlockItemShowMenuEvent(const std::string& itemType, const std::string& keyword);
    static void LogUnlockItemClickEvent(const std::string& itemType, const std::string& unlockType);
    // All three arguments are strings, so swapping keyword and unlockType still compiles and just
    // sends another name.
    static void LogUnlockItemClickEvent(const std::string& itemType, const std::string& keyword,
                                        const std::string& unlockType);
    static void LogUnlockItemSuccessEvent(const std::string& itemType, const std::string& unlockType);
    static void LogUnlockItemSuccessEvent(const std::string& itemType, const std::string& keyword,
                                          const std::string& unlockType);
    static void LogUnlockGameModeShowMenu(const std::string& keyword, const std::string& unlockType);
    static void LogUnlockGameModeClick(const std::string& keyword, const std::string& unlockType);
    static void LogUnlockGameModeSuccess(const std::string& keyword, const std::string& unlockType);

    // The function runs before this call returns, so it may capture the caller's locals by
    // reference.
    static void CheckLogEvent(bool sendAnalyticsEvnet, const std::function<void()>& analyticsEvent);
    // Passing an AnalyticsEvent pointer picks this overload, not the bool one, so the item's own
    // switch is read; null is allowed.
    static void CheckLogEvent(const AnalyticsEvent* item, const std::function<void()>& analyticsEvent);
    // Diagnostic: one error line per predefined name of the SDK.
    static void LogSampleAnalytics();

    // The one logging call made on an instance, and it obeys that instance's switch.
    void LogAnalyticsEvent(const std::string& eventCategory);
};
