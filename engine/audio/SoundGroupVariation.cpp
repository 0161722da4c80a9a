/*
 * Drives one audio source through a play. Starting clears what the last play left, places the
 * object, sets pitch and level, then starts the source. From then on late_update follows the
 * target and runs the fade, and it clears the state once the source has ended. The level has one
 * owner at a time: apply_volume normally, late_update during a fade.
 */
#include "engine/audio/SoundGroupVariation.h"

#include <cmath>

#include "engine/audio/AudioManager.h"
#include "engine/audio/SoundGroup.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"

namespace engine {

ENGINE_CLASS(SoundGroupVariation, Behaviour, "SoundGroupVariation") {
    c.field("original_volume", &SoundGroupVariation::original_volume);
    c.field("original_pitch", &SoundGroupVariation::original_pitch);
    c.method("stop", &SoundGroupVariation::stop);
}

// Only the configured level and pitch are copied; a copy does not inherit a running fade, a
// followed transform or the last volume fraction.
SoundGroupVariation::SoundGroupVariation(const SoundGroupVariation& other)
    : Behaviour(other), original_volume(other.original_volume), original_pitch(other.original_pitch) {}

AudioSource* SoundGroupVariation::audio_source() const { return get_component<AudioSource>(); }

SoundGroup* SoundGroupVariation::group() const {
    Transform* t = transform();
    return t && t->parent() ? t->parent()->game_object()->get_component<SoundGroup>() : nullptr;
}

void SoundGroupVariation::play(float volume_fraction, std::optional<float> pitch, float delay,
                               std::optional<Vector3> position, Transform* follow) {
    AudioSource* source = audio_source();
    if (!source) return;
    // Must precede apply_volume, which returns early while a fade is set and would leave the faded
    // level in place.
    clear_play_state();
    volume_fraction_ = volume_fraction;
    follow_ = follow;
    // A transform to follow wins over a fixed position when both are given.
    if (follow) transform()->set_position(follow->position());
    else if (position) transform()->set_position(*position);
    source->spatial_blend = (follow || position) ? 1.0f : 0.0f;
    source->pitch = pitch ? *pitch : original_pitch;
    apply_volume();
    source->play_delayed(delay);
}

bool SoundGroupVariation::is_playing() const {
    AudioSource* source = audio_source();
    return source && source->is_playing();
}

void SoundGroupVariation::stop() {
    if (AudioSource* source = audio_source()) source->stop();
    clear_play_state();
}

void SoundGroupVariation::fade_out(float seconds) {
    AudioSource* source = audio_source();
    if (!source || !source->is_playing()) return;
    // Written as a negation so that NaN also stops at once.
    if (!(seconds > 0)) {
        stop();
        return;
    }
    fade_time_ = seconds;
    fade_elapsed_ = 0;
    // Starts from the present level, so a second fade during a first one continues without a jump.
    fade_from_ = source->volume;
}

void SoundGroupVariation::apply_volume() {
    AudioSource* source = audio_source();
    if (!source || is_fading()) return;
    // For example, 0.8 of its own, a fraction of 0.5, a group at 0.5 and a master of 1 give 0.2.
    float level = original_volume * volume_fraction_;
    if (SoundGroup* g = group()) level *= g->volume;
    if (AudioManager* m = AudioManager::instance()) level *= m->master_volume();
    source->volume = math::clamp01(level);
}

void SoundGroupVariation::late_update() {
    AudioSource* source = audio_source();
    if (!source) return;
    // A paused source keeps its follow target and fade, so they carry on when it resumes.
    if (!source->is_playing() && !source->is_paused()) {
        clear_play_state();
        return;
    }
    if (follow_) transform()->set_position(follow_->position());
    if (is_fading() && !source->is_paused()) {
        fade_elapsed_ += Engine::current().time().unscaled_delta_time();
        // Stopping here also keeps the factor below from going negative on a long frame.
        if (fade_elapsed_ >= fade_time_) {
            stop();
            return;
        }
        // From 0.8 over 2 s, the level after 0.5 s is 0.8 * (1 - 0.25) = 0.6.
        source->volume = fade_from_ * (1.0f - fade_elapsed_ / fade_time_);
    }
}

void SoundGroupVariation::clear_play_state() {
    follow_.reset();
    // Zero is what makes is_fading answer false.
    fade_time_ = 0;
    fade_elapsed_ = 0;
}

} // namespace engine
