// The help scene "Help": how to drive, then back to the title or on to the
// level selection. Both leave by a direct fade; the back key goes back.

#include "content/Registry.h"
#include "content/scenes/TitleWidgets.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "ui/title/BackKeyButton.h"
#include "ui/title/HelpCtrl.h"
#include "ui/tween/UITween.h"

CONTENT_SCENE(5, "Help") {
    namespace t = content::title;
    engine::GameObject* canvas = t::make_canvas("Canvas");
    t::make_backdrop(canvas);
    engine::GameObject* panel = t::make_rect("HelpPanel", canvas, {0, 0}, {1100, 620})->game_object();
    auto* tween = panel->add_component<UITween>();
    tween->tweenType = UITween::UITweenType::uiScale;
    tween->tweenName = "Help";
    tween->showTime = 0.25f;
    tween->showStartScale = {0, 0, 0};
    tween->showTargetScale = {1, 1, 1};
    tween->hideScale = {0, 0, 0};
    t::make_text("Line1", panel, {0, 200}, "Steer with the wheel or by tilting the phone.");
    t::make_text("Line2", panel, {0, 140}, "Stop inside the marked bay and open the doors.");
    t::make_text("Line3", panel, {0, 80}, "Use the indicators and keep to the speed limit.");

    auto* help = engine::GameObject::create("Help")->add_component<HelpCtrl>();
    engine::Ref<HelpCtrl> h(help);
    engine::Button* back = t::make_button("Back", panel, {-200, -230}, {240, 90}, [h] {
        if (h) h->OnBack();
    });
    t::make_label(back->game_object(), "Back");
    // The back key goes back to the title, as the back button does.
    engine::GameObject::create("BackKey")->add_component<BackKeyButton>()->buttons = {back};
    t::make_label(t::make_button("Play", panel, {200, -230}, {240, 90}, [h] {
                      if (h) h->OnPlay();
                  })->game_object(),
                  "Play");
}
