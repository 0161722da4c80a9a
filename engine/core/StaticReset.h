#pragma once
// Process-wide state of the game's classes (singleton instances, registries,
// first-use flags) registers a reset here; every new engine and every engine
// shutdown runs all of them, so that each test starts from a fresh process.
//
//   static engine::StaticReset reset_time_manager([] { TimeManager::instance = nullptr; });

#include <functional>

namespace engine {

class StaticReset {
public:
    explicit StaticReset(std::function<void()> reset);
    static void run_all();
};

} // namespace engine
