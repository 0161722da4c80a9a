// The cab control panel, top right of the driving controls:
//
//   MobileCarControl          TruckUi (the panel's holder)
//     TruckUi
//       Hazard, LeftFlash, RightFlash, Wiper, Lights (three states), Radio,
//       Horn, Engine          the buttons (two-state icons, normal and selected)
//       RadioText             the track's name while the radio plays
//       Gauges
//         SpeedArrow, RpmArrow, WaterArrow   needles
//         SpeedText, DirText  shown speed and "D"/"R"

#include "content/templates/TruckPanel.h"

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/input/DPadAxis.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/controls/TwoStateButton.h"
#include "vehicle/cockpit/TruckUi.h"

namespace content {

namespace {

using engine::Vector2;

engine::GameObject* rect(engine::GameObject& parent, const std::string& name, Vector2 anchor, Vector2 at, Vector2 size) {
    engine::GameObject* go = engine::GameObject::create(name, parent.transform());
    auto* rt = go->add_component<engine::RectTransform>();
    rt->set_anchors(anchor, anchor);
    rt->set_pivot({0.5f, 0.5f});
    rt->set_size_delta(size);
    rt->set_anchored_position(at);
    return go;
}

engine::Text* label(engine::GameObject& parent, const std::string& name, Vector2 at, const std::string& text,
                    Vector2 size = {160, 40}) {
    engine::GameObject* go = rect(parent, name, {0.5f, 0.5f}, at, size);
    auto* t = go->add_component<engine::Text>();
    t->set_text(text);
    t->set_alignment(engine::TextAnchor::MiddleCenter);
    t->set_raycast_target(false);
    return t;
}

// The caption over a panel button, dark on its light face; it never takes a press.
void caption(engine::GameObject& button, const std::string& text) {
    engine::GameObject* go = rect(button, "Label", {0.5f, 0.5f}, {0, 0}, {90, 90});
    auto* t = go->add_component<engine::Text>();
    t->set_text(text);
    t->set_font_size(18);
    t->set_alignment(engine::TextAnchor::MiddleCenter);
    t->set_color({0.1f, 0.1f, 0.12f, 1});
    t->set_raycast_target(false);
}

// The look of a button state: off is pale grey, on is green, the third state (full beam) yellow.
std::shared_ptr<engine::Texture2D> state_face(int state) {
    static const engine::Color faces[] = {{0.85f, 0.85f, 0.85f, 1}, {0.35f, 0.9f, 0.4f, 1}, {1.0f, 0.88f, 0.3f, 1}};
    auto texture = std::make_shared<engine::Texture2D>("CabFace" + std::to_string(state), 4, 4);
    texture->fill(faces[state % 3]);
    return texture;
}

// A button with one icon per state ("Cab/<name><state>").
TwoStateButton* panel_button(engine::GameObject& parent, const std::string& name, Vector2 at, int states,
                             const std::string& text) {
    engine::GameObject* go = rect(parent, name, {0.5f, 0.5f}, at, {90, 90});
    go->add_component<engine::Image>()->set_color(engine::Color(1, 1, 1, 0.8f));
    go->add_component<engine::Button>();
    auto* button = go->add_component<TwoStateButton>();
    button->buttonName = name;
    for (int s = 0; s < states; ++s)
        button->icons.push_back(
            std::make_shared<engine::Sprite>("Cab/" + name + std::to_string(s), Vector2(90, 90), state_face(s)));
    button->ChangeTo(0);
    caption(*go, text);
    return button;
}

} // namespace

void build_truck_panel(engine::GameObject& root, engine::DPadAxis* throttle) {
    auto* ui = root.add_component<TruckUi>();
    // Three rows of three beside the HUD's buttons on the right, clear of the middle where the panels open.
    engine::GameObject* panel = rect(root, "TruckUi", {1, 1}, {-300, -235}, {300, 300});

    ui->twoFlashButton = panel_button(*panel, "Hazard", {-100, 100}, 2, "Hazard");
    ui->leftFlashButton = panel_button(*panel, "LeftFlash", {0, 100}, 2, "< Left");
    ui->rightFlashButton = panel_button(*panel, "RightFlash", {100, 100}, 2, "Right >");
    ui->wiperButton = panel_button(*panel, "Wiper", {-100, 0}, 2, "Wiper");
    ui->carLightButton = panel_button(*panel, "Lights", {0, 0}, 3, "Lights");
    ui->audioButton = panel_button(*panel, "Radio", {100, 0}, 2, "Radio");
    ui->engineButton = panel_button(*panel, "Engine", {-100, -100}, 2, "Engine");
    engine::GameObject* horn = rect(*panel, "Horn", {0.5f, 0.5f}, {0, -100}, {90, 90});
    horn->add_component<engine::Image>()->set_color(engine::Color(1, 1, 1, 0.8f));
    ui->trumpetButton = horn->add_component<engine::Button>();
    caption(*horn, "Horn");

    ui->audioMusicText = label(*panel, "RadioText", {0, -175}, "");
    ui->audioMusicText->game_object()->set_active(false);

    engine::GameObject* gauges = rect(*panel, "Gauges", {0.5f, 0.5f}, {100, -100}, {100, 100});
    ui->speedArrow = rect(*gauges, "SpeedArrow", {0.5f, 0.5f}, {-25, 5}, {4, 40});
    ui->rpmArrow = rect(*gauges, "RpmArrow", {0.5f, 0.5f}, {25, 5}, {4, 40});
    ui->waterArrow = rect(*gauges, "WaterArrow", {0.5f, 0.5f}, {0, -20}, {3, 20});
    for (engine::GameObject* needle : {ui->speedArrow.get(), ui->rpmArrow.get(), ui->waterArrow.get()})
        needle->add_component<engine::Image>()->set_color(engine::Color::red());
    ui->speedText = label(*gauges, "SpeedText", {-25, -38}, "0", {50, 24});
    ui->dirText = label(*gauges, "DirText", {25, -38}, "D", {50, 24});

    ui->carRunDir = throttle;
}

} // namespace content
