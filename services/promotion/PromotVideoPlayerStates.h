#pragma once
// A group of behaviours and objects switched between an "available" and an
// "unavailable" look by the promotion video player.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "services/promotion/PromotDetailFillItem.h"

namespace Quenvo {

class PromotVideoPlayerStates : public engine::Behaviour {
    ENGINE_COMPONENT(PromotVideoPlayerStates)
public:
    std::vector<engine::Ref<engine::Behaviour>> availableBehaviours, unAvailableBehaviours;
    std::vector<engine::Ref<engine::GameObject>> availableItems, unAvailableItems;

    void SetTargetState(bool available) {
        PromotDetailFillItem::SetEnable(availableBehaviours, available);
        PromotDetailFillItem::SetActive(availableItems, available);
        PromotDetailFillItem::SetEnable(unAvailableBehaviours, !available);
        PromotDetailFillItem::SetActive(unAvailableItems, !available);
    }
};

} // namespace Quenvo
