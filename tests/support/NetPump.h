#pragma once
// Steps an engine's frames until a condition holds, giving the web client real
// time on each frame (so that loopback exchanges finish within a few frames);
// false when the condition still fails after `wall_seconds` of real time.

#include <chrono>
#include <functional>

#include "engine/core/Engine.h"
#include "engine/net/WebClient.h"

namespace testing_support {

inline bool pump_until(engine::Engine& e, const std::function<bool()>& done, double wall_seconds = 15) {
    e.service<engine::WebClient>().settings().frame_wait_ms = 20;
    auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(wall_seconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() > until) return false;
        e.step(1.0 / 60.0);
    }
    return true;
}

} // namespace testing_support
