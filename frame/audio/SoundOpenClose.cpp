/*
 * Gathers audio sources from its object's hierarchy and switches them together. start() fills the
 * list before it schedules the first switch, and the same two methods serve both that delayed call
 * and the notifications.
 */
#include "frame/audio/SoundOpenClose.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/notify/NotificationCenter.h"
#include "frame/audio/SoundSetting.h"

ENGINE_CLASS(SoundOpenClose, engine::Behaviour, "SoundOpenClose") {
    c.method("SearchAudioSources", &SoundOpenClose::SearchAudioSources);
    c.method("CloseAudioSource", &SoundOpenClose::CloseAudioSource);
    c.method("OpenAudioSource", &SoundOpenClose::OpenAudioSource);
}

void SoundOpenClose::start() {
    engine::NotificationCenter& hub = engine::Engine::current().notifications();
    hub.add_observer(this, "CloseAudioSource");
    hub.add_observer(this, "OpenAudioSource");
    SearchAudioSources();
    invoke(SoundSetting::MixerMuted() ? "CloseAudioSource" : "OpenAudioSource", 1.0f);
}

void SoundOpenClose::SearchAudioSources() {
    audioSource.clear();
    for (engine::AudioSource* source : game_object()->get_components_in_children<engine::AudioSource>(false)) {
        audioSource.emplace_back(source);
    }
}

// Gathers again first, so sources added since the last search are switched off too.
void SoundOpenClose::CloseAudioSource() {
    SearchAudioSources();
    for (auto& source : audioSource) {
        if (source) source->set_enabled(false);
    }
}

// Works on the list as last gathered, which after a close holds the sources that were switched
// off. Destroyed ones are skipped.
void SoundOpenClose::OpenAudioSource() {
    for (auto& source : audioSource) {
        if (source) source->set_enabled(true);
    }
}
