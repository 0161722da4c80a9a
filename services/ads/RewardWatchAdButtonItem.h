#pragma once
// The list-item form of RewardWatchAdButton: the same steps, but its image
// always takes the sprite's native size (whatever setNativeSize says) and its
// tip names the missing advert.

#include "services/ads/RewardWatchAdButton.h"

class RewardWatchAdButtonItem : public RewardWatchAdButton {
    ENGINE_COMPONENT(RewardWatchAdButtonItem)
public:
    RewardWatchAdButtonItem() = default;

protected:
    bool UsesNativeSize() const override { return true; }
    const char* NoAdvertTip() const override;
};
