#pragma once
// The data source of a recycling scroll list: how many items there are, how
// long each item's cell is along the list, and a filled cell view for an
// item. A data source takes its cell views from the list's own GetCellView
// with the cell view's template, so that pooled views are reused.

namespace OlvexUI::OlvexScroller {

class OlvexScroller;
class OlvexScrollerCellView;

class IOlvexScrollerDelegate {
public:
    virtual ~IOlvexScrollerDelegate() = default;
    virtual int GetNumberOfCells(OlvexScroller* scroller) = 0;
    // Spacing not included.
    virtual float GetCellViewSize(OlvexScroller* scroller, int dataIndex) = 0;
    virtual OlvexScrollerCellView* GetCellView(OlvexScroller* scroller, int dataIndex, int cellIndex) = 0;
};

} // namespace OlvexUI::OlvexScroller
