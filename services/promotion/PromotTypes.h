#pragma once
// The numbers the cross-promotion service speaks: platforms, resource kinds,
// statistics kinds and the download state of a resource.

#include <string>

namespace Quenvo {

enum class PromotPlatformType { Unknown = -1, Android = 0, IOS = 1, Android_TapTap = 2 };
enum class PromotResourceType { Icon = 0, InterstitialHouseAd = 1, RectangleHouseAd = 2, FullScreenHouseAd = 3, ShortVideo = 4 };
enum class PromotEventType { Impression = 0, Click = 1, StartUp = 2 };
enum class PromotResourceInfoLoaderState { None = 0, InRequesting = 1, Success = 2, Failed = 3, DelayInRequesting = 4 };

// Member names as the log writes them; a number that names no member is written as that number.
std::string ToName(PromotPlatformType t);
std::string ToName(PromotResourceType t);
std::string ToName(PromotResourceInfoLoaderState s);
inline std::string ToNumber(PromotResourceType t) { return std::to_string(static_cast<int>(t)); }

} // namespace Quenvo
