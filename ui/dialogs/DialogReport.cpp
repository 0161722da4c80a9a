/*
 * Watches whether its object is visible and reports each change. The opening number in opened_ is
 * both the open flag and the rank: late_update and on_disable set it, and TopDialog picks the
 * highest.
 */
#include "ui/dialogs/DialogReport.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Report.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiPressCheck.h"

ENGINE_CLASS(DialogReport, engine::Behaviour, "DialogReport") { c.field("dialogName", &DialogReport::dialogName); }

namespace {
// Incremented before use, so the first dialog gets 1 and 0 stays free for closed.
long next_order = 0;
} // namespace

std::string DialogReport::DialogName() const {
    if (!dialogName.empty()) return dialogName;
    std::string name = game_object()->name();
    const std::string clone = "(Clone)";
    // "ExitGame(Clone)" becomes "ExitGame"; a name that is nothing but the suffix is kept.
    if (name.size() > clone.size() && name.compare(name.size() - clone.size(), clone.size(), clone) == 0)
        name.erase(name.size() - clone.size());
    return name;
}

DialogReport* DialogReport::TopDialog() {
    engine::Engine* e = engine::Engine::current_or_null();
    if (!e) return nullptr;
    DialogReport* top = nullptr;
    for (DialogReport* d : e->find_objects_of_type<DialogReport>())
        if (d->opened_ > 0 && (!top || d->opened_ > top->opened_)) top = d;
    return top;
}

std::string DialogReport::Top() {
    const DialogReport* top = TopDialog();
    return top ? top->DialogName() : "";
}

bool DialogReport::OnBack() {
    for (const auto& button : backButtons) {
        if (!button || !engine::UiPressCheck::check(*button->game_object()).ok()) continue;
        button->press();
        // Stops after one press, so one back key never triggers two buttons.
        return true;
    }
    return false;
}

void DialogReport::late_update() {
    const bool shown = engine::UiPressCheck::shown(*game_object());
    if (shown == (opened_ > 0)) return;
    // Reopening takes a new number, which puts the dialog on top again.
    opened_ = shown ? ++next_order : 0;
    engine::report_event("dialog " + DialogName() + (shown ? " opened" : " closed"));
}

void DialogReport::on_disable() {
    // Reports the close when the component is disabled while open; a dialog already closed is not
    // reported twice.
    if (opened_ == 0) return;
    opened_ = 0;
    engine::report_event("dialog " + DialogName() + " closed");
}
