/*
 * Shapes and colours one slice once the wheel has worked out its angle.
 */
#include "garage/lottery/LotteryWheelElement.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"

ENGINE_CLASS(LotteryWheelElement, LotteryBaseElement, "LotteryWheelElement") {
    c.method("SetAngleView", &LotteryWheelElement::SetAngleView);
}

void LotteryWheelElement::SetAngleView(float angle) {
    // The fill amount is a fraction of the full circle: a 45 degree slice fills 0.125, and the
    // item parent turns by -22.5 to sit half a slice along.
    for (const auto& fill : bgFills)
        if (fill) fill->set_fill_amount(angle / 360.0f);
    if (bgItemParent) bgItemParent->set_local_euler_angles({0, 0, -angle / 2});
}

void LotteryWheelElement::SetColorView(const std::vector<engine::Color>& colors) {
    // The shorter list ends the loop, so surplus fills keep their colour.
    for (std::size_t j = 0; j < bgFills.size() && j < colors.size(); ++j)
        if (bgFills[j]) bgFills[j]->set_color(colors[j]);
}
