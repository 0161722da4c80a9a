/*
 * Registers the panel's two bindings and refreshes the daily bonus point on each enable; it is not
 * updated while the panel stays open.
 */
#include "ui/topbar/SettingPanelW.h"

#include "garage/DailyBonusControl.h"
#include "garage/UnlockTypePanel.h"
#include "ui/tween/UITween.h"

ENGINE_CLASS(SettingPanelW, Orvane::Widget::Widget, "SettingPanelW") {
    c.method("ShowHoused", &SettingPanelW::ShowHoused);
    c.method("HideHoused", &SettingPanelW::HideHoused);
}

// The tween runs opposite to the method names: showing hides "HousedHide", hiding shows it.
void SettingPanelW::ShowHoused() { UITween::HideTween("HousedHide"); }
void SettingPanelW::HideHoused() { UITween::ShowTween("HousedHide"); }

void SettingPanelW::on_enable() {
    if (dailyPoint) UnlockTypePanel::ToggleOjectActive(dailyPoint.get(), DailyBonusControl::CanShowRedPoint());
}
