#pragma once
// Builders the widget screens of the garage, the economy and the lottery
// share: a widget's full-screen root with its fade, the dark screen backdrop,
// the close button that pops the top widget, and an unlock panel with a coin
// and an advert button.

#include "engine/core/Math.h"

class UnlockTypePanel;

namespace engine {
class GameObject;
}
namespace Orvane::Widget {
class UITween;
}

namespace content::widgets {

// The fade every widget shows and hides with: alpha 0 → 1 in 0.25 s, back in 0.2 s.
Orvane::Widget::UITween* add_fade(engine::GameObject& root);
// A root stretched over the whole screen with the fade.
void make_widget_root(engine::GameObject& root);
// A dark image over the whole root that covers what lies below the widget.
void add_backdrop(engine::GameObject& root, float alpha = 0.92f);
// A shade over the whole root: the screen behind a dialog stays in sight, dimmed, and takes no press.
void add_shade(engine::GameObject& root);
// "Close" at the top right, popping the top widget.
void make_close_button(engine::GameObject& root);

struct UnlockPanelLayout {
    engine::Vector2 size{360, 120};
    engine::Vector2 button{160, 90};
    // Covers "CoinOff" and "WatchOff" over the buttons while a way is not on offer.
    bool way_covers = false;
};
// "Ways" with the "Coin" (price text "Price") and "Watch" buttons, and the
// "Owned" cover, under a new object `name`.
UnlockTypePanel* make_unlock_panel(const char* name, engine::GameObject* parent, engine::Vector2 at,
                                   const UnlockPanelLayout& layout = {});

} // namespace content::widgets
