#pragma once
// The widget ids. The values are stored in scenes, templates and database rows
// and never change; values missing here are reserved. None means no widget
// (and, in push records, no composite).

#include <cstdint>
#include <string>

namespace Orvane::Widget {

enum class WidgetName : std::int32_t {
    None = 0,
    TopBar = 1,
    ShopPanle = 2,
    SettingPanel = 3,
    DailyPanel = 4,
    LevelSelectPanel = 5,
    StuntPanel = 8,
    SubmitPanel = 9,
    HighScorePanel = 10,
    GeneraLeaderBoardPanel = 11,
    ModesSelectPanel = 12,
    DialogPanel = 13,
    AchievementPanel = 14,
    ScenePanel = 15,
    SpinPrizeWheelPanel = 16,
    OutletsTipPanel = 18,
    PhotoPanel = 21,
    NewsPanel = 22,
    CompositeShops = 24,
    CompositeShopsInGame = 25,
    InfoContact = 26,
    GoldShopPanel = 27,
    UnlockAniamtion = 28,
    ToolPanel = 29,
    ChangePositionAnimation = 30,
    PipeLevel = 31,
    GiftPanel = 32,
    MissionPanel = 33,
};

// The id's name ("ShopPanle"); a reserved value gives its number.
std::string to_text(WidgetName id);

} // namespace Orvane::Widget
