/*
 * Judges in each pass the renderers whose visibility is observed. update_visibility() gathers
 * them, brings stale ones up to the previous pass, takes fresh camera views and delivers the new
 * verdicts through set_visible(). A renderer's pass_ compared with passes_ tells whether its
 * verdict is current.
 */
#include "engine/render/RenderSystem.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"

namespace engine {

RenderSystem::RenderSystem(Engine& engine) : engine_(engine) {
    engine_.add_phase_hook(Phase::Render, [this] { update_visibility(); });
    // A listener joining an object learns of changes from the verdicts its
    // renderers had at the latest pass, as if that pass had looked at them.
    engine_.add_attach_hook([this](Component* c) {
        if (!hears(*c)) return;
        for (Renderer* r : c->game_object()->get_components<Renderer>()) catch_up(*r);
    });
}

// The answer depends on the class alone, so the method lookup is done once per class and
// remembered.
bool RenderSystem::hears(const Component& c) {
    const ClassInfo* info = &c.class_info();
    auto it = hears_.find(info);
    if (it == hears_.end())
        it = hears_.emplace(info, info->find_method(Renderer::kBecameVisible) != nullptr ||
                                      info->find_method(Renderer::kBecameInvisible) != nullptr).first;
    return it->second;
}

// Writes visible_ directly instead of calling set_visible(), so catching up sends no message.
void RenderSystem::catch_up(Renderer& r) {
    if (r.pass_ == passes_) return;
    r.visible_ = seen_now(r);
    r.pass_ = passes_;
}

RenderSystem& RenderSystem::current() { return Engine::current().service<RenderSystem>(); }

bool RenderSystem::seen_now(const Renderer& r) const {
    if (passes_ == 0 || !r.is_active_and_enabled()) return false;
    Bounds b = r.local_bounds();
    Transform* t = r.transform();
    Vector3 center = t->transform_point(b.center);
    Vector3 scale = glm::abs(t->lossy_scale());
    // Testing a sphere leaves rotation out of it: extents (1, 2, 2) at scale 2 become (2, 4, 4), a
    // radius of 6.
    float radius = math::magnitude(b.extents() * scale);
    int layer = r.game_object()->layer();
    return std::any_of(views_.begin(), views_.end(),
                       [&](const Camera::ViewVolume& v) { return v.contains(center, radius, layer); });
}

void RenderSystem::watch(Renderer& renderer) { watched_.emplace_back(&renderer); }

void RenderSystem::update_visibility() {
    const std::uint64_t pass = passes_ + 1;
    // The renderers of every object that hears the messages, and those read.
    std::vector<Ref<Renderer>> renderers;
    auto take = [&](Renderer* r) {
        // The stamp doubles as a "taken" mark, so a renderer reached through both messages,
        // several listeners or the watch list is judged once.
        if (r->pass_ == pass) return;
        // Must run while passes_ and views_ still describe the previous pass; set_visible() then
        // compares the new verdict with that one.
        catch_up(*r);
        r->pass_ = pass;
        renderers.emplace_back(r);
    };
    for (const char* message : {Renderer::kBecameVisible, Renderer::kBecameInvisible})
        for (Component* c : engine_.find_receivers(message))
            for (Renderer* r : c->game_object()->get_components<Renderer>()) take(r);
    // Destroyed renderers go first, since take() dereferences what it is given.
    std::erase_if(watched_, [](const Ref<Renderer>& r) { return !r; });
    for (auto& ref : watched_) take(ref.get());
    // Sorting by id makes the order of messages independent of how the renderers were found.
    std::sort(renderers.begin(), renderers.end(),
              [](const Ref<Renderer>& a, const Ref<Renderer>& b) { return a->instance_id() < b->instance_id(); });
    last_pass_size_ = renderers.size();

    // Advanced before judging, because seen_now() answers false while passes_ is 0 and the first
    // pass would see nothing.
    passes_ = pass;
    views_.clear();
    for (Camera* c : Camera::all_cameras()) views_.push_back(c->view_volume());
    // Messages may change the scene: each renderer is looked at through its Ref.
    for (auto& ref : renderers)
        if (Renderer* r = ref.get()) r->set_visible(seen_now(*r));
}

} // namespace engine
