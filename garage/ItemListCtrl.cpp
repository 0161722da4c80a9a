/*
 * Copies a template object into a column of rows, binds each copy to one ItemData record, and
 * keeps the copied objects in list and their ItemBuyButton parts in itemlist. The first completed
 * CreatList sets isFreash, and from then on the same call only reloads those rows, so the row
 * count is fixed by the first build. Vehicles take the same path through temporary records.
 * Selection by index or by key ends in the OnClick of a row.
 */
#include "garage/ItemListCtrl.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "frame/data/CarData.h"
#include "frame/data/ItemData.h"
#include "garage/ItemBuyButton.h"

ENGINE_CLASS(ItemListCtrl, engine::Behaviour, "ItemListCtrl") {
    c.field("NowItemIndex", &ItemListCtrl::NowItemIndex);
    c.field("isFreash", &ItemListCtrl::isFreash);
    // DefaultOnCilic has two overloads, so the cast picks the one taking an index.
    c.method("DefaultOnCilic", static_cast<void (ItemListCtrl::*)(int)>(&ItemListCtrl::DefaultOnCilic));
}

void ItemListCtrl::start() {
    if (copyobj) copyobj->set_active(false);
}

// Rows and records are paired by position, and the loop stops at the shorter of the two.
void ItemListCtrl::FreashData(const std::vector<std::shared_ptr<ItemData>>& rows) {
    for (std::size_t i = 0; i < rows.size() && i < itemlist.size(); ++i)
        if (itemlist[i]) itemlist[i]->LoadData(rows[i]);
}

void ItemListCtrl::CreatList(const std::vector<std::shared_ptr<ItemData>>& rows) {
    if (isFreash) {
        FreashData(rows);
        return;
    }
    // Leaving here keeps isFreash false, so a later call tries the build again.
    if (!copyobj || !plane) return;
    list.clear();
    auto* templateRect = copyobj->get_component<engine::RectTransform>();
    // The template's own position is the origin: with an offset of (0, -100), row 3 sits 300 below
    // it.
    startpos = templateRect ? templateRect->anchored_position() : engine::Vector2{0, 0};
    if (isScroll) {
        // The offset is negative when rows run downwards, hence fabs: 8 rows at a step of 100 give
        // a height of 800.
        plane->set_size_delta({140, std::fabs(offectDistance.y) * static_cast<float>(rows.size())});
        if (auto* image = plane->game_object()->get_component<engine::Image>()) image->set_enabled(false);
    }
    for (std::size_t i = 0; i < rows.size(); ++i) {
        engine::GameObject* row = engine::instantiate(*copyobj, plane->transform());
        row->transform()->set_local_scale({1, 1, 1});
        row->set_active(true);
        row->set_name("ItemListInfo_[" + std::to_string(i) + "]");
        if (auto* rect = row->get_component<engine::RectTransform>())
            rect->set_anchored_position(startpos + offectDistance * static_cast<float>(i));
        list.emplace_back(row);
        if (auto* button = row->get_component<ItemBuyButton>()) {
            // The index and the owner are set before LoadData, so both are in place while the row
            // loads.
            button->nowIndex = static_cast<int>(i);
            button->datalist = this;
            itemlist.emplace_back(button);
            button->LoadData(rows[i]);
        }
    }
    isFreash = true;
}

// Once the rows exist the vehicles are not read again and the call only clicks the row at index.
void ItemListCtrl::CreateCarList(const std::vector<std::shared_ptr<CarData>>& vehicles, int index) {
    if (!isFreash) {
        // Display rows only: read from a record, never stored (a setter would
        // write under the vehicle's own keys).
        std::vector<std::shared_ptr<ItemData>> rows;
        for (const auto& car : vehicles) {
            if (!car) continue;
            nlohmann::ordered_json record = {{"isunlock", car->isunlock()},
                                             {"money", car->money()},
                                             {"icon", car->Key()},
                                             {"paintcolor", {{"r", 1}, {"g", 1}, {"b", 1}, {"a", 1}}}};
            auto row = std::make_shared<ItemData>();
            row->LoadFromDict(car->Key(), record);
            rows.push_back(row);
        }
        CreatList(rows);
    }
    DefaultOnCilic(index);
}

// An index outside the rows, such as -1, clicks nothing.
void ItemListCtrl::DefaultOnCilic(int index) {
    if (index >= 0 && index < static_cast<int>(itemlist.size()) && itemlist[index]) itemlist[index]->OnClick();
}

// Records are compared by key, so a different object with the same key still finds its row. The
// first match wins; a null or unknown record falls back to row 0.
void ItemListCtrl::DefaultOnCilic(const std::shared_ptr<ItemData>& row) {
    for (const auto& button : itemlist)
        if (button && button->data && row && button->data->Key() == row->Key()) {
            button->OnClick();
            return;
        }
    DefaultOnCilic(0);
}

// Passing null turns off the selection image of all rows.
void ItemListCtrl::CheckSelect(ItemBuyButton* button) {
    for (const auto& item : itemlist)
        if (item && item->SelectImage) item->SelectImage->set_enabled(item.get() == button);
}
