#pragma once
// The garage's gift dialog "GiftPanel": the open button pays a random amount
// of coins from minReward up to (not including) maxReward, plays the opening
// animation and then shows the amount in the reward tip, which closes the
// gift 3 s later. Offered by the garage at most once a run (FirstEnter).

#include <string>

#include "engine/core/Ref.h"
#include "ui/widget/Widget.h"

namespace engine {
class GameObject;
class Text;
}

class GiftPanel : public Orvane::Widget::Widget {
    ENGINE_COMPONENT(GiftPanel)
public:
    GiftPanel() = default;
    GiftPanel(const GiftPanel&) = default;

    static bool FirstEnter;

    std::string LastGetReward = "LastGetReward";
    int minReward = 100;
    int maxReward = 500;
    float animationTime = 1;
    engine::Ref<engine::GameObject> animation;
    engine::Ref<engine::Text> getText;
    int getRewrd = 0;

    void GetReward();
    void Close();
    // The closing steps: the garage's screen back, the top widget popped.
    static void CloseGift();

private:
    bool opened_ = false;
    bool closed_ = false;
};
