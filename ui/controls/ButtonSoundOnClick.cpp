#include "ui/controls/ButtonSoundOnClick.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"

ENGINE_CLASS(ButtonSoundOnClick, engine::Behaviour, "ButtonSoundOnClick") {}

void ButtonSoundOnClick::start() {
    auto* added = game_object()->add_component<engine::AudioSource>();
    // Prepared only: it must not sound when the button is enabled again.
    added->play_on_awake = false;
    added->clip = click;
    added->meter = "Click";
    added->loop = false;
    source = added;
}
