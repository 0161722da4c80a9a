#pragma once
// The coin counter: shows the player's coins, refreshed every half second
// while enabled (on real time while the game is paused, so it keeps counting).
// The count itself is NumberShowWithAnim's.

#include "ui/controls/NumberShowWithAnim.h"

class moneyShow : public NumberShowWithAnim {
    ENGINE_COMPONENT(moneyShow)
public:
    enum class moneyType : int { money = 0 };
    moneyType _moneyType = moneyType::money;

    void on_enable() override;
    void on_disable() override;
    engine::Routine DoUpdate() override;
};
