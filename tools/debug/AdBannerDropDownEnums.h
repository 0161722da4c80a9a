#pragma once
// The banner's enumerations as drop-downs list them: the request size, the
// screen position and the screen's promotion option, by their members' names.

#include <string>
#include <utility>
#include <vector>

#include "services/ads/BannerShowOptions.h"
#include "services/ads/SDKBannerAdComponent.h"
#include "services/promotion/PromotBannerShowOptions.h"
#include "ui/controls/DropDownItem.h"

template <>
struct DropDownEnum<Quenvo::PromotBannerType> {
    static constexpr const char* name = "PromotBannerType";
    static std::vector<std::pair<std::string, Quenvo::PromotBannerType>> members();
};
template <>
struct DropDownEnum<AdBannerPosition> {
    static constexpr const char* name = "AdBannerPosition";
    static std::vector<std::pair<std::string, AdBannerPosition>> members();
};
template <>
struct DropDownEnum<PromotBannerOption> {
    static constexpr const char* name = "PromotBannerOption";
    static std::vector<std::pair<std::string, PromotBannerOption>> members();
};
