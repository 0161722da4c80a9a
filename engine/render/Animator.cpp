#include "engine/render/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

ENGINE_CLASS(Animator, Component, "Animator") { c.field("speed", &Animator::speed); }

Animator::Animator(const Animator& other)
    : Component(other),
      speed(other.speed),
      layers_(other.layers_),
      clips_(other.clips_),
      triggers_(other.triggers_),
      bools_(other.bools_),
      floats_(other.floats_),
      ints_(other.ints_) {
    reset_states();
}

void Animator::set_layers(std::vector<AnimatorLayer> layers) {
    layers_ = std::move(layers);
    reset_states();
}

void Animator::reset_states() {
    states_.assign(layers_.size(), {});
    for (std::size_t i = 0; i < layers_.size(); ++i) {
        const auto& l = layers_[i];
        std::string first = !l.default_state.empty() ? l.default_state : (l.states.empty() ? "" : l.states[0]);
        states_[i].current.name = first;
    }
}

bool Animator::has_state(int layer, std::string_view state) const {
    if (layer < 0 || layer >= layer_count()) return false;
    const auto& s = layers_[static_cast<std::size_t>(layer)].states;
    return std::find(s.begin(), s.end(), state) != s.end();
}

int Animator::resolve_layer(std::string_view state, int layer) const {
    if (layer >= 0) return has_state(layer, state) ? layer : -1;
    for (int i = 0; i < layer_count(); ++i)
        if (has_state(i, state)) return i;
    return -1;
}

void Animator::play(std::string_view state, int layer, float normalized_time) {
    requests_.push_back({std::string(state), layer, normalized_time, -1.0f});
    int l = resolve_layer(state, layer);
    if (l < 0) {
        log_warning("Animator has no state \"" + std::string(state) + "\"", this);
        return;
    }
    auto& s = states_[static_cast<std::size_t>(l)];
    s.current = {std::string(state), normalized_time};
    s.next = {};
    s.fade_left = 0;
}

void Animator::cross_fade(std::string_view state, float duration, int layer, float normalized_time) {
    requests_.push_back({std::string(state), layer, normalized_time, duration});
    int l = resolve_layer(state, layer);
    if (l < 0) {
        log_warning("Animator has no state \"" + std::string(state) + "\"", this);
        return;
    }
    auto& s = states_[static_cast<std::size_t>(l)];
    if (!(duration > 0)) {
        s.current = {std::string(state), normalized_time};
        s.next = {};
        s.fade_left = 0;
        return;
    }
    s.next = {std::string(state), normalized_time};
    s.fade_left = duration;
}

AnimatorStateInfo Animator::current_state_info(int layer) const {
    if (layer < 0 || layer >= layer_count()) return {};
    return states_[static_cast<std::size_t>(layer)].current;
}

AnimatorStateInfo Animator::next_state_info(int layer) const {
    if (layer < 0 || layer >= layer_count()) return {};
    return states_[static_cast<std::size_t>(layer)].next;
}

bool Animator::is_in_transition(int layer) const { return !next_state_info(layer).name.empty(); }

void Animator::set_clip(std::string_view state, AnimatorClip clip) {
    if (!(clip.length > 0)) {
        log_warning("Animator clip of \"" + std::string(state) + "\" needs a length above 0", this);
        return;
    }
    clips_.insert_or_assign(std::string(state), std::move(clip));
}

void Animator::advance(AnimatorStateInfo& state, float dt, std::vector<std::string>& fired) const {
    if (state.name.empty()) return;
    auto it = clips_.find(state.name);
    if (it == clips_.end()) return;
    const AnimatorClip& clip = it->second;
    const float from = state.normalized_time * clip.length;
    state.normalized_time += dt / clip.length;
    const float to = state.normalized_time * clip.length;
    for (const AnimationEvent& e : clip.events) {
        if (!clip.loop) {
            if (e.time >= from && e.time < to) fired.push_back(e.functionName);
            continue;
        }
        // Every loop's copy of the event in [from, to).
        for (float k = std::ceil((from - e.time) / clip.length); e.time + k * clip.length < to; ++k)
            if (e.time + k * clip.length >= from) fired.push_back(e.functionName);
    }
}

void Animator::update() {
    float dt = Engine::current().time().delta_time() * speed;
    std::vector<std::string> fired;
    for (auto& s : states_) {
        if (dt <= 0) break;
        advance(s.current, dt, fired);
        advance(s.next, dt, fired);
        if (s.next.name.empty()) continue;
        s.fade_left -= dt;
        if (s.fade_left <= 0) {
            s.current = s.next;
            s.next = {};
            s.fade_left = 0;
        }
    }
    Ref<Animator> self(this);
    for (const std::string& method : fired) {
        if (!self) return;
        game_object()->send_message(method, {}, SendMessageOptions::RequireReceiver);
    }
    for (std::size_t i = 0; i < layers_.size() && self; ++i)
        if (layers_[i].ik_pass) game_object()->send_message(kIKPassMessage, static_cast<int>(i));
}

namespace {
std::size_t slot(int v) { return static_cast<std::size_t>(std::clamp(v, 0, 3)); }
} // namespace

void Animator::set_ik_position_weight(AvatarIKGoal g, float w) { goals_[slot(int(g))].position_weight = math::clamp01(w); }
float Animator::get_ik_position_weight(AvatarIKGoal g) const { return goals_[slot(int(g))].position_weight; }
void Animator::set_ik_rotation_weight(AvatarIKGoal g, float w) { goals_[slot(int(g))].rotation_weight = math::clamp01(w); }
float Animator::get_ik_rotation_weight(AvatarIKGoal g) const { return goals_[slot(int(g))].rotation_weight; }
void Animator::set_ik_position(AvatarIKGoal g, const Vector3& p) { goals_[slot(int(g))].position = p; }
Vector3 Animator::get_ik_position(AvatarIKGoal g) const { return goals_[slot(int(g))].position; }
void Animator::set_ik_rotation(AvatarIKGoal g, const Quaternion& q) { goals_[slot(int(g))].rotation = q; }
Quaternion Animator::get_ik_rotation(AvatarIKGoal g) const { return goals_[slot(int(g))].rotation; }
void Animator::set_ik_hint_position(AvatarIKHint h, const Vector3& p) { hints_[slot(int(h))].position = p; }
Vector3 Animator::get_ik_hint_position(AvatarIKHint h) const { return hints_[slot(int(h))].position; }
void Animator::set_ik_hint_position_weight(AvatarIKHint h, float w) { hints_[slot(int(h))].weight = math::clamp01(w); }
float Animator::get_ik_hint_position_weight(AvatarIKHint h) const { return hints_[slot(int(h))].weight; }

void Animator::set_trigger(std::string_view name) { triggers_.emplace(name); }
void Animator::reset_trigger(std::string_view name) {
    if (auto it = triggers_.find(name); it != triggers_.end()) triggers_.erase(it);
}
bool Animator::get_trigger(std::string_view name) const { return triggers_.find(name) != triggers_.end(); }

namespace {
template <class Map, class T>
void put(Map& m, std::string_view k, T v) {
    auto it = m.find(k);
    if (it == m.end()) m.emplace(std::string(k), v);
    else it->second = v;
}
template <class Map, class T>
T get(const Map& m, std::string_view k, T fallback) {
    auto it = m.find(k);
    return it == m.end() ? fallback : it->second;
}
} // namespace

void Animator::set_bool(std::string_view n, bool v) { put(bools_, n, v); }
bool Animator::get_bool(std::string_view n) const { return get(bools_, n, false); }
void Animator::set_float(std::string_view n, float v) { put(floats_, n, v); }
float Animator::get_float(std::string_view n) const { return get(floats_, n, 0.0f); }
void Animator::set_integer(std::string_view n, int v) { put(ints_, n, v); }
int Animator::get_integer(std::string_view n) const { return get(ints_, n, 0); }

} // namespace engine
