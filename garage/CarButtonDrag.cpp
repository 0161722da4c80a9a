/*
 * Adds two things to the dragging that SelectType1 does: it records how far the strip has moved
 * from where it stood at awake, and it sends the current page as a message when a drag ends.
 */
#include "garage/CarButtonDrag.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/os/Screen.h"
#include "engine/ui/RectTransform.h"

ENGINE_CLASS(CarButtonDrag, SelectType1, "CarButtonDrag") {
    c.field("SendMessageUpwards", &CarButtonDrag::SendMessageUpwards);
    c.field("useSendMessageUpwards", &CarButtonDrag::useSendMessageUpwards);
}

void CarButtonDrag::awake() {
    const int width = engine::Engine::current().screen().width();
    // A 1600-pixel-wide screen gives 800 / 1600 = 0.5; a width of 0 falls back to 1, so nothing is
    // divided by zero.
    screenScale = width > 0 ? 800.0f / static_cast<float>(width) : 1.0f;
    if (engine::RectTransform* strip = rectTransfrom.get()) oldAnchoredPosition = strip->anchored_position();
}

void CarButtonDrag::OnDrag(engine::PointerEventData& eventData) {
    if (engine::RectTransform* strip = rectTransfrom.get()) _movePosition = strip->anchored_position() - oldAnchoredPosition;
    SelectType1::OnDrag(eventData);
}

void CarButtonDrag::OnEndDrag(engine::PointerEventData& eventData) {
    // The page as the drag left it, before a flick moves it on.
    if (useSendMessageUpwards) game_object()->send_message_upwards(SendMessageUpwards, nowPage);
    else game_object()->send_message(SendMessageUpwards, nowPage);
    SelectType1::OnEndDrag(eventData);
}
