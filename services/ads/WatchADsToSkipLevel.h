#pragma once
// Wires a rewarded-video button to skip the current level: a click while a
// video is ready asks the SDK hub for it; once paid, the next level is
// unlocked and made current and the scene reloads at time scale 1. On the last
// level the title scene "Cover" opens instead. Sounds keep playing.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class RewardWatchAdButton;

class WatchADsToSkipLevel : public engine::Behaviour {
    ENGINE_COMPONENT(WatchADsToSkipLevel)
public:
    engine::Ref<RewardWatchAdButton> watchADToSkipLevel;

    void OnClickWatchVideo(RewardWatchAdButton* target);
    void SuccessSkipLevel();

    void start() override;

private:
    bool waitingForReward_ = false;
};
