#include "ui/dialogs/DialogReport.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Report.h"

ENGINE_CLASS(DialogReport, engine::Behaviour, "DialogReport") { c.field("dialogName", &DialogReport::dialogName); }

namespace {
long next_order = 0;
} // namespace

std::string DialogReport::DialogName() const {
    if (!dialogName.empty()) return dialogName;
    std::string name = game_object()->name();
    const std::string clone = "(Clone)";
    if (name.size() > clone.size() && name.compare(name.size() - clone.size(), clone.size(), clone) == 0)
        name.erase(name.size() - clone.size());
    return name;
}

std::string DialogReport::Top() {
    engine::Engine* e = engine::Engine::current_or_null();
    if (!e) return "";
    const DialogReport* top = nullptr;
    for (DialogReport* d : e->find_objects_of_type<DialogReport>())
        if (d->opened_ > 0 && d->announced_ && (!top || d->opened_ > top->opened_)) top = d;
    return top ? top->DialogName() : "";
}

void DialogReport::on_enable() {
    opened_ = ++next_order;
    announced_ = false;
}

void DialogReport::late_update() {
    if (opened_ == 0 || announced_) return;
    announced_ = true;
    engine::report_event("dialog " + DialogName() + " opened");
}

void DialogReport::on_disable() {
    if (opened_ == 0) return;
    opened_ = 0;
    if (announced_) engine::report_event("dialog " + DialogName() + " closed");
    announced_ = false;
}
