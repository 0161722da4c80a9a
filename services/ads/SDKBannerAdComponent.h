#pragma once
// A screen that wants the network banner. The SDK hub reads which banner the
// screen asks for (promotBannerOption) and takes the screen's object as its
// special banner holder when it asks for the house banner.

#include "frame/sdk/SDKComponent.h"

enum class PromotBannerOption { None = 0, ForcePromotBanner = 1 };

const char* PromotBannerOptionName(PromotBannerOption option);

class SDKBannerAdComponent : public SDKComponent {
    ENGINE_COMPONENT(SDKBannerAdComponent)
public:
    PromotBannerOption promotBannerOption = PromotBannerOption::None;
};
