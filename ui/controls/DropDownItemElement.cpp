/*
 * Keeps an entry's on state, check image and text together. SetToggleWithoutEvent changes the
 * state quietly, which lets the owning list mark its entries without setting off their events;
 * set_isOn and Toggle go through ToggleEvent. That invokes toggleEvent before refreshing the
 * image, so a state changed by a listener is the one shown.
 */
#include "ui/controls/DropDownItemElement.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

ENGINE_CLASS(DropDownItemElement, engine::Behaviour, "DropDownItemElement") {
    c.field("_isOn", &DropDownItemElement::_isOn);
    c.method("ToggleEvent", &DropDownItemElement::ToggleEvent);
    c.method("UpdateState", &DropDownItemElement::UpdateState);
    c.method("Toggle", static_cast<void (DropDownItemElement::*)()>(&DropDownItemElement::Toggle));
}

engine::RectTransform* DropDownItemElement::elementRect() {
    if (!_elementRect) _elementRect = get_component<engine::RectTransform>();
    return _elementRect.get();
}

std::string DropDownItemElement::text() const { return elementText ? elementText->text() : std::string(); }

void DropDownItemElement::set_text(const std::string& value) {
    if (elementText) elementText->set_text(value);
    game_object()->set_name(value);
}

engine::Vector2 DropDownItemElement::size() {
    engine::RectTransform* r = elementRect();
    // Without a rect transform the size is zero, so the entry adds no length to the list's layout.
    if (!r) return {0, 0};
    engine::Rect rect = r->rect();
    return {rect.width, rect.height};
}

void DropDownItemElement::set_isOn(bool value) {
    if (_isOn == value) return;
    _isOn = value;
    ToggleEvent();
}

void DropDownItemElement::SetToggleWithoutEvent(bool targetFlag) {
    _isOn = targetFlag;
    UpdateState();
}

void DropDownItemElement::ToggleEvent() {
    toggleEvent.invoke();
    UpdateState();
}

void DropDownItemElement::UpdateState() {
    if (checkImage) checkImage->set_enabled(_isOn);
}

void DropDownItemElement::Toggle() {
    // Flipping is a change in every case, so the event is raised each time, unlike Toggle(bool),
    // which ignores an equal state.
    _isOn = !_isOn;
    ToggleEvent();
}

void DropDownItemElement::Toggle(bool flag) { set_isOn(flag); }

bool DropDownItemElement::Equals(const std::string& value) const { return text() == value; }

bool DropDownItemElement::Equals(const DropDownItemElement* value) const {
    return value != nullptr && text() == value->text();
}
