#pragma once
// Where the engine's mix goes: a sound device that takes, once a frame, the
// frame's mixed sound as interleaved stereo floats at `kRate`. Headless the
// engine has none (the mix is only measured); the desktop window has the
// SDL2 device (SdlAudioOutput).

#include <cstddef>
#include <cstdint>
#include <string>

namespace engine {

class AudioOutput {
public:
    static constexpr int kRate = 48000;
    static constexpr int kChannels = 2;

    virtual ~AudioOutput();
    // Takes `frames` stereo frames (2 * frames floats).
    virtual void write(const float* samples, std::size_t frames) = 0;
    // The device's or driver's name, for the log.
    virtual std::string name() const = 0;
};

} // namespace engine
