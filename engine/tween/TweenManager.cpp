/*
 * Keeps the running tweens in creation order and steps them once per frame from a phase hook.
 * Killing only marks a tween; update removes marked and nested ones after its loop, so indices
 * stay valid while callbacks add or kill tweens.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>

#include "engine/tween/TweenCore.h"

namespace engine::tween {

TweenManager::TweenManager(Engine& engine) : engine_(engine) {
    engine.add_phase_hook(Phase::Tween, [this] { update(); });
}

void TweenManager::shutdown() {
    for (auto& core : tweens_) core->kill_silently();
    tweens_.clear();
}

void TweenManager::add(std::shared_ptr<detail::Core> core) { tweens_.push_back(std::move(core)); }

void TweenManager::set_default_ease(Ease ease) {
    default_ease_ = ease == Ease::Unset ? Ease::OutQuad : ease;
}

// Killed and nested tweens can sit in the list until the next update, so they are left out.
int TweenManager::active_count() const {
    return static_cast<int>(std::count_if(tweens_.begin(), tweens_.end(),
                                          [](const auto& c) { return !c->killed && !c->nested; }));
}

void TweenManager::update() {
    const float scaled = engine_.time().delta_time();
    const float unscaled = engine_.time().unscaled_delta_time();
    bool dead = false;
    // Tweens made by the callbacks below are appended and wait for the next frame.
    const std::size_t count = tweens_.size();
    for (std::size_t i = 0; i < count; ++i) {
        detail::Core* core = tweens_[i].get();  // owned by the list, which only grows here
        core->tick(core->ignore_time_scale ? unscaled : scaled);
        if (core->killed || core->nested) dead = true;
    }
    if (dead) std::erase_if(tweens_, [](const auto& c) { return c->killed || c->nested; });
}

template <class Match>
int TweenManager::kill_matching(Match match, bool complete) {
    int killed = 0;
    // Callbacks may add tweens (not reached) or kill some (skipped).
    const std::size_t count = tweens_.size();
    for (std::size_t i = 0; i < count; ++i) {
        std::shared_ptr<detail::Core> core = tweens_[i];
        if (core->killed || core->nested || !match(*core)) continue;
        core->kill_now(complete);
        // Counts only what this call killed itself: if the first of three matches kills the second
        // in on_kill, the answer is 2.
        ++killed;
    }
    return killed;
}

int TweenManager::kill(const Object* target, bool complete) {
    if (!target) return 0;
    return kill_matching([target](const detail::Core& c) { return c.has_target && c.target.refers_to(target); },
                         complete);
}

int TweenManager::kill_by_id(const TweenId& id, bool complete) {
    // Tweens have an empty id by default, so an empty id would otherwise match every one left
    // without an id.
    if (id.empty()) return 0;
    // The id is captured by value, as a callback may change the caller's one during the loop.
    return kill_matching([id](const detail::Core& c) { return c.id == id; }, complete);
}

int TweenManager::kill_all(bool complete) {
    return kill_matching([](const detail::Core&) { return true; }, complete);
}

} // namespace engine::tween
