/*
 * Turns lists of words into event names and sends them to the analytics SDK. The Log helpers
 * differ in which fixed words they add and where; they pass through LogEvent and InfoBuilder to
 * LogEventHit, which cleans the name and sends it. LogEventHit also fetches AnalyticsSington
 * before each send. The CheckLogEvent pair and LogAnalyticsEvent put a switch in front of a send.
 */
#include "services/analytics/AnalyticsEvent.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Text.h"
#include "engine/sdk/AnalyticsSdk.h"
#include "services/analytics/AnalyticsSington.h"

ENGINE_CLASS(AnalyticsEvent, engine::Behaviour, "AnalyticsEvent") {
    c.field("analyticsKeyWord", &AnalyticsEvent::analyticsKeyWord);
    c.field("sendAnalyticsEvnet", &AnalyticsEvent::sendAnalyticsEvnet);
    c.method("LogAnalyticsEvent", &AnalyticsEvent::LogAnalyticsEvent);
}

std::string AnalyticsEvent::eventStartHeader = "Event_";
std::string AnalyticsEvent::eventStartLetters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";

namespace {
// Both strings are public and changeable, so a reset puts the starting values back; keep these in
// step with the definitions above.
engine::StaticReset reset_analytics_event([] {
    AnalyticsEvent::eventStartHeader = "Event_";
    AnalyticsEvent::eventStartLetters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
});

std::string seconds_since_startup() {
    return engine::text::to_text(static_cast<float>(engine::Engine::current().time().realtime_since_startup()));
}
} // namespace

void AnalyticsEvent::LogEventHit(const std::string& eventName, const std::string& parameterName,
                                 std::int64_t parameterValue) {
    // Trimming comes before the replacement, or outer blanks would turn into underscores: " Free
    // Coins Clicked" becomes "Free_Coins_Clicked".
    std::string name = engine::text::replace_all(engine::text::trim(eventName), " ", "_");
    if (name.empty()) {
        engine::log_error("Error Empty Event Name. " + seconds_since_startup());
        return;
    }
    // Reading name[0] relies on the empty check above. "3 stars" arrives here as "3_stars" and
    // leaves as "Event_3_stars"; the change is logged and the event is still sent.
    if (eventStartLetters.find(name[0]) == std::string::npos) {
        engine::log_error("Event Name Start with letter, change from " + name + " to " + eventStartHeader + name +
                          " --> " + seconds_since_startup());
        name = eventStartHeader + name;
    }
    // Sington() creates the component when there is none, so the first event also brings it into
    // being.
    if (!AnalyticsSington::Sington()) {
        engine::log_error("AnalyticsSington is missing, the event " + name + " is not sent");
        return;
    }
    auto& sdk = engine::Engine::current().service<engine::AnalyticsSdk>();
    if (parameterName.empty()) sdk.log_event(name);
    else sdk.log_event(name, parameterName, parameterValue);
}

void AnalyticsEvent::LogEvent(const std::string& eventCategory) { LogEventHit(eventCategory, "", 0); }
void AnalyticsEvent::LogEvent(const Words& words) { LogEventHit(InfoBuilder(words), "", 0); }

// Empty words are skipped together with their blank, so {"HouseAdBanner", "", "Show"} gives
// "HouseAdBanner Show". An empty last word leaves a blank at the end, which LogEventHit trims off.
std::string AnalyticsEvent::InfoBuilder(const Words& words) {
    std::string out;
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (words[i].empty()) continue;
        out += words[i];
        if (i + 1 < words.size()) out += ' ';
    }
    return out;
}

// In the item helpers the action word comes last and the key word sits before it:
// ("HouseAdBanner", "Menu") is sent as "HouseAdBanner_Menu_Show". An empty key word gives the same
// name as the one-argument form.
void AnalyticsEvent::LogItemShowEvent(const std::string& itemType) { LogEvent(Words{itemType, _show}); }
void AnalyticsEvent::LogItemShowEvent(const std::string& itemType, const std::string& keyword) {
    LogEvent(Words{itemType, keyword, _show});
}
void AnalyticsEvent::LogItemShowMenuEvent(const std::string& itemType) { LogEvent(Words{itemType, _showMenu}); }
void AnalyticsEvent::LogItemShowMenuEvent(const std::string& itemType, const std::string& keyword) {
    LogEvent(Words{itemType, keyword, _showMenu});
}
void AnalyticsEvent::LogItemClickEvent(const std::string& itemType) { LogEvent(Words{itemType, _clicked}); }
void AnalyticsEvent::LogItemClickEvent(const std::string& itemType, const std::string& keyword) {
    LogEvent(Words{itemType, keyword, _clicked});
}
void AnalyticsEvent::LogItemClickEvent(const std::string& itemType, const std::string& keyword,
                                       const std::string& buttonType) {
    LogEvent(Words{itemType, keyword, buttonType, _clicked});
}
void AnalyticsEvent::LogItemSuccessEvent(const std::string& itemType) { LogEvent(Words{itemType, _success}); }
void AnalyticsEvent::LogItemSuccessEvent(const std::string& itemType, const std::string& keyword) {
    LogEvent(Words{itemType, keyword, _success});
}
void AnalyticsEvent::LogItemSuccessEvent(const std::string& itemType, const std::string& keyword,
                                         const std::string& buttonType) {
    LogEvent(Words{itemType, keyword, buttonType, _success});
}
// The unlock helpers put "Unlock" first, so a click with ("Paint", "Red", "Coins") is sent as
// "Unlock_Paint_Red_Coins_Clicked".
void AnalyticsEvent::LogUnlockItemShowMenuEvent(const std::string& itemType) {
    LogEvent(Words{_unlock, itemType, _showMenu});
}
void AnalyticsEvent::LogUnlockItemShowMenuEvent(const std::string& itemType, const std::string& keyword) {
    LogEvent(Words{_unlock, itemType, keyword, _showMenu});
}
// The second of two arguments is the unlock type here, while the two-argument show-menu form takes
// a key word there.
void AnalyticsEvent::LogUnlockItemClickEvent(const std::string& itemType, const std::string& unlockType) {
    LogEvent(Words{_unlock, itemType, unlockType, _clicked});
}
void AnalyticsEvent::LogUnlockItemClickEvent(const std::string& itemType, const std::string& keyword,
                                             const std::string& unlockType) {
    LogEvent(Words{_unlock, itemType, keyword, unlockType, _clicked});
}
void AnalyticsEvent::LogUnlockItemSuccessEvent(const std::string& itemType, const std::string& unlockType) {
    LogEvent(Words{_unlock, itemType, unlockType, _success});
}
void AnalyticsEvent::LogUnlockItemSuccessEvent(const std::string& itemType, const std::string& keyword,
                                               const std::string& unlockType) {
    LogEvent(Words{_unlock, itemType, keyword, unlockType, _success});
}
// Joins "GameMode" and the key word without a blank and adds no "Unlock": ("Race", "Coins") gives
// "GameModeRace_Coins_Show_Menu", while the click form gives "Unlock_GameMode_Race_Coins_Clicked".
void AnalyticsEvent::LogUnlockGameModeShowMenu(const std::string& keyword, const std::string& unlockType) {
    LogEvent(Words{std::string(_gameMode) + keyword, unlockType, _showMenu});
}
void AnalyticsEvent::LogUnlockGameModeClick(const std::string& keyword, const std::string& unlockType) {
    LogUnlockItemClickEvent(_gameMode, keyword, unlockType);
}
void AnalyticsEvent::LogUnlockGameModeSuccess(const std::string& keyword, const std::string& unlockType) {
    LogUnlockItemSuccessEvent(_gameMode, keyword, unlockType);
}

// Because the event comes as a function, its name is neither built nor sent while the switch is
// off. An empty function is ignored.
void AnalyticsEvent::CheckLogEvent(bool send, const std::function<void()>& analyticsEvent) {
    if (send && analyticsEvent) analyticsEvent();
}

// A null item sends nothing, so a screen without the component stays silent.
void AnalyticsEvent::CheckLogEvent(const AnalyticsEvent* item, const std::function<void()>& analyticsEvent) {
    if (item && analyticsEvent && item->sendAnalyticsEvnet) analyticsEvent();
}

void AnalyticsEvent::LogSampleAnalytics() {
    // The loop runs over the tables' addresses, so no table is copied.
    for (const auto* table : {&engine::AnalyticsSdk::event_names(), &engine::AnalyticsSdk::parameter_names(),
                              &engine::AnalyticsSdk::user_property_names()})
        for (const auto& n : *table) engine::log_error(std::string(n.constant) + "\xEF\xBC\x9A" + n.value);
}

// Sends the given text alone; analyticsKeyWord is not added to it.
void AnalyticsEvent::LogAnalyticsEvent(const std::string& eventCategory) {
    if (sendAnalyticsEvnet) LogEvent(eventCategory);
}
