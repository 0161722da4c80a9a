#include "engine/render/RenderSystem.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

namespace engine {

RenderSystem::RenderSystem(Engine& engine) : engine_(engine) {
    engine_.add_phase_hook(Phase::Render, [this] { update_visibility(); });
}

RenderSystem& RenderSystem::current() { return Engine::current().service<RenderSystem>(); }

void RenderSystem::update_visibility() {
    std::vector<Camera::ViewVolume> views;
    for (Camera* c : Camera::all_cameras()) views.push_back(c->view_volume());
    std::vector<Renderer*> found = engine_.find_objects_of_type<Renderer>(true);
    std::vector<Ref<Renderer>> renderers(found.begin(), found.end());
    // Messages may change the scene: each renderer is looked at through its Ref.
    for (auto& ref : renderers) {
        Renderer* r = ref.get();
        if (!r) continue;
        bool seen = false;
        if (r->is_active_and_enabled()) {
            Bounds b = r->local_bounds();
            Transform* t = r->transform();
            Vector3 center = t->transform_point(b.center);
            Vector3 scale = glm::abs(t->lossy_scale());
            float radius = math::magnitude(b.extents() * scale);
            int layer = r->game_object()->layer();
            seen = std::any_of(views.begin(), views.end(),
                               [&](const Camera::ViewVolume& v) { return v.contains(center, radius, layer); });
        }
        r->set_visible(seen);
    }
}

} // namespace engine
