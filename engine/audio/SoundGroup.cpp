/*
 * Keeps no list of its variations: each call walks the object's children again, so added or
 * removed children count at once. Stopping, fading and volume changes are passed on to the
 * variations found.
 */
#include "engine/audio/SoundGroup.h"

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"

namespace engine {

ENGINE_CLASS(SoundGroup, Behaviour, "SoundGroup") {
    c.field("volume", &SoundGroup::volume);
    c.field("random_variation", &SoundGroup::random_variation);
    c.method("stop_all", &SoundGroup::stop_all);
}

std::vector<SoundGroupVariation*> SoundGroup::variations() const {
    std::vector<SoundGroupVariation*> out;
    if (!transform()) return out;
    for (Transform* child : transform()->children())
        if (auto* v = child->game_object()->get_component<SoundGroupVariation>()) out.push_back(v);
    return out;
}

// Only chooses and reserves nothing: until the caller plays the result, another call may return
// the same variation.
SoundGroupVariation* SoundGroup::pick_idle_variation() const {
    std::vector<SoundGroupVariation*> idle;
    for (SoundGroupVariation* v : variations())
        if (!v->is_playing() && v->audio_source() && v->audio_source()->is_active_and_enabled()) idle.push_back(v);
    if (idle.empty()) return nullptr;
    if (!random_variation || idle.size() == 1) return idle.front();
    // The upper bound has to be exclusive: with three idle variations the index must be 0, 1 or 2.
    return idle[static_cast<std::size_t>(Engine::current().random().range(0, static_cast<int>(idle.size())))];
}

bool SoundGroup::is_playing() const {
    for (SoundGroupVariation* v : variations())
        if (v->is_playing()) return true;
    return false;
}

void SoundGroup::stop_all() {
    for (SoundGroupVariation* v : variations()) v->stop();
}

void SoundGroup::fade_out_all(float seconds) {
    for (SoundGroupVariation* v : variations())
        if (v->is_playing()) v->fade_out(seconds);
}

void SoundGroup::apply_volume() {
    // Idle variations are skipped because play computes their level afresh when they start.
    for (SoundGroupVariation* v : variations())
        if (v->is_playing()) v->apply_volume();
}

} // namespace engine
