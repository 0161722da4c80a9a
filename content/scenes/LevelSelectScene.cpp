// The level selection scene "LevelSelect" that the help screen leads to: the
// level list on the level page, its page arrows, the free-ride star progress,
// the next-level hint and a back button to the title.
//
// The list sits directly on the page rather than on a widget stack: the scene
// has no other panel to stack it with, and fixed paths keep it scriptable.
// Paths a script can press (from the scene root):
//   Canvas/LevelPage/Levels/level<n>   the icon of level n (the row key), ten a
//                                      page; level 1 to 10 on page 0
//   Canvas/LevelPage/Prev, .../Next    the page arrows
//   Canvas/Back                        back to the title (the back key presses it)

#include <string>

#include "content/Registry.h"
#include "content/scenes/GarageWidgets.h"
#include "content/scenes/TitleWidgets.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "frame/data/DataExtensions.h"
#include "frame/data/LevelDataData.h"
#include "missions/selection/LevelListMaker.h"
#include "missions/selection/LevelSelect.h"
#include "missions/selection/NextLevelIsUnlock.h"
#include "missions/selection/UnlockStarShow.h"
#include "ui/controls/SelectType1.h"
#include "ui/title/BackKeyButton.h"
#include "ui/title/MainBackButton.h"
#include "ui/title/ShowLevelPage.h"

CONTENT_SCENE(6, "LevelSelect") {
    namespace t = content::title;
    using engine::GameObject;
    GameObject* canvas = t::make_canvas("Canvas");
    content::build_level_page(canvas);

    engine::Button* back = t::make_button("Back", canvas, {-560, 290}, {90, 90}, {});
    t::make_label(back->game_object(), "Back", 24);
    auto* backButton = back->game_object()->add_component<MainBackButton>();
    backButton->backButton = back;
    backButton->backSceneName = "Cover";
    // The back key steps back as the back button does.
    GameObject::create("BackKey")->add_component<BackKeyButton>()->buttons = {back};
}
