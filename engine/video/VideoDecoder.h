#pragma once
// Decodes the picture track of a local video file frame by frame into RGBA
// pixels (FFmpeg's demuxer, decoders and scaler). A file that cannot be opened
// or decoded is reported through `error()`; no call ever throws.

#include <memory>
#include <string>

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
    int width_ = 0, height_ = 0, audio_tracks_ = 0;
    double frame_rate_ = 0;
    std::string error_;
};

} // namespace engine
