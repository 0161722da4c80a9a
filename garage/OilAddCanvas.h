#pragma once
// The refuel dialog (template "OilAddCanvas"): fuel for coins or for a
// rewarded advert, the time to a full tank, and in a level a way to the
// garage. A full tank covers both buttons. Every way out re-arms the fuel's
// empty sequence.

#include "engine/core/Ref.h"
#include "frame/sdk/SDKComponent.h"

namespace engine {
class GameObject;
class Text;
}
class RewardWatchAdButton;

class OilAddCanvas : public SDKComponent {
    ENGINE_COMPONENT(OilAddCanvas)
public:
    engine::Ref<RewardWatchAdButton> WatchReward;
    engine::Ref<engine::GameObject> watchADsMask;
    engine::Ref<engine::GameObject> cashBuyButtonMask;
    engine::Ref<engine::GameObject> garageButton;
    engine::Ref<engine::Text> remainTime_OneLife;
    engine::Ref<engine::Text> automaticText;
    float watchAdAwardPesent = 50;
    int cashMoneybuy = 4000;
    float cashwardPesent = 60;

    void start() override;
    void update() override;
    void on_destroy() override;

    void OnCashBuy();
    void OnClose();
    void GoShop();
    void OnGarage();
    void SuccessWatchADs();
    void OnClickWatchVideo(RewardWatchAdButton* button);
    void CheckBuyState();

private:
    bool closed_ = false;
};
