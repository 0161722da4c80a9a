#include "garage/moneyShow.h"

#include "engine/core/Engine.h"
#include "frame/data/Main.h"
#include "frame/data/UserDataData.h"
#include "frame/time/TimeManager.h"

ENGINE_CLASS(moneyShow, NumberShowWithAnim, "moneyShow") {}

void moneyShow::on_enable() { NumberShowWithAnim::on_enable(); }

void moneyShow::on_disable() { NumberShowWithAnim::on_disable(); }

engine::Routine moneyShow::DoUpdate() {
    while (true) {
        if (auto user = Main::Sington()->GetUserData()) FreashCoins(user->money());
        // Half a second of game time, counted on real time while the game is paused
        // (a pause that starts during the wait does not stop the counter).
        for (float waited = 0; waited < 0.5f;) {
            co_await engine::NextFrame{};
            const auto& time = engine::Engine::current().time();
            waited += TimeManager::scale() != 0.0f ? time.delta_time() : time.unscaled_delta_time();
        }
    }
}
