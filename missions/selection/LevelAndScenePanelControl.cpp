/*
 * Shows or hides one panel by running its tweens, or by setting its scale to 1 or 0 when it has
 * none. The flag isShow changes as soon as a call is made, so it tells the requested state and not
 * whether a tween has finished.
 */
#include "missions/selection/LevelAndScenePanelControl.h"

#include "engine/core/GameObject.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Transform.h"
#include "ui/widget/UITween.h"

ENGINE_CLASS(LevelAndScenePanelControl, engine::Behaviour, "LevelAndScenePanelControl") {
    c.field("isShow", &LevelAndScenePanelControl::isShow);
    c.method("Show", &LevelAndScenePanelControl::Show);
    c.method("Hide", &LevelAndScenePanelControl::Hide);
}

engine::Ref<LevelAndScenePanelControl> LevelAndScenePanelControl::instance;

namespace {
engine::StaticReset reset_panel([] { LevelAndScenePanelControl::instance = nullptr; });
}

// Neither scale nor tweens are touched here, so the panel keeps its look until Show or Hide.
void LevelAndScenePanelControl::start() {
    instance = this;
    isShow = false;
}

void LevelAndScenePanelControl::Show() {
    isShow = true;
    if (uitween.empty()) game_object()->transform()->set_local_scale({1, 1, 1});
    else Orvane::Widget::UITween::ShowTween(uitween);
}

void LevelAndScenePanelControl::Hide() {
    isShow = false;
    if (uitween.empty()) game_object()->transform()->set_local_scale({0, 0, 0});
    else Orvane::Widget::UITween::HideTween(uitween);
}
