/*
 * Binds the two UI messages to their handlers by name at registration; each handler passes its
 * group name to the audio manager only when its own switch is on and the name is not empty, so the
 * defaults play nothing.
 */
#include "engine/audio/EventSounds.h"

#include "engine/audio/AudioManager.h"

namespace engine {

ENGINE_CLASS(EventSounds, Behaviour, "EventSounds") {
    c.field("use_ui_show_sound", &EventSounds::use_ui_show_sound);
    c.field("ui_show_sound_group", &EventSounds::ui_show_sound_group);
    c.field("use_ui_hide_sound", &EventSounds::use_ui_hide_sound);
    c.field("ui_hide_sound_group", &EventSounds::ui_hide_sound_group);
    c.method("TAVOUIShow", &EventSounds::on_ui_show);
    c.method("TAVOUIHide", &EventSounds::on_ui_hide);
}

void EventSounds::on_ui_show() {
    if (use_ui_show_sound && !ui_show_sound_group.empty()) AudioManager::play_sound(ui_show_sound_group);
}

void EventSounds::on_ui_hide() {
    if (use_ui_hide_sound && !ui_hide_sound_group.empty()) AudioManager::play_sound(ui_hide_sound_group);
}

} // namespace engine
