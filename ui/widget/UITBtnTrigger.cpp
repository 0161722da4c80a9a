/*
 * Routes three pointer events into one path: each handler compares its own event with type, so for
 * a given type just one of them reaches Trigger.
 */
#include "ui/widget/UITBtnTrigger.h"

#include "ui/widget/UITween.h"

namespace Orvane::Widget {
ENGINE_CLASS(UITBtnTrigger, engine::Behaviour, "Orvane.Widget.UITBtnTrigger") {
    c.field("useShow", &UITBtnTrigger::useShow);
}

void UITBtnTrigger::on_pointer_click(engine::PointerEventData&) {
    if (type == UITweenButtonEventType::OnClick) Trigger();
}

void UITBtnTrigger::on_pointer_up(engine::PointerEventData&) {
    if (type == UITweenButtonEventType::OnUp) Trigger();
}

void UITBtnTrigger::on_pointer_down(engine::PointerEventData&) {
    if (type == UITweenButtonEventType::OnDown) Trigger();
}

void UITBtnTrigger::Trigger() {
    // A shown tween may change the list (a chained id): walk a copy.
    std::vector<std::string> list = ids;
    for (const std::string& id : list) {
        // Passing true replays a tween even if its flag already says shown or hidden.
        if (useShow)
            UITween::ShowTween(id, true);
        else
            UITween::HideTween(id, true);
    }
}

} // namespace Orvane::Widget
