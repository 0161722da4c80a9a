#pragma once
// Decodes the picture track of a local video file frame by frame into RGBA
// pixels (FFmpeg's demuxer, decoders and scaler), and its first sound track,
// as it is read past, into interleaved float samples (stereo at
// `kAudioRate`). A file that cannot be opened or decoded is reported through
// `error()`; no call ever throws. FFmpeg itself is opened on the first `open`.

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Texture2D.h"

namespace engine {

class VideoDecoder {
public:
    VideoDecoder();
    ~VideoDecoder();
    VideoDecoder(const VideoDecoder&) = delete;
    VideoDecoder& operator=(const VideoDecoder&) = delete;

    // The containers open() reads (FFmpeg's demuxer names): MP4 and its
    // family, WebM and Matroska. Any other is refused, and only local files.
    static constexpr const char* kFormatWhitelist = "mov,mp4,m4a,3gp,3g2,mj2,matroska,webm";

    // Opens the file and its best picture track; false (with `error()`) when
    // the file is missing, not a video, in another container or its codec is unknown.
    bool open(const std::string& path);
    void close();
    bool is_open() const;

    int width() const { return width_; }
    int height() const { return height_; }
    double frame_rate() const { return frame_rate_; }
    // Number of audio tracks in the file.
    int audio_track_count() const { return audio_tracks_; }
    // Whether the first sound track decodes (a file can carry one FFmpeg cannot read).
    bool has_audio() const { return has_audio_; }
    static constexpr int kAudioRate = 48000;
    static constexpr int kAudioChannels = 2;
    // Moves the sound decoded so far (interleaved stereo floats) onto the end of `out`.
    void take_audio(std::vector<float>& out);
    const std::string& error() const { return error_; }

    // Decodes the next frame into the texture (resized to the video's size,
    // rows bottom up). False at the end of the file or on a decode error
    // (`error()` set then); `frame_time` is the frame's time in seconds.
    bool read_frame(Texture2D& target, double* frame_time = nullptr);
    // Back to the first frame.
    bool rewind();

private:
    struct State;
    std::unique_ptr<State> state_;
    void decode_audio_packet(bool flush);
    int width_ = 0, height_ = 0, audio_tracks_ = 0;
    bool has_audio_ = false;
    std::vector<float> audio_;
    double frame_rate_ = 0;
    std::string error_;
};

} // namespace engine
