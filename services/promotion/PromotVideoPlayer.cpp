/*
 * Plays the video at videoFilePath and shows a black texture while no frame is available.
 * SetVideoFilePath() leads to PlayVideo(), which starts the player and records the path in
 * preVideoFilePath. FreshState() picks the picture anew on each update, so the video appears as
 * soon as the player is playing and has a texture. Muting acts on the player's audio sources and
 * is applied again each frame, so it follows the game's sound switch.
 */
#include "services/promotion/PromotVideoPlayer.h"

#include "engine/core/GameObject.h"
#include "frame/audio/SoundSetting.h"
#include "services/promotion/PromotDebug.h"

namespace Quenvo {

ENGINE_CLASS(PromotVideoPlayerStates, engine::Behaviour, "PromotVideoPlayerStates") {}

ENGINE_CLASS(PromotVideoPlayer, engine::Behaviour, "PromotVideoPlayer") {
    c.field("videoFilePath", &PromotVideoPlayer::videoFilePath);
    c.method("SetVideoFilePath", &PromotVideoPlayer::SetVideoFilePath);
    c.method("PlayVideo", &PromotVideoPlayer::PlayVideo);
    c.method("FreshMuteState", &PromotVideoPlayer::FreshMuteState);
}

// Built on first use and then shared; changing its pixels would change the blank picture wherever
// it is shown.
std::shared_ptr<engine::Texture2D> PromotVideoPlayer::BlackTexture() {
    static const std::shared_ptr<engine::Texture2D> black = [] {
        auto t = std::make_shared<engine::Texture2D>("Black", 4, 4, engine::TextureFormat::RGB24);
        t->fill(engine::Color(0, 0, 0, 1));
        return t;
    }();
    return black;
}

namespace {
// Muting acts on AudioSource objects, so only the modes that use them, or give no sound, are
// accepted.
bool audio_mode_ok(engine::VideoPlayer* player) {
    if (player->audio_output_mode == engine::VideoAudioOutputMode::None ||
        player->audio_output_mode == engine::VideoAudioOutputMode::AudioSource)
        return true;
    PromotDebug::LogError(player->game_object()->name() + " -> Error videoCtrl.audioOutputMode of Direct",
                          player->game_object());
    return false;
}
} // namespace

void PromotVideoPlayer::SetMute(engine::VideoPlayer* player, bool flag) {
    if (!player) {
        PromotDebug::LogError("SetMute: no video player");
        return;
    }
    if (!audio_mode_ok(player)) return;
    // The game's sound switch covers the card's sound too: off, the card stays silent.
    const bool mute = flag || SoundSetting::MixerMuted();
    for (int i = 0; i < static_cast<int>(player->target_audio_sources.size()); ++i)
        if (engine::AudioSource* source = player->GetTargetAudioSource(i); source && source->mute != mute)
            source->mute = mute;
}

// Reports the first audio source present. SetMute() mixes the game's sound switch into that, so
// the result can be true while _mute is false.
bool PromotVideoPlayer::GetMute(engine::VideoPlayer* player) {
    if (!player) {
        PromotDebug::LogError("GetMute: no video player");
        return false;
    }
    if (!audio_mode_ok(player)) return false;
    for (int i = 0; i < static_cast<int>(player->target_audio_sources.size()); ++i)
        if (engine::AudioSource* source = player->GetTargetAudioSource(i)) return source->mute;
    return false;
}

void PromotVideoPlayer::set_mute(bool value) {
    if (_mute != value) _mute = value;
    // Applied even when the value is unchanged, which brings newly added sources into line.
    SetMute(videoCtrl.get(), _mute);
}

void PromotVideoPlayer::start() {
    if (videoCtrl) SetMute(videoCtrl.get(), _mute);
    if (enabled()) {
        if (videoCtrl && !videoCtrl->play_on_awake) videoCtrl->play_on_awake = true;
        FreshState();
    }
}

void PromotVideoPlayer::SetTexture(const std::shared_ptr<engine::Texture2D>& texture) {
    if (videoRawImage && videoRawImage->texture() != texture) videoRawImage->set_texture(texture);
}

void PromotVideoPlayer::SetTargetState(bool available) {
    for (const auto& s : playerState)
        if (s) s->SetTargetState(available);
}

void PromotVideoPlayer::FreshState() {
    if (!empty_VideoTexture) empty_VideoTexture = BlackTexture();
    const bool set = !videoFilePath.empty();
    std::shared_ptr<engine::Texture2D> picture = empty_VideoTexture;
    // Playing is required as well, so a texture left from a stopped video is not shown.
    if (set && isPlaying() && videoCtrl->texture()) picture = videoCtrl->texture();
    SetTexture(picture);
    SetTargetState(set);
}

void PromotVideoPlayer::SetVideoFilePath(const std::string& path) {
    videoFilePath = path;
    PlayVideo();
}

void PromotVideoPlayer::PlayVideo() {
    FreshState();
    if (videoFilePath.empty()) {
        // Forgetting the path lets the same file start again after the path was cleared.
        preVideoFilePath.clear();
        if (videoCtrl) videoCtrl->Stop();
        SetTexture(empty_VideoTexture);
        return;
    }
    if (videoFilePath == preVideoFilePath) return;
    if (loadFaceAnimation) loadFaceAnimation->StartTween();
    // FreshState() above may have put back a frame of the previous video, which can still be
    // playing at that point; this blanks it until the new one has a picture.
    SetTexture(empty_VideoTexture);
    if (videoCtrl) {
        videoCtrl->Stop();
        videoCtrl->url = "file://" + videoFilePath;
        videoCtrl->Play();  // a file that does not decode is logged by the player and stays blank
    }
    preVideoFilePath = videoFilePath;
}

} // namespace Quenvo
