#pragma once
// One cell of the garage's paint or wheel list: the item's icon (tinted with
// its colour for a paint) and a lock mark. The garage runs OnClick on the
// cell at the list's centre after every drag end: a locked item opens the
// watch-advert unlock pop-up for it, an owned one closes the pop-up; either
// way the cell then posts its change message ("ChangeColor" or "ChangeWheel")
// with itself as sender, and the garage reads the item from it. A tap on a
// cell slides it to the centre (OnClick_Jump), which ends the same way.

#include <memory>
#include <string>

#include "frame/data/ItemData.h"
#include "garage/ScrollerElementViewBase.h"

class CarItemsView : public ScrollerElementViewBase<ItemData> {
    ENGINE_COMPONENT(CarItemsView)
public:
    enum class ItemType : int { wheel = 0, paint = 1 };

    ItemType type = ItemType::paint;
    std::string unlockMessage = "Do you wanna unlock this paint?";
    std::string changeDataMessage = "ChangeColor";

    void RefreshCellView() override;
    void OnClick() override;
    void ChangeData();
    // The pop-up unlocked the item: it becomes owned and is applied.
    void UnlockSuccess();
};
