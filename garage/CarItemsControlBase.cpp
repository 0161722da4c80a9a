#include "garage/CarItemsControlBase.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "garage/CarItemsView.h"

ENGINE_CLASS(CarItemsControlBase, engine::Behaviour, "CarItemsControlBase") {
    c.method("FreshView", &CarItemsControlBase::FreshView);
    c.method("JumpTo", &CarItemsControlBase::JumpTo);
}

namespace {
constexpr float kCellDistance = 120;
}

void CarItemsControlBase::start() {
    if (!loaded_) LoadData();
}

void CarItemsControlBase::LoadData() {
    loaded_ = true;
    for (auto& c : cells)
        if (c) engine::destroy(c->game_object());
    cells.clear();
    if (!cellViewTemplate) return;
    const auto items = targetList();
    for (std::size_t i = 0; i < items.size(); ++i) {
        engine::GameObject* copy = engine::instantiate(*cellViewTemplate->game_object(), transform());
        copy->set_name("Cell_" + std::to_string(i));
        copy->set_active(true);
        if (auto* rect = copy->get_component<engine::RectTransform>())
            rect->set_anchored_position({kCellDistance * (static_cast<float>(i) - 2.0f), 0});
        auto* cell = copy->get_component<CarItemsView>();
        if (!cell) continue;
        cell->number = static_cast<int>(i);
        cell->SetData(items[i]);
        cells.emplace_back(cell);
    }
}

void CarItemsControlBase::FreshView(bool reloadData) {
    if (reloadData || !loaded_) {
        LoadData();
        return;
    }
    const auto items = targetList();
    for (std::size_t i = 0; i < cells.size() && i < items.size(); ++i)
        if (cells[i]) cells[i]->SetData(items[i]);
}

CarItemsView* CarItemsControlBase::CellAt(int index) const {
    if (index < 0 || index >= static_cast<int>(cells.size())) return nullptr;
    return cells[static_cast<std::size_t>(index)].get();
}

void CarItemsControlBase::JumpTo(int index) {
    if (index >= 0 && index < static_cast<int>(cells.size())) centreIndex = index;
}
