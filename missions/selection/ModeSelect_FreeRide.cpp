/*
 * Makes free ride the current mode, then loads its scene.
 */
#include "missions/selection/ModeSelect_FreeRide.h"

ENGINE_CLASS(ModeSelect_FreeRide, ModeSelectBaseButton, "ModeSelect_FreeRide") {
    c.method("PlayMode", &ModeSelect_FreeRide::PlayMode);
}

void ModeSelect_FreeRide::PlayMode() {
    SaveChangeMode();
    LoadGameScene("ingame");
    ModeSelectBaseButton::PlayMode();
}

void ModeSelect_FreeRide::SaveChangeMode() {
    // Stored before the base posts, because listeners compare against this value.
    ModeInfo::GetSington()->set_nowModeType(modeType);
    ModeSelectBaseButton::SaveChangeMode();
}
