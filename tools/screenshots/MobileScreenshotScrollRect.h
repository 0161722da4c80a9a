#pragma once
// The browser's drag scroller: a scroll view that also raises its begin-drag,
// drag and end-drag events for the browser.

#include "engine/core/Event.h"
#include "engine/ui/ScrollRect.h"

namespace MobileScreenshot {

class MobileScreenshotScrollRect : public engine::ScrollRect {
    ENGINE_COMPONENT(MobileScreenshotScrollRect)
public:
    engine::Event<> onBeginDragEvent, onDragEvent, onEndDragEvent;

    void on_begin_drag(engine::PointerEventData& data) override;
    void on_drag(engine::PointerEventData& data) override;
    void on_end_drag(engine::PointerEventData& data) override;
};

} // namespace MobileScreenshot
