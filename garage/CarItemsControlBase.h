#pragma once
// The list of one kind of item (paints or wheels) of the vehicle the garage
// shows: one cell per item of the vehicle's list, made from the cell template
// under the list's object and named "Cell_<index>". FreshView refreshes the
// cells; with reloadData the cells are rebuilt from the vehicle's list.

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class CarItemsView;
class Garage;
class ItemData;

class CarItemsControlBase : public engine::Behaviour {
    ENGINE_COMPONENT(CarItemsControlBase)
public:
    engine::Ref<CarItemsView> cellViewTemplate;
    engine::Ref<Garage> garage;
    std::vector<engine::Ref<CarItemsView>> cells;

    // The items listed; none in the base.
    virtual std::vector<std::shared_ptr<ItemData>> targetList() const { return {}; }
    void FreshView(bool reloadData);
    // The cell of an index of the list (none outside it).
    CarItemsView* CellAt(int index) const;
    void JumpTo(int index);
    int centreIndex = 0;

    void start() override;

private:
    void LoadData();
    bool loaded_ = false;
};
