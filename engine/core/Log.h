#pragma once
// The log: information, warning, error and exception lines, each with an
// optional context object. Lines go to a capture that tests read and, when
// asked, to standard error. The capture keeps the latest entries only (kKeep,
// a ring), so that a run of any length holds the same memory; written()
// counts every entry of the run.

#include <cstddef>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Object;

enum class LogLevel { Info, Warning, Error, Exception };

struct LogEntry {
    LogLevel level;
    std::string text;
    std::string context;  // the context object's name, if one was given
};

class Log {
public:
    static constexpr std::size_t kKeep = 4096;

    void write(LogLevel level, std::string text, const Object* context = nullptr);

    // The kept entries, oldest first.
    const std::deque<LogEntry>& entries() const { return entries_; }
    // Entries written in the whole run (kept or not).
    std::size_t written() const { return written_; }
    // How many entries are kept (at least 1; tests and benchmarks set it).
    void set_keep(std::size_t keep);
    // Whether a line with exactly this text was logged (at any level, or at that level).
    bool has(std::string_view text) const;
    bool has(LogLevel level, std::string_view text) const;
    // Whether a line containing the text was logged.
    bool contains(std::string_view fragment) const;
    int count(std::string_view text) const;
    int count(LogLevel level) const;
    std::vector<std::string> lines(LogLevel level) const;
    void clear() { entries_.clear(); }
    // Writes lines at or above the level to standard error as well.
    void set_echo(bool echo) { echo_ = echo; }
    void set_echo_level(LogLevel level) { echo_ = true; echo_level_ = level; }

private:
    std::deque<LogEntry> entries_;
    std::size_t written_ = 0;
    std::size_t keep_ = kKeep;
    bool echo_ = false;
    LogLevel echo_level_ = LogLevel::Info;
};

// Writes to the current engine's log.
void log_info(std::string text, const Object* context = nullptr);
void log_warning(std::string text, const Object* context = nullptr);
void log_error(std::string text, const Object* context = nullptr);
void log_exception(std::string text, const Object* context = nullptr);

} // namespace engine
