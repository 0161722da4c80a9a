#pragma once
// The promotion item kinds that differ from the base only in which ready
// list they ask: house interstitial, full-screen house advert, video card,
// and a card for any set of resource types.

#include <vector>

#include "services/promotion/PromotItem.h"
#include "services/promotion/QuenvoManagers.h"

namespace Quenvo {

class PromotInterstital : public PromotItem {
    ENGINE_COMPONENT(PromotInterstital)
public:
    bool IsPromotInfoReady() override;
    PromotGameRef GetPromotInfo(const PromotGameRef& cullItem) override;
};

class PromotFullScreenInterstital : public PromotItem {
    ENGINE_COMPONENT(PromotFullScreenInterstital)
public:
    bool IsPromotInfoReady() override;
    PromotGameRef GetPromotInfo(const PromotGameRef& cullItem) override;
};

class PromotVideo : public PromotItem {
    ENGINE_COMPONENT(PromotVideo)
public:
    bool IsPromotInfoReady() override;
    PromotGameRef GetPromotInfo(const PromotGameRef& cullItem) override;
};

class PromotItem_UnSpecialItem : public PromotItem {
    ENGINE_COMPONENT(PromotItem_UnSpecialItem)
public:
    std::vector<PromotResourceType> resourceTypes;
    PromotResourceReadyInfo* targetGroup = nullptr;  // the manager's cached group, found on first use
    bool IsPromotInfoReady() override;
    PromotGameRef GetPromotInfo(const PromotGameRef& cullItem) override;
};

} // namespace Quenvo
