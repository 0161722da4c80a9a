#include "content/scenes/ModalPanel.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "ui/dialogs/DialogReport.h"

namespace content {

void make_modal(engine::GameObject* panel, std::vector<engine::Ref<engine::Button>> back, int order) {
    auto* canvas = panel->get_component<engine::Canvas>();
    if (!canvas) canvas = panel->add_component<engine::Canvas>();
    canvas->set_override_sorting(true);
    canvas->set_sorting_order(order);
    auto* report = panel->get_component<DialogReport>();
    if (!report) report = panel->add_component<DialogReport>();
    report->backButtons = std::move(back);
}

} // namespace content
