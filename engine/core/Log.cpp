/*
 * Appends log lines to a bounded deque in memory, answers queries over what it still holds, and
 * repeats lines on standard error when echo is on. The free log functions all pass through
 * write_current, which hands the line to the current engine's log, or prints it straight to
 * standard error when no engine is current. Queries scan the kept entries only, so a line pushed
 * out by newer ones is no longer found or counted.
 */
#include "engine/core/Log.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"

namespace engine {

namespace {
const char* level_name(LogLevel level) {
    switch (level) {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
    case LogLevel::Exception: return "exception";
    }
    return "";
}
} // namespace

void Log::write(LogLevel level, std::string text, const Object* context) {
    // The context's name is copied into the entry and no pointer to the object is kept, so the
    // entry stays readable after the object is destroyed.
    LogEntry e{level, std::move(text), context ? context->object_name() : std::string()};
    // The comparison relies on the order of the LogLevel enumerators: an echo level of Warning
    // drops Info and lets the other three through.
    if (echo_ && level >= echo_level_) {
        // The whole text, also past a NUL byte in it.
        std::fprintf(stderr, "[%s] ", level_name(level));
        std::fwrite(e.text.data(), 1, e.text.size(), stderr);
        if (!e.context.empty()) std::fprintf(stderr, " (%s)", e.context.c_str());
        std::fputc('\n', stderr);
    }
    // The entry is moved from here, so the echo above has to come first.
    entries_.push_back(std::move(e));
    ++written_;
    while (entries_.size() > keep_) entries_.pop_front();
}

void Log::set_keep(std::size_t keep) {
    // With a keep of 0 the trimming loop in write would drop even the entry just added, so 1 is
    // the least.
    keep_ = keep < 1 ? 1 : keep;
    while (entries_.size() > keep_) entries_.pop_front();
}

bool Log::has(std::string_view text) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const LogEntry& e) { return e.text == text; });
}

bool Log::has(LogLevel level, std::string_view text) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const LogEntry& e) { return e.level == level && e.text == text; });
}

bool Log::contains(std::string_view fragment) const {
    // An empty fragment matches every entry, so the answer is then true unless the log is empty.
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const LogEntry& e) { return e.text.find(fragment) != std::string::npos; });
}

int Log::count(std::string_view text) const {
    return static_cast<int>(
        std::count_if(entries_.begin(), entries_.end(), [&](const LogEntry& e) { return e.text == text; }));
}

int Log::count(LogLevel level) const {
    return static_cast<int>(
        std::count_if(entries_.begin(), entries_.end(), [&](const LogEntry& e) { return e.level == level; }));
}

std::vector<std::string> Log::lines(LogLevel level) const {
    std::vector<std::string> out;
    for (const auto& e : entries_)
        if (e.level == level) out.push_back(e.text);
    return out;
}

namespace {
void write_current(LogLevel level, std::string text, const Object* context) {
    if (Engine* e = Engine::current_or_null()) e->log().write(level, std::move(text), context);
    else std::fprintf(stderr, "[%s] %s\n", level_name(level), text.c_str());
}
} // namespace

void log_info(std::string text, const Object* context) { write_current(LogLevel::Info, std::move(text), context); }
void log_warning(std::string text, const Object* context) {
    write_current(LogLevel::Warning, std::move(text), context);
}
void log_error(std::string text, const Object* context) { write_current(LogLevel::Error, std::move(text), context); }
void log_exception(std::string text, const Object* context) {
    write_current(LogLevel::Exception, std::move(text), context);
}

} // namespace engine
