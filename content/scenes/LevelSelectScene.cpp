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

namespace {

constexpr float kPageDistance = 1280;
constexpr float kColumnDistance = 210;
constexpr float kRowDistance = 230;

} // namespace

CONTENT_SCENE(6, "LevelSelect") {
    namespace t = content::title;
    using engine::GameObject;
    GameObject* canvas = t::make_canvas("Canvas");
    engine::RectTransform* pageRect = t::make_rect("LevelPage", canvas, {0, 0}, {1100, 560});
    GameObject* page = pageRect->game_object();
    page->add_component<ShowLevelPage>();
    page->add_component<engine::Image>()->set_color({0.1f, 0.12f, 0.16f, 1});
    t::make_text("Caption", page, {0, 250}, "Choose a level");

    // The strip of pages; page p lies p page distances to the right.
    engine::RectTransform* strip = t::make_rect("Levels", page, {0, 0}, {1100, 460});
    auto* pager = page->add_component<SelectType1>();
    pager->rectTransfrom = strip;
    pager->oldAnchoredPosition = strip->anchored_position();
    pager->pageDistance = kPageDistance;
    const int levels = static_cast<int>(DataExtensions::GetKeysList<LevelDataData>().size());
    pager->maxPage = levels > 0 ? (levels + LevelSelect::kLevelsPerPage - 1) / LevelSelect::kLevelsPerPage : 1;

    // The ten places of a page: two rows of five.
    GameObject* anchors = t::make_rect("Anchors", page, {0, 0}, {1100, 460})->game_object();
    auto* list = page->add_component<LevelSelect>();
    for (int i = 0; i < LevelSelect::kLevelsPerPage; ++i) {
        const float x = kColumnDistance * static_cast<float>(i % 5 - 2);
        const float y = i < 5 ? kRowDistance / 2 : -kRowDistance / 2;
        const std::string name = "Anchor" + std::to_string(i);
        list->anchorPosition.emplace_back(t::make_rect(name.c_str(), anchors, {x, y}, {180, 150})->game_object());
    }

    GameObject* templ = engine::Engine::current().instantiate(
        *engine::Engine::current().resources().load_template("LevelList/LevelIcon"), strip->transform());
    auto* maker = strip->game_object()->add_component<LevelListMaker>();
    maker->copyLevel = templ;
    list->maker = maker;
    list->pageSelect = pager;

    engine::Ref<LevelSelect> l(list);
    t::make_button("Prev", page, {-600, 0}, {70, 120}, [l] {
        if (l) l->PageStep(-1);
    });
    t::make_button("Next", page, {600, 0}, {70, 120}, [l] {
        if (l) l->PageStep(1);
    });

    // Free-ride progress: stars of the unlocked levels against the stars needed.
    GameObject* progress = t::make_rect("FreeRideProgress", canvas, {0, -320}, {600, 60})->game_object();
    auto* stars = progress->add_component<UnlockStarShow>();
    stars->starShow = t::make_rect("Need", progress, {-200, 0}, {48, 48})->game_object()->add_component<engine::Image>();
    stars->starShow->set_raycast_target(false);
    stars->nowNum = t::make_text("NowNum", progress, {-120, 0}, "");
    stars->needNum = t::make_text("NeedNum", progress, {-40, 0}, "");
    stars->ShowHintInfo = t::make_text("Hint", progress, {200, 0}, "");

    GameObject* hint = t::make_rect("NextLevelHint", canvas, {420, 290}, {360, 48})->game_object();
    hint->add_component<NextLevelIsUnlock>();
    t::make_text("Text", hint, {0, 0}, "Win this level to open the next");

    engine::Button* back = t::make_button("Back", canvas, {-560, 290}, {90, 90}, {});
    auto* backButton = back->game_object()->add_component<MainBackButton>();
    backButton->backButton = back;
    backButton->backSceneName = "Cover";
    // The back key steps back as the back button does.
    GameObject::create("BackKey")->add_component<BackKeyButton>()->buttons = {back};
}
