#include "content/scenes/ModalPanel.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "ui/dialogs/DialogReport.h"

namespace content {

void make_modal(engine::GameObject* panel, std::vector<engine::Ref<engine::Button>> back, int order) {
    // A panel laid out over the whole 1280x720 screen covers the whole of a taller one too.
    if (auto* rect = panel->get_component<engine::RectTransform>();
        rect && rect->size_delta().x >= 1280 && rect->size_delta().y >= 720) {
        rect->set_anchors({0, 0}, {1, 1});
        rect->set_size_delta({0, 0});
    }
    auto* canvas = panel->get_component<engine::Canvas>();
    if (!canvas) canvas = panel->add_component<engine::Canvas>();
    canvas->set_override_sorting(true);
    canvas->set_sorting_order(order);
    auto* report = panel->get_component<DialogReport>();
    if (!report) report = panel->add_component<DialogReport>();
    report->backButtons = std::move(back);
}

} // namespace content
