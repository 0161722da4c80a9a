#pragma once
// Prepares a click sound on a button: when it first runs it adds an audio
// source with the clip to its object. Pressing the button plays nothing: the
// pointer-down handler is left empty, so the source stays silent until code
// plays it.

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventInterfaces.h"

namespace engine {
class AudioClip;
class AudioSource;
} // namespace engine

class ButtonSoundOnClick : public engine::Behaviour, public engine::IPointerDownHandler {
    ENGINE_COMPONENT(ButtonSoundOnClick)
public:
    std::shared_ptr<engine::AudioClip> click;
    engine::Ref<engine::AudioSource> source;

    void start() override;
    void on_pointer_down(engine::PointerEventData& data) override {}
};
