/*
 * Looks up once, in awake, whether a top bar exists and lays the panel out to match. SetState does
 * all the work and may be called again with either flag, since it sets absolute values.
 */
#include "ui/topbar/WidgetConflictTopBarW.h"

#include "engine/ui/RectTransform.h"
#include "garage/UnlockTypePanel.h"
#include "ui/topbar/TopBarW.h"

ENGINE_CLASS(WidgetConflictTopBarW, Orvane::Widget::Widget, "WidgetConflictTopBarW") {
    c.field("topBarTopAdjustValue", &WidgetConflictTopBarW::topBarTopAdjustValue);
    c.field("hasTopBar", &WidgetConflictTopBarW::hasTopBar);
    c.method("CheckAdjust", &WidgetConflictTopBarW::CheckAdjust);
    c.method("SetState", &WidgetConflictTopBarW::SetState);
}

void WidgetConflictTopBarW::awake() {
    Widget::awake();
    CheckAdjust();
}

void WidgetConflictTopBarW::CheckAdjust() {
    // A bar created or destroyed later goes unnoticed until CheckAdjust runs again.
    SetState(static_cast<bool>(TopBarW::instance));
}

void WidgetConflictTopBarW::SetState(bool flag) {
    hasTopBar = flag;
    // With the default -80 the top edge drops 80 units.
    if (panelRootAdjustTopAnchor)
        panelRootAdjustTopAnchor->set_offset_max(flag ? engine::Vector2(0, topBarTopAdjustValue) : engine::Vector2(0, 0));
    UnlockTypePanel::ToggleOjectActive(closeButton.get(), !flag);
    UnlockTypePanel::ToggleOjectActive(itemWithTopbar, flag);
    UnlockTypePanel::ToggleOjectActive(itemsWithoutTopbar, !flag);
}
