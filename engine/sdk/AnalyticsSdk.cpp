/*
 * Keeps what the game reports in memory. Setters overwrite the last value and logged events are
 * appended to a list. Dependency checks are the one delayed part: a request joins a queue, and the
 * hook at the start of the frame answers the whole queue with dependency_result.
 */
#include "engine/sdk/AnalyticsSdk.h"

namespace engine {

AnalyticsSdk::AnalyticsSdk(Engine& engine) : engine_(engine) {
    engine_.add_phase_hook(Phase::BeginFrame, [this] { complete_checks(); });
}

// The count rises with the request, not the answer. An empty callback is accepted: it is counted,
// then skipped when the queue is answered.
void AnalyticsSdk::check_and_fix_dependencies(std::function<void(int status)> done) {
    ++checks_;
    pending_checks_.push_back(std::move(done));
}

void AnalyticsSdk::complete_checks() {
    if (pending_checks_.empty()) return;
    // A callback that asks for another check adds to the emptied list and is answered at a later
    // frame's start. The status is read as each callback is called, so a dependency_result set
    // after the request still applies.
    auto batch = std::move(pending_checks_);
    pending_checks_.clear();
    for (auto& done : batch)
        if (done) done(dependency_result);
}

void AnalyticsSdk::set_analytics_collection_enabled(bool enabled) { collection_enabled_ = enabled; }
void AnalyticsSdk::set_user_property(const std::string& name, const std::string& value) { user_properties_[name] = value; }
void AnalyticsSdk::set_user_id(const std::string& id) { user_id_ = id; }
void AnalyticsSdk::set_minimum_session_duration(double seconds) { minimum_session_ = seconds; }
void AnalyticsSdk::set_session_timeout_duration(double seconds) { session_timeout_ = seconds; }

void AnalyticsSdk::log_event(const std::string& name) {
    // Events are kept even while collection is off, with the switch's state stored beside them.
    // The false marks the 0 as a filler, since 0 is also a valid parameter value.
    events_.push_back({name, "", 0, false, collection_enabled_});
}

void AnalyticsSdk::log_event(const std::string& name, const std::string& parameter, std::int64_t value) {
    events_.push_back({name, parameter, value, true, collection_enabled_});
}

// Gives the names in logging order, with repeats and with events logged while collection was off.
std::vector<std::string> AnalyticsSdk::event_names_sent() const {
    std::vector<std::string> out;
    for (const auto& e : events_) out.push_back(e.name);
    return out;
}

const std::vector<AnalyticsNameConstant>& AnalyticsSdk::event_names() {
    static const std::vector<AnalyticsNameConstant> names = {
        {"EventAppOpen", "app_open"},
        {"EventEarnVirtualCurrency", "earn_virtual_currency"},
        {"EventLevelEnd", "level_end"},
        {"EventLevelStart", "level_start"},
        {"EventLevelUp", "level_up"},
        {"EventLogin", "login"},
        {"EventPostScore", "post_score"},
        {"EventSelectContent", "select_content"},
        {"EventShare", "share"},
        {"EventSignUp", "sign_up"},
        {"EventSpendVirtualCurrency", "spend_virtual_currency"},
        {"EventTutorialBegin", "tutorial_begin"},
        {"EventTutorialComplete", "tutorial_complete"},
        {"EventUnlockAchievement", "unlock_achievement"},
    };
    return names;
}

const std::vector<AnalyticsNameConstant>& AnalyticsSdk::parameter_names() {
    static const std::vector<AnalyticsNameConstant> names = {
        {"ParameterAchievementId", "achievement_id"},
        {"ParameterCharacter", "character"},
        {"ParameterContentType", "content_type"},
        {"ParameterItemId", "item_id"},
        {"ParameterLevel", "level"},
        {"ParameterLevelName", "level_name"},
        {"ParameterScore", "score"},
        {"ParameterSuccess", "success"},
        {"ParameterValue", "value"},
        {"ParameterVirtualCurrencyName", "virtual_currency_name"},
    };
    return names;
}

const std::vector<AnalyticsNameConstant>& AnalyticsSdk::user_property_names() {
    static const std::vector<AnalyticsNameConstant> names = {
        {"UserPropertySignUpMethod", kUserPropertySignUpMethod},
    };
    return names;
}

} // namespace engine
