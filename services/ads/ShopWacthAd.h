#pragma once
// The shop's free-coin button: a rewarded video pays `coinCount` coins, three
// times before a cooldown of ten minutes. Its looks are the tween ids
// "WatchAd", "NoAdToWatch" and "Wait", switched without animation; the label
// shows the whole minutes left. It keeps its state in "CanWatch",
// "CanWatchTimes" and "LastReTime" (shared with a WatchAdGetReward whose key
// word is empty). The click is bound to OnWatchVideo in the shop's data.

#include "engine/core/Ref.h"
#include "frame/sdk/SDKComponent.h"

namespace engine {
class Text;
}

class ShopWacthAd : public SDKComponent {
    ENGINE_COMPONENT(ShopWacthAd)
public:
    static constexpr int kWatchTimes = 3;
    static constexpr float kWaitTime = 600;

    bool nowAdState = false;
    bool wait = false;
    double lastTime = 0;
    engine::Ref<engine::Text> text;
    std::int32_t coinCount = 1000;

    void OnWatchVideo();
    void OnRewardAdCompleted() override;
    // Adds coins to the user row directly, without a sound.
    static void ChangeCoin(int count);

    void start() override;
    void update() override;

private:
    // "WatchAd" or "NoAdToWatch" by the readiness, "Wait" hidden.
    void ShowAllowedLooks();
    // The saved cooldown end, read as a moment at most one wait ahead (a later
    // one is saved as that, logged); one that is not a number has ended.
    double ReadCooldownEnd();
    // The saved count of views, read within 0 .. kWatchTimes - 1 (logged when not).
    int ReadViews();
};
