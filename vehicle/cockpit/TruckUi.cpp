/*
 * Copies button states one way, from each main button to its duplicates, so a change made on a
 * duplicate alone is overwritten at the next update.
 */
#include "vehicle/cockpit/TruckUi.h"

#include "engine/input/DPadAxis.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

ENGINE_CLASS(TruckUi, engine::Behaviour, "TruckUi") {}

namespace {
// Without a main button the copies keep their state, and empty entries are skipped.
void mirror(const engine::Ref<TwoStateButton>& main, const std::vector<engine::Ref<TwoStateButton>>& copies) {
    if (!main) return;
    for (const engine::Ref<TwoStateButton>& copy : copies)
        if (copy) copy->ChangeTo(main->stateId);
}
} // namespace

void TruckUi::update() {
    mirror(twoFlashButton, twoFlashButtonAdditions);
    mirror(leftFlashButton, leftFlashButtonAdditions);
    mirror(rightFlashButton, rightFlashButtonAdditions);
    mirror(wiperButton, wiperButtonAdditions);
    mirror(carLightButton, carLightButtonAdditions);
}
