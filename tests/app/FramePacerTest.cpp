// The game clock against the frame loop: headless frames are fixed steps, a
// window's frames follow the wall clock (capped), and a scripted window run
// replays whole fixed steps that keep pace with the wall.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <vector>

#include "app/FramePacer.h"
#include "app/FrameStats.h"
#include "app/GameApp.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "tools/debug/ShowTestInfo.h"

namespace {

using busgame::FramePacer;
constexpr double kFrame = FramePacer::kFrame;

TEST(FramePacerTest, HeadlessFramesAreOneFixedStepWhateverTheWallSays) {
    FramePacer pacer(FramePacer::Mode::Fixed);
    for (double wall : {0.0, 0.001, 0.5, 10.0}) {
        auto steps = pacer.steps(wall);
        ASSERT_EQ(steps.size(), 1u);
        EXPECT_DOUBLE_EQ(steps[0].game_dt, kFrame);
        EXPECT_DOUBLE_EQ(steps[0].real_dt, kFrame);
    }
}

TEST(FramePacerTest, AWindowFrameTakesTheWallTimeCapped) {
    FramePacer pacer(FramePacer::Mode::RealTime);
    auto first = pacer.steps(3.0);  // start-up's wait is not game time
    ASSERT_EQ(first.size(), 1u);
    EXPECT_DOUBLE_EQ(first[0].game_dt, kFrame);
    struct Case { double wall, game; } cases[] = {
        {0.025, 0.025}, {1.0 / 60, 1.0 / 60}, {0.2, 0.2}, {2.0, FramePacer::kMaxFrameTime}, {-1.0, 0.0}};
    for (const Case& c : cases) {
        auto steps = pacer.steps(c.wall);
        ASSERT_EQ(steps.size(), 1u) << c.wall;
        EXPECT_DOUBLE_EQ(steps[0].game_dt, c.game) << c.wall;
        // The real-time counter keeps the whole wall time, past the cap too.
        EXPECT_DOUBLE_EQ(steps[0].real_dt, c.wall < 0 ? 0.0 : c.wall) << c.wall;
    }
}

TEST(FramePacerTest, AScriptedWindowRunReplaysWholeStepsAtTheWallsPace) {
    struct Case {
        const char* what;
        std::vector<double> walls;  // after the first frame
        int steps;
    } cases[] = {
        {"60 frames a second", std::vector<double>(120, 1.0 / 60), 120},
        {"30 frames a second", std::vector<double>(60, 1.0 / 30), 120},
        {"jittered frames", [] {
             std::vector<double> w;
             for (int i = 0; i < 60; ++i) w.insert(w.end(), {0.0150, 0.0183});
             return w;
         }(), static_cast<int>(std::floor(60 * (0.0150 + 0.0183) / kFrame + 1e-3))},
        {"a stall of two seconds", {2.0}, static_cast<int>(std::floor(FramePacer::kMaxFrameTime / kFrame + 1e-3))},
    };
    for (const Case& c : cases) {
        FramePacer pacer(FramePacer::Mode::Replay);
        ASSERT_EQ(pacer.steps(0.7).size(), 1u) << c.what;
        int steps = 0;
        for (double wall : c.walls)
            for (const FramePacer::Step& s : pacer.steps(wall)) {
                // Every step is the headless one: the script sees the same frames.
                EXPECT_DOUBLE_EQ(s.game_dt, kFrame);
                EXPECT_DOUBLE_EQ(s.real_dt, kFrame);
                ++steps;
            }
        EXPECT_EQ(steps, c.steps) << c.what;
    }
}

TEST(FramePacerTest, TheFrameRateReadoutCountsWallTimeNotGameTime) {
    engine::Engine e;
    engine::GameObject* object = engine::GameObject::create("Fps");
    auto* text = object->add_component<engine::Text>();
    object->add_component<ShowTestInfo>()->info = text;
    // A slow window: 20 frames a second on the wall, each frame given less game time than its wall time.
    for (int i = 0; i < 60; ++i) e.step(0.02, 0.05);
    EXPECT_EQ(text->text(), "20 FPS");
    EXPECT_NEAR(e.time().realtime_since_startup(), 3.0, 1e-9);
    EXPECT_NEAR(e.time().unscaled_time(), 1.2, 1e-9);
}

// A slow window (pictures 50 and 55 ms apart in turn, about 19 a second): each
// drawn frame runs the steps the replaying pacer owes, several a picture. The
// readout counts the pictures, as the run's closing line does.
TEST(FramePacerTest, TheReadoutCountsPresentedPicturesAndAgreesWithTheRunsSummary) {
    engine::Engine e;
    engine::GameObject* object = engine::GameObject::create("Fps");
    auto* text = object->add_component<engine::Text>();
    object->add_component<ShowTestInfo>()->info = text;
    FramePacer pacer(FramePacer::Mode::Replay);
    busgame::FrameStats stats;
    double wall = 0;
    int steps = 0;
    for (int i = 0; i < 200; ++i) {
        const double frame = i % 2 ? 0.050 : 0.055;
        wall += frame;
        for (const FramePacer::Step& s : pacer.steps(frame)) {
            e.step(s.game_dt, s.real_dt);
            ++steps;
        }
        e.time().note_presented(wall);
        stats.presented(wall);
    }
    EXPECT_GT(steps, 2 * 200);  // the game kept pace: about three steps a picture
    const double expected = 2.0 / 0.105;
    EXPECT_NEAR(stats.rate(), expected, 0.01);
    EXPECT_NEAR(stats.mean_ms(), 52.5, 0.05);
    EXPECT_NEAR(stats.p95_ms(), 55.0, 0.15);
    int shown = 0;
    ASSERT_EQ(std::sscanf(text->text().c_str(), "%d FPS", &shown), 1) << text->text();
    EXPECT_NEAR(shown, stats.rate(), 0.05 * stats.rate());
    EXPECT_EQ(stats.summary(), "frames drawn 200 mean 52.5 ms rate 19.1 fps p95 55.1 ms");
}

// The window's 3D scene keeps at most 720 rows on 8 threads or more, 540 below.
TEST(FramePacerTest, TheWindowsSceneScaleCapsItsRowsByTheMachine) {
    struct Case { int height; unsigned threads; float scale; } cases[] = {
        {1080, 8, 720.0f / 1080}, {720, 15, 1.0f}, {600, 8, 1.0f}, {720, 4, 0.75f}, {1080, 4, 0.5f}, {480, 1, 1.0f}};
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(busgame::GameApp::scene_scale(c.height, c.threads), c.scale) << c.height << " " << c.threads;
}

} // namespace
