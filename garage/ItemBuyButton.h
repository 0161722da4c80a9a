#pragma once
// One row of the older item list: a paint, a wheel or a vehicle with its
// colour or icon, its lock and price. A tap selects it; an owned paint or
// wheel is applied, a locked one offers its unlock buttons (coins, or a
// rewarded advert).

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Text;
}
class ItemData;
class ItemListCtrl;
class NewUnlockItem;

class ItemBuyButton : public engine::Behaviour {
    ENGINE_COMPONENT(ItemBuyButton)
public:
    enum class ItemType : int { wheel = 0, paint = 1, car = 2 };

    engine::Ref<ItemListCtrl> datalist;
    int nowIndex = 0;
    engine::Ref<engine::Image> SelectImage;
    engine::Ref<engine::Image> paintColor;
    engine::Ref<engine::Image> button;
    engine::Ref<engine::Image> carlock;
    engine::Ref<engine::Text> needmoney;
    std::shared_ptr<ItemData> data;
    ItemType type = ItemType::paint;
    engine::Ref<NewUnlockItem> buyUnlcokButton;

    void LoadData(const std::shared_ptr<ItemData>& row);
    void SetUnLock();
    void SetLock();
    void OnClick();
    void BuyYes();
    void WatchBuyOk();
    void GoShop();
    void ChangeData();
};
