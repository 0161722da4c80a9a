#pragma once
// The flying gift's rewarded-video button: like WatchAdButtonWithTwoStates,
// but its looks are set on every change without comparing the objects' flags.

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "frame/sdk/SDKComponent.h"

namespace engine {
class GameObject;
}

class WatchAdWitchTwoStates_FlyReward : public SDKComponent {
    ENGINE_COMPONENT(WatchAdWitchTwoStates_FlyReward)
public:
    bool adStateFlag = false;
    bool preAdStateFalg = true;
    engine::Ref<engine::GameObject> availableObject;
    engine::Ref<engine::GameObject> noAvailableObject;
    engine::Event<> onNoAvailable;
    engine::Event<> OnReward;

    void CheckAdState();
    void CheckVidwoAdPreloadState();
    void SetAdState();
    void OnClickWatchVideo();
    void OnRewardAdCompleted() override;

    void start() override;
    void update() override;
};
