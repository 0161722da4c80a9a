#pragma once
// The cross-promotion display's object templates ("PromotMoreGamesList",
// "PromotMoregames", "PromotBanner", "PromotInterstital",
// "PromotFullScreenInterstital") and the title's more-games button.

namespace engine {
class Engine;
class GameObject;
} // namespace engine

namespace content {

void register_promotion_templates(engine::Engine& engine);
// The more-games button "MoreGames" on a menu of the title.
void add_more_games_button(engine::GameObject* menu);

} // namespace content
