/*
 * Fits an already built HUD to the level rule. It first breaks up the group that holds the skip
 * button, so that the group's other children are listed for hiding one by one, and then adds an
 * end-ride button under the pause panel. Both steps change lists owned by the rule's uiCtrl, so
 * that controller and its pause panel have to be set before the call; without them nothing is
 * built.
 */
#include "content/scenes/LevelRuleHud.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "missions/rule/CarParkGameRule.h"
#include "missions/ui/CarParkUICtrl.h"

namespace content {

void build_level_rule_hud([[maybe_unused]] engine::GameObject& canvas, CarParkGameRule& rule) {
    if (!rule.uiCtrl || !rule.uiCtrl->pause) return;
    // A cut-scene hides the game UI but offers its skip button: the HUD hides
    // piece by piece, all but the skip button.
    CarParkUICtrl& hud = *rule.uiCtrl;
    // Both pointers may stay null. Without a skip button or a parent for it, gameUIControl is left
    // as it is and the end-ride button is still made.
    engine::GameObject* skip = hud.skipWalkingAnimationButton ? hud.skipWalkingAnimationButton->game_object() : nullptr;
    engine::Transform* skipHolder = skip ? skip->transform()->parent() : nullptr;
    for (auto it = hud.gameUIControl.begin(); it != hud.gameUIControl.end(); ++it) {
        if (!*it || !skipHolder || it->get() != skipHolder->game_object()) continue;
        // Erasing and appending can both invalidate `it`, so the loop has to break after this one
        // match instead of advancing.
        hud.gameUIControl.erase(it);
        for (engine::Transform* child : skipHolder->children())
            if (child->game_object() != skip) hud.gameUIControl.emplace_back(child->game_object());
        break;
    }
    engine::GameObject* end = engine::GameObject::create("EndRide", rule.uiCtrl->pause->transform());
    auto* rect = end->add_component<engine::RectTransform>();
    // In the pause panel's last row, where a career level offers its skip.
    rect->set_anchored_position({125, -300});
    rect->set_size_delta({220, 70});
    end->add_component<engine::Image>();
    engine::GameObject* caption = engine::GameObject::create("Label", end->transform());
    caption->add_component<engine::RectTransform>()->set_size_delta({220, 70});
    auto* text = caption->add_component<engine::Text>();
    text->set_text("End ride");
    text->set_font_size(28);
    text->set_alignment(engine::TextAnchor::MiddleCenter);
    text->set_color(engine::Color(0.12f, 0.1f, 0.08f, 1));
    // The caption lies over the button's image and would otherwise take the press itself.
    text->set_raycast_target(false);
    engine::Ref<CarParkGameRule> ruleRef(&rule);
    end->add_component<engine::Button>()->on_click.add_listener([ruleRef] {
        if (ruleRef) ruleRef->ExitMission();
    });
    rule.uiCtrl->ObjectInFreeMode.emplace_back(end);
}

} // namespace content
