#pragma once
// Shows, hides, scales and moves scene items by whether any of a list of
// widgets is open: "available" while none of them conflicts. A listed widget
// conflicts while it is on top (or is the shown tab of the composite on top),
// and with requireTopWidget false also while it is anywhere on the stack. The
// items are set when the watcher first runs and afterwards only when the
// availability changes.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "ui/widget/WidgetName.h"

namespace engine {
class RectTransform;
}

class WidgetConflictDetect : public engine::Behaviour {
    ENGINE_COMPONENT(WidgetConflictDetect)
public:
    bool stateFlag = false;
    bool preStateFlag = true;
    std::vector<engine::Ref<engine::GameObject>> setActiveItems;
    std::vector<engine::Ref<engine::GameObject>> setInverseActiveItems;
    std::vector<engine::Ref<engine::RectTransform>> scaleItems;
    engine::Vector3 availableStateScale{1, 1, 1};
    engine::Vector3 unAvailableStateScale{1, 1, 1};
    std::vector<engine::Ref<engine::RectTransform>> positionItems;
    engine::Vector3 availableStatePosition{0, 0, 0};
    engine::Vector3 unAvailableStatePosition{0, 0, 0};
    bool requireTopWidget = true;
    std::vector<Orvane::Widget::WidgetName> conflictWidgets;

    bool CheckAvailable();
    bool CheckAvailable(Orvane::Widget::WidgetName id);
    void SetState(bool flag);
    // The per-frame check.
    void CheckState();
    // Authoring: applies the last computed state.
    void SetState();
    void SetScale(const engine::Vector3& scale);
    void SetPosition(const engine::Vector3& anchoredPosition3D);

    void start() override;
    void update() override;
};
