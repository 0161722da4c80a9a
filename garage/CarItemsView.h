#pragma once
// One cell of the garage's paint or wheel list: the item's icon (tinted with
// its colour for a paint) and a lock mark. A tap on a locked item opens the
// watch-advert unlock pop-up for it, a tap on an owned one closes the pop-up;
// either way the cell then posts its change message ("ChangeColor" or
// "ChangeWheel") with itself as sender, and the garage reads the item from it.

#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
}
class ItemData;

class CarItemsView : public engine::Behaviour {
    ENGINE_COMPONENT(CarItemsView)
public:
    enum class ItemType : int { wheel = 0, paint = 1 };

    std::shared_ptr<ItemData> _data;
    engine::Ref<engine::Image> view;
    engine::Ref<engine::GameObject> lockObj;
    int number = 0;
    ItemType type = ItemType::paint;
    std::string unlockMessage = "Do you wanna unlock this paint?";
    std::string changeDataMessage = "ChangeColor";

    void SetData(const std::shared_ptr<ItemData>& row);
    void RefreshCellView();
    void SetLock(bool locked);
    void OnClick();
    void ChangeData();
    // The pop-up unlocked the item: it becomes owned and is applied.
    void UnlockSuccess();
};
