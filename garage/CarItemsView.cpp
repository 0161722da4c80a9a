#include "garage/CarItemsView.h"

#include "engine/audio/AudioManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/notify/NotificationCenter.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "frame/data/ItemData.h"
#include "services/ads/WatchAdToUnlockItem.h"

ENGINE_CLASS(CarItemsView, engine::Behaviour, "CarItemsView") {
    c.field("number", &CarItemsView::number);
    c.field("unlockMessage", &CarItemsView::unlockMessage);
    c.field("changeDataMessage", &CarItemsView::changeDataMessage);
    c.method("OnClick", &CarItemsView::OnClick);
    c.method("UnlockSuccess", &CarItemsView::UnlockSuccess);
}

void CarItemsView::SetData(const std::shared_ptr<ItemData>& row) {
    _data = row;
    RefreshCellView();
}

void CarItemsView::SetLock(bool locked) {
    if (lockObj && lockObj->active_self() != locked) lockObj->set_active(locked);
}

void CarItemsView::RefreshCellView() {
    if (!_data) return;
    SetLock(!_data->isunlock());
    if (view && !_data->icon().empty()) {
        if (auto sprite = engine::Engine::current().resources().load<engine::Sprite>(_data->icon())) {
            view->set_sprite(sprite);
            view->set_native_size();
        }
    }
    if (view && type == ItemType::paint) view->set_color(_data->paintcolor());
}

void CarItemsView::OnClick() {
    if (!_data) return;
    if (_data->isunlock()) {
        WatchAdToUnlockItem::CloseInfo();
    } else {
        engine::Ref<CarItemsView> self(this);
        WatchAdToUnlockItem::AddInfo(game_object(), unlockMessage, _data->unLockItem(), [self] {
            if (self) self->UnlockSuccess();
        });
    }
    ChangeData();
}

void CarItemsView::ChangeData() {
    if (!changeDataMessage.empty()) engine::notifications().post(changeDataMessage, this);
}

void CarItemsView::UnlockSuccess() {
    if (!_data) return;
    _data->set_isunlock(true);
    SetLock(false);
    ChangeData();
    engine::AudioManager::play_sound("Buy");
}
