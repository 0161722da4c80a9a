#pragma once
// The log: information, warning, error and exception lines, each with an
// optional context object. Lines go to a capture that tests read and, when
// asked, to standard error.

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
    void write(LogLevel level, std::string text, const Object* context = nullptr);

    const std::vector<LogEntry>& entries() const { return entries_; }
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
    std::vector<LogEntry> entries_;
    bool echo_ = false;
    LogLevel echo_level_ = LogLevel::Info;
};

// Writes to the current engine's log.
void log_info(std::string text, const Object* context = nullptr);
void log_warning(std::string text, const Object* context = nullptr);
void log_error(std::string text, const Object* context = nullptr);
void log_exception(std::string text, const Object* context = nullptr);

} // namespace engine
