#pragma once
// The lottery screen: it loads the prize rows, hands their records to the
// spinner, starts spins from its buttons and pays the prize when a spin ends
// (OnReward, bound to the spinner's prize event): vehicles, paints, wheels
// and images are unlocked, cash packs add their coins when the player closes
// the prize's tip, special prizes fire the screen's events. The prize shows
// in the reward tip of the widget stack (the claim dialog stands in where
// there is no stack).
//
// A prize is drawn and paid in one go: the counters and a cash pack's coins
// still to be paid are stored together when the spin ends, and coins left
// unpaid by a closed app are paid the next time the garage or this screen
// opens (PayPendingCash). A spin cut off by a closed app draws nothing.
//
// Report line: "lottery prize <row> <kind> <text> at <t> s".

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "garage/lottery/LotteryBaseElement.h"

namespace engine {
class Button;
}
class LotteryBaseControl;
class LotteryData;
class LotteryItemClaimDialog;

class LotteryReward : public engine::Behaviour {
    ENGINE_COMPONENT(LotteryReward)
public:
    using ViewData = LotteryBaseElement::ViewData;

    engine::Ref<engine::Button> lotteryButton;
    engine::Ref<engine::GameObject> watchaAdButton;
    engine::Ref<LotteryBaseControl> lottery;
    engine::Ref<LotteryItemClaimDialog> claimDialog;
    std::vector<std::shared_ptr<LotteryData>> datas;
    std::vector<std::shared_ptr<ViewData>> viewDatas;
    engine::Ref<engine::Transform> testButtonParent;
    std::vector<engine::Ref<engine::Button>> testButtons;
    engine::Event<> additionInitAction;
    engine::Event<> emptyRewardAction;
    engine::Event<> autoLotteryChangceRewardAction;
    engine::Event<> rewardHasAction;

    void StartAction() { StartAction(-1); }
    void StartAction(int forceRewardIndex);
    void StartActionWithDelay(float delayTime);
    void ShowLotteryButtonWithDelay(float delayTime);
    void ToggleLotteryButton(bool flag);
    void ToggleWatchAdButton(bool flag);
    void OnReward(LotteryBaseElement* element);
    void RefreshData();
    void RemoveAdReward();
    void OnNoAd();
    void GetTestButtons();
    void AddTestButtonEvnet();
    void OnTestButtonClick(engine::Button* button);

    // Pays the coins of a cash pack whose tip a closed app left open.
    static void PayPendingCash();
    // The coins waiting for their tip as saved: a negative or unreadable value
    // counts as none, one of another kind is read as a whole number (logged).
    static int PendingCash();

    void start() override;

private:
    void LoadRows();
    void ShowRewardTip(const ViewData& prize, std::function<void()> backAction);
    void VehiclePrize(const ViewData& prize);
    void ItemPrize(const ViewData& prize);
    static int SaturatedSum(int a, int b);
};
