#pragma once
// The garage's own widgets of the widget stack, built into their templates:
// the mode selection "ModesSelectPanel", the daily bonus "DailyPanel" and the
// level list "LevelSelectPanel"; and the shared level page of the level list.

namespace engine {
class GameObject;
}

namespace content {

void build_modes_panel(engine::GameObject& root);
void build_daily_panel(engine::GameObject& root);
void build_level_select_panel(engine::GameObject& root);
// The level page with its arrows, the free-ride star progress and the
// next-level hint, under the parent (paths LevelPage/..., FreeRideProgress, NextLevelHint).
void build_level_page(engine::GameObject* parent);
// A panel that scales in from nothing on show and back to nothing on hide (widget tweens).
void add_widget_scale_tween(engine::GameObject* panel, const char* id, bool shown);

} // namespace content
