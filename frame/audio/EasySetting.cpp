/*
 * Keeps two on/off switches and a panel flag in step with the stored audio settings and the
 * objects on screen. Each button handler flips its flag first, then writes or animates the result,
 * and Check redraws a switch from its flag.
 */
#include "frame/audio/EasySetting.h"

#include "engine/audio/PersistentAudioSettings.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "frame/audio/SoundSetting.h"
#include "ui/tween/UITween.h"

ENGINE_CLASS(EasySetting, engine::Behaviour, "EasySetting") {
    c.field("isActivate", &EasySetting::isActivate);
    c.method("OpenSetting", &EasySetting::OpenSetting);
    c.method("OnSound", &EasySetting::OnSound);
    c.method("OnMusic", &EasySetting::OnMusic);
}

namespace {
void set_all(const std::vector<engine::Ref<engine::GameObject>>& objects, bool active) {
    for (const auto& go : objects) {
        if (go) go->set_active(active);
    }
}
} // namespace

void EasySetting::AudioControl::Check() {
    if (open) {
        Open();
    } else {
        Close();
    }
}

void EasySetting::AudioControl::Open() {
    set_all(On, true);
    set_all(Off, false);
}

void EasySetting::AudioControl::Close() {
    set_all(On, false);
    set_all(Off, true);
}

void EasySetting::start() {
    // A stored mute can only turn a switch off here; otherwise the flag keeps the value it was set
    // up with.
    if (SoundSetting::MixerMuted()) sound.open = false;
    if (SoundSetting::MusicMuted()) music.open = false;
    sound.Check();
    music.Check();
}

void EasySetting::OpenSetting() {
    isActivate = !isActivate;
    if (!isActivate) {
        UITween::HideTween("Setting");
        // A negative x scale mirrors the graphic left to right.
        if (buttonShowState) buttonShowState->set_local_scale({-1, 1, 1});
    } else {
        if (buttonShowState) buttonShowState->set_local_scale({1, 1, 1});
        UITween::ShowTween("Setting");
    }
}

void EasySetting::OnSound() {
    sound.open = !sound.open;
    // Switching on stores full volume, not whatever level was set before the mute.
    engine::PersistentAudioSettings::set_sfx_volume(sound.open ? 1.0f : 0.0f);
    sound.Check();
}

void EasySetting::OnMusic() {
    music.open = !music.open;
    engine::PersistentAudioSettings::set_music_volume(music.open ? 1.0f : 0.0f);
    music.Check();
}
