/*
 * Swaps an image between an active and an inactive sprite. awake fetches the image, and the three
 * state methods pass their sprite to show.
 */
#include "ui/controls/ClickChangeSprite.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

ENGINE_CLASS(ClickChangeSprite, engine::Behaviour, "ClickChangeSprite") {
    c.field("isActivate", &ClickChangeSprite::isActivate);
    c.field("ButtonName", &ClickChangeSprite::ButtonName);
    c.method("ChangeState", &ClickChangeSprite::ChangeState);
    c.method("ActivateState", &ClickChangeSprite::ActivateState);
    c.method("NoActivateState", &ClickChangeSprite::NoActivateState);
}

void ClickChangeSprite::awake() {
    button = get_component<engine::Button>();
    _iamge = get_component<engine::Image>();
}

void ClickChangeSprite::show(const std::shared_ptr<engine::Sprite>& sprite) {
    // Before awake, or on an object without an image, nothing is drawn, though ChangeState still
    // records the state.
    if (!_iamge) return;
    _iamge->set_sprite(sprite);
    // Sizes the image anew after each swap, as the two sprites may differ in size.
    _iamge->set_native_size();
}

void ClickChangeSprite::ChangeState(bool bol) {
    isActivate = bol;
    show(bol ? ActivateSprite : NoActivateSprite);
}

// These two change the picture only; isActivate keeps its value.
void ClickChangeSprite::ActivateState() { show(ActivateSprite); }
void ClickChangeSprite::NoActivateState() { show(NoActivateSprite); }
