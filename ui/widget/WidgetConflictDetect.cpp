/*
 * Switches, scales and moves sets of objects according to whether a widget of conflictWidgets is
 * in the way. After start() has applied the first result, update() polls every frame and applies a
 * state only when it differs from preStateFlag. Both end in SetState(bool), which changes the
 * objects but not the flags.
 */
#include "ui/widget/WidgetConflictDetect.h"

#include "engine/ui/RectTransform.h"
#include "garage/UnlockTypePanel.h"
#include "ui/widget/WidgetManager.h"

using Orvane::Widget::WidgetManager;
using Orvane::Widget::WidgetName;

ENGINE_CLASS(WidgetConflictDetect, engine::Behaviour, "WidgetConflictDetect") {
    c.field("stateFlag", &WidgetConflictDetect::stateFlag);
    c.field("preStateFlag", &WidgetConflictDetect::preStateFlag);
    c.field("requireTopWidget", &WidgetConflictDetect::requireTopWidget);
    c.method("CheckState", &WidgetConflictDetect::CheckState);
    c.method("SetState", static_cast<void (WidgetConflictDetect::*)()>(&WidgetConflictDetect::SetState));
}

// The flags are not stored here, so the first update() may apply the same state once more.
void WidgetConflictDetect::start() { SetState(CheckAvailable()); }
void WidgetConflictDetect::update() { CheckState(); }

bool WidgetConflictDetect::CheckAvailable() {
    // One conflict is enough to make the state unavailable; an empty list is available.
    for (WidgetName id : conflictWidgets)
        if (!CheckAvailable(id)) return false;
    return true;
}

bool WidgetConflictDetect::CheckAvailable(WidgetName id) {
    WidgetManager* manager = WidgetManager::Instance();
    if (!manager) return true;
    if (manager->CheckTopWidget(id)) return false;
    // With requireTopWidget cleared, a widget that the manager returns blocks even when it is not
    // on top.
    if (!requireTopWidget && manager->GetWidget(id)) return false;
    return true;
}

void WidgetConflictDetect::CheckState() {
    stateFlag = CheckAvailable();
    if (stateFlag != preStateFlag) {
        preStateFlag = stateFlag;
        SetState(stateFlag);
    }
}

void WidgetConflictDetect::SetState() {
    // Keeps the next CheckState from applying the same state again.
    preStateFlag = stateFlag;
    SetState(stateFlag);
}

void WidgetConflictDetect::SetState(bool flag) {
    UnlockTypePanel::ToggleOjectActive(setActiveItems, flag);
    UnlockTypePanel::ToggleOjectActive(setInverseActiveItems, !flag);
    SetScale(flag ? availableStateScale : unAvailableStateScale);
    SetPosition(flag ? availableStatePosition : unAvailableStatePosition);
}

void WidgetConflictDetect::SetScale(const engine::Vector3& scale) {
    for (const auto& item : scaleItems)
        if (item) item->set_local_scale(scale);
}

void WidgetConflictDetect::SetPosition(const engine::Vector3& anchoredPosition3D) {
    for (const auto& item : positionItems)
        if (item) item->set_anchored_position_3d(anchoredPosition3D);
}
