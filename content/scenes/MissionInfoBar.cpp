#include "content/scenes/MissionInfoBar.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "missions/tasks/MissionInfoUI.h"

namespace content {

namespace {
// Space on the left of the text for the icon, and on its right; together the
// bar's fixed 50 beyond the text (6.5 per character at font size 13).
constexpr float kTextLeft = 40.0f;
constexpr float kTextRight = 10.0f;

engine::Image* MakeIcon(const std::string& name, engine::GameObject* bar, engine::Color color) {
    engine::GameObject* go = engine::GameObject::create(name, bar->transform());
    auto* rect = go->add_component<engine::RectTransform>();
    rect->set_anchors({0, 0.5f}, {0, 0.5f});
    rect->set_anchored_position({kTextLeft / 2, 0});
    rect->set_size_delta({24, 24});
    auto* image = go->add_component<engine::Image>();
    image->set_color(color);
    image->set_raycast_target(false);
    go->set_active(false);
    return image;
}
} // namespace

MissionInfoUI* build_mission_info_bar(engine::GameObject& canvas) {
    engine::GameObject* bar = engine::GameObject::create("MissionInfoBar", canvas.transform());
    bar->set_active(false);  // placed at its hidden position once wired
    auto* rect = bar->add_component<engine::RectTransform>();
    rect->set_anchors({0.5f, 1}, {0.5f, 1});
    rect->set_pivot({0.5f, 1});
    rect->set_size_delta({50, 32.5f});
    auto* background = bar->add_component<engine::Image>();
    background->set_color(engine::Color(0, 0, 0, 0.6f));
    background->set_raycast_target(false);

    engine::GameObject* text_object = engine::GameObject::create("Text", bar->transform());
    auto* text_rect = text_object->add_component<engine::RectTransform>();
    text_rect->set_anchors({0, 0}, {1, 1});
    text_rect->set_offset_min({kTextLeft, 0});
    text_rect->set_offset_max({-kTextRight, 0});
    auto* text = text_object->add_component<engine::Text>();
    text->set_font_size(13);
    text->set_alignment(engine::TextAnchor::MiddleLeft);
    text->set_horizontal_overflow(engine::Text::HorizontalWrapMode::Overflow);
    text->set_color(engine::Color(1, 1, 1, 1));
    text->set_raycast_target(false);

    auto* ui = bar->add_component<MissionInfoUI>();
    ui->infoText = text;
    ui->SuccessImage = MakeIcon("Success", bar, engine::Color(0.2f, 0.8f, 0.3f, 1));
    ui->FailImage = MakeIcon("Fail", bar, engine::Color(0.9f, 0.25f, 0.2f, 1));
    ui->keepTime = 2.0f;
    // Above the top edge when hidden; a little below the top bar of the HUD when shown.
    ui->hidePosition = {0, 40};
    ui->showPosition = {0, -100};
    bar->set_active(true);
    return ui;
}

} // namespace content
