#include "engine/core/Report.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/Engine.h"
#include "engine/core/Text.h"

namespace engine {

void Report::line(std::string text) {
    if (echo_) {
        std::fprintf(stdout, "%s\n", text.c_str());
        std::fflush(stdout);
    }
    lines_.push_back(std::move(text));
    if (listener_) listener_(lines_.back());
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
