/*
 * Steps the current and next state of each layer through time and turns their clips into a pose
 * for the parts below the object. An update first lets transitions start fades, then advances the
 * states and collects passed events, and then samples and blends the layers in memory before
 * writing transforms. Messages go out only after that, and the limb solver runs last, on top of
 * the fresh pose. Parts are registered once by path and afterwards referred to by their index in
 * bones_, which the clip caches, the blending and the limb solver share. states_ runs parallel to
 * layers_, so the two must change size together.
 */
#include "engine/render/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/time/TimeState.h"

namespace engine {

ENGINE_CLASS(Animator, Component, "Animator") {
    c.field("speed", &Animator::speed);
    c.field("cull_distance", &Animator::cull_distance);
}

// Registers the same paths in the same order, so parts keep their indexes, but unbound: the copy
// takes rest poses from its own parts when it first poses. Goals, hints and the request list start
// empty, and the per-clip index lists are rebuilt on demand.
Animator::Animator(const Animator& other)
    : Component(other),
      speed(other.speed),
      cull_distance(other.cull_distance),
      clips_(other.clips_),
      layers_(other.layers_),
      avatar_(other.avatar_),
      triggers_(other.triggers_),
      bools_(other.bools_),
      floats_(other.floats_),
      ints_(other.ints_) {
    // The parts are found again below the copy.
    for (const Bone& b : other.bones_) bone_of(b.path);
    reset_states();
}

void Animator::set_layers(std::vector<AnimatorLayer> layers) {
    layers_ = std::move(layers);
    reset_states();
}

// Gives states_ one entry per layer, which the other methods rely on when they index it with a
// layer number. Times and fades are dropped. A layer without states gets an empty name, which
// advance and sample skip.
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

// A layer of 0 or more is checked alone, with no fallback to another layer. The result is -1 or a
// valid index into both layers_ and states_.
int Animator::resolve_layer(std::string_view state, int layer) const {
    if (layer >= 0) return has_state(layer, state) ? layer : -1;
    for (int i = 0; i < layer_count(); ++i)
        if (has_state(i, state)) return i;
    return -1;
}

void Animator::play(std::string_view state, int layer, float normalized_time) {
    // Recorded before the state is looked up, so refused requests are listed too; the -1 marks a
    // play as opposed to a fade.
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
    // Written as a negation so that a NaN duration also takes the immediate path instead of
    // becoming a fade that never counts down to its end.
    if (!(duration > 0)) {
        s.current = {std::string(state), normalized_time};
        s.next = {};
        s.fade_left = 0;
        return;
    }
    // The current state stays and keeps running beneath the fade. A fade already under way is
    // replaced: halfway from A to B, a request for C drops B and blends from A to C from the
    // start.
    s.next = {std::string(state), normalized_time};
    s.fade_left = duration;
    s.fade_length = duration;
}

void Animator::set_layer_weight(int layer, float weight) {
    if (layer < 0 || layer >= layer_count()) return;
    // A weight for layer 0 is stored but has no effect, since get_layer_weight and pose both take
    // that layer as 1.
    layers_[static_cast<std::size_t>(layer)].weight = math::clamp01(weight);
}

float Animator::get_layer_weight(int layer) const {
    if (layer < 0 || layer >= layer_count()) return 0.0f;
    return layer == 0 ? 1.0f : layers_[static_cast<std::size_t>(layer)].weight;
}

// Registers the limb parts as bones even if no clip moves them. That gives solve_ik their
// transforms, and makes pose put them back to rest before each solve, so one frame's bend does not
// build on the last.
void Animator::set_avatar(AnimatorAvatar avatar) {
    avatar_ = std::move(avatar);
    for (const auto& limb : avatar_.limbs)
        if (!limb[0].empty() && !limb[1].empty() && !limb[2].empty())
            for (const std::string& part : limb) bone_of(part);
}

// Indexes stay valid because bones_ only grows. Adding a part can move the vector's storage,
// though, so a reference to a Bone must not be held across this call.
int Animator::bone_of(const std::string& path) {
    if (auto it = bone_index_.find(path); it != bone_index_.end()) return it->second;
    const int index = static_cast<int>(bones_.size());
    bones_.push_back({});
    bones_.back().path = path;
    bone_index_.emplace(path, index);
    return index;
}

// Entry k of the result belongs to track k of the state's clip. The list is cached until set_clip
// replaces the clip; a state without tracks is not cached, so it is looked up afresh once it gets
// some.
const std::vector<int>& Animator::bones_of(const std::string& state) {
    static const std::vector<int> kNone;
    if (auto it = clip_bones_.find(state); it != clip_bones_.end()) return it->second;
    auto clip = clips_.find(state);
    if (clip == clips_.end() || !clip->second.tracks) return kNone;
    std::vector<int> bones;
    for (const AnimationTrack& t : *clip->second.tracks) bones.push_back(bone_of(t.part));
    return clip_bones_.emplace(state, std::move(bones)).first->second;
}

bool Animator::bind_bones() {
    bool any = false;
    for (Bone& b : bones_) {
        if (!b.bound) {
            // Set before the search, so a missing part is looked for and warned about once, not
            // each frame.
            b.bound = true;
            Transform* t = b.path.empty() ? transform() : transform()->find(b.path);
            if (!t && !b.path.empty())
                log_warning("Animator has no part \"" + b.path + "\" to move", this);
            b.transform = Ref<Transform>(t);
            if (t) {
                // The rest pose is whatever the part holds at this moment, before the animator
                // first writes to it. Later poses start from these values and position keys are
                // added to them.
                b.rest_position = t->local_position();
                b.rest_rotation = t->local_rotation();
            }
        }
        any = any || static_cast<bool>(b.transform);
    }
    return any;
}

namespace {
// The main camera's view, looked up once a frame for every animator.
struct FrameView {
    const Engine* engine = nullptr;
    std::int64_t frame = -1;
    bool has_camera = false;
    Camera::ViewVolume volume{};
};

// Needs at least one key and keys in ascending time; sample checks for emptiness before calling.
// Times outside the keys hold the first or last value.
template <class T>
T sample_keys(const std::vector<std::pair<float, T>>& keys, float time, T (*blend)(const T&, const T&, float)) {
    if (time <= keys.front().first) return keys.front().second;
    if (time >= keys.back().first) return keys.back().second;
    // Finds the first key later than time; the two returns above ensure that it has a neighbour
    // before it. With keys at 0, 1 and 2 and a time of 1.25, hi is the key at 2, lo the key at 1,
    // and the blend factor 0.25.
    auto hi = std::upper_bound(keys.begin(), keys.end(), time,
                               [](float t, const std::pair<float, T>& k) { return t < k.first; });
    auto lo = hi - 1;
    const float span = hi->first - lo->first;
    return blend(lo->second, hi->second, span > 0 ? (time - lo->first) / span : 0.0f);
}

// Plain functions with the exact signature sample_keys expects, so that its type T can be deduced
// from them.
Quaternion slerp_keys(const Quaternion& a, const Quaternion& b, float t) { return glm::slerp(a, b, t); }
Vector3 mix_keys(const Vector3& a, const Vector3& b, float t) { return a + (b - a) * t; }
} // namespace

bool Animator::should_pose() const {
    if (!(cull_distance > 0)) return true;
    static FrameView view;
    Engine& engine = Engine::current();
    const std::int64_t frame = engine.time().frame_count();
    // The first animator to ask in a frame takes the view for all of them, so a camera moved later
    // in that frame counts from the next one. The engine is part of the key because the cache is
    // static and outlives a single engine.
    if (view.engine != &engine || view.frame != frame) {
        view.engine = &engine;
        view.frame = frame;
        Camera* camera = Camera::main();
        view.has_camera = camera != nullptr;
        if (camera) view.volume = camera->view_volume();
    }
    // With no main camera there is nothing to cull against, so the figure is posed.
    if (!view.has_camera) return true;
    const Vector3 at = transform()->position();
    if (math::distance(at, view.volume.position) > cull_distance) return false;
    // The whole figure (some two metres) in the camera's frustum, on any layer it draws.
    return view.volume.contains(at + Vector3(0, 1, 0), 1.5f, game_object()->layer());
}

// Fills either the current or the next side of each part the clip moves and lists the part in
// touched_. Both calls for one layer must share a stamp, and bones_ must already hold the pose of
// the layers beneath.
void Animator::sample(const AnimatorStateInfo& state, bool next, int stamp) {
    if (state.name.empty()) return;
    auto clip_it = clips_.find(state.name);
    if (clip_it == clips_.end() || !clip_it->second.tracks) return;
    const AnimatorClip& clip = clip_it->second;
    const std::vector<int>& bones = bones_of(state.name);
    // For a clip of 2 s, a normalized time of 2.25 samples at 0.5 s when looping and at 2 s when
    // not.
    const float time = clip.loop ? math::repeat(state.normalized_time, 1.0f) * clip.length
                                 : math::clamp01(state.normalized_time) * clip.length;
    const AnimationTracks& tracks = *clip.tracks;
    for (std::size_t k = 0; k < tracks.size() && k < bones.size(); ++k) {
        Bone& b = bones_[static_cast<std::size_t>(bones[k])];
        // The first touch in this layer pass starts both sides from the pose beneath. A part that
        // only one of the two states moves therefore fades from or to that pose, and a part
        // touched by both is listed once.
        if (b.stamp != stamp) {
            b.stamp = stamp;
            b.current_rotation = b.next_rotation = b.rotation;
            b.current_position = b.next_position = b.position;
            touched_.push_back(bones[k]);
        }
        const AnimationTrack& t = tracks[k];
        Quaternion& r = next ? b.next_rotation : b.current_rotation;
        Vector3& p = next ? b.next_position : b.current_position;
        if (!t.rotations.empty()) r = sample_keys(t.rotations, time, &slerp_keys);
        // Rotation keys replace the local rotation, while position keys are offsets and need the
        // rest position added.
        if (!t.positions.empty()) p = b.rest_position + sample_keys(t.positions, time, &mix_keys);
    }
}

// Builds the whole pose in the bones first and writes transforms only at the end, so the
// intermediate layers never reach the scene. Needs bind_bones to have run, for the rest poses and
// transforms.
void Animator::pose() {
    for (Bone& b : bones_) {
        b.rotation = b.rest_rotation;
        b.position = b.rest_position;
    }
    for (std::size_t i = 0; i < states_.size() && i < layers_.size(); ++i) {
        const float weight = i == 0 ? 1.0f : layers_[i].weight;
        if (!(weight > 0)) continue;
        const LayerState& s = states_[i];
        // A new number for each layer pass, so marks left by the layer beneath or by the previous
        // frame do not count as touched.
        const int stamp = ++stamp_;
        touched_.clear();
        sample(s.current, false, stamp);
        float fade = 0;
        if (!s.next.name.empty()) {
            sample(s.next, true, stamp);
            // With a fade of 0.2 s and 0.05 s left this gives 0.75, three quarters of the way to
            // the next state. Without a next state the fade stays 0 and the current side is used
            // alone.
            fade = s.fade_length > 0 ? math::clamp01(1.0f - s.fade_left / s.fade_length) : 1.0f;
        }
        for (int index : touched_) {
            Bone& b = bones_[static_cast<std::size_t>(index)];
            const Quaternion r = glm::slerp(b.current_rotation, b.next_rotation, fade);
            const Vector3 p = b.current_position + (b.next_position - b.current_position) * fade;
            // b still holds the result of the layers beneath, so weight moves from that toward
            // this layer: from position 0 toward 2 at weight 0.5 gives 1.
            b.rotation = weight >= 1 ? r : glm::slerp(b.rotation, r, weight);
            b.position = b.position + (p - b.position) * weight;
        }
    }
    for (Bone& b : bones_) {
        Transform* t = b.transform.get();
        if (!t) continue;
        // Writes only what differs, sparing parts that stand still. Limbs bent by the last
        // solve_ik differ and so are put back here.
        if (t->local_rotation() != b.rotation) t->set_local_rotation(b.rotation);
        if (t->local_position() != b.position) t->set_local_position(b.position);
    }
}

// Starts at most one transition per layer, the first in list order that holds. During a fade the
// current state is still the old one, so a transition from it can redirect the fade.
void Animator::run_transitions() {
    for (std::size_t i = 0; i < layers_.size(); ++i) {
        const LayerState& s = states_[i];
        for (const AnimatorTransition& t : layers_[i].transitions) {
            if (!t.from.empty() && !s.current.is_name(t.from)) continue;
            // A target already playing or being faded to is passed over. Otherwise a bool that
            // stays set would restart the fade each frame; a trigger is not used up here either.
            if (s.current.is_name(t.to) || s.next.is_name(t.to)) continue;
            // A bool that was never set reads as false, so a transition waiting for false holds
            // from the start.
            const bool holds = t.trigger ? get_trigger(t.parameter) : get_bool(t.parameter) == t.value;
            if (!holds) continue;
            // Used up at once, so a later layer waiting for the same trigger no longer sees it in
            // this pass.
            if (t.trigger) reset_trigger(t.parameter);
            cross_fade(t.to, t.duration, static_cast<int>(i));
            break;
        }
    }
}

// Two-bone limb: turns the upper part so the joint lands where the limb,
// bent toward `pole`, reaches the target, then the lower part so the end does.
void Animator::solve_ik() {
    // Goals, hints and avatar limbs share the index: entry 2 is the left hand's goal, the left
    // elbow's hint and that arm's three parts.
    for (std::size_t g = 0; g < 4; ++g) {
        const Goal& goal = goals_[g];
        if (!(goal.position_weight > 0) && !(goal.rotation_weight > 0)) continue;
        const auto& limb = avatar_.limbs[g];
        if (limb[0].empty() || limb[1].empty() || limb[2].empty()) continue;
        Transform* upper = bones_[static_cast<std::size_t>(bone_of(limb[0]))].transform.get();
        Transform* lower = bones_[static_cast<std::size_t>(bone_of(limb[1]))].transform.get();
        Transform* end = bones_[static_cast<std::size_t>(bone_of(limb[2]))].transform.get();
        if (!upper || !lower || !end) continue;
        if (goal.position_weight > 0) {
            const Vector3 a = upper->position(), b = lower->position(), c = end->position();
            // The weight shortens the way to the goal: with the end at 0, the goal at 1 and a
            // weight of 0.25, the limb is solved for 0.25.
            const Vector3 target = c + (goal.position - c) * goal.position_weight;
            const float upper_len = math::distance(a, b), lower_len = math::distance(b, c);
            Vector3 to_target = target - a;
            const float reach = glm::length(to_target);
            // Parts that nearly coincide give no direction to turn along, and a reach near 0 would
            // make the division below blow up.
            if (upper_len > 1e-5f && lower_len > 1e-5f && reach > 1e-5f) {
                const Vector3 dir = to_target / reach;
                // The way the joint bends: the hint's, else its own.
                Vector3 pole = b - a;
                const Hint& hint = hints_[g];
                if (hint.weight > 0) pole = pole + ((hint.position - a) - pole) * hint.weight;
                // Keeps only the part of the pole at right angles to the target direction. For a
                // straight limb pointing at the target nothing is left, so the upper part's own
                // right axis supplies a direction, and the world's up if that fails too.
                pole -= dir * glm::dot(pole, dir);
                if (glm::dot(pole, pole) < 1e-10f) {
                    pole = glm::cross(dir, upper->rotation() * math::kRight);
                    if (glm::dot(pole, pole) < 1e-10f) pole = glm::cross(dir, math::kUp);
                }
                pole = glm::normalize(pole);
                // Keeps the distance within what the two lengths can form as a triangle. Lengths
                // 0.5 and 0.4 limit it to 0.1001 to 0.8999, so a target 1.2 away leaves the limb
                // almost straight and short of it.
                const float d = math::clamp(reach, std::fabs(upper_len - lower_len) + 1e-4f, upper_len + lower_len - 1e-4f);
                // The law of cosines gives the angle at the upper part. With both lengths and d at
                // 0.5 the cosine is 0.5, or 60 degrees, which puts the joint 0.25 along dir and
                // about 0.433 along pole.
                const float cos_a = math::clamp((upper_len * upper_len + d * d - lower_len * lower_len) / (2 * upper_len * d), -1.0f, 1.0f);
                const float sin_a = std::sqrt(std::max(0.0f, 1 - cos_a * cos_a));
                const Vector3 joint = a + (dir * cos_a + pole * sin_a) * upper_len;
                upper->set_rotation(math::from_to_rotation(b - a, joint - a) * upper->rotation());
                // Read again because turning the upper part carries the parts below it along; the
                // positions from before the turn would aim the lower part wrongly.
                const Vector3 b2 = lower->position(), c2 = end->position();
                lower->set_rotation(math::from_to_rotation(c2 - b2, target - b2) * lower->rotation());
            }
        }
        // Comes after the position solve, whose turns would otherwise carry the end away from the
        // rotation set here.
        if (goal.rotation_weight > 0) end->set_rotation(glm::slerp(end->rotation(), goal.rotation, goal.rotation_weight));
    }
}

// A layer out of range gives an empty name, which is also why is_in_transition answers false for
// it.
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
    // advance divides by the length, so zero, negative and NaN lengths are refused and the earlier
    // clip stays.
    if (!(clip.length > 0)) {
        log_warning("Animator clip of \"" + std::string(state) + "\" needs a length above 0", this);
        return;
    }
    if (clip.tracks)
        for (const AnimationTrack& t : *clip.tracks) bone_of(t.part);
    // The cached indexes match the old clip's tracks one for one and would send the new tracks to
    // the wrong parts. The state's normalized time is left alone, so a playing state goes on at
    // the same fraction of the new clip.
    clip_bones_.erase(std::string(state));
    clips_.insert_or_assign(std::string(state), std::move(clip));
}

// Moves the state's time on and collects event names without sending them, since a receiver could
// change the states being stepped.
void Animator::advance(AnimatorStateInfo& state, float dt, std::vector<std::string>& fired) const {
    if (state.name.empty()) return;
    auto it = clips_.find(state.name);
    if (it == clips_.end()) return;
    const AnimatorClip& clip = it->second;
    const float from = state.normalized_time * clip.length;
    state.normalized_time += dt / clip.length;
    const float to = state.normalized_time * clip.length;
    // The range includes from but not to, so an event on a frame boundary fires in one frame only.
    // For a looping 2 s clip with an event at 0.5, going from 1.9 to 2.6 starts at k = 1, finds
    // the copy at 2.5 and stops at 4.5.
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
    // Runs before the states advance, so a fade started here already uses this frame's time.
    run_transitions();
    std::vector<std::string> fired;
    for (auto& s : states_) {
        // Paused time or a speed of 0 or less holds states and fades where they are; posing, the
        // IK messages and the solver still run below.
        if (dt <= 0) break;
        advance(s.current, dt, fired);
        advance(s.next, dt, fired);
        if (s.next.name.empty()) continue;
        s.fade_left -= dt;
        if (s.fade_left <= 0) {
            // The next state keeps the time it gathered while fading in: started at 0 with a 1 s
            // clip, it carries on from about 0.2 after a 0.2 s fade.
            s.current = s.next;
            s.next = {};
            s.fade_left = 0;
        }
    }
    posed_ = false;
    // Binding comes last in the test, so a culled figure does not look up its parts or take rest
    // poses until it is first posed.
    if (!bones_.empty() && should_pose() && bind_bones()) {
        pose();
        posed_ = true;
    }
    // A receiver may destroy this animator, so the reference is tested before each event is sent;
    // the list of names is local and does not depend on it.
    Ref<Animator> self(this);
    for (const std::string& method : fired) {
        if (!self) return;
        game_object()->send_message(method, {}, SendMessageOptions::RequireReceiver);
    }
    for (std::size_t i = 0; i < layers_.size() && self; ++i)
        if (layers_[i].ik_pass) game_object()->send_message(kIKPassMessage, static_cast<int>(i));
    // Skipped for a figure that was not posed, whose limbs still hold the last solve. Coming after
    // the messages, it uses goals set in this same frame.
    if (self && posed_) solve_ik();
}

namespace {
// Keeps an enum value cast from an outside number within the four entries of goals_ and hints_: 7
// becomes 3 and -1 becomes 0.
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

// A set, so raising a trigger twice before it is used still starts one transition.
void Animator::set_trigger(std::string_view name) { triggers_.emplace(name); }
void Animator::reset_trigger(std::string_view name) {
    // Looks up by view and erases by iterator, which avoids building a string for the key.
    if (auto it = triggers_.find(name); it != triggers_.end()) triggers_.erase(it);
}
bool Animator::get_trigger(std::string_view name) const { return triggers_.find(name) != triggers_.end(); }

namespace {
// Builds a string only when the name is new; later writes find the entry through the view.
template <class Map, class T>
void put(Map& m, std::string_view k, T v) {
    auto it = m.find(k);
    if (it == m.end()) m.emplace(std::string(k), v);
    else it->second = v;
}
// Never inserts, so asking for an unknown name leaves the map as it was.
template <class Map, class T>
T get(const Map& m, std::string_view k, T fallback) {
    auto it = m.find(k);
    return it == m.end() ? fallback : it->second;
}
} // namespace

// Each kind has its own map, so one name can hold a bool, a float and an integer side by side. Of
// these only the bools are read by run_transitions.
void Animator::set_bool(std::string_view n, bool v) { put(bools_, n, v); }
bool Animator::get_bool(std::string_view n) const { return get(bools_, n, false); }
void Animator::set_float(std::string_view n, float v) { put(floats_, n, v); }
float Animator::get_float(std::string_view n) const { return get(floats_, n, 0.0f); }
void Animator::set_integer(std::string_view n, int v) { put(ints_, n, v); }
int Animator::get_integer(std::string_view n) const { return get(ints_, n, 0); }

} // namespace engine
