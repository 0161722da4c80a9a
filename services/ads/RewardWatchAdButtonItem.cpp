/*
 * Supplies the list item's own no-advert tip; everything else comes from RewardWatchAdButton.
 */
#include "services/ads/RewardWatchAdButtonItem.h"

#include "ui/dialogs/InfoWindowsCtrl.h"

ENGINE_CLASS(RewardWatchAdButtonItem, RewardWatchAdButton, "RewardWatchAdButtonItem") {}

const char* RewardWatchAdButtonItem::NoAdvertTip() const { return InfoWindowsCtrl::notAdCheckinternet; }
