/*
 * Starts one endless back-and-forth colour tween on the sign's material and kills by the
 * material's address on destruction. Without a Renderer, mat stays empty and both steps are
 * skipped.
 */
#include "world/scenery/Pai.h"

#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"
#include "engine/render/RenderTweens.h"

ENGINE_CLASS(Pai, engine::Behaviour, "Pai") {}

bool Pai::show = true;

void Pai::start() {
    auto* renderer = game_object()->get_component<engine::Renderer>();
    if (!renderer) return;
    mat = renderer->material();
    engine::tween::color(mat, engine::Color(0.5f, 0.5f, 0.5f, 0.5f), 0.8f)
        .set_ease(engine::tween::Ease::InOutSine)
        .set_loops(-1, engine::tween::LoopType::Yoyo);
}

void Pai::on_destroy() {
    if (mat) engine::tween::kill_by_id(mat.get());
}
