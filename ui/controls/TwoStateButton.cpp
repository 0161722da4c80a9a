/*
 * Swaps an image's sprite by state index and remembers the index in stateId.
 */
#include "ui/controls/TwoStateButton.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

ENGINE_CLASS(TwoStateButton, engine::Behaviour, "TwoStateButton") {
    c.field("buttonName", &TwoStateButton::buttonName);
    c.field("stateId", &TwoStateButton::stateId);
    c.method("ChangeTo", &TwoStateButton::ChangeTo);
    c.method("ChangeToNormal", &TwoStateButton::ChangeToNormal);
    c.method("ChangeToSelect", &TwoStateButton::ChangeToSelect);
}

engine::Image* TwoStateButton::targetImage() {
    if (!_targetImage) _targetImage = get_component<engine::Image>();
    return _targetImage.get();
}

void TwoStateButton::ChangeTo(int id) {
    // Checked before anything is stored, so a bad id leaves stateId as it was.
    if (id < 0 || id >= static_cast<int>(icons.size())) return;
    engine::Image* image = targetImage();
    const auto& icon = icons[static_cast<std::size_t>(id)];
    // The sprite is compared too, because stateId starts at 0 before any icon has been applied;
    // ChangeTo(0) must still set it the first time.
    if (id == stateId && image && image->sprite() == icon) return;
    stateId = id;
    if (!image) return;
    image->set_sprite(icon);
    image->set_native_size();
}
