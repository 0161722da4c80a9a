#pragma once
// The data source of one of the garage's looping lists, over a row type and
// a cell type (a ScrollerElementViewBase of that row). The list's data are
// the items of targetList() repeated as often as the list asks
// (dataNumberMuti, 5 by default); data index d shows item d mod n, n the
// item count, in a cell named "Cell_<d>_<d mod n>".
//
// FreshView(false) redraws the visible cells from the current items (after a
// purchase), FreshView(true) also reloads the list at its start (another
// vehicle's items). JumpTo(i) puts item i of the second copy at the list's
// centre at once, the list's centre being centerNumber cells in.

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "ui/scroll/IOlvexScrollerDelegate.h"
#include "ui/scroll/OlvexScroller.h"

class Garage;

template <class Row, class Cell>
class ScrollerControlBase : public engine::Behaviour, public OlvexUI::OlvexScroller::IOlvexScrollerDelegate {
public:
    using Scroller = OlvexUI::OlvexScroller::OlvexScroller;
    using CellView = OlvexUI::OlvexScroller::OlvexScrollerCellView;

    std::vector<std::shared_ptr<Row>> _data;
    engine::Ref<Scroller> scroller;
    engine::Ref<Cell> cellViewTemplate;
    engine::Ref<Garage> garage;
    float CellViewSize = 113;

    // The items listed; none in the base.
    virtual std::vector<std::shared_ptr<Row>> targetList() const { return {}; }

    int GetNumberOfCells(Scroller*) override { return static_cast<int>(_data.size()); }
    float GetCellViewSize(Scroller*, int) override { return CellViewSize; }

    CellView* GetCellView(Scroller* list, int dataIndex, int) override {
        if (!list || !cellViewTemplate || dataIndex < 0 || dataIndex >= static_cast<int>(_data.size())) return nullptr;
        auto* cell = dynamic_cast<Cell*>(list->GetCellView(cellViewTemplate.get()));
        if (!cell) return nullptr;
        const int n = CopyLength();
        const int item = n > 0 ? dataIndex % n : 0;
        cell->game_object()->set_name("Cell_" + std::to_string(dataIndex) + "_" + std::to_string(item));
        if (!cell->game_object()->active_self()) cell->game_object()->set_active(true);
        cell->number = item;
        cell->parentOlvexScroller = list;
        cell->SetData(_data[static_cast<std::size_t>(dataIndex)]);
        return cell;
    }

    virtual void FreshView(bool reloadData) {
        if (!loaded_) return;
        const std::size_t before = _data.size();
        Fill();
        if (!scroller) return;
        // Another number of items makes the list's table stale: it reloads too.
        if (reloadData || _data.size() != before) scroller->ReloadData(0.0f);
        scroller->RefreshActiveCellViews();
    }

    virtual void JumpTo(int index) {
        if (!loaded_ || !scroller) return;
        // The content is laid out first: a list loaded this frame has not been yet,
        // and its scroll view would read the jump back against the old size.
        if (auto* content = scroller->container()) engine::LayoutRebuilder::force_rebuild_layout_immediate(*content);
        scroller->JumpToDataIndex(index + CopyLength() - scroller->centerNumber, 0.0f, 0.0f, true,
                                  Scroller::TweenType::immediate, 0.0f);
        scroller->RefreshActive();
        if (auto* content = scroller->container()) engine::LayoutRebuilder::force_rebuild_layout_immediate(*content);
    }

    // The length of one copy of the items.
    int CopyLength() const {
        const int times = scroller && scroller->dataNumberMuti > 0 ? scroller->dataNumberMuti : 1;
        return static_cast<int>(_data.size()) / times;
    }

    // The visible cell of an item, nearest the list's centre; none when it is not shown.
    Cell* VisibleCellOf(int item) {
        if (!scroller) return nullptr;
        Cell* best = nullptr;
        int bestDistance = 0;
        auto& cells = scroller->activeCellViews();
        for (int i = 0; i < cells.Count; ++i) {
            auto* cell = dynamic_cast<Cell*>(cells[i].get());
            const int distance = std::abs(i - scroller->centerNumber);
            if (cell && cell->number == item && (!best || distance < bestDistance)) {
                best = cell;
                bestDistance = distance;
            }
        }
        return best;
    }

    void on_enable() override {
        if (loaded_) return;
        if (!scroller) scroller = game_object()->template get_component<Scroller>();
        if (scroller) scroller->set_Delegate(this);
        LoadData();
    }

    void LoadData() {
        loaded_ = true;
        Fill();
        if (scroller) scroller->ReloadData(0.0f);
    }

private:
    void Fill() {
        _data.clear();
        const int times = scroller && scroller->dataNumberMuti > 0 ? scroller->dataNumberMuti : 1;
        const auto items = targetList();
        for (int t = 0; t < times; ++t) _data.insert(_data.end(), items.begin(), items.end());
    }

    bool loaded_ = false;
};
