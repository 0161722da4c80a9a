#pragma once
// Report lines: one event a line ("scene Cover at 2.93 s"), printed by the app
// on standard output so that scripts and tests can follow a run.
//
// Only the latest lines are kept (kKeep, a ring): a run of any length holds
// the same memory. written() counts every line of the run, so that a reader
// can mark where it stands and read what came after (lines_since).

#include <cstddef>
#include <deque>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

class Report {
public:
    static constexpr std::size_t kKeep = 4096;

    void line(std::string text);
    // The kept lines, oldest first.
    const std::deque<std::string>& lines() const { return lines_; }
    // Lines written in the whole run (kept or not).
    std::size_t written() const { return written_; }
    // The kept lines written after the first `mark` lines of the run.
    std::deque<std::string>::const_iterator lines_since(std::size_t mark) const;
    bool contains(std::string_view fragment) const;
    // How many lines are kept (at least 1; tests and benchmarks set it).
    void set_keep(std::size_t keep);
    void set_echo(bool echo) { echo_ = echo; }
    // Called for every new line (the app's script waits on them).
    void set_listener(std::function<void(const std::string&)> listener) { listener_ = std::move(listener); }

private:
    std::deque<std::string> lines_;
    std::size_t written_ = 0;
    std::size_t keep_ = kKeep;
    std::function<void(const std::string&)> listener_;
    bool echo_ = false;
};

// A report line on the current engine; "at <t> s" is appended with the real time since start-up.
void report_event(std::string_view text);

} // namespace engine
