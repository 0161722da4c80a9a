/*
 * Turns the page-change event of the paged view on the same object into a message sent by name to
 * the target, hooked up once on start.
 */
#include "content/templates/PageChangeMessage.h"

#include "engine/core/Log.h"
#include "services/promotion/PromotScrollListPageSelect.h"

namespace content {

ENGINE_CLASS(PageChangeMessage, engine::Behaviour, "PageChangeMessage") { c.field("method", &PageChangeMessage::method); }

void PageChangeMessage::start() {
    auto* pages = game_object()->get_component<Quenvo::PromotScrollListPageSelect>();
    if (!pages || !target) {
        engine::log_error("PageChangeMessage has no paged view or no target: " + method + " is never sent", this);
        return;
    }
    engine::Ref<PageChangeMessage> self(this);
    pages->pageChangeEvent.add_listener([self] {
        // Target and method are read at each firing, so later changes count.
        if (self && self->target) self->target->send_message(self->method);
    });
}

} // namespace content
