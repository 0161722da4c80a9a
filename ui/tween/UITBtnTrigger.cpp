/*
 * Shows or hides a list of global tween ids on one chosen pointer event. Each handler compares
 * type with its own event, and a match goes to Trigger.
 */
#include "ui/tween/UITBtnTrigger.h"

#include "ui/tween/UITween.h"

ENGINE_CLASS(UITBtnTrigger, engine::Behaviour, "UITBtnTrigger") { c.field("useShow", &UITBtnTrigger::useShow); }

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
    // An id that matches no tween does nothing; a repeated id plays again.
    for (const std::string& id : list) {
        if (useShow)
            UITween::ShowTween(id);
        else
            UITween::HideTween(id);
    }
}

