#pragma once
// The coin reward of a waypoint step on the same object: the first time the
// player's contact box ("ParkCube", not under a root named "NPC") reaches the
// running waypoint, the reward effect appears, rewardCoin coins are paid
// (saved at once), EnterSendMassage is sent up the hierarchy with the
// vehicle's root object and the sound group eatSound plays. Later arrivals
// pay nothing (doOnce is spent).

#include <cstdint>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class Collider;
}

class GuideNodeReward : public engine::Behaviour {
    ENGINE_COMPONENT(GuideNodeReward)
public:
    GuideNodeReward() = default;

    engine::Ref<engine::GameObject> eatEffect;
    std::string eatSound = "Checkpoint";
    engine::Ref<engine::GameObject> playerObj;
    std::string EnterSendMassage = "EnterMessage";
    bool useRotate = false;
    bool useArrow = true;
    std::int32_t rewardCoin = 200;
    bool doOnce = true;

    // Called by the waypoint step on arrival.
    void BusEnter(engine::Collider* collider);
    void SendEnterMessage();
};
