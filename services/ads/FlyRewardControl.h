#pragma once
// The flying gift: every intervalTime seconds of game time a gift flies along
// one of the paths while a gift playlist plays. Tapping it opens the gift's
// dialog, which offers the gift for a video; after the video the gift's
// reward (watchAdSucceedEvents) is paid and the show ends.

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Spline;
}
class DialogPanel_FlyReward;
class FlyFollowSpline;

class FlyRewardControl : public engine::Behaviour {
    ENGINE_COMPONENT(FlyRewardControl)
public:
    float intervalTime = 120;
    float nowTime = 120;
    std::string gameBGMusic;
    std::vector<std::string> giftBGMusics{"GIFT"};
    engine::Ref<DialogPanel_FlyReward> dialogPanel_FlyReward;
    engine::Ref<FlyFollowSpline> _flyFollowSpline;
    std::vector<engine::Ref<engine::Spline>> pathList;
    engine::Ref<engine::GameObject> flyingGift;
    engine::Event<> watchAdSucceedEvents;
    bool isShowing = false;

    FlyFollowSpline* flyFollowSpline();
    void OnClickGift();
    void OnNoAD();
    void OnWatchAdSucceed();
    void Close();
    void Init();
    void StartShow();
    void ShowOver();
    engine::Spline* RandomGiftPath();
    std::string RandomGiftBgMusic();
    void ChangeToGiftStateMusic();
    void ChangeToNormalMusic();
    void CheckFlyFollowSpline();

    void start() override;
    void update() override;

private:
    // The dialog was opened for the current gift and its video has not paid yet.
    bool offerOpen_ = false;
};
