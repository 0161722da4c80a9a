#pragma once
// One entry of a drop-down list: a text, a check image shown while the entry
// is on, and the on state. Setting the text also renames the entry's object,
// so that entries can be found (and pressed) by their text.

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class RectTransform;
class Text;
} // namespace engine

class DropDownItemElement : public engine::Behaviour {
    ENGINE_COMPONENT(DropDownItemElement)
public:
    DropDownItemElement() = default;

    engine::Ref<engine::Image> checkImage;
    engine::Ref<engine::Text> elementText;
    engine::Ref<engine::RectTransform> _elementRect;
    engine::Event<> toggleEvent;
    bool _isOn = true;

    // The element's own rect transform, found on first use and kept.
    engine::RectTransform* elementRect();
    // The text's content ("" without a text); setting it renames the object too.
    std::string text() const;
    void set_text(const std::string& value);
    // Width and height of the element's rectangle.
    engine::Vector2 size();

    bool isOn() const { return _isOn; }
    // A change sets the state and runs ToggleEvent.
    void set_isOn(bool value);
    // Sets the state and shows it on the check image, without the event.
    void SetToggleWithoutEvent(bool targetFlag);
    // Invokes toggleEvent, then shows the state.
    void ToggleEvent();
    // The check image is enabled exactly while the element is on.
    void UpdateState();
    void Toggle();
    void Toggle(bool flag);
    bool Equals(const std::string& value) const;
    bool Equals(const DropDownItemElement* value) const;
};
