/*
 * Copies the state of the referenced audio source into plain fields in update, and forwards
 * control calls to that same source. State flows out of the source except for targetSartTime,
 * which SetTime writes into it. While no source is set, the calls do nothing and the fields keep
 * their last values.
 */
#include "frame/audio/SoundSettingAudioInfoViewer.h"

#include "engine/audio/AudioSource.h"

ENGINE_CLASS(SoundSettingAudioInfoViewer, engine::Behaviour, "SoundSettingAudioInfoViewer") {
    c.field("length", &SoundSettingAudioInfoViewer::length);
    c.field("process", &SoundSettingAudioInfoViewer::process);
    c.field("nowPlaying", &SoundSettingAudioInfoViewer::nowPlaying);
    c.field("nowTime", &SoundSettingAudioInfoViewer::nowTime);
    c.field("targetSartTime", &SoundSettingAudioInfoViewer::targetSartTime);
    c.method("Play", &SoundSettingAudioInfoViewer::Play);
    c.method("Pause", &SoundSettingAudioInfoViewer::Pause);
    c.method("UnPause", &SoundSettingAudioInfoViewer::UnPause);
    c.method("Stop", &SoundSettingAudioInfoViewer::Stop);
    c.method("SetTime", &SoundSettingAudioInfoViewer::SetTime);
    c.method("PlayBySetStart", &SoundSettingAudioInfoViewer::PlayBySetStart);
}

void SoundSettingAudioInfoViewer::update() {
    if (!targetAudio) return;
    nowPlaying = targetAudio->is_playing();
    nowTime = targetAudio->time();
    bool has_clip = static_cast<bool>(targetAudio->clip);
    // No clip gives a length of -1, which differs from a clip of length 0. Both give a process of
    // 0, so the division never sees a zero. At 3 s into a 12 s clip, process is 0.25.
    length = has_clip ? targetAudio->clip_length() : -1.0f;
    process = has_clip && length > 0 ? nowTime / length : 0.0f;
}

void SoundSettingAudioInfoViewer::Play() {
    if (targetAudio) targetAudio->play();
}
void SoundSettingAudioInfoViewer::Pause() {
    if (targetAudio) targetAudio->pause();
}
void SoundSettingAudioInfoViewer::UnPause() {
    if (targetAudio) targetAudio->unpause();
}
void SoundSettingAudioInfoViewer::Stop() {
    if (targetAudio) targetAudio->stop();
}
void SoundSettingAudioInfoViewer::SetTime() {
    if (targetAudio) targetAudio->set_time(targetSartTime);
}
// The engine's play starts the clip from its beginning, so the position is put after it.
void SoundSettingAudioInfoViewer::PlayBySetStart() {
    Play();
    SetTime();
}
