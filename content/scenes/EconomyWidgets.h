#pragma once
// The economy's screens and pieces of screens: the fuel gauge of free ride
// and its refuel dialog, the lives bar and its dialog, the coin shop, the
// reward tip, the garage gift, the garage's badges and unlock-all offer, the
// level list's unlock-all offer and map button, and the map screen.

#include "ui/widget/WidgetName.h"

namespace engine {
class GameObject;
}
class Garage;
class LevelSelect;
class ToggleItem;

namespace content {

// The fuel gauge "Fuel": under the free-ride HUD, and in the garage, where it
// also keeps the tank refilling over the clock.
void build_fuel_gauge(engine::GameObject* parent, float x = -420, float y = -60);
// A scale toggle that hides the item while the garage's tabs are open.
ToggleItem* add_custom_state_toggle(engine::GameObject* item);
// The widget templates of the economy (OutletsTipPanel, GiftPanel, ScenePanel);
// false for any other id.
bool build_economy_panel(engine::GameObject& root, Orvane::Widget::WidgetName id);
// The garage screen's badges, lives bar, vehicle unlock-all offer and gift stage.
void build_garage_economy(engine::GameObject* screen, Garage* garage);
// The level page's unlock-all offer, star hint button and map button.
void build_level_economy(engine::GameObject* page, LevelSelect* list);

} // namespace content
