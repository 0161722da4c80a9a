#pragma once
// The settings panel: shows the daily bonus red point each time it opens.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "ui/widget/Widget.h"

class SettingPanelW : public Orvane::Widget::Widget {
    ENGINE_COMPONENT(SettingPanelW)
public:
    SettingPanelW() = default;
    SettingPanelW(const SettingPanelW&) = default;

    engine::Ref<engine::GameObject> dailyPoint;

    // For bindings in the panel's template.
    void ShowHoused();
    void HideHoused();

    void awake() override {}
    void on_enable() override;
};
