#pragma once
// The ear of the scene (usually on the main camera). The output level and the
// global pause are engine-wide, as on a device: they belong to the audio
// system, not to one listener. Paused, no source moves on. 3D sounds are
// heard from the listener enabled last (its place and its right-hand side).

#include "engine/core/Component.h"

namespace engine {

class AudioListener : public Component {
    ENGINE_COMPONENT(AudioListener)
public:
    AudioListener() = default;
    AudioListener(const AudioListener&) = default;

    // The overall output level, 0..1 (clamped).
    static float volume();
    static void set_volume(float v);
    static bool pause();
    static void set_pause(bool paused);

    void on_enable() override;
    void on_disable() override;
};

} // namespace engine
