/*
 * Turns a play call into a sound: the static call finds the live manager through the audio system,
 * looks for the named SoundGroup among the manager's direct children, and plays an idle variation
 * of it. The child objects are the store of groups, so lookups and level changes walk them instead
 * of a separate list. awake() must have registered a manager before play calls can find one, and
 * on_destroy() withdraws it. The master levels are kept here and passed on through apply_volume().
 */
#include "engine/audio/AudioManager.h"

#include "engine/audio/PersistentAudioSettings.h"
#include "engine/audio/PlaylistController.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace engine {

ENGINE_CLASS(AudioManager, Behaviour, "AudioManager") {
    c.field("persist_across_scenes", &AudioManager::persist_across_scenes);
}

// Looks the engine and the audio system up without requiring either, so it answers none while they
// do not exist.
AudioManager* AudioManager::instance() {
    Engine* e = Engine::current_or_null();
    if (!e) return nullptr;
    AudioSystem* audio = e->find_service<AudioSystem>();
    return audio ? audio->manager() : nullptr;
}

void AudioManager::awake() {
    AudioSystem& audio = AudioSystem::current();
    if (AudioManager* live = audio.manager(); live && live != this) {
        // Another scene's copy: the live manager stays the only one.
        Engine::current().destroy(game_object());
        // Leaving here keeps the copy from registering itself and from applying the stored volumes
        // a second time.
        return;
    }
    audio.set_manager(this);
    if (persist_across_scenes) Engine::current().dont_destroy_on_load(game_object());
    // With no stored value, the level the component already has is kept.
    if (auto v = PersistentAudioSettings::sfx_volume()) set_master_volume(*v);
    if (auto v = PersistentAudioSettings::music_volume()) set_playlist_master_volume(*v);
}

void AudioManager::on_destroy() {
    Engine* e = Engine::current_or_null();
    AudioSystem* audio = e ? e->find_service<AudioSystem>() : nullptr;
    // A surplus copy removed by awake() also ends up here; the check keeps it from unregistering
    // the live manager.
    if (audio && audio->manager() == this) audio->set_manager(nullptr);
}

SoundGroup* AudioManager::create_sound_group(const std::string& name, std::vector<SoundVariationSettings> variations,
                                             float volume) {
    if (name.empty()) {
        log_error("A sound group needs a name", this);
        return nullptr;
    }
    if (find_sound_group(name)) {
        log_error("There is already a sound group named \"" + name + "\"", this);
        return nullptr;
    }
    GameObject* group_object = GameObject::create(name, transform());
    auto* group = group_object->add_component<SoundGroup>();
    group->volume = math::clamp01(volume);
    int index = 0;
    for (auto& v : variations) {
        ++index;
        // Takes the given name, else the clip's, else the group's name with a number counted from
        // 1: the second variation of "Buy" with neither becomes "Buy 2". The clip's name must be
        // read before v.clip is moved away below.
        std::string variation_name = !v.name.empty() ? v.name
                                     : v.clip        ? v.clip->name()
                                                     : name + " " + std::to_string(index);
        GameObject* vo = GameObject::create(variation_name, group_object->transform());
        auto* source = vo->add_component<AudioSource>();
        source->play_on_awake = false;
        source->meter = name;
        source->clip = std::move(v.clip);
        auto* variation = vo->add_component<SoundGroupVariation>();
        variation->original_volume = math::clamp01(v.volume);
        variation->original_pitch = v.pitch;
    }
    return group;
}

// Looks at direct children only. A child of the same name without a SoundGroup is passed over and
// the search goes on.
SoundGroup* AudioManager::find_sound_group(std::string_view name) const {
    if (!transform()) return nullptr;
    for (Transform* child : transform()->children()) {
        GameObject* go = child->game_object();
        if (go->name() != name) continue;
        if (auto* g = go->get_component<SoundGroup>()) return g;
    }
    return nullptr;
}

std::vector<SoundGroup*> AudioManager::sound_groups() const {
    std::vector<SoundGroup*> out;
    if (!transform()) return out;
    for (Transform* child : transform()->children())
        if (auto* g = child->game_object()->get_component<SoundGroup>()) out.push_back(g);
    return out;
}

// The result points into music_playlists, so adding or removing playlists can invalidate it. If
// names repeat, the first match wins.
const MusicPlaylist* AudioManager::find_playlist(std::string_view name) const {
    for (const auto& p : music_playlists)
        if (p.name == name) return &p;
    return nullptr;
}

void AudioManager::set_master_volume(float v) {
    master_volume_ = math::clamp01(v);
    for (SoundGroup* g : sound_groups()) g->apply_volume();
}

void AudioManager::set_playlist_master_volume(float v) {
    playlist_master_volume_ = math::clamp01(v);
    for (PlaylistController* c : Engine::current().find_objects_of_type<PlaylistController>(true)) c->apply_volume();
}

// Shared by the three play calls. The record is started before any check and handed over at the
// end, so failed calls are kept too, without a variation name.
PlaySoundResult AudioManager::play_internal(std::string_view group_name, float volume, std::optional<float> pitch,
                                            float delay, std::optional<Vector3> position, Transform* follow) {
    AudioSystem& audio = AudioSystem::current();
    SoundPlayRecord record;
    record.group = std::string(group_name);
    record.volume = volume;
    record.pitch = pitch;
    record.delay = delay;
    record.time = Engine::current().time().realtime_since_startup();
    // A followed transform takes precedence over a fixed position. The record keeps where it stood
    // at the time of the call, not where it moves later.
    record.position = follow ? std::optional<Vector3>(follow->position()) : position;
    if (follow) record.followed = follow->name();

    PlaySoundResult result;
    AudioManager* manager = audio.manager();
    SoundGroup* group = nullptr;
    // An empty name ends quietly, with a record but no warning.
    if (group_name.empty()) {
        // nothing to play
    } else if (!manager) {
        log_warning("There is no audio manager: sound group \"" + record.group + "\" was not played");
    } else if (!(group = manager->find_sound_group(group_name))) {
        // The condition also assigns `group`, which the next branch relies on. If the group exists
        // but has no idle variation, no branch runs: nothing plays and nothing is logged.
        log_warning("There is no sound group named \"" + record.group + "\"", manager);
    } else if (SoundGroupVariation* variation = group->pick_idle_variation()) {
        variation->play(volume, pitch, delay, position, follow);
        result.acting_variation = variation;
        result.audio_source = variation->audio_source();
        // Success is what the variation reports after play(), not the fact that it was asked.
        result.sound_played = variation->is_playing();
        // A started sound with a delay of 0.5 sets both flags; with a delay of 0 only sound_played
        // is set.
        result.sound_scheduled = result.sound_played && delay > 0;
        record.played = result.sound_played;
        record.variation = variation->name();
    }
    audio.record(std::move(record));
    // A variation that was picked but did not start is taken out again, so callers never get
    // references to a sound that is not playing.
    if (!result.sound_played) {
        result.acting_variation.reset();
        result.audio_source.reset();
    }
    return result;
}

PlaySoundResult AudioManager::play_sound(std::string_view group, float volume, std::optional<float> pitch,
                                         float delay) {
    return play_internal(group, volume, pitch, delay, std::nullopt, nullptr);
}

PlaySoundResult AudioManager::play_sound_3d_at_position(std::string_view group, const Vector3& position, float volume,
                                                        std::optional<float> pitch, float delay) {
    return play_internal(group, volume, pitch, delay, position, nullptr);
}

PlaySoundResult AudioManager::play_sound_3d_follow_transform(std::string_view group, Transform* follow, float volume,
                                                             std::optional<float> pitch, float delay) {
    // A null transform still plays the group, just without a position.
    if (!follow) return play_internal(group, volume, pitch, delay, std::nullopt, nullptr);
    return play_internal(group, volume, pitch, delay, std::nullopt, follow);
}

// With no live manager or no such group this does nothing, and unlike a play call it logs no
// warning.
void AudioManager::stop_all_of_sound(std::string_view group) {
    if (AudioManager* m = instance())
        if (SoundGroup* g = m->find_sound_group(group)) g->stop_all();
}

void AudioManager::fade_out_all_of_sound(std::string_view group, float fade_time) {
    if (AudioManager* m = instance())
        if (SoundGroup* g = m->find_sound_group(group)) g->fade_out_all(fade_time);
}

bool AudioManager::is_sound_group_playing(std::string_view group) {
    AudioManager* m = instance();
    SoundGroup* g = m ? m->find_sound_group(group) : nullptr;
    return g && g->is_playing();
}

void AudioManager::stop_everything() {
    if (AudioManager* m = instance())
        for (SoundGroup* g : m->sound_groups()) g->stop_all();
    // Outside the manager check, because playlist controllers are reached through their own list
    // and must stop even when no manager is live.
    stop_all_playlists();
}

PlaylistController* AudioManager::playlist_controller() { return PlaylistController::instance(); }

void AudioManager::pause_all_playlists() {
    for (PlaylistController* c : PlaylistController::all()) c->pause();
}

void AudioManager::unpause_all_playlists() {
    for (PlaylistController* c : PlaylistController::all()) c->unpause();
}

void AudioManager::stop_all_playlists() {
    for (PlaylistController* c : PlaylistController::all()) c->stop();
}

// The record belongs to the audio system, so it does not go away with a manager.
const std::vector<SoundPlayRecord>& AudioManager::played() { return AudioSystem::current().played(); }
void AudioManager::clear_played() { AudioSystem::current().clear_played(); }

} // namespace engine
