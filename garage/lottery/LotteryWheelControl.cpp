/*
 * Lays the prizes out as equal slices of a wheel and turns the wheel until the drawn slice stands
 * at the selector. ApplyLayout fixes the slice angle, which both the spin and the reading of the
 * pointed slice depend on, so it has to run again whenever the prize rows change. ExcuteAction
 * tweens the root's rotation to the target index held by the base class and calls Finish at the
 * end. GetCurrentPointElementIndex inverts the same formula from the root's present rotation.
 */
#include "garage/lottery/LotteryWheelControl.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "garage/lottery/LotteryWheelElement.h"

ENGINE_CLASS(LotteryWheelControl, LotteryBaseControl, "LotteryWheelControl") {
    c.field("selectorRotationOffset", &LotteryWheelControl::selectorRotationOffset);
    c.field("elementAngleValue", &LotteryWheelControl::elementAngleValue);
    c.field("additionRoundCount", &LotteryWheelControl::additionRoundCount);
    c.method("ApplyLayout", &LotteryWheelControl::ApplyLayout);
}

void LotteryWheelControl::ApplyLayout() {
    const int n = static_cast<int>(viewDatas.size());
    // Integer division keeps slices at whole degrees: 8 prizes give 45, 7 give 51 and leave 3
    // degrees over. No prizes give 0, which the index lookup answers with -1.
    elementAngleValue = n > 0 ? static_cast<float>(360 / n) : 0.0f;
    for (int i = 0; i < n && i < static_cast<int>(items.size()); ++i) {
        auto* element = dynamic_cast<LotteryWheelElement*>(items[static_cast<std::size_t>(i)].get());
        if (!element) continue;
        element->SetAngleView(elementAngleValue);
        // Slices are laid out in the negative direction, so turning the root by +i slices brings
        // slice i back to zero.
        element->transform()->set_local_euler_angles({0, 0, -static_cast<float>(i) * elementAngleValue});
        if (!wheelColorDatas.empty())
            element->SetColorView(wheelColorDatas[static_cast<std::size_t>(i) % wheelColorDatas.size()].bgColor);
    }
}

void LotteryWheelControl::ExcuteAction() {
    LotteryBaseControl::ExcuteAction();
    if (!rotationRoot) {
        Finish();
        return;
    }
    // From where the wheel stands (within one turn) to the target past whole extra turns.
    angle = rotationRoot->local_euler_angles().z;
    // With 8 slices, offset 0, target 3 and 2 extra rounds the end is 135 + 720 = 855 degrees.
    const float end = selectorRotationOffset + elementAngleValue * static_cast<float>(targetElementIndex) +
                      static_cast<float>(additionRoundCount) * 360.0f;
    engine::Ref<LotteryWheelControl> self(this);
    auto tween = engine::tween::to<float>([self] { return self ? self->angle : 0.0f; },
                                          [self](float v) {
                                              if (!self) return;
                                              self->angle = v;
                                              if (self->rotationRoot) self->rotationRoot->set_local_euler_angles({0, 0, v});
                                          },
                                          end, duration);
    tween.set_target(this);
    SetEase(tween);
    tween.on_complete([self] {
        if (self) self->Finish();
    });
}

int LotteryWheelControl::GetCurrentPointElementIndex() {
    const int n = static_cast<int>(viewDatas.size());
    if (!rotationRoot || n == 0 || elementAngleValue <= 0) return -1;
    // The turn past the selector within one turn; the gap left by whole-degree
    // slices after the last slice belongs to the first.
    const float turned = std::fmod(std::fmod(rotationRoot->local_euler_angles().z - selectorRotationOffset, 360.0f) + 360.0f, 360.0f);
    // Rounding makes a slice reach half its width to either side of its own angle; the modulo then
    // folds index n back to 0.
    const int index = static_cast<int>(std::lround(turned / elementAngleValue));
    return index % n;
}
