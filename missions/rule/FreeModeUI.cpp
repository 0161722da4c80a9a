/*
 * Asks ModeInfo once at start and gives two object lists opposite active states, skipping empty
 * entries; SetModeUI can be called again to switch them.
 */
#include "missions/rule/FreeModeUI.h"

#include "engine/core/ClassInfo.h"
#include "missions/selection/ModeInfo.h"

ENGINE_CLASS(FreeModeUI, engine::Behaviour, "FreeModeUI") {}

void FreeModeUI::start() { SetModeUI(ModeInfo::GetSington()->IsInFreeMode()); }

void FreeModeUI::SetModeUI(bool isFreeMode) {
    for (const engine::Ref<engine::GameObject>& item : freeModeUI)
        if (item) item->set_active(isFreeMode);
    for (const engine::Ref<engine::GameObject>& item : nomalModeUI)
        if (item) item->set_active(!isFreeMode);
}
