/*
 * Turns the two banner enums into fixed text; any value but the one tested gets the second name.
 */
#include "services/promotion/PromotBannerShowOptions.h"

namespace Quenvo {

const char* PromotBannerPositionName(PromotBannerPosition position) {
    return position == PromotBannerPosition::Top ? "Top" : "Botton";
}

const char* PromotBannerTypeName(PromotBannerType type) {
    return type == PromotBannerType::SmartBanner ? "SmartBanner" : "Banner";
}

} // namespace Quenvo
