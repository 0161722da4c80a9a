// The exit dialog that the back key opens: quit, stay, or more games.

#include "content/Registry.h"
#include "content/scenes/TitleWidgets.h"
#include "content/templates/ButtonMessage.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "services/ads/BannerToggler.h"
#include "ui/dialogs/DialogReport.h"
#include "ui/title/ExitGame.h"

namespace {
void bind(engine::Button* button, const char* method) {
    button->game_object()->add_component<content::ButtonMessage>()->method = method;
}
} // namespace

CONTENT_TEMPLATE("ExitGame") {
    root.add_component<engine::RectTransform>();
    root.add_component<engine::Canvas>()->set_sorting_order(50);
    root.add_component<engine::GraphicRaycaster>();
    root.add_component<ExitGame>();
    // The whole screen is shaded: nothing behind the question takes a press.
    root.add_component<engine::Image>()->set_color({0, 0, 0, 0.5f});
    auto* report = root.add_component<DialogReport>();
    // The advert banner keeps out of the way while the player decides.
    auto* toggler = root.add_component<BannerToggler>();
    toggler->autoLockBanner = true;
    toggler->autoUnLockBanner = true;
    namespace t = content::title;
    engine::GameObject* panel = t::make_rect("Panel", &root, {0, 0}, {640, 360})->game_object();
    panel->add_component<engine::Image>()->set_color({0.1f, 0.12f, 0.16f, 0.95f});
    t::make_text("Question", panel, {0, 100}, "Leave the game?");
    engine::Button* yes = t::make_button("Yes", panel, {-200, -100}, {160, 80}, {});
    engine::Button* no = t::make_button("No", panel, {0, -100}, {160, 80}, {});
    engine::Button* more = t::make_button("MoreGames", panel, {200, -100}, {160, 80}, {});
    t::make_label(yes->game_object(), "Yes");
    t::make_label(no->game_object(), "No");
    t::make_label(more->game_object(), "More games", 22);
    bind(yes, "Yes");
    bind(no, "No");
    report->backButtons = {no};
    bind(more, "ShowMoreGame");
}
