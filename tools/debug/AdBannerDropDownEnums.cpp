/*
 * Pairs enumeration values with the texts that stand for them, in list order. C++ cannot list an
 * enumeration's members by itself, so a new one appears only after it is added here.
 */
#include "tools/debug/AdBannerDropDownEnums.h"

std::vector<std::pair<std::string, Quenvo::PromotBannerType>> DropDownEnum<Quenvo::PromotBannerType>::members() {
    return {{"SmartBanner", Quenvo::PromotBannerType::SmartBanner}, {"Banner", Quenvo::PromotBannerType::Banner}};
}
std::vector<std::pair<std::string, AdBannerPosition>> DropDownEnum<AdBannerPosition>::members() {
    return {{"TOP", AdBannerPosition::TOP}, {"BOTTOM", AdBannerPosition::BOTTOM}};
}
std::vector<std::pair<std::string, PromotBannerOption>> DropDownEnum<PromotBannerOption>::members() {
    return {{"None", PromotBannerOption::None}, {"ForcePromotBanner", PromotBannerOption::ForcePromotBanner}};
}
