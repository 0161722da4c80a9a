/*
 * Samples the held keys on every frame and writes them to the virtual-input registry as a source
 * of their own, zeros included, because a source's last value stays until it is overwritten.
 */
#include "engine/input/KeyboardControls.h"

#include "engine/core/Engine.h"
#include "engine/input/Input.h"

namespace engine {

namespace {
// Marks an engine that already has the hook, so a second install adds no second feed.
struct Installed : Service {
    explicit Installed(Engine&) {}
};
} // namespace

float KeyboardControls::axis_value(const Input& in, std::string_view axis) {
    // Either key counts once: Right with D gives 1, and holding Left as well gives 1 - 1 = 0.
    auto held = [&](KeyCode a, KeyCode b) { return in.get_key(a) || in.get_key(b) ? 1.0f : 0.0f; };
    if (axis == "Horizontal") return held(KeyCode::RightArrow, KeyCode::D) - held(KeyCode::LeftArrow, KeyCode::A);
    if (axis == "Vertical") return held(KeyCode::UpArrow, KeyCode::W) - held(KeyCode::DownArrow, KeyCode::S);
    if (axis == "Jump") return in.get_key(KeyCode::Space) ? 1.0f : 0.0f;
    return 0.0f;
}

void KeyboardControls::feed(Input& input) {
    for (const char* axis : {"Horizontal", "Vertical", "Jump"})
        input.virtual_input().set_source_axis(kSource, axis, axis_value(input, axis));
}

void KeyboardControls::install(Engine& engine) {
    if (engine.find_service<Installed>()) return;
    engine.service<Installed>();
    engine.add_phase_hook(Phase::BeginFrame, [&engine] { feed(engine.input()); });
}

} // namespace engine
