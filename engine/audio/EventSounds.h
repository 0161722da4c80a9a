#pragma once
// Plays a sound group when its object's UI is shown or hidden: the UI tween
// components send the messages "TAVOUIShow" and "TAVOUIHide" to their object,
// and this component answers each with its configured group, at full volume
// and flat (2D), when the switch for that sound is on.

#include <string>

#include "engine/core/Behaviour.h"

namespace engine {

class EventSounds : public Behaviour {
    ENGINE_COMPONENT(EventSounds)
public:
    EventSounds() = default;
    EventSounds(const EventSounds&) = default;

    bool use_ui_show_sound = false;
    std::string ui_show_sound_group;
    bool use_ui_hide_sound = false;
    std::string ui_hide_sound_group;

    // "TAVOUIShow" and "TAVOUIHide".
    void on_ui_show();
    void on_ui_hide();
};

} // namespace engine
