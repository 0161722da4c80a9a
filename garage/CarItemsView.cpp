/*
 * Draws a paint or wheel cell and carries out the choice of its item. A locked item is announced
 * twice if it gets unlocked: OnClick posts the change message while it is still locked, and
 * UnlockSuccess posts it again once the row is marked owned.
 */
#include "garage/CarItemsView.h"

#include "engine/audio/AudioManager.h"
#include "engine/notify/NotificationCenter.h"
#include "services/ads/WatchAdToUnlockItem.h"

ENGINE_CLASS(CarItemsView, OlvexUI::OlvexScroller::OlvexScrollerCellView, "CarItemsView") {
    c.field("number", &CarItemsView::number);
    c.field("unlockMessage", &CarItemsView::unlockMessage);
    c.field("changeDataMessage", &CarItemsView::changeDataMessage);
    c.method("OnClick", &CarItemsView::OnClick);
    c.method("OnClick_Jump", &CarItemsView::OnClick_Jump);
    c.method("UnlockSuccess", &CarItemsView::UnlockSuccess);
}

void CarItemsView::RefreshCellView() {
    ScrollerElementViewBase<ItemData>::RefreshCellView();
    if (_data && view && type == ItemType::paint) view->set_color(_data->paintcolor());
}

void CarItemsView::OnClick() {
    if (!_data) return;
    if (_data->isunlock()) {
        WatchAdToUnlockItem::CloseInfo();
    } else {
        // The pop-up may call back after this cell is gone, so the callback holds a Ref and tests
        // it instead of using a bare this.
        engine::Ref<CarItemsView> self(this);
        // The item's own price, the one its tab's badge reads.
        WatchAdToUnlockItem::AddInfo(
            game_object(), unlockMessage, _data->unLockItem(),
            [self] {
                if (self) self->UnlockSuccess();
            },
            _data->money());
    }
    ChangeData();
}

void CarItemsView::ChangeData() {
    if (!changeDataMessage.empty()) engine::notifications().post(changeDataMessage, this);
}

void CarItemsView::UnlockSuccess() {
    if (!_data) return;
    // Must come before ChangeData, so that an observer reading the item from this cell finds it
    // owned.
    _data->set_isunlock(true);
    SetLock(false);
    ChangeData();
    engine::AudioManager::play_sound("Buy");
}
