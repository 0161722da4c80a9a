/*
 * Turns widget ids into the text used in logs, report lines and the database's alphabetical sort.
 */
#include "ui/widget/WidgetName.h"

namespace Orvane::Widget {

// Each string repeats its enumerator's spelling exactly, "ShopPanle" and "UnlockAniamtion"
// included. Changing one alters the report lines and can move rows in SortAlphabeticallyAtoZ.
std::string to_text(WidgetName id) {
    // Having no default case lets a compiler warn when a new enumerator lacks its text here.
    switch (id) {
    case WidgetName::None: return "None";
    case WidgetName::TopBar: return "TopBar";
    case WidgetName::ShopPanle: return "ShopPanle";
    case WidgetName::SettingPanel: return "SettingPanel";
    case WidgetName::DailyPanel: return "DailyPanel";
    case WidgetName::LevelSelectPanel: return "LevelSelectPanel";
    case WidgetName::StuntPanel: return "StuntPanel";
    case WidgetName::SubmitPanel: return "SubmitPanel";
    case WidgetName::HighScorePanel: return "HighScorePanel";
    case WidgetName::GeneraLeaderBoardPanel: return "GeneraLeaderBoardPanel";
    case WidgetName::ModesSelectPanel: return "ModesSelectPanel";
    case WidgetName::DialogPanel: return "DialogPanel";
    case WidgetName::AchievementPanel: return "AchievementPanel";
    case WidgetName::ScenePanel: return "ScenePanel";
    case WidgetName::SpinPrizeWheelPanel: return "SpinPrizeWheelPanel";
    case WidgetName::OutletsTipPanel: return "OutletsTipPanel";
    case WidgetName::PhotoPanel: return "PhotoPanel";
    case WidgetName::NewsPanel: return "NewsPanel";
    case WidgetName::CompositeShops: return "CompositeShops";
    case WidgetName::CompositeShopsInGame: return "CompositeShopsInGame";
    case WidgetName::InfoContact: return "InfoContact";
    case WidgetName::GoldShopPanel: return "GoldShopPanel";
    case WidgetName::UnlockAniamtion: return "UnlockAniamtion";
    case WidgetName::ToolPanel: return "ToolPanel";
    case WidgetName::ChangePositionAnimation: return "ChangePositionAnimation";
    case WidgetName::PipeLevel: return "PipeLevel";
    case WidgetName::GiftPanel: return "GiftPanel";
    case WidgetName::MissionPanel: return "MissionPanel";
    }
    // Reached by values without an enumerator, which stored data can hold because the enum has a
    // fixed 32-bit base. For example, 17 gives "17".
    return std::to_string(static_cast<std::int32_t>(id));
}

} // namespace Orvane::Widget
