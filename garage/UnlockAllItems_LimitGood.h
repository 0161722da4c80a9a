#pragma once
// An unlock-all offer over rows that carry an unlock item: every row it
// unlocks also takes one unit of its unlock item's stock.

#include "frame/data/Main.h"
#include "garage/UnlockAllItems_Base.h"

template <class T>
class UnlockAllItems_LimitGood : public UnlockAllItems_Base<T> {
public:
    void SetItemUnlock(const std::shared_ptr<T>& row) override {
        UnlockAllItems_Base<T>::SetItemUnlock(row);
        Main::SellUnlockItems(row->unLockItem());
    }
};
