/*
 * Turns enum values into text for the log, with one switch per type and the plain number as the
 * last resort.
 */
#include "services/promotion/PromotTypes.h"

namespace Quenvo {

std::string ToName(PromotPlatformType t) {
    switch (t) {
    case PromotPlatformType::Unknown: return "Unknown";
    case PromotPlatformType::Android: return "Android";
    case PromotPlatformType::IOS: return "IOS";
    case PromotPlatformType::Android_TapTap: return "Android_TapTap";
    }
    // The switch has no default, so a compiler that warns about unhandled enumerators can point at
    // a member added without a name here. Values cast from other integers leave the switch and
    // arrive at this line: 7 gives "7".
    return std::to_string(static_cast<int>(t));
}

std::string ToName(PromotResourceType t) {
    switch (t) {
    case PromotResourceType::Icon: return "Icon";
    case PromotResourceType::InterstitialHouseAd: return "InterstitialHouseAd";
    case PromotResourceType::RectangleHouseAd: return "RectangleHouseAd";
    case PromotResourceType::FullScreenHouseAd: return "FullScreenHouseAd";
    case PromotResourceType::ShortVideo: return "ShortVideo";
    }
    return std::to_string(static_cast<int>(t));
}

std::string ToName(PromotResourceInfoLoaderState s) {
    switch (s) {
    case PromotResourceInfoLoaderState::None: return "None";
    case PromotResourceInfoLoaderState::InRequesting: return "InRequesting";
    case PromotResourceInfoLoaderState::Success: return "Success";
    case PromotResourceInfoLoaderState::Failed: return "Failed";
    case PromotResourceInfoLoaderState::DelayInRequesting: return "DelayInRequesting";
    }
    return std::to_string(static_cast<int>(s));
}

} // namespace Quenvo
