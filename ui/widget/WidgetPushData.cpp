/*
 * Sends a stored set of push arguments to the scene's widget manager and renders them as text for
 * reading.
 */
#include "ui/widget/WidgetPushData.h"

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "ui/widget/WidgetManager.h"

namespace Orvane::Widget {

Widget* WidgetPushData::Push() const {
    WidgetManager* manager = WidgetManager::Instance();
    if (!manager) {
        engine::log_error("<color=red>There is no WidgetManager in the scene to push:</color> " + to_text(id));
        return nullptr;
    }
    // Passes lastActive explicitly, so the record's own default of false applies, not the
    // manager's true.
    return manager->Push(compositieId, id, isPlayHideTween, lastActive, lastInteractive, firstChild, isPlayShowTween);
}

std::string WidgetPushData::ToString() const {
    using engine::text::to_text;
    // isPlayShowTween is left out, so two records differing only in it read the same.
    return engine::text::join({Orvane::Widget::to_text(compositieId), Orvane::Widget::to_text(id),
                               to_text(isPlayHideTween), to_text(lastActive), to_text(lastInteractive),
                               to_text(firstChild)},
                              ", ");
}

} // namespace Orvane::Widget
