/*
 * Drives the show cycle of a promotion item: update decides when to look, CheckInfoState picks the
 * game and shows or hides the root, and DisplayInfo fills each view and reports the display.
 */
#include "services/promotion/PromotItem.h"

#include "engine/time/TimeState.h"

namespace Quenvo {

ENGINE_CLASS(PromotItem, engine::Behaviour, "PromotItem") {
    c.field("waitToShow", &PromotItem::waitToShow);
    c.field("updateBanenrTimeInterval", &PromotItem::updateBanenrTimeInterval);
    c.method("CheckInfoState", &PromotItem::CheckInfoState);
    c.method("CloseItem", &PromotItem::CloseItem);
}

void PromotItem::update() {
    if (waitToShow) {
        if (engine::Time::frame_count() % 30 == 0) CheckInfoState();
        return;
    }
    // With an interval of zero or less neither branch runs, so the game stays until CheckInfoState
    // is called from elsewhere.
    if (updateBanenrTimeLeft <= 0 && updateBanenrTimeInterval > 0)
        CheckInfoState();
    else if (updateBanenrTimeInterval > 0)
        updateBanenrTimeLeft -= engine::Time::unscaled_delta_time();
}

void PromotItem::CheckInfoState() {
    const bool ready = IsPromotInfoReady();
    if (ready) DisplayInfo(GetPromotInfo(detailItem ? detailItem->gameInfo : nullptr));
    waitToShow = !ready;
    updateBanenrTimeLeft = updateBanenrTimeInterval;
    PromotDetailFillItem::SetActive(itemRoot.get(), ready);
}

void PromotItem::DisplayInfo(const PromotGameRef& info) {
    DisplayInfo(detailItem.get(), info);
    for (const auto& view : additionDetailItems) DisplayInfo(view.get(), info);
}

void PromotItem::DisplayInfo(PromotDetailFillItem* view, const PromotGameRef& info) {
    if (!view) return;
    // The fill comes first because the event sends the game and resource ids that FillInfo stores.
    view->FillInfo(info);
    view->SendDisplayedPromotEvent(true);
}

} // namespace Quenvo
