/*
 * Holds a banner's position and size as one small value, compared field by field. One built
 * without arguments is Top and Banner; the name functions return string literals, so their callers
 * have nothing to free.
 */
#pragma once
// Where and how large the house banner is shown.

#include <string>

namespace Quenvo {

enum class PromotBannerPosition { Top = 0, Botton = 1 };
enum class PromotBannerType { SmartBanner = 0, Banner = 1 };

const char* PromotBannerPositionName(PromotBannerPosition position);
const char* PromotBannerTypeName(PromotBannerType type);

struct PromotBannerShowOptions {
    PromotBannerPosition Position = PromotBannerPosition::Top;
    PromotBannerType Size = PromotBannerType::Banner;

    PromotBannerShowOptions() = default;
    PromotBannerShowOptions(PromotBannerPosition position, PromotBannerType size) : Position(position), Size(size) {}
    friend bool operator==(const PromotBannerShowOptions&, const PromotBannerShowOptions&) = default;
};

} // namespace Quenvo
