/*
 * Advances a texture offset by elapsed time, so the speed does not depend on the frame rate, and
 * writes the running value to the material on each update.
 */
#include "missions/nodes/ParkTextrues.h"

#include "engine/core/ClassInfo.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/time/TimeState.h"

ENGINE_CLASS(ParkTextrues, engine::Behaviour, "ParkTextrues") { c.field("speed", &ParkTextrues::speed); }

void ParkTextrues::start() {
    if (auto* renderer = get_component<engine::Renderer>())
        if (auto material = renderer->material()) material->set_color("_TintColor", color);
}

void ParkTextrues::update() {
    vec.x += speed * engine::Time::delta_time();
    if (auto* renderer = get_component<engine::Renderer>())
        if (auto material = renderer->material()) material->set_texture_offset("_MainTex", vec);
    // The wrap follows the write and drops the excess: 1.02 is shown once, then becomes 0. A
    // negative speed does not wrap.
    if (vec.x > 1) vec.x = 0;
}
