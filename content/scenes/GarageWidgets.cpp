// The garage's widgets and the shared level page. Paths a script can press,
// from the scene root once the widget is open:
//   Canvas/ModesSelectPanel(Clone)/Modes/Career, .../Modes/FreeRide   choose a mode
//   Canvas/ModesSelectPanel(Clone)/Play      play the chosen mode
//   Canvas/ModesSelectPanel(Clone)/Unlock/Ways/Coin, .../Watch   unlock free ride
//   Canvas/ModesSelectPanel(Clone)/Close     back to the garage
//   Canvas/DailyPanel(Clone)/Claim, .../Watch, .../Close   the daily bonus
//   Canvas/LevelSelectPanel(Clone)/LevelPage/Levels/level<n>   start level n
//   Canvas/LevelSelectPanel(Clone)/Close     back to the garage

#include "content/scenes/GarageWidgets.h"
#include "content/scenes/EconomyWidgets.h"

#include <string>

#include "content/Registry.h"
#include "content/scenes/TitleWidgets.h"
#include "content/templates/ButtonMessage.h"
#include "content/scenes/WidgetBuilders.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "frame/data/DataExtensions.h"
#include "frame/data/LevelDataData.h"
#include "frame/data/Main.h"
#include "frame/data/UnLockItemData.h"
#include "garage/CoinItem.h"
#include "garage/DailyBonusControl.h"
#include "garage/DayBonusData.h"
#include "garage/DayLayoutMove.h"
#include "garage/GetRewardAnim.h"
#include "garage/UnlockTypePanel.h"
#include "missions/selection/LevelListMaker.h"
#include "missions/selection/LevelSelect.h"
#include "missions/selection/LevelSelectW.h"
#include "missions/selection/ModeSelect.h"
#include "missions/selection/ModeSelect_FreeRide.h"
#include "missions/selection/ModeSelect_Level.h"
#include "missions/selection/ModeSelectUISetter.h"
#include "missions/selection/ModeUnlockStateItems.h"
#include "missions/selection/NextLevelIsUnlock.h"
#include "missions/selection/UnlockStarShow.h"
#include "ui/tween/UITween.h"
#include "ui/window/FreeModHit.h"
#include "services/ads/RewardWatchAdButton.h"
#include "services/ads/SDKBannerAdComponent.h"
#include "services/ads/RewardWatchAdButtonItem.h"
#include "tools/authoring/ObjectSet.h"
#include "ui/controls/PagePoint1.h"
#include "ui/controls/SelectType1.h"
#include "ui/title/ShowLevelPage.h"
#include "ui/topbar/TopBarW.h"
#include "ui/widget/UITween.h"
#include "ui/widget/Widget.h"
#include "ui/widget/WidgetManager.h"
#include "ui/images/PictureBank.h"

namespace content {

namespace {

using engine::GameObject;
namespace t = content::title;
namespace w = content::widgets;

// Pages lie far enough apart that on the widest screen (21:9, about 1710
// units across) the next page stays out of sight beside the list's panel.
constexpr float kPageDistance = 2000;
constexpr float kColumnDistance = 210;
constexpr float kRowDistance = 230;

// The widget's own root: full screen, fading in and out.
// A screen covers what lies below it; a dialog leaves the top bar pressable.
void widget_root(GameObject& root, bool levelList = false, bool screen = true) {
    w::make_widget_root(root);
    if (levelList) root.add_component<LevelSelectW>();
    else root.add_component<Orvane::Widget::Widget>();
    if (screen) w::add_backdrop(root);
}

template <class B>
B* mode_button(GameObject* modes, const char* name, float x, ModeSelect* select) {
    engine::Button* b = t::make_button(name, modes, {x, 0}, {300, 200}, {});
    auto* mode = b->game_object()->add_component<B>();
    mode->modeName = name;
    mode->modeNameTexts.emplace_back(t::make_text("Name", b->game_object(), {0, 60}, name));
    mode->selectFlags.emplace_back(t::make_rect("Chosen", b->game_object(), {0, -80}, {280, 12})->game_object());
    mode->lockStateItems.emplace_back(t::make_rect("Lock", b->game_object(), {110, 70}, {48, 48})->game_object());
    engine::Ref<ModeSelect> s(select);
    engine::Ref<B> m(mode);
    b->on_click.add_listener([s, m] {
        if (s && m) s->OnModeSelect(m.get());
    });
    select->modeList.emplace_back(mode);
    return mode;
}

} // namespace

void add_widget_scale_tween(GameObject* panel, const char* id, bool shown) {
    auto* tween = panel->add_component<Orvane::Widget::UITween>();
    tween->tweenType = Orvane::Widget::UITween::UITweenType::uiScale;
    tween->tweenName = id;
    tween->showTime = 0.2f;
    tween->hideTime = 0.15f;
    tween->showStartScale = {0, 0, 0};
    tween->showTargetScale = {1, 1, 1};
    tween->hideScale = {0, 0, 0};
    panel->transform()->set_local_scale(shown ? engine::Vector3{1, 1, 1} : engine::Vector3{0, 0, 0});
}

void build_modes_panel(GameObject& root) {
    widget_root(root);
    t::make_text("Caption", &root, {0, 280}, "Choose a mode");
    GameObject* modes = t::make_rect("Modes", &root, {0, 40}, {900, 240})->game_object();
    auto* select = root.add_component<ModeSelect>();
    select->autoHideInStart = false;
    select->initWithLastMode = true;
    auto* career = mode_button<ModeSelect_Level>(modes, "Career", -200, select);
    auto* free = mode_button<ModeSelect_FreeRide>(modes, "FreeRide", 200, select);
    free->unLockItemPrice = DataExtensions::TryGetCustom<UnLockItemData>("freeModeUnlock");
    free->unLockType = w::make_unlock_panel("Unlock", &root, {200, -150});
    free->lockStateItems.emplace_back(free->unLockType->game_object());
    free->lockDescribleFormat = "Unlock {0} Now?";
    free->unlockStateDescribleText = t::make_text("FreeRideState", &root, {200, -230}, "");
    auto* states = root.add_component<ModeUnlockStateItems>();
    states->modeList = {career, free};
    // What each mode is about, on its own card, so the words never belong to the other card.
    root.add_component<ModeSelectUISetter>();
    for (ModeSelectBaseButton* mode : {static_cast<ModeSelectBaseButton*>(career), static_cast<ModeSelectBaseButton*>(free)}) {
        const bool isCareer = mode == career;
        engine::Text* about = t::make_text(isCareer ? "CareerAbout" : "FreeRideAbout", mode->game_object(), {0, -5},
                                           isCareer ? "Drive the levels, earn stars and coins"
                                                    : "Drive the open city as you like",
                                           {270, 90});
        about->set_font_size(24);
        about->set_color({0.12f, 0.1f, 0.08f, 1});
    }
    engine::Ref<ModeSelect> s(select);
    t::make_label(t::make_button("Play", &root, {0, -290}, {260, 90}, [s] {
                      if (s) s->OnPlayCurrentSeelctMode();
                  })->game_object(),
                  "Play");
    w::make_close_button(root);
    // The standard banner at the top edge, above the caption.
    root.add_component<SDKBannerAdComponent>()->ShowOption =
        BannerShowOptions(AdBannerPosition::TOP, Quenvo::PromotBannerType::Banner);
}

void build_daily_panel(GameObject& root) {
    widget_root(root, false, false);
    // A dialog: the garage behind stays dimmed and takes no press until it closes.
    w::add_shade(root);
    GameObject* frame = t::make_rect("Frame", &root, {0, 0}, {940, 640})->game_object();
    frame->add_component<engine::Image>()->set_color({0.1f, 0.12f, 0.16f, 0.95f});
    t::make_text("Caption", &root, {0, 270}, "Daily bonus", {520, 56});
    auto* control = root.add_component<DailyBonusControl>();
    auto* texts = root.add_component<DayBonusData>();
    texts->dailyBonusControl = control;
    // Five of the seven days in view; the row scrolls today's day to the middle.
    GameObject* view = t::make_rect("Days", &root, {0, 60}, {800, 220})->game_object();
    view->add_component<engine::RectMask2D>();
    engine::RectTransform* row = t::make_rect("Row", view, {0, 0}, {1120, 220});
    GameObject* days = row->game_object();
    // Each claim pays the day's coins, the advert extra pays them again.
    for (int d = 0; d < 7; ++d) {
        DayBonusData::dayData data;
        data.dayname = "DAY" + std::to_string(d + 1);
        data.money = data.aDMoney = 50 * (d + 1);
        texts->datDatas.push_back(data);
        const std::string name = "Day" + std::to_string(d + 1);
        GameObject* cellObject = t::make_rect(name.c_str(), days, {160.0f * (d - 2), 0}, {140, 200})->game_object();
        cellObject->add_component<engine::Image>()->set_color({0.2f, 0.24f, 0.3f, 1});
        auto* cell = cellObject->add_component<CoinItem>();
        cell->dayText = t::make_text("Day", cellObject, {0, 70}, "");
        cell->nomalReward = t::make_text("Coins", cellObject, {0, 0}, "");
        cell->ADReward = t::make_text("Extra", cellObject, {10, -50}, "");
        // The second figure is what an advert adds: its video mark says so.
        auto* extraMark = t::make_rect("ExtraMark", cellObject, {-48, -50}, {30, 22})->game_object()->add_component<engine::Image>();
        extraMark->set_sprite(PictureBank::sprite("UI/Video"));
        extraMark->set_raycast_target(false);
        cell->hasGotRewardShow = t::make_rect("Got", cellObject, {40, 60}, {40, 40})->game_object();
        cell->ADRewardShow = t::make_rect("AdExtra", cellObject, {-40, 60}, {40, 40})->game_object();
        const int coins = data.money, extra = data.aDMoney;
        cell->todayReward.add_listener([coins] { Main::EarnMoney(coins, true); });
        cell->watchADsReward.add_listener([extra] { Main::EarnMoney(extra, true); });
        control->dayList.emplace_back(cell);
    }
    texts->FreshData();
    for (const auto& day : control->dayList) {
        auto* cell = static_cast<CoinItem*>(day.get());
        for (auto* text : {cell->nomalReward.get(), cell->ADReward.get()}) {
            engine::GameObject* flight = t::make_text("Flight", text->game_object(), {0, 0}, text->text())->game_object();
            flight->set_active(false);
            auto* anim = text->game_object()->add_component<GetRewardAnim>();
            anim->targetText = flight->transform();
            anim->animTime = 1.0f;
        }
    }
    root.add_component<DayLayoutMove>()->LayoutRoot = row;
    engine::Ref<DailyBonusControl> c(control);
    control->getRewardButton = t::make_button("Claim", &root, {-160, -200}, {260, 90}, {});
    t::make_label(control->getRewardButton->game_object(), "Claim");
    engine::Button* watch = t::make_button("Watch", &root, {160, -200}, {260, 90}, {});
    t::make_label(watch->game_object(), "Double it: advert", 24);
    auto* advert = watch->game_object()->add_component<RewardWatchAdButtonItem>();
    engine::Ref<RewardWatchAdButton> a(advert);
    watch->on_click.add_listener([a] {
        if (a) a->OnClickWatchVideo();
    });
    control->watchAdToGetMoreReward = advert;
    control->tomorrowText = t::make_text("Tomorrow", &root, {0, -200}, "Come back tomorrow")->game_object();
    // The close button in the frame's corner, clear of the top bar.
    // The top bar's daily button lets go of its chosen look as the dialog closes.
    engine::Button* close = t::make_button("Close", &root, {420, 270}, {70, 70}, [] {
        if (TopBarW* bar = TopBarW::instance.get()) bar->SetAllUnchoosed();
        if (auto* manager = Orvane::Widget::WidgetManager::Instance()) manager->Pop();
    });
    t::make_label(close->game_object(), "X");
}

void build_level_page(GameObject* parent) {
    engine::RectTransform* pageRect = t::make_rect("LevelPage", parent, {0, 0}, {1100, 620});
    GameObject* page = pageRect->game_object();
    page->add_component<ShowLevelPage>();
    page->add_component<engine::Image>()->set_color({0.1f, 0.12f, 0.16f, 1});
    t::make_text("Caption", page, {0, 280}, "Choose a level");

    // The strip of pages; page p lies p page distances to the right.
    engine::RectTransform* strip = t::make_rect("Levels", page, {0, 25}, {1100, 460});
    auto* pager = page->add_component<SelectType1>();
    pager->rectTransfrom = strip;
    pager->oldAnchoredPosition = strip->anchored_position();
    pager->pageDistance = kPageDistance;
    // The chosen map's levels (the list sets the count again when it starts).
    const int levels = static_cast<int>(LevelSelect::ModeLevelKeys().size());
    pager->maxPage = levels > 0 ? (levels + LevelSelect::kLevelsPerPage - 1) / LevelSelect::kLevelsPerPage : 1;

    // The page dots, from the Maps button rightwards along the page's foot; the current page's is large and yellow.
    GameObject* dots = t::make_rect("PageDots", page, {0, -268}, {10, 10})->game_object();
    auto* points = dots->add_component<PagePoint1>();
    points->selector = pager;
    points->xDistance = 30;
    points->positionOffset = {-300, 0};
    auto dot_face = [](const char* name, engine::Color colour) {
        auto texture = std::make_shared<engine::Texture2D>(name, 4, 4);
        texture->fill(colour);
        return texture;
    };
    points->choosePoint = std::make_shared<engine::Sprite>("PageDotChosen", engine::Vector2(22, 22),
                                                           dot_face("PageDotChosen", {1.0f, 0.8f, 0.2f, 1}));
    points->noChoosePoint = std::make_shared<engine::Sprite>("PageDot", engine::Vector2(14, 14),
                                                             dot_face("PageDot", {0.55f, 0.58f, 0.65f, 1}));

    // The ten places of a page: two rows of five.
    GameObject* anchors = t::make_rect("Anchors", page, {0, 25}, {1100, 460})->game_object();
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
    build_level_economy(page, list);

    engine::Ref<LevelSelect> l(list);
    t::make_label(t::make_button("Prev", page, {-600, 0}, {70, 120}, [l] {
                      if (l) l->PageStep(-1);
                  })->game_object(),
                  "<", 48);
    t::make_label(t::make_button("Next", page, {600, 0}, {70, 120}, [l] {
                      if (l) l->PageStep(1);
                  })->game_object(),
                  ">", 48);

    // Free-ride progress: stars of the unlocked levels against the stars needed.
    GameObject* progress = t::make_rect("FreeRideProgress", parent, {0, -332}, {600, 54})->game_object();
    auto* stars = progress->add_component<UnlockStarShow>();
    stars->starShow = t::make_rect("Need", progress, {-200, 0}, {48, 48})->game_object()->add_component<engine::Image>();
    stars->starShow->set_raycast_target(false);
    stars->starShow->set_sprite(PictureBank::sprite("UI/Star"));
    // "<now>/" and "<needed>" read as one count, the hint after them.
    stars->nowNum = t::make_text("NowNum", progress, {-110, 0}, "", {80, 48});
    stars->nowNum->set_alignment(engine::TextAnchor::MiddleRight);
    stars->needNum = t::make_text("NeedNum", progress, {-30, 0}, "", {80, 48});
    stars->needNum->set_alignment(engine::TextAnchor::MiddleLeft);
    // Two lines beside the star count.
    stars->ShowHintInfo = t::make_text("Hint", progress, {185, 0}, "", {330, 54});
    stars->ShowHintInfo->set_font_size(18);
    // A tap on the progress tells how far free ride is, in the hint line above the levels.
    progress->add_component<engine::Image>()->set_color({0, 0, 0, 0});
    engine::Ref<UnlockStarShow> starsRef(stars);
    progress->add_component<engine::Button>()->on_click.add_listener([starsRef] {
        if (starsRef) starsRef->ShowHint();
    });
    GameObject* freeHint = t::make_rect("FreeModeHint", parent, {0, 230}, {760, 56})->game_object();
    freeHint->add_component<FreeModHit>();
    engine::Text* freeText = t::make_text("Text", freeHint, {0, 0}, "", {760, 56});
    freeText->set_font_size(26);
    auto* freeTween = freeText->game_object()->add_component<UITween>();
    freeTween->tweenType = UITween::UITweenType::uiScale;
    freeTween->tweenName = "FreeModHit";
    freeTween->showTime = 0.2f;
    freeTween->hideTime = 0.2f;
    freeTween->showStartScale = {0, 0, 0};
    freeTween->showTargetScale = {1, 1, 1};
    freeTween->hideScale = {0, 0, 0};
    freeText->transform()->set_local_scale({0, 0, 0});

    // Clear of the caption and of the close button in the corner.
    GameObject* hint = t::make_rect("NextLevelHint", parent, {310, 290}, {340, 48})->game_object();
    hint->add_component<NextLevelIsUnlock>();
    engine::Text* next = t::make_text("Text", hint, {0, 0}, "Win this level to open the next", {340, 48});
    next->set_font_size(22);
}

void build_level_select_panel(GameObject& root) {
    widget_root(root, true);
    build_level_page(&root);
    w::make_close_button(root);
}

} // namespace content

// The daily-bonus dialog on a canvas of its own, for the developer tools' opener: the
// daily panel over the screen; its close button removes the canvas.
CONTENT_TEMPLATE("DailyBonusCanvas") {
    using engine::GameObject;
    root.add_component<engine::RectTransform>();
    auto* canvas = root.add_component<engine::Canvas>();
    canvas->set_sorting_order(100);
    auto* scaler = root.add_component<engine::CanvasScaler>();
    scaler->set_ui_scale_mode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->set_reference_resolution({1280, 720});
    scaler->set_screen_match_mode(engine::CanvasScaler::ScreenMatchMode::Expand);
    root.add_component<engine::GraphicRaycaster>();
    root.add_component<ObjectSet>();
    content::widgets::add_backdrop(root);  // over the scene, which takes no press meanwhile
    GameObject* panel = GameObject::create("DailyPanel", root.transform());  // its widget root fills the canvas
    content::build_daily_panel(*panel);
    if (engine::Transform* close = panel->transform()->find("Close")) {
        close->game_object()->get_component<engine::Button>()->on_click.remove_all_listeners();
        close->game_object()->add_component<content::ButtonMessage>()->method = "Destroy";
    }
}
