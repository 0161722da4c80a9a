#pragma once
// The panels the garage's top bar opens, as widget templates: the settings,
// the photos (the screenshot browser), the news, the contact information and
// the coin shop with its free-coin advert. Paths a script can press, from the
// scene root:
//   Canvas/SettingPanel(Clone)/Panel/Sound, .../Music            the sound switches
//   Canvas/SettingPanel(Clone)/Panel/Controls/Buttons|Wheel|Tilt  the control scheme
//   Canvas/SettingPanel(Clone)/Panel/Daily, .../Close
//   Canvas/PhotoPanel(Clone)/ScreenshotBrowser/Left, .../Right, .../Close
//   Canvas/NewsPanel(Clone)/Panel/MoreGames, .../Close
//   Canvas/InfoContact(Clone)/Panel/Copy, .../Close
//   Canvas/ShopPanle(Clone)/Offers/Watch (the free coins), .../NoAd, Canvas/ShopPanle(Clone)/Close
//   (the gold shop the same under GoldShopPanel(Clone))

#include "ui/widget/WidgetName.h"

namespace engine {
class GameObject;
}

namespace content {

// Builds the panel of a top-bar widget id into the root; false for any other id.
bool build_top_bar_panel(engine::GameObject& root, Orvane::Widget::WidgetName id);
// The shop's offers (the free-coin advert with its three looks and the wallet)
// under a new object "Offers" of the parent.
void build_shop_offers(engine::GameObject* parent);

} // namespace content
