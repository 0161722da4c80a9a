#pragma once
// A panel that adapts to whether its scene has a top bar: its top edge moves
// down under the bar, and its own close button shows only without one.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "ui/widget/Widget.h"

namespace engine {
class RectTransform;
}

class WidgetConflictTopBarW : public Orvane::Widget::Widget {
    ENGINE_COMPONENT(WidgetConflictTopBarW)
public:
    WidgetConflictTopBarW() = default;
    WidgetConflictTopBarW(const WidgetConflictTopBarW&) = default;

    engine::Ref<engine::RectTransform> panelRootAdjustTopAnchor;
    float topBarTopAdjustValue = -80;
    engine::Ref<engine::GameObject> closeButton;
    std::vector<engine::Ref<engine::GameObject>> itemWithTopbar;
    std::vector<engine::Ref<engine::GameObject>> itemsWithoutTopbar;
    bool hasTopBar = true;

    void CheckAdjust();
    void SetState(bool flag);

    void awake() override;
};
