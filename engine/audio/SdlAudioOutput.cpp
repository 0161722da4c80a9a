/*
 * Pushes mixed frames into the queue of one SDL device. While the device is open, each frame given
 * to write is counted either as queued or as dropped. Opening takes a hold on SDL's audio
 * subsystem and closing gives it back, so the two must stay paired; the destructor closes too.
 */
#include "engine/audio/SdlAudioOutput.h"

#include <SDL.h>

#include <algorithm>

namespace engine {

namespace {
// Four bytes for each of two channels make 8 bytes a frame.
constexpr std::size_t kFrameBytes = sizeof(float) * AudioOutput::kChannels;
}

SdlAudioOutput::~SdlAudioOutput() { close(); }

bool SdlAudioOutput::open(std::string& error) {
    // A second open must not initialise the subsystem again, since close quits it only once.
    if (device_) return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = std::string("no sound system: ") + SDL_GetError();
        return false;
    }
    SDL_AudioSpec want{};
    want.freq = kRate;
    want.format = AUDIO_F32SYS;
    want.channels = kChannels;
    want.samples = 1024;
    want.callback = nullptr;  // queued from the frame loop
    SDL_AudioSpec have{};
    // The final 0 allows no change of format: SDL converts for the hardware, so write can rely on
    // the layout asked for.
    SDL_AudioDeviceID id = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (id == 0) {
        error = std::string("no sound device: ") + SDL_GetError();
        // close would do nothing here because device_ is still 0, so the subsystem is released
        // now.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    device_ = id;
    const char* driver = SDL_GetCurrentAudioDriver();
    driver_ = driver ? driver : "";
    // SDL opens devices paused; until this call the queue would not drain.
    SDL_PauseAudioDevice(id, 0);
    return true;
}

void SdlAudioOutput::close() {
    if (!device_) return;
    SDL_CloseAudioDevice(device_);
    device_ = 0;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::int64_t SdlAudioOutput::pending_frames() const {
    return device_ ? static_cast<std::int64_t>(SDL_GetQueuedAudioSize(device_) / kFrameBytes) : 0;
}

void SdlAudioOutput::write(const float* samples, std::size_t frames) {
    if (!device_ || frames == 0) return;
    // 0.25 s at 48 kHz is 12000 frames. With 11500 pending, a write of 800 queues the first 500
    // and drops the last 300.
    const auto limit = static_cast<std::int64_t>(kMaxQueuedSeconds * kRate);
    const std::int64_t room = std::max<std::int64_t>(0, limit - pending_frames());
    const auto take = static_cast<std::size_t>(std::min<std::int64_t>(room, static_cast<std::int64_t>(frames)));
    dropped_frames_ += static_cast<std::int64_t>(frames - take);
    if (take == 0) return;
    if (SDL_QueueAudio(device_, samples, static_cast<Uint32>(take * kFrameBytes)) == 0)
        queued_frames_ += static_cast<std::int64_t>(take);
    else
        dropped_frames_ += static_cast<std::int64_t>(take);
}

std::string SdlAudioOutput::name() const { return driver_.empty() ? "SDL audio" : "SDL audio (" + driver_ + ")"; }

} // namespace engine
