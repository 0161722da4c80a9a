#pragma once
// The desktop's sound device through SDL2's audio queue: each frame's mix is
// queued as 32-bit float stereo at 48 kHz and the device plays it out on its
// own thread. The queue is kept short (at most `kMaxQueuedSeconds`): when the
// frames run ahead of the device, the surplus is dropped rather than heard
// late. Under Xvfb or without a sound card SDL's "dummy" or "disk" drivers
// (SDL_AUDIODRIVER) take the sound; "disk" writes it to SDL_DISKAUDIOFILE.

#include <cstdint>
#include <string>

#include "engine/audio/AudioOutput.h"

namespace engine {

class SdlAudioOutput : public AudioOutput {
public:
    static constexpr double kMaxQueuedSeconds = 0.25;

    SdlAudioOutput() = default;
    ~SdlAudioOutput() override;
    SdlAudioOutput(const SdlAudioOutput&) = delete;
    SdlAudioOutput& operator=(const SdlAudioOutput&) = delete;

    // Opens the default device and starts it; false (with the reason) when
    // there is none.
    bool open(std::string& error);
    bool is_open() const { return device_ != 0; }
    void close();

    void write(const float* samples, std::size_t frames) override;
    std::string name() const override;

    // Frames handed to the device, and frames dropped because its queue was full.
    std::int64_t queued_frames() const { return queued_frames_; }
    std::int64_t dropped_frames() const { return dropped_frames_; }
    // Frames waiting in the device's queue now.
    std::int64_t pending_frames() const;

private:
    std::uint32_t device_ = 0;
    std::string driver_;
    std::int64_t queued_frames_ = 0, dropped_frames_ = 0;
};

} // namespace engine
