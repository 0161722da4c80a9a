#pragma once
// Where and how large the network banner is requested.

#include <string>

#include "engine/sdk/AdMediationSdk.h"
#include "services/promotion/PromotBannerShowOptions.h"

enum class AdBannerPosition { TOP = 1, BOTTOM = 2 };

const char* AdBannerPositionName(AdBannerPosition position);

struct BannerShowOptions {
    AdBannerPosition Position = AdBannerPosition::TOP;
    Quenvo::PromotBannerType Size = Quenvo::PromotBannerType::SmartBanner;

    BannerShowOptions() = default;
    BannerShowOptions(AdBannerPosition position, Quenvo::PromotBannerType size) : Position(position), Size(size) {}

    // The SDK's standard size for Banner, its smart size otherwise.
    engine::AdBannerSize GetBannerSize() const;
    engine::AdBannerPlace GetBannerPlace() const;
    static bool CompareShowOptions(const BannerShowOptions& a, const BannerShowOptions& b);
    // "TOP,SmartBanner"
    std::string GetOptionsInfo() const;
    friend bool operator==(const BannerShowOptions& a, const BannerShowOptions& b) { return CompareShowOptions(a, b); }
};
