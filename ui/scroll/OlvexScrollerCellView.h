#pragma once
// The base of every cell view of a recycling scroll list. Cell views with the
// same identifier are interchangeable: the list hands a pooled one back out
// for any cell that asks for that identifier. A subclass redraws itself from
// its data in RefreshCellView.

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace OlvexUI::OlvexScroller {

class OlvexScroller;

class OlvexScrollerCellView : public engine::Behaviour {
    ENGINE_COMPONENT(OlvexScrollerCellView)
public:
    std::string cellIdentifier;
    int cellIndex = 0;
    int dataIndex = 0;
    // True while the view is in the list's visible cells.
    bool active = false;
    engine::Ref<OlvexScroller> parentOlvexScroller;

    virtual void RefreshCellView() {}
};

} // namespace OlvexUI::OlvexScroller
