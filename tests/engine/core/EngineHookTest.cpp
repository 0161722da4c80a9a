#include <gtest/gtest.h>

#include "support/EngineTest.h"

namespace {

using engine::Phase;

class EngineHookTest : public testing_support::EngineTest {};

// A module's service made on first use registers its hooks then, possibly
// from inside another hook.
TEST_F(EngineHookTest, AHookMayAddHooksWhileItRuns) {
    int added_ran = 0;
    int after = 0;
    // A small hook, kept inside its std::function: it must not move while it runs.
    engine().add_phase_hook(Phase::Tween, [this, &added_ran] {
        for (int i = 0; i < 64; ++i) engine().add_phase_hook(Phase::Render, [&added_ran] { ++added_ran; });
        added_ran += 1000;  // reads this hook's own captures after the additions
    });
    engine().add_phase_hook(Phase::Tween, [&after] { ++after; });
    step();
    EXPECT_EQ(added_ran, 1064);
    EXPECT_EQ(after, 1);
}

} // namespace
