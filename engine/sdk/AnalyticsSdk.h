#pragma once
// Stand-in for the analytics SDK: a dependency check that completes in a later
// frame with a status code (0 = available), the collection switch, user
// properties and the user id, the engagement settings, and events by name with
// no parameter or one named 64-bit integer parameter. It sends nothing
// anywhere: it records what it was given, for tests and for the app.

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Engine.h"

namespace engine {

struct AnalyticsEventRecord {
    std::string name;
    std::string parameter;  // empty when the event has no parameter
    std::int64_t value = 0;
    bool has_parameter = false;
    bool collection_enabled = false;  // the collection switch when it was sent
};

// A predefined name of the SDK: the constant's name and its text.
struct AnalyticsNameConstant {
    const char* constant;
    const char* value;
};

class AnalyticsSdk : public Service {
public:
    explicit AnalyticsSdk(Engine& engine);

    // --- the game's side
    // Calls `done` with the status in a later frame (on the main thread).
    void check_and_fix_dependencies(std::function<void(int status)> done);
    void set_analytics_collection_enabled(bool enabled);
    void set_user_property(const std::string& name, const std::string& value);
    void set_user_id(const std::string& id);
    void set_minimum_session_duration(double seconds);
    void set_session_timeout_duration(double seconds);
    void log_event(const std::string& name);
    void log_event(const std::string& name, const std::string& parameter, std::int64_t value);

    static const std::vector<AnalyticsNameConstant>& event_names();
    static const std::vector<AnalyticsNameConstant>& parameter_names();
    static const std::vector<AnalyticsNameConstant>& user_property_names();
    static constexpr const char* kUserPropertySignUpMethod = "sign_up_method";

    // --- controls and records
    int dependency_result = 0;  // the status the next checks complete with
    int dependency_checks() const { return checks_; }
    bool collection_enabled() const { return collection_enabled_; }
    const std::map<std::string, std::string>& user_properties() const { return user_properties_; }
    const std::string& user_id() const { return user_id_; }
    double minimum_session_duration() const { return minimum_session_; }
    double session_timeout_duration() const { return session_timeout_; }
    const std::vector<AnalyticsEventRecord>& events() const { return events_; }
    std::vector<std::string> event_names_sent() const;

private:
    void complete_checks();

    Engine& engine_;
    std::vector<std::function<void(int)>> pending_checks_;
    int checks_ = 0;
    bool collection_enabled_ = false;
    std::map<std::string, std::string> user_properties_;
    std::string user_id_;
    double minimum_session_ = 10.0;
    double session_timeout_ = 1800.0;
    std::vector<AnalyticsEventRecord> events_;
};

} // namespace engine
