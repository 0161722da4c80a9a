#pragma once
// The fixture every test builds on: a fresh engine with in-memory preferences,
// an empty build list, the deterministic clock, log capture and a temporary
// data folder that is removed afterwards.

#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/prefs/MemoryPrefsStore.h"

namespace testing_support {

class EngineTest : public ::testing::Test {
protected:
    EngineTest();
    ~EngineTest() override;

    engine::Engine& engine() { return *engine_; }
    engine::MemoryPrefsStore& store() { return *store_; }
    const std::filesystem::path& data_dir() const { return data_dir_; }

    // One frame of 1/60 s, or frames until `seconds` have passed.
    void step(double dt = 1.0 / 60.0) { engine_->step(dt); }
    void run_for(double seconds, double dt = 1.0 / 60.0) { engine_->run_for(seconds, dt); }
    void run_frames(int n, double dt = 1.0 / 60.0) { engine_->run_frames(n, dt); }

    // Drops the engine and makes a new one on the same preferences (a restart of the game).
    void restart_engine();

    const engine::Log& log() { return engine_->log(); }

private:
    std::filesystem::path data_dir_;
    engine::MemoryPrefsStore* store_ = nullptr;
    std::unique_ptr<engine::MemoryPrefsStore> kept_store_;
    std::unique_ptr<engine::Engine> engine_;
    void make_engine(std::unique_ptr<engine::MemoryPrefsStore> store);
};

} // namespace testing_support
