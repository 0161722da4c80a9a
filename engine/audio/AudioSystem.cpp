#include "engine/audio/AudioSystem.h"

#include "engine/audio/AudioManager.h"
#include "engine/audio/AudioSource.h"

namespace engine {

AudioSystem::AudioSystem(Engine& engine) : engine_(engine) {
    engine_.add_phase_hook(Phase::BeginFrame, [this] { step_sources(); });
}

AudioSystem& AudioSystem::current() { return Engine::current().service<AudioSystem>(); }

void AudioSystem::set_listener_volume(float v) { listener_volume_ = math::clamp01(v); }

void AudioSystem::track(AudioSource* source) { tracked_.emplace_back(source); }

AudioManager* AudioSystem::manager() const { return manager_.get(); }
void AudioSystem::set_manager(AudioManager* manager) { manager_ = manager; }

void AudioSystem::step_sources() {
    if (listener_paused_ || tracked_.empty()) return;
    double dt = engine_.time().unscaled_delta_time();
    // Indexed: a source that stops may make another play (the playlist moves on).
    std::vector<Ref<AudioSource>> list = std::move(tracked_);
    tracked_.clear();
    for (auto& ref : list) {
        AudioSource* s = ref.get();
        if (!s) continue;
        if (s->advance(dt)) tracked_.push_back(std::move(ref));
    }
}

} // namespace engine
