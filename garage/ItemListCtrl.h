#pragma once
// The older item list: one row per item, copies of a row template stepped
// by a fixed offset under the list's rect. A second call reloads the rows
// already built.

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class RectTransform;
}
class CarData;
class ItemBuyButton;
class ItemData;

class ItemListCtrl : public engine::Behaviour {
    ENGINE_COMPONENT(ItemListCtrl)
public:
    enum class ItemType : int { paint = 0, wheel = 1, car = 2 };

    engine::Ref<engine::RectTransform> plane;
    engine::Ref<engine::GameObject> copyobj;
    std::vector<engine::Ref<engine::GameObject>> list;
    engine::Vector2 startpos{0, 0};
    engine::Vector2 offectDistance{0, -100};
    bool isScroll = false;
    int NowItemIndex = -1;
    bool isFreash = false;
    std::vector<engine::Ref<ItemBuyButton>> itemlist;
    ItemType itemType = ItemType::paint;

    void start() override;
    void CreatList(const std::vector<std::shared_ptr<ItemData>>& rows);
    void FreashData(const std::vector<std::shared_ptr<ItemData>>& rows);
    void CreateCarList(const std::vector<std::shared_ptr<CarData>>& vehicles, int index);
    void DefaultOnCilic(int index);
    void DefaultOnCilic(const std::shared_ptr<ItemData>& row);
    void CheckSelect(ItemBuyButton* button);
};
