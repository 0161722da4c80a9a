#pragma once
// The lives refill dialog (template "PPAddCanvas"): a rewarded advert adds
// one life; the advert button is covered from 10 lives on; the countdown to
// the next life (0 at the maximum).

#include "engine/core/Ref.h"
#include "frame/sdk/SDKComponent.h"

namespace engine {
class GameObject;
class Text;
}
class RewardWatchAdButton;

class PPAdderCanvas : public SDKComponent {
    ENGINE_COMPONENT(PPAdderCanvas)
public:
    engine::Ref<RewardWatchAdButton> WatchReward;
    engine::Ref<engine::GameObject> watchADsMask;
    engine::Ref<engine::Text> remainTime_OneLife;

    void start() override;
    void update() override;
    void on_destroy() override;

    void CheckBuyState();
    void SuccessWatchADs();
    void OnClickWatchVideo(RewardWatchAdButton* button);
    void OnClose();
};
