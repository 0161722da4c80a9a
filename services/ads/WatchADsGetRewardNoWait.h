#pragma once
// A rewarded-video button without a limit: the watch button while a video is
// ready, the no-advert button otherwise; a paid-out video invokes OnReward. A
// second completion within half a second is dropped.

#include <string>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "frame/sdk/SDKComponent.h"

namespace engine {
class Button;
}

class WatchADsGetRewardNoWait : public SDKComponent {
    ENGINE_COMPONENT(WatchADsGetRewardNoWait)
public:
    std::string keyWord;
    engine::Ref<engine::Button> watchAdButton;
    engine::Ref<engine::Button> noAdButton;
    bool nowAdState = false;
    float keepTime = 0;
    engine::Event<> OnReward;

    void OnWatchVideo();
    void OnRewardAdCompleted() override;
    // The tip that no video can be shown.
    void OnNoAd();

    void start() override;
    void update() override;

private:
    void ShowLooks();
};
