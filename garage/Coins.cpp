/*
 * Keeps a coin label in step with the user's money by polling. Enabling writes the balance at
 * once, without a count; after that update calls Refresh at intervals, and a difference starts the
 * animation. nowMoney is the balance last seen, so during a count it is the target and not the
 * number on screen.
 */
#include "garage/Coins.h"

#include "engine/core/GameObject.h"
#include "engine/core/Text.h"
#include "engine/time/TimeState.h"
#include "engine/ui/Text.h"
#include "frame/data/Main.h"
#include "frame/data/UserDataData.h"
#include "ui/animation/TextChangeAnimation.h"
#include "ui/window/GameWindowInterface.h"

ENGINE_CLASS(Coins, engine::Behaviour, "Coins") {
    c.field("checkTime", &Coins::checkTime);
    c.method("OnShop", &Coins::OnShop);
}

namespace {
int wallet() {
    auto user = Main::Sington()->GetUserData();
    // Without user data the balance reads as 0.
    return user ? user->money() : 0;
}
} // namespace

void Coins::start() { nowTime = engine::Time::realtime_since_startup(); }

void Coins::on_enable() {
    nowMoney = wallet();
    if (text) text->set_text(engine::text::to_text(nowMoney));
}

void Coins::update() {
    const double now = engine::Time::realtime_since_startup();
    // With checkTime 0.5 and the last check at 10.0, a frame at 10.5 still waits and one at 10.6
    // checks.
    if (now <= nowTime + checkTime) return;
    nowTime = now;
    Refresh();
}

void Coins::Refresh() {
    const int money = wallet();
    if (money == nowMoney) return;
    nowMoney = money;
    if (!text) return;
    if (!textAnim) {
        textAnim = text->game_object()->get_component<TextChangeAnimation>();
        if (!textAnim) textAnim = text->game_object()->add_component<TextChangeAnimation>();
        textAnim->text = text;
    }
    textAnim->isSpeedIncrease = false;
    textAnim->ChangeNum(money, nullptr, false, 0.5f);
}

void Coins::OnShop() { GameWindowInterface::OpenWindow(GameWindow::Shop); }
