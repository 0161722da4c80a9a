/*
 * Builds one looping colour sequence on the light found on the same object, and does nothing
 * without a light.
 */
#include "world/daytime/LightChange.h"

#include "engine/core/GameObject.h"
#include "engine/render/RenderTweens.h"
#include "engine/tween/Sequence.h"

ENGINE_CLASS(LightChange, engine::Behaviour, "LightChange") {}

void LightChange::start() {
    slight = game_object()->get_component<engine::Light>();
    engine::Light* light = slight.get();
    if (!light) return;
    auto s = engine::tween::sequence();
    s.append(engine::tween::color(light, engine::Color(1, 0, 0, 1), 0.5f))
        .append(engine::tween::color(light, engine::Color(0, 1, 0, 1), 0.5f))
        .append(engine::tween::color(light, engine::Color(0, 0, 1, 1), 0.5f));
    // Yoyo runs every second pass backwards, so blue returns through green instead of jumping to
    // the start.
    s.set_loops(-1, engine::tween::LoopType::Yoyo).set_target(light);
}
