#pragma once
// The garage's attention badges, refreshed every 0.2 s of game time: a paint
// or a wheel of the vehicle shown that the coins cover, an upgrade the coins
// cover, and an unclaimed daily bonus. A locked vehicle shows no paint, wheel
// or upgrade badge. The badges judge by the items' money and the vehicle's
// upDateMoney. The vehicle badge shows while some locked vehicle with a
// price is within the coins.

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}
class CarData;
class Garage;
class ItemData;
class UserDataData;

class GarageUnlockCheck : public engine::Behaviour {
    ENGINE_COMPONENT(GarageUnlockCheck)
public:
    engine::Ref<Garage> targetGarage;
    engine::Ref<engine::GameObject> paintUnlockAvailable;
    engine::Ref<engine::GameObject> tyreUnlockAvailable;
    engine::Ref<engine::GameObject> upgradeAvailable;
    engine::Ref<engine::GameObject> buyCarAvailable;
    engine::Ref<engine::GameObject> dailyAvailable;
    float freshInterval = 0.2f;
    float freshLeftTime = 0;
    int preCoinCount = -1;
    std::shared_ptr<UserDataData> userData;
    std::shared_ptr<CarData> preCarData;

    void update() override;
    void Fresh();
};
