/*
 * Scatters small white images over an area on waking and moves them at every update, wrapping them
 * at the edges. The flakes are child objects and no separate list is kept: update walks the
 * children. A flake's whole state is its RectTransform, whose size sets its pace and whose
 * position carries over from frame to frame.
 */
#include "content/scenes/SnowFlakes.h"

#include <cmath>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

ENGINE_CLASS(SnowFlakes, engine::Behaviour, "SnowFlakes") {}

void SnowFlakes::awake() {
    if (transform()->child_count() > 0) return;  // a copy keeps its flakes
    // A seed of 0 counts as 1.
    unsigned state = seed ? seed : 1;
    auto next = [&state] {  // a small fixed sequence in 0..1
        state = state * 1664525u + 1013904223u;
        // The upper 24 bits are divided by 2 to the 24th, so the result stays below 1; the
        // unsigned product wraps by design.
        return static_cast<float>(state >> 8) / static_cast<float>(1u << 24);
    };
    for (int i = 0; i < count; ++i) {
        engine::GameObject* flake = engine::GameObject::create("Flake" + std::to_string(i), transform());
        auto* rt = flake->add_component<engine::RectTransform>();
        const float size = minSize + (maxSize - minSize) * next();
        rt->set_size_delta({size, size});
        rt->set_anchored_position({(next() - 0.5f) * area.x, (next() - 0.5f) * area.y});
        auto* image = flake->add_component<engine::Image>();
        image->set_color(engine::Color(1, 1, 1, opacity * (0.6f + 0.4f * next())));
        image->set_raycast_target(false);
    }
}

void SnowFlakes::update() {
    const float dt = engine::Engine::current().time().delta_time();
    const float half_w = area.x * 0.5f, half_h = area.y * 0.5f;
    engine::Transform* t = transform();
    for (int i = 0; i < t->child_count(); ++i) {
        auto* rt = t->get_child(i)->game_object()->get_component<engine::RectTransform>();
        if (!rt) continue;
        // Bigger flakes fall a little faster, so the layers part.
        const float k = 0.7f + 0.3f * rt->size_delta().x / std::max(maxSize, 1.0f);
        engine::Vector2 p = rt->anchored_position() + engine::Vector2(drift, -fallSpeed * k) * dt;
        // With a height of 720, a flake below -370 moves up by 740, just above the top edge.
        // Adding the span instead of setting a position keeps its overshoot.
        if (p.y < -half_h - 10) p.y += area.y + 20;
        if (p.x > half_w + 10) p.x -= area.x + 20;
        if (p.x < -half_w - 10) p.x += area.x + 20;
        rt->set_anchored_position(p);
    }
}
