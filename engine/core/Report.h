#pragma once
// Report lines: one event a line ("scene Cover at 2.93 s"), printed by the app
// on standard output so that scripts and tests can follow a run.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Report {
public:
    void line(std::string text);
    const std::vector<std::string>& lines() const { return lines_; }
    bool contains(std::string_view fragment) const;
    void set_echo(bool echo) { echo_ = echo; }
    // Called for every new line (the app's script waits on them).
    void set_listener(std::function<void(const std::string&)> listener) { listener_ = std::move(listener); }

private:
    std::vector<std::string> lines_;
    std::function<void(const std::string&)> listener_;
    bool echo_ = false;
};

// A report line on the current engine; "at <t> s" is appended with the real time since start-up.
void report_event(std::string_view text);

} // namespace engine
