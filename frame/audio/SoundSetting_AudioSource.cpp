/*
 * Passes audio sources to SoundSetting, as music or as sound depending on isMusicList. start sends
 * the whole items list in one call, so what CollectItems appends later is not sent by this class.
 * update works from childTransforms instead and sends sources one at a time.
 */
#include "frame/audio/SoundSetting_AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "frame/audio/SoundSetting.h"

ENGINE_CLASS(SoundSetting_AudioSource, engine::Behaviour, "SoundSetting_AudioSource") {
    c.field("isMusicList", &SoundSetting_AudioSource::isMusicList);
    c.field("muteInTimeFreeze", &SoundSetting_AudioSource::muteInTimeFreeze);
    c.field("autoDetectSelfChild", &SoundSetting_AudioSource::autoDetectSelfChild);
    c.method("CollectItems", &SoundSetting_AudioSource::CollectItems);
}

// Does not clear the list first, so a second call lists the same sources again.
void SoundSetting_AudioSource::CollectItems() {
    for (engine::AudioSource* source : game_object()->get_components_in_children<engine::AudioSource>(true)) {
        items.emplace_back(source);
    }
}

void SoundSetting_AudioSource::start() {
    std::vector<engine::AudioSource*> sources;
    for (const auto& r : items) sources.push_back(r.get());
    if (isMusicList) {
        SoundSetting::AdditionMusicAudio(sources);
    } else {
        SoundSetting::AdditionSoundAudio(sources, muteInTimeFreeze);
    }
}

void SoundSetting_AudioSource::update() {
    if (!autoDetectSelfChild) return;
    engine::Transform* self = game_object()->transform();
    // Equal counts are taken to mean nothing new, which spares the scan below on ordinary frames.
    if (static_cast<int>(childTransforms.size()) == self->child_count()) return;
    for (int i = 0; i < self->child_count(); ++i) {
        engine::Transform* child = self->get_child(i);
        bool handled = std::any_of(childTransforms.begin(), childTransforms.end(),
                                   [child](const auto& r) { return r.get() == child; });
        if (handled) continue;
        // Recorded before the source is looked up, so a child without one is not examined again
        // either.
        childTransforms.emplace_back(child);
        engine::AudioSource* source = child->game_object()->get_component<engine::AudioSource>();
        if (!source) continue;
        if (isMusicList) {
            SoundSetting::AdditionMusicAudio(source);
        } else {
            SoundSetting::AdditionSoundAudio(source, muteInTimeFreeze);
        }
    }
}
