/*
 * Exposes the dashboard's lamp and gauge values by name and resolves the rectangles of the two
 * needle objects into references that can be turned.
 */
#include "vehicle/controller/VantorDashboardInputs.h"

ENGINE_CLASS(VantorDashboardInputs, engine::Behaviour, "VantorDashboardInputs") {
    c.method("GetNeedles", &VantorDashboardInputs::GetNeedles);
    c.field("RPM", &VantorDashboardInputs::RPM);
    c.field("KMH", &VantorDashboardInputs::KMH);
    c.field("Gear", &VantorDashboardInputs::Gear);
    c.field("NGear", &VantorDashboardInputs::NGear);
    c.field("ABS", &VantorDashboardInputs::ABS);
    c.field("ESP", &VantorDashboardInputs::ESP);
    c.field("Park", &VantorDashboardInputs::Park);
    c.field("Headlights", &VantorDashboardInputs::Headlights);
}

void VantorDashboardInputs::GetNeedles() {
    if (_UIType != UIType::UIDashboard) return;
    // An unset needle gives a null rectangle, so a repeated call also clears a reference left from
    // an earlier one.
    RPMNeedleUI = RPMNeedle ? RPMNeedle->get_component<engine::RectTransform>() : nullptr;
    KMHNeedleUI = KMHNeedle ? KMHNeedle->get_component<engine::RectTransform>() : nullptr;
}
