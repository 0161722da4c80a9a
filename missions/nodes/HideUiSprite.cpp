/*
 * Adds its object to the HUD's gameUIControl list; when there is no rule or HUD at start, nothing
 * is added and no retry follows.
 */
#include "missions/nodes/HideUiSprite.h"

#include "engine/core/ClassInfo.h"
#include "engine/core/GameObject.h"
#include "missions/rule/CarParkGameRule.h"
#include "missions/ui/CarParkUICtrl.h"

ENGINE_CLASS(HideUiSprite, engine::Behaviour, "HideUiSprite") {}

void HideUiSprite::start() {
    CarParkGameRule* rule = CarParkGameRule::single.get();
    if (rule && rule->uiCtrl) rule->uiCtrl->gameUIControl.emplace_back(game_object());
}
