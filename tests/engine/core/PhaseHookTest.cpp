#include <vector>

#include "support/EngineTest.h"

namespace {

using testing_support::EngineTest;

struct HookLog {
    engine::Engine* engine = nullptr;
    bool added = false;
    std::vector<int> calls;
};

// A module made on first use from inside another module's hook (the tween
// library on the first tween a button click makes) registers its own hook
// while the engine is running the hooks of that phase. The running hook keeps
// its captures in the hook list itself, as the modules' [this] hooks do.
TEST_F(EngineTest, HookAddedWhileHooksRunDoesNotDisturbTheRunningHook) {
    HookLog log;
    log.engine = &engine();
    engine().add_phase_hook(engine::Phase::Input, [state = &log] {
        if (!state->added) {
            state->added = true;
            for (int i = 0; i < 8; ++i)  // enough to make the hook list grow
                state->engine->add_phase_hook(engine::Phase::Tween, [state, i] { state->calls.push_back(i); });
        }
        state->calls.push_back(100);
    });
    step();
    EXPECT_EQ(log.calls, (std::vector<int>{100, 0, 1, 2, 3, 4, 5, 6, 7}));
}

// A module's service made on first use registers its hooks then, possibly
// from inside another hook.
TEST_F(EngineTest, AHookMayAddHooksWhileItRuns) {
    int added_ran = 0;
    int after = 0;
    // A small hook, kept inside its std::function: it must not move while it runs.
    engine().add_phase_hook(engine::Phase::Tween, [this, &added_ran] {
        for (int i = 0; i < 64; ++i) engine().add_phase_hook(engine::Phase::Render, [&added_ran] { ++added_ran; });
        added_ran += 1000;  // reads this hook's own captures after the additions
    });
    engine().add_phase_hook(engine::Phase::Tween, [&after] { ++after; });
    step();
    EXPECT_EQ(added_ran, 1064);
    EXPECT_EQ(after, 1);
}

} // namespace
