/*
 * Keeps the material slots with an ownership flag for each, and the latest visibility verdict with
 * the pass that gave it. owned() turns a shared slot into a private copy, which relies on the
 * setters keeping materials_ and owned_ equally long. Verdicts are pushed by RenderSystem or
 * pulled by is_visible().
 */
#include "engine/render/Renderer.h"

#include "engine/core/GameObject.h"
#include "engine/render/RenderSystem.h"

namespace engine {

ENGINE_CLASS(Renderer, Component, "Renderer") {}

// visible_ and pass_ are not copied: the new renderer starts unseen, stamped with the latest pass.
Renderer::Renderer(const Renderer& other)
    : Component(other), materials_(other.materials_), owned_(other.materials_.size(), false) {}

// Fetched for its side effect: the service's constructor hooks the visibility pass into the frame.
void Renderer::awake() { RenderSystem::current(); }

void Renderer::set_shared_materials(std::vector<std::shared_ptr<Material>> materials) {
    materials_ = std::move(materials);
    owned_.assign(materials_.size(), false);
}

std::shared_ptr<Material> Renderer::shared_material() const { return materials_.empty() ? nullptr : materials_[0]; }

void Renderer::set_shared_material(std::shared_ptr<Material> material) {
    if (materials_.empty()) {
        materials_.push_back(nullptr);
        owned_.push_back(false);
    }
    materials_[0] = std::move(material);
    owned_[0] = false;
}

// The slot must exist, which callers check. An empty slot stays null and unowned.
std::shared_ptr<Material> Renderer::owned(std::size_t slot) {
    auto& m = materials_[slot];
    if (m && !owned_[slot]) {
        auto copy = std::make_shared<Material>(*m);
        copy->set_name(m->name() + " (Instance)");
        m = std::move(copy);
        owned_[slot] = true;
    }
    return m;
}

std::shared_ptr<Material> Renderer::material() { return materials_.empty() ? nullptr : owned(0); }

void Renderer::set_material(std::shared_ptr<Material> material) {
    set_shared_material(std::move(material));
    // Set afterwards, because set_shared_material() clears the flag; that call also guarantees
    // that slot 0 exists.
    owned_[0] = materials_[0] != nullptr;
}

std::vector<std::shared_ptr<Material>> Renderer::materials() {
    for (std::size_t i = 0; i < materials_.size(); ++i) owned(i);
    return materials_;
}

void Renderer::set_materials(std::vector<std::shared_ptr<Material>> materials) {
    materials_ = std::move(materials);
    owned_.assign(materials_.size(), true);
}

// A renderer made after pass 7 is stamped 7, so is_visible() answers false without judging it
// until pass 8.
std::uint64_t Renderer::latest_pass() {
    Engine* engine = Engine::current_or_null();
    RenderSystem* system = engine ? engine->find_service<RenderSystem>() : nullptr;
    return system ? system->passes() : 0;
}

bool Renderer::is_visible() const {
    Engine* engine = Engine::current_or_null();
    RenderSystem* system = engine ? engine->find_service<RenderSystem>() : nullptr;
    // A stale verdict is worked out here without a message; watch() then has later passes keep it
    // current.
    if (system && pass_ != system->passes()) {
        visible_ = system->seen_now(*this);
        pass_ = system->passes();
        system->watch(const_cast<Renderer&>(*this));
    }
    return visible_;
}

void Renderer::set_visible(bool visible) {
    if (visible == visible_) return;
    // Stored before the message goes out, so a handler that reads is_visible() gets the new
    // verdict.
    visible_ = visible;
    if (GameObject* go = game_object()) go->send_message(visible ? kBecameVisible : kBecameInvisible);
}

} // namespace engine
