#pragma once
// A rewarded-video button with two looks: availableObject while a video is
// ready, noAvailableObject otherwise. A click without a video invokes
// onNoAvailable; a paid-out video invokes OnReward.

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "frame/sdk/SDKComponent.h"

namespace engine {
class GameObject;
}

class WatchAdButtonWithTwoStates : public SDKComponent {
    ENGINE_COMPONENT(WatchAdButtonWithTwoStates)
public:
    bool adStateFlag = false;
    bool preAdStateFalg = true;
    engine::Ref<engine::GameObject> availableObject;
    engine::Ref<engine::GameObject> noAvailableObject;
    engine::Event<> onNoAvailable;
    engine::Event<> OnReward;

    // Reads the readiness; switches the looks when it changed, or always when `ingorePreState`.
    void CheckAdState(bool ingorePreState);
    void CheckVidwoAdPreloadState();
    void SetAdState();
    void OnClickWatchVideo();
    void OnRewardAdCompleted() override;
    // The tip that no video can be shown.
    void OnNoAd();
    // Sets the object active only when its own flag differs; a missing object is skipped.
    static void ToggleActive(engine::GameObject* object, bool flag);

    void start() override;
    void update() override;
};
