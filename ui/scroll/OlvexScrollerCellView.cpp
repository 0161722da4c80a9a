/*
 * Registers the cell view's identifier, its two indices and its active flag as engine fields and
 * RefreshCellView as a callable method; parentOlvexScroller is not registered.
 */
#include "ui/scroll/OlvexScrollerCellView.h"

#include "ui/scroll/OlvexScroller.h"

namespace OlvexUI::OlvexScroller {

ENGINE_CLASS(OlvexScrollerCellView, engine::Behaviour, "OlvexScrollerCellView") {
    c.field("cellIdentifier", &OlvexScrollerCellView::cellIdentifier);
    c.field("cellIndex", &OlvexScrollerCellView::cellIndex);
    c.field("dataIndex", &OlvexScrollerCellView::dataIndex);
    c.field("active", &OlvexScrollerCellView::active);
    c.method("RefreshCellView", &OlvexScrollerCellView::RefreshCellView);
}

} // namespace OlvexUI::OlvexScroller
