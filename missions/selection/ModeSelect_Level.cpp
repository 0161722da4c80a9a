/*
 * Makes the level mode current and replaces the mode panel with the level list.
 */
#include "missions/selection/ModeSelect_Level.h"

#include "ui/widget/WidgetManager.h"

ENGINE_CLASS(ModeSelect_Level, ModeSelectBaseButton, "ModeSelect_Level") {
    c.method("PlayMode", &ModeSelect_Level::PlayMode);
}

void ModeSelect_Level::PlayMode() {
    using Orvane::Widget::WidgetName;
    SaveChangeMode();
    // Without a widget manager the panels stay as they are, but the mode is still stored and the
    // entry logged.
    if (auto* manager = Orvane::Widget::WidgetManager::Instance()) {
        manager->Pop(WidgetName::ModesSelectPanel, true);
        manager->Push(WidgetName::LevelSelectPanel, true, false, false, false, true);
    }
    ModeSelectBaseButton::PlayMode();
}

void ModeSelect_Level::SaveChangeMode() {
    // The listeners of the base's notification read this value, so it is set first.
    ModeInfo::GetSington()->set_nowModeType(modeType);
    ModeSelectBaseButton::SaveChangeMode();
}
