#include "services/ads/SDKBannerAdComponent.h"

ENGINE_CLASS(SDKBannerAdComponent, SDKComponent, "SDKBannerAdComponent") {
    c.enum_field("promotBannerOption", &SDKBannerAdComponent::promotBannerOption, "PromotBannerOption",
                 {"None", "ForcePromotBanner"});
}

const char* PromotBannerOptionName(PromotBannerOption option) {
    return option == PromotBannerOption::ForcePromotBanner ? "ForcePromotBanner" : "None";
}
