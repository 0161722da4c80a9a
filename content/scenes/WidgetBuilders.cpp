/*
 * Assembles the pieces that widget screens have in common, each added to a root object the caller
 * already owns. A screen starts with make_widget_root, then takes one background and, if wanted, a
 * close button, which hands control to the WidgetManager. make_unlock_panel builds a separate
 * subtree and stores its objects in the UnlockTypePanel's fields, and presses go back to that
 * panel.
 */
#include "content/scenes/WidgetBuilders.h"

#include "content/scenes/TitleWidgets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "garage/UnlockTypePanel.h"
#include "ui/widget/UITween.h"
#include "ui/widget/WidgetManager.h"

namespace content::widgets {

namespace t = content::title;
using engine::GameObject;

Orvane::Widget::UITween* add_fade(GameObject& root) {
    auto* fade = root.add_component<Orvane::Widget::UITween>();
    fade->tweenType = Orvane::Widget::UITween::UITweenType::CanvasGroupAlpha;
    fade->startAlpha = 0;
    fade->showTargetAlpha = 1;
    fade->hideAlpha = 0;
    fade->showTime = 0.25f;
    fade->hideTime = 0.2f;
    return fade;
}

void make_widget_root(GameObject& root) {
    auto* rect = root.add_component<engine::RectTransform>();
    rect->set_anchors({0, 0}, {1, 1});
    // With anchors from 0 to 1, a zero size delta makes the root exactly as large as its parent,
    // whatever the resolution.
    rect->set_size_delta({0, 0});
    add_fade(root);
}

// The Image goes on the root itself, as in add_shade, so a widget takes one or the other.
void add_backdrop(GameObject& root, float alpha) {
    root.add_component<engine::Image>()->set_color({0.08f, 0.1f, 0.14f, alpha});
}

void add_shade(GameObject& root) {
    root.add_component<engine::Image>()->set_color({0.02f, 0.03f, 0.05f, 0.6f});
}

void make_close_button(GameObject& root) {
    t::make_label(t::make_button("Close", &root, {560, 290}, {80, 80}, [] {
                      // The manager is looked up at the press, not at build time; without one the
                      // press does nothing.
                      if (auto* manager = Orvane::Widget::WidgetManager::Instance()) manager->Pop();
                  })->game_object(),
                  "X");
}

UnlockTypePanel* make_unlock_panel(const char* name, GameObject* parent, engine::Vector2 at,
                                   const UnlockPanelLayout& layout) {
    GameObject* root = t::make_rect(name, parent, at, layout.size)->game_object();
    auto* panel = root->add_component<UnlockTypePanel>();
    // Both button handlers capture this Ref and test it before calling the panel.
    engine::Ref<UnlockTypePanel> p(panel);
    GameObject* ways = t::make_rect("Ways", root, {0, 0}, layout.size)->game_object();
    panel->unlockTypesRoot = ways;
    panel->unlockTypeMaskRoot = t::make_rect("Owned", root, {0, 0}, layout.size)->game_object();
    // Fixed, not derived from the layout: centres 180 apart leave a gap of 20 between the default
    // 160-wide buttons, and buttons wider than 180 would overlap.
    const float x = 90;
    panel->coinUnlockRoot = t::make_button("Coin", ways, {-x, 0}, layout.button, [p] {
                                if (p) p->UnLockByCashBuy();
                            })->game_object();
    // The price replaces the caption once the panel knows its item.
    panel->coinPriceText = t::make_text("Price", panel->coinUnlockRoot.get(), {0, 0}, "Coins", layout.button);
    panel->coinPriceText->set_color({0.12f, 0.1f, 0.08f, 1});
    // The covers hang under the root, not under "Ways", so hiding "Ways" leaves them alone.
    // Without way_covers both mask fields stay unset.
    if (layout.way_covers) panel->coinUnlockMaskRoot = t::make_rect("CoinOff", root, {-x, 0}, layout.button)->game_object();
    panel->watchUnlockRoot = t::make_button("Watch", ways, {x, 0}, layout.button, [p] {
                                 if (p) p->UnLockByWatchAd();
                             })->game_object();
    t::make_label(panel->watchUnlockRoot.get(), "Advert", 22);
    if (layout.way_covers)
        panel->watchUnlockMaskRoot = t::make_rect("WatchOff", root, {x, 0}, layout.button)->game_object();
    return panel;
}

} // namespace content::widgets
