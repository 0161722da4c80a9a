/*
 * Advances a clock of the player's own on every update and decodes frames into one texture until
 * the next one lies ahead of that clock. Play opens the file through Prepare, update then pulls
 * pictures, and RouteAudio passes on the sound that came with them. Any open or decode failure
 * ends in Fail, which drops the decoder, so the next Play opens the file afresh.
 */
#include "engine/video/VideoPlayer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/time/TimeState.h"

namespace engine {

ENGINE_CLASS(VideoPlayer, Behaviour, "VideoPlayer") {
    c.field("url", &VideoPlayer::url);
    c.field("play_on_awake", &VideoPlayer::play_on_awake);
    c.field("is_looping", &VideoPlayer::is_looping);
    c.method("Play", &VideoPlayer::Play);
    c.method("Pause", &VideoPlayer::Pause);
    c.method("Stop", &VideoPlayer::Stop);
}

namespace {
std::string path_of(const std::string& url) {
    static const std::string scheme = "file://";
    return url.rfind(scheme, 0) == 0 ? url.substr(scheme.size()) : url;
}
} // namespace

// A copy plays its own file from the start.
VideoPlayer::VideoPlayer(const VideoPlayer& other)
    : Behaviour(other), url(other.url), play_on_awake(other.play_on_awake), is_looping(other.is_looping),
      audio_output_mode(other.audio_output_mode), target_audio_sources(other.target_audio_sources),
      on_prepared(other.on_prepared), on_loop_point_reached(other.on_loop_point_reached), on_error(other.on_error) {}

AudioSource* VideoPlayer::GetTargetAudioSource(int track) const {
    if (track < 0 || track >= static_cast<int>(target_audio_sources.size())) return nullptr;
    return target_audio_sources[track].get();
}

void VideoPlayer::Fail(const std::string& message) {
    // State is cleared before the listener runs, so on_error already sees a stopped, unprepared
    // player.
    playing_ = paused_ = false;
    decoder_.reset();
    prepared_path_.clear();
    log_error("Video " + url + " does not play: " + message, game_object());
    if (on_error) on_error(*this, message);
}

bool VideoPlayer::Prepare() {
    const std::string path = path_of(url);
    // Preparing the same path again keeps the open decoder and its position and does not call
    // on_prepared a second time; a changed url opens a new decoder.
    if (is_prepared() && prepared_path_ == path) return true;
    auto decoder = std::make_shared<VideoDecoder>();
    if (path.empty() || !decoder->open(path)) {
        Fail(path.empty() ? "no file" : decoder->error());
        return false;
    }
    decoder_ = std::move(decoder);
    prepared_path_ = path;
    clock_ = next_frame_time_ = 0;
    frame_ = -1;
    if (on_prepared) on_prepared(*this);
    return true;
}

void VideoPlayer::Play() {
    if (!Prepare()) return;
    // Resuming from a pause keeps the count, since playing_ stays true while paused.
    if (!playing_) shown_ = 0;
    playing_ = true;
    paused_ = false;
}

void VideoPlayer::Pause() {
    if (playing_) paused_ = true;
}

void VideoPlayer::Stop() {
    playing_ = paused_ = false;
    if (AudioSource* source = GetTargetAudioSource(0)) source->stop();
    texture_.reset();
    frame_ = -1;
    clock_ = next_frame_time_ = 0;
    // The decoder stays open at its first frame, so a later Play of the same url needs no new
    // open.
    if (decoder_) decoder_->rewind();
}

void VideoPlayer::start() {
    // A player that was started and then paused before this runs is left alone, because Play would
    // clear the pause.
    if (play_on_awake && !url.empty() && !playing_) Play();
}

void VideoPlayer::update() {
    if (!playing_ || paused_ || !decoder_) return;
    clock_ += Time::delta_time() * playback_speed;
    // Frames due by now; one picture per frame at most is shown, the rest are skipped.
    while (playing_ && next_frame_time_ <= clock_) {
        if (!texture_) texture_ = std::make_shared<Texture2D>(game_object()->name() + " video", 1, 1);
        double at = 0;
        if (!decoder_->read_frame(*texture_, &at)) {
            if (!decoder_->error().empty()) {
                Fail(decoder_->error());
                return;
            }
            ++loops_;
            if (on_loop_point_reached) on_loop_point_reached(*this);
            // The listener may have called Stop, and rewinding for a loop here would go against
            // it.
            if (!playing_) return;  // the listener stopped it
            if (!is_looping || !decoder_->rewind()) {
                playing_ = false;
                return;
            }
            clock_ = next_frame_time_ = 0;
            frame_ = -1;
            continue;
        }
        ++frame_;
        ++shown_;
        // At 25 frames a second, a picture stamped 0.04 s makes the next one due at 0.08 s.
        next_frame_time_ = at + 1.0 / decoder_->frame_rate();
    }
    RouteAudio();
}

void VideoPlayer::RouteAudio() {
    if (!decoder_) return;
    // take_audio appends, so last update's samples must go first. The sound is taken in every
    // output mode, which keeps it from piling up in the decoder.
    audio_.clear();
    decoder_->take_audio(audio_);
    if (audio_.empty() || audio_output_mode != VideoAudioOutputMode::AudioSource) return;
    if (AudioSource* source = GetTargetAudioSource(0))
        source->queue_samples(audio_, VideoDecoder::kAudioChannels, VideoDecoder::kAudioRate);
}

} // namespace engine
