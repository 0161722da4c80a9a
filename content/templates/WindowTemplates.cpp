// The windows of the window registry: full-screen panels on their own canvas
// above the menus, each with its title and a close button.

#include "content/Registry.h"
#include "content/scenes/TopBarPanels.h"
#include "content/templates/ButtonMessage.h"
#include "engine/core/Transform.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/window/GameWindowInterface.h"

namespace {

// The anchors stay as the RectTransform creates them; `at` is an offset from those. The rect is
// returned so that callers can add graphics to its object or use it as the next parent.
engine::RectTransform* Panel(const char* name, engine::Transform* parent, engine::Vector2 size,
                             engine::Vector2 at = {0, 0}) {
    engine::GameObject* object = engine::GameObject::create(name, parent);
    auto* rect = object->add_component<engine::RectTransform>();
    rect->set_size_delta(size);
    rect->set_anchored_position(at);
    return rect;
}

void BuildWindow(engine::GameObject& root, GameWindow kind, const char* title) {
    auto* rect = root.add_component<engine::RectTransform>();
    // Opposite corners as anchors with a zero size delta keep the root exactly as large as its
    // parent.
    rect->set_anchors({0, 0}, {1, 1});
    rect->set_size_delta({0, 0});
    root.add_component<engine::Canvas>()->set_sorting_order(50);
    root.add_component<engine::GraphicRaycaster>();
    root.add_component<engine::Image>()->set_color({0, 0, 0, 0.6f});
    auto* window = root.add_component<GameWindowInterface>();
    window->windowType = kind;

    engine::RectTransform* frame = Panel("Frame", root.transform(), {900, 560});
    frame->game_object()->add_component<engine::Image>()->set_color({0.15f, 0.2f, 0.3f, 1});
    auto* label = Panel("Title", frame->transform(), {600, 80}, {0, 220})->game_object()->add_component<engine::Text>();
    label->set_text(title);
    label->set_color({1, 1, 1, 1});
    label->set_font_size(40);
    label->set_alignment(engine::TextAnchor::MiddleCenter);

    // With centred anchors and pivot the button sits flush in the frame's top right corner: 410 +
    // 40 = 450 is half of 900, and 240 + 40 = 280 is half of 560.
    engine::RectTransform* close = Panel("Close", frame->transform(), {80, 80}, {410, 240});
    close->game_object()->add_component<engine::Image>();
    close->game_object()->add_component<engine::Button>();
    // The method is named by text, so the compiler does not notice if the receiving method is
    // renamed.
    close->game_object()->add_component<content::ButtonMessage>()->method = "CloseWindow";
    auto* cross = Panel("Label", close->transform(), {80, 80}, {0, 0})->game_object()->add_component<engine::Text>();
    cross->set_text("X");
    cross->set_font_size(40);
    cross->set_alignment(engine::TextAnchor::MiddleCenter);
    // The label is as large as the button, so it must let presses through to it.
    cross->set_raycast_target(false);
}

} // namespace

// BuildWindow has to run first, because the offers go into the "Frame" child it creates; that name
// must stay the same in both places.
CONTENT_TEMPLATE("Window/ShopWindow") {
    BuildWindow(root, GameWindow::Shop, "Shop");
    content::build_shop_offers(root.transform()->find("Frame")->game_object());
}
CONTENT_TEMPLATE("Window/DailyBonusWindow") { BuildWindow(root, GameWindow::DailyBonus, "Daily Bonus"); }
CONTENT_TEMPLATE("Window/LevelWindow") { BuildWindow(root, GameWindow::LevelSelect, "Levels"); }
CONTENT_TEMPLATE("Window/SettingWindow") { BuildWindow(root, GameWindow::Setting, "Settings"); }
