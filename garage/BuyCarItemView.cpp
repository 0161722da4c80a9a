/*
 * Registers the vehicle cell's number and its two tap handlers with the engine by name.
 */
#include "garage/BuyCarItemView.h"

ENGINE_CLASS(BuyCarItemView, OlvexUI::OlvexScroller::OlvexScrollerCellView, "BuyCarItemView") {
    c.field("number", &BuyCarItemView::number);
    c.method("OnClick", &BuyCarItemView::OnClick);
    c.method("OnClick_Jump", &BuyCarItemView::OnClick_Jump);
}
