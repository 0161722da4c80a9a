/*
 * Both volumes share one pair of helpers: read turns a preference into an optional float, and
 * write checks, stores and reports a new one. A setter passes the value on to the live audio
 * manager only when write accepts it, so a value that is not finite changes neither the store nor
 * the sound.
 */
#include "engine/audio/PersistentAudioSettings.h"

#include <cmath>
#include <string>

#include "engine/audio/AudioManager.h"
#include "engine/core/Log.h"
#include "engine/core/Report.h"
#include "engine/core/Text.h"
#include "engine/prefs/Prefs.h"

namespace engine {

namespace {
std::optional<float> read(const char* key) {
    auto v = prefs().get(key);
    if (!v) return std::nullopt;
    switch (v->kind) {
    case PrefValue::Kind::Float: return v->f;
    // A whole number in the store counts as a volume, so 1 reads as 1.0; a string reads as never
    // written.
    case PrefValue::Kind::Int: return static_cast<float>(v->i);
    case PrefValue::Kind::String: break;
    }
    return std::nullopt;
}

bool write(const char* key, float volume) {
    if (!std::isfinite(volume)) {
        log_error(std::string("A volume must be a number; ") + key + " was left unchanged");
        return false;
    }
    try {
        // Must come before set_float, which replaces the value the report below compares with.
        std::optional<float> before = read(key);
        prefs().set_float(key, volume);
        // What the player switched shows in the run's report, once per change
        // (a first write of full volume, the level it plays at, is none).
        if (before ? *before != volume : volume != 1.0f) {
            const bool whole = std::abs(volume - std::round(volume)) < 1e-6f;
            report_event(std::string("setting ") + key + " " +
                         (whole ? std::to_string(static_cast<int>(std::round(volume))) : text::fixed(volume, 2)));
        }
    } catch (const PrefsWriteError& e) {
        log_error(std::string("Could not store ") + key + ": " + e.what());
    }
    // Also reached after a logged PrefsWriteError, so the setter still applies the volume to the
    // live manager.
    return true;
}
} // namespace

std::optional<float> PersistentAudioSettings::sfx_volume() { return read(kSfxVolumeKey); }

void PersistentAudioSettings::set_sfx_volume(float volume) {
    if (!write(kSfxVolumeKey, volume)) return;
    if (AudioManager* m = AudioManager::instance()) m->set_master_volume(volume);
}

std::optional<float> PersistentAudioSettings::music_volume() { return read(kMusicVolumeKey); }

void PersistentAudioSettings::set_music_volume(float volume) {
    if (!write(kMusicVolumeKey, volume)) return;
    if (AudioManager* m = AudioManager::instance()) m->set_playlist_master_volume(volume);
}

} // namespace engine
