/*
 * Plays the help panel's tween on each enable and hands both buttons' scene changes to
 * ChangeScene.
 */
#include "ui/title/HelpCtrl.h"

#include "frame/scenes/ChangeScene.h"
#include "ui/tween/UITween.h"

ENGINE_CLASS(HelpCtrl, engine::Behaviour, "HelpCtrl") {
    c.method("OnBack", &HelpCtrl::OnBack);
    c.method("OnPlay", &HelpCtrl::OnPlay);
}

void HelpCtrl::on_enable() { UITween::ShowTween("Help"); }

void HelpCtrl::OnBack() { ChangeScene::StartChange("Cover", 2); }

void HelpCtrl::OnPlay() { ChangeScene::StartChange("LevelSelect", 2); }
