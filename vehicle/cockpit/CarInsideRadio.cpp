/*
 * Animates the bars with one size tween each, which either loops or runs once to zero. Both
 * methods kill a bar's running tween before starting another, since two would write the same size
 * in turn.
 */
#include "vehicle/cockpit/CarInsideRadio.h"

#include "engine/core/Engine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"

ENGINE_CLASS(CarInsideRadio, engine::Behaviour, "CarInsideRadio") {
    c.method("StartPlay", &CarInsideRadio::StartPlay);
    c.method("StopPlay", &CarInsideRadio::StopPlay);
}

namespace {
engine::tween::Tween size_tween(engine::RectTransform* bar, engine::Vector2 end, float duration) {
    // The tween can outlive the bar, so its callbacks hold a checked reference; set_target is what
    // lets kill find the tween by bar.
    engine::Ref<engine::RectTransform> ref(bar);
    return engine::tween::to<engine::Vector2>(
               [ref] { return ref ? ref->size_delta() : engine::Vector2(0, 0); },
               [ref](engine::Vector2 v) {
                   if (ref) ref->set_size_delta(v);
               },
               end, duration)
        .set_target(bar);
}
} // namespace

void CarInsideRadio::StartPlay() {
    engine::Random& random = engine::Engine::current().random();
    for (const engine::Ref<engine::RectTransform>& bar : bars) {
        if (!bar) continue;
        engine::tween::kill(bar.get());
        bar->set_size_delta({15.0f, static_cast<float>(random.range(0, 30))});
        const float high = static_cast<float>(random.range(50, 113));
        const float duration = random.range(0.3f, 0.5f);
        // With a low of 12, a high of 80 and 0.4 s, a bar is back at 12 after 0.8 s.
        size_tween(bar.get(), {15.0f, high}, duration)
            .set_ease(engine::tween::Ease::InOutSine)
            .set_loops(-1, engine::tween::LoopType::Yoyo);
    }
}

void CarInsideRadio::StopPlay() {
    for (const engine::Ref<engine::RectTransform>& bar : bars) {
        if (!bar) continue;
        engine::tween::kill(bar.get());
        size_tween(bar.get(), {15.0f, 0.0f}, 0.5f);
    }
}
