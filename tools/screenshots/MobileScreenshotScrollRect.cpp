/*
 * Passes each drag step to the base scroll view first and raises the matching event afterwards, so
 * listeners run once the base class has dealt with the drag.
 */
#include "tools/screenshots/MobileScreenshotScrollRect.h"

namespace MobileScreenshot {

ENGINE_CLASS(MobileScreenshotScrollRect, engine::ScrollRect, "MobileScreenshot.MobileScreenshotScrollRect") {}

void MobileScreenshotScrollRect::on_begin_drag(engine::PointerEventData& data) {
    ScrollRect::on_begin_drag(data);
    onBeginDragEvent.invoke();
}

void MobileScreenshotScrollRect::on_drag(engine::PointerEventData& data) {
    ScrollRect::on_drag(data);
    onDragEvent.invoke();
}

void MobileScreenshotScrollRect::on_end_drag(engine::PointerEventData& data) {
    ScrollRect::on_end_drag(data);
    onEndDragEvent.invoke();
}

} // namespace MobileScreenshot
