#pragma once
// A test-scene panel for a banner screen: drop-downs choose the banner
// component's size, position and promotion option (each kind may sit in
// several drop-downs, which then all show the same choice), and every change
// reloads the banner with the new options; two buttons close and show it.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class DropDownItem;
class SDKBannerAdComponent;

class SDKBannarTest : public engine::Behaviour {
    ENGINE_COMPONENT(SDKBannarTest)
public:
    engine::Ref<SDKBannerAdComponent> admobBannerLoader;
    std::vector<engine::Ref<DropDownItem>> bannerSizeTypeItemList;
    std::vector<engine::Ref<DropDownItem>> positionTypeItemList;
    std::vector<engine::Ref<DropDownItem>> bannerPromotOptionTypeItemList;

    // Fills the drop-downs from the banner component's options and wires their changes
    // (nothing without a banner component).
    void InitFoldItems();
    void ChangeAdmobBannerSizeType(DropDownItem* item);
    void ChangeLayoutPosition(DropDownItem* item);
    void ChangeAdmobBannerPromotOptionType(DropDownItem* item);
    void CloseBannerAd();
    void ShowBannerAd();

    void start() override;
};
