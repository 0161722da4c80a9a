#pragma once
// The engine's video player: plays a local file ("file://" URL or a plain
// path) on the game clock into a texture that raw images show. Preparing
// opens the file; playing decodes the frames due by the player's own time;
// at the end it stops, or starts over when looping. A file that does not
// decode is reported (error log and `on_error`) and leaves the player stopped.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Texture2D.h"
#include "engine/video/VideoDecoder.h"

namespace engine {

enum class VideoAudioOutputMode { None, AudioSource, Direct };

class VideoPlayer : public Behaviour {
    ENGINE_COMPONENT(VideoPlayer)
public:
    std::string url;
    bool play_on_awake = true;
    bool is_looping = false;
    float playback_speed = 1.0f;  // the player's clock runs this many times the game clock
    VideoAudioOutputMode audio_output_mode = VideoAudioOutputMode::AudioSource;
    // Sources of the audio tracks (index = track); may hold empty entries.
    std::vector<Ref<AudioSource>> target_audio_sources;

    std::function<void(VideoPlayer&)> on_prepared;
    std::function<void(VideoPlayer&)> on_loop_point_reached;  // end of the file (looping or not)
    std::function<void(VideoPlayer&, const std::string&)> on_error;

    VideoPlayer() = default;
    VideoPlayer(const VideoPlayer& other);

    bool Prepare();  // opens the file of `url`; false when it does not decode
    void Play();     // prepares when needed, then plays
    void Pause();
    void Stop();     // back to the start, texture dropped

    bool is_prepared() const { return decoder_ && decoder_->is_open(); }
    bool is_playing() const { return playing_; }
    bool is_paused() const { return paused_; }
    // The current picture; none before the first frame.
    const std::shared_ptr<Texture2D>& texture() const { return texture_; }
    std::int64_t frame() const { return frame_; }            // index of the frame shown, -1 before
    std::int64_t frames_shown() const { return shown_; }     // frames decoded since Play
    int loops() const { return loops_; }
    int width() const { return decoder_ ? decoder_->width() : 0; }
    int height() const { return decoder_ ? decoder_->height() : 0; }
    int audio_track_count() const { return decoder_ ? decoder_->audio_track_count() : 0; }
    AudioSource* GetTargetAudioSource(int track) const;

    void start() override;
    void update() override;

private:
    void Fail(const std::string& message);
    // The sound decoded with the frames goes to the first track's audio source
    // (audio source mode); other modes have no output here and drop it.
    void RouteAudio();
    std::vector<float> audio_;
    std::shared_ptr<VideoDecoder> decoder_;
    std::shared_ptr<Texture2D> texture_;
    std::string prepared_path_;
    bool playing_ = false, paused_ = false;
    double clock_ = 0, next_frame_time_ = 0;
    std::int64_t frame_ = -1, shown_ = 0;
    int loops_ = 0;
};

} // namespace engine
