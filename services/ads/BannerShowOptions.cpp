/*
 * Translates the game's banner position and size into the advert SDK's own enums, and into text,
 * and compares two requests by value.
 */
#include "services/ads/BannerShowOptions.h"

const char* AdBannerPositionName(AdBannerPosition position) {
    switch (position) {
    case AdBannerPosition::TOP: return "TOP";
    case AdBannerPosition::BOTTOM: return "BOTTOM";
    }
    // Reached by a value outside the enum, such as a cast 0; GetBannerPlace likewise treats
    // whatever is not BOTTOM as the top.
    return "TOP";
}

engine::AdBannerSize BannerShowOptions::GetBannerSize() const {
    return Size == Quenvo::PromotBannerType::Banner ? engine::AdBannerSize::Banner : engine::AdBannerSize::Smart;
}

engine::AdBannerPlace BannerShowOptions::GetBannerPlace() const {
    return Position == AdBannerPosition::BOTTOM ? engine::AdBannerPlace::Bottom : engine::AdBannerPlace::Top;
}

bool BannerShowOptions::CompareShowOptions(const BannerShowOptions& a, const BannerShowOptions& b) {
    return a.Position == b.Position && a.Size == b.Size;
}

std::string BannerShowOptions::GetOptionsInfo() const {
    return std::string(AdBannerPositionName(Position)) + "," + Quenvo::PromotBannerTypeName(Size);
}
