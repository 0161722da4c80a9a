/*
 * Builds an endless colour sequence on the door's material in start and kills it in on_destroy,
 * using the material's address as the id that connects the two.
 */
#include "world/scenery/ColorDoor.h"

#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"
#include "engine/render/RenderTweens.h"
#include "engine/tween/Sequence.h"

ENGINE_CLASS(ColorDoor, engine::Behaviour, "ColorDoor") {}

void ColorDoor::start() {
    auto* renderer = game_object()->get_component<engine::Renderer>();
    if (!renderer) return;
    mat = renderer->material();
    // Alpha is halved too: (1, 0, 0, 1) becomes (0.5, 0, 0, 0.5).
    auto half = [](engine::Color c) { return engine::Color(c.r * 0.5f, c.g * 0.5f, c.b * 0.5f, c.a * 0.5f); };
    auto step = [&](engine::Color c) {
        return engine::tween::color(mat, half(c), 0.3f).set_ease(engine::tween::Ease::Linear);
    };
    auto s = engine::tween::sequence();
    s.append(step({1, 0, 0, 1})).append(step({0, 1, 0, 1})).append(step({1, 0.921569f, 0.0156863f, 1}));
    // The sequence never ends by itself, so on_destroy needs this id to find it.
    s.set_loops(-1, engine::tween::LoopType::Restart).set_id(mat.get());
}

void ColorDoor::on_destroy() {
    if (mat) engine::tween::kill_by_id(mat.get());
}
