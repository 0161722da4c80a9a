#include "vehicle/cockpit/DirCtrl.h"

ENGINE_CLASS(DirCtrl, engine::Behaviour, "DirCtrl") {
    c.method("OnUp", &DirCtrl::OnUp);
    c.method("OnDown", &DirCtrl::OnDown);
}

void DirCtrl::start() { OnUp(); }

void DirCtrl::OnUp() {
    if (button) button->set_axis_multiplier(1.0f);
    if (rButton) rButton->set_active(false);
    if (dButton) dButton->set_active(true);
}

void DirCtrl::OnDown() {
    if (rButton) rButton->set_active(true);
    if (dButton) dButton->set_active(false);
    if (button) button->set_axis_multiplier(-1.0f);
}
