#pragma once
// A fresh engine with a float and a transform to tween, stepped in frames of 0.1 s.

#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "support/EngineTest.h"

namespace tween_tests {

class TweenFixture : public testing_support::EngineTest {
protected:
    static constexpr double kFrame = 0.1;

    // A tween of `value` to `end`, linear unless the test sets an ease.
    engine::tween::Tween value_to(float end, float duration) {
        return engine::tween::to<float>([this] { return value; }, [this](float v) { value = v; }, end, duration)
            .set_ease(engine::tween::Ease::Linear);
    }
    void frames(int n) { run_frames(n, kFrame); }
    engine::GameObject* make_object(const std::string& name) { return engine().create_object(name); }
    int active_tweens() { return engine().service<engine::tween::TweenManager>().active_count(); }

    float value = 0;
    std::vector<std::string> events;
};

} // namespace tween_tests
