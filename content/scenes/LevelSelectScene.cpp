// The level selection scene "LevelSelect" that the help screen leads to: the
// level page, and a back button to the title.

#include "content/Registry.h"
#include "content/scenes/TitleWidgets.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "ui/title/MainBackButton.h"
#include "ui/title/ShowLevelPage.h"

CONTENT_SCENE(6, "LevelSelect") {
    namespace t = content::title;
    engine::GameObject* canvas = t::make_canvas("Canvas");
    engine::GameObject* page = t::make_rect("LevelPage", canvas, {0, 0}, {1100, 560})->game_object();
    page->add_component<ShowLevelPage>();
    t::make_text("Caption", page, {0, 220}, "Choose a level");
    engine::Button* back = t::make_button("Back", canvas, {-560, 290}, {90, 90}, {});
    auto* backButton = back->game_object()->add_component<MainBackButton>();
    backButton->backButton = back;
    backButton->backSceneName = "Cover";
}
