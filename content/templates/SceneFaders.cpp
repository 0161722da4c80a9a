// The two faders of scene changes: "changer", the full-screen picture the
// screen fader draws in the immediate-mode GUI pass, and "FadeCanvas", a
// canvas above every other whose full-screen black image fades in and out.

#include <memory>

#include "content/Registry.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "frame/scenes/ChangeScene.h"
#include "frame/scenes/FadeEffect.h"

namespace {
// Draw order of the black fade: above every screen of the game.
constexpr int kFadeSortingOrder = 1000;
} // namespace

CONTENT_TEMPLATE("changer") {
    auto black = std::make_shared<engine::Texture2D>("ChangerBlack", 4, 4);
    black->fill(engine::Color::black());
    root.add_component<ChangeScene>()->image = black;
}

CONTENT_TEMPLATE("FadeCanvas") {
    root.add_component<engine::RectTransform>();
    auto* canvas = root.add_component<engine::Canvas>();
    canvas->set_sorting_order(kFadeSortingOrder);
    root.add_component<engine::CanvasScaler>();
    // The fader catches the pointer while it is up, so nothing is pressed through it.
    root.add_component<engine::GraphicRaycaster>();

    engine::GameObject* image_object = engine::GameObject::create("Fader", root.transform());
    auto* rect = image_object->add_component<engine::RectTransform>();
    rect->set_anchors({0, 0}, {1, 1});
    rect->set_offset_min({0, 0});
    rect->set_offset_max({0, 0});
    auto* fader = image_object->add_component<engine::Image>();
    fader->set_color({0, 0, 0, 0});

    root.add_component<FadeEffect>()->fader = fader;
}
