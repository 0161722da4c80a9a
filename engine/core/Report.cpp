/*
 * Stores report lines in a bounded deque, optionally echoes them to standard output, and passes
 * each to a listener. report_event adds the time and does nothing without a current engine.
 */
#include "engine/core/Report.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/Engine.h"
#include "engine/core/Text.h"

namespace engine {

void Report::line(std::string text) {
    if (echo_) {
        // The whole line, also past a NUL byte in it.
        std::fwrite(text.data(), 1, text.size(), stdout);
        std::fputc('\n', stdout);
        std::fflush(stdout);
    }
    lines_.push_back(std::move(text));
    ++written_;
    while (lines_.size() > keep_) lines_.pop_front();
    // Comes last, so the listener sees the line already stored and counted; keep_ is at least 1,
    // so back() exists.
    if (listener_) listener_(lines_.back());
}

std::deque<std::string>::const_iterator Report::lines_since(std::size_t mark) const {
    // The run index of the oldest kept line: with 100 written and 40 kept it is 60, so mark 75
    // starts at offset 15.
    const std::size_t first = written_ - lines_.size();
    if (mark <= first) return lines_.begin();
    if (mark >= written_) return lines_.end();
    return lines_.begin() + static_cast<std::ptrdiff_t>(mark - first);
}

void Report::set_keep(std::size_t keep) {
    keep_ = keep < 1 ? 1 : keep;
    while (lines_.size() > keep_) lines_.pop_front();
}

bool Report::contains(std::string_view fragment) const {
    return std::any_of(lines_.begin(), lines_.end(),
                       [&](const std::string& l) { return l.find(fragment) != std::string::npos; });
}

void report_event(std::string_view text) {
    Engine* e = Engine::current_or_null();
    if (!e) return;
    e->report().line(std::string(text) + " at " + text::fixed(e->time().realtime_since_startup(), 2) + " s");
}

} // namespace engine
