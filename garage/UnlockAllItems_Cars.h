#pragma once
// The garage's offer to unlock every vehicle; the garage's page refreshes after it.

#include "engine/core/Ref.h"
#include "frame/data/CarData.h"
#include "garage/UnlockAllItems_LimitGood.h"

class Garage;

class UnlockAllItems_Cars : public UnlockAllItems_LimitGood<CarData> {
    ENGINE_COMPONENT(UnlockAllItems_Cars)
public:
    engine::Ref<Garage> targetGarage;

    void SetGarage(Garage* garage);
    void UnlockAllSuccess() override;
};
