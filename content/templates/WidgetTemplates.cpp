// The widget database "WidgetDatabase" and the widget templates it names, one
// row for every widget id. Panels without a screen of their own in this game
// are the widget base with its fade only; the dialog panel brings its own
// canvas, drawn above the scene's UI.

#include <vector>

#include "content/Registry.h"
#include "content/scenes/EconomyWidgets.h"
#include "content/scenes/GarageWidgets.h"
#include "content/scenes/LotteryWidgets.h"
#include "content/scenes/TopBarPanels.h"
#include "content/scenes/WidgetBuilders.h"
#include "content/templates/TopBarTemplate.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "ui/widget/CompositieWidget.h"
#include "ui/widget/UITween.h"
#include "ui/widget/Widget.h"
#include "ui/widget/WidgetDatabase.h"

namespace {

using Orvane::Widget::WidgetName;

struct Row {
    WidgetName id;
    bool pooled;
    bool dialog;
};

// Screens opened often are kept; pop-ups over a screen are dialogs (one at a time).
const std::vector<Row> kRows = {
    {WidgetName::TopBar, true, false},
    {WidgetName::ShopPanle, true, false},
    {WidgetName::SettingPanel, true, true},
    {WidgetName::DailyPanel, true, true},
    {WidgetName::LevelSelectPanel, true, false},
    {WidgetName::StuntPanel, false, false},
    {WidgetName::SubmitPanel, false, true},
    {WidgetName::HighScorePanel, false, false},
    {WidgetName::GeneraLeaderBoardPanel, false, false},
    {WidgetName::ModesSelectPanel, true, false},
    {WidgetName::DialogPanel, false, true},
    {WidgetName::AchievementPanel, false, false},
    {WidgetName::ScenePanel, false, false},
    {WidgetName::SpinPrizeWheelPanel, false, false},  // stays under its reward tip
    {WidgetName::OutletsTipPanel, false, true},
    {WidgetName::PhotoPanel, false, true},
    {WidgetName::NewsPanel, false, true},
    {WidgetName::CompositeShops, true, false},
    {WidgetName::CompositeShopsInGame, true, false},
    {WidgetName::InfoContact, false, true},
    {WidgetName::GoldShopPanel, true, false},
    {WidgetName::UnlockAniamtion, false, false},
    {WidgetName::ToolPanel, false, false},
    {WidgetName::ChangePositionAnimation, false, false},
    {WidgetName::PipeLevel, false, false},
    {WidgetName::GiftPanel, false, true},
    {WidgetName::MissionPanel, true, false},
};

std::string path_of(WidgetName id) { return "Widgets/" + Orvane::Widget::to_text(id); }

bool is_composite(WidgetName id) { return id == WidgetName::CompositeShops || id == WidgetName::CompositeShopsInGame; }

// A full-screen panel that fades in over 0.25 s and out over 0.2 s.
void build_panel(engine::GameObject& root, WidgetName id) {
    if (id == WidgetName::TopBar) {
        content::build_top_bar(root);
        return;
    }
    if (id == WidgetName::ModesSelectPanel) return content::build_modes_panel(root);
    if (id == WidgetName::DailyPanel) return content::build_daily_panel(root);
    if (id == WidgetName::LevelSelectPanel) return content::build_level_select_panel(root);
    if (id == WidgetName::SpinPrizeWheelPanel) return content::build_lottery_panel(root);
    if (content::build_top_bar_panel(root, id)) return;
    if (content::build_economy_panel(root, id)) return;
    auto* rect = root.add_component<engine::RectTransform>();
    rect->set_anchors({0, 0}, {1, 1});
    rect->set_size_delta({0, 0});
    if (id == WidgetName::DialogPanel) {
        auto* canvas = root.add_component<engine::Canvas>();
        canvas->set_sorting_order(10);
        root.add_component<engine::GraphicRaycaster>();
    }
    auto* fade = content::widgets::add_fade(root);
    fade->showEase = engine::tween::Ease::OutQuad;
    fade->hideEase = engine::tween::Ease::InQuad;
    if (is_composite(id)) root.add_component<Orvane::Widget::CompositieWidget>();
    else root.add_component<Orvane::Widget::Widget>();
}

} // namespace

CONTENT_SETUP(widget_database) {
    auto database = std::make_shared<WidgetDatabase>();
    for (const Row& row : kRows) {
        const std::string path = path_of(row.id);
        database->Add({row.id, path, row.pooled, row.dialog});
        const WidgetName id = row.id;
        engine.resources().register_template(path, [id](engine::GameObject& root) { build_panel(root, id); });
    }
    engine.resources().register_asset("WidgetDatabase", database);
}
