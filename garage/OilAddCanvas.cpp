/*
 * Sells fuel in a dialog: both ways of paying add fuel through OilAdder::WatchADsdPlayerLife and
 * then go through OnClose. Buttons are covered or hidden by CheckBuyState, which runs at start and
 * again on the notification of the same name, while update keeps the countdown current. The flag
 * closed_ links OnClose and on_destroy, so that the empty-tank notice is re-armed whichever of
 * them comes first.
 */
#include "garage/OilAddCanvas.h"

#include "engine/audio/AudioManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/core/Text.h"
#include "engine/notify/NotificationCenter.h"
#include "engine/time/TimeState.h"
#include "engine/ui/Text.h"
#include "frame/data/Main.h"
#include "frame/data/MoneyReason.h"
#include "frame/data/UserDataData.h"
#include "frame/scenes/Loading.h"
#include "frame/scenes/SceneLoading.h"
#include "frame/sdk/SDKManager.h"
#include "garage/OilAdder.h"
#include "missions/rule/CarParkGameRule.h"
#include "services/ads/RewardWatchAdButton.h"
#include "ui/widget/WidgetManager.h"
#include "vehicle/controller/VantorCarControllerV2.h"

ENGINE_CLASS(OilAddCanvas, SDKComponent, "OilAddCanvas") {
    c.field("watchAdAwardPesent", &OilAddCanvas::watchAdAwardPesent);
    c.field("cashMoneybuy", &OilAddCanvas::cashMoneybuy);
    c.field("cashwardPesent", &OilAddCanvas::cashwardPesent);
    c.method("OnCashBuy", &OilAddCanvas::OnCashBuy);
    c.method("OnClose", &OilAddCanvas::OnClose);
    c.method("GoShop", &OilAddCanvas::GoShop);
    c.method("OnGarage", &OilAddCanvas::OnGarage);
    c.method("SuccessWatchADs", &OilAddCanvas::SuccessWatchADs);
    c.method("CheckBuyState", &OilAddCanvas::CheckBuyState);
}

namespace {
void shown(engine::GameObject* go, bool flag) {
    if (go && go->active_self() != flag) go->set_active(flag);
}
} // namespace

void OilAddCanvas::start() {
    if (WatchReward) {
        // The button keeps these callbacks and may outlive the dialog, so they hold a Ref and test
        // it.
        engine::Ref<OilAddCanvas> self(this);
        WatchReward->finishWatchAdAction = [self] {
            if (self) self->SuccessWatchADs();
        };
        WatchReward->availableActionButton = [self](RewardWatchAdButton* button) {
            if (self) self->OnClickWatchVideo(button);
        };
    }
    CheckBuyState();
    engine::notifications().add_observer(this, "CheckBuyState");
}

void OilAddCanvas::on_destroy() {
    engine::notifications().remove_observer(this);
    // However the dialog goes (a button, a scene change), the next empty tank opens it again.
    if (!closed_ && OilAdder::sington) OilAdder::sington->postOnBuyOil = true;
}

void OilAddCanvas::CheckBuyState() {
    const bool full = OilAdder::GetSington()->OilIsFull();
    shown(watchADsMask.get(), full);
    shown(cashBuyButtonMask.get(), full);
    // Fuel does not refill over time in the "ingame" scene (see OilAdder::CanAddOil), so the
    // countdown and its caption are turned off there and the garage button takes their place.
    const bool inLevel = SceneLoading::GetCurrentSceneName() == "ingame";
    shown(garageButton.get(), inLevel);
    if (remainTime_OneLife) remainTime_OneLife->set_enabled(!inLevel);
    if (automaticText) automaticText->set_enabled(!inLevel);
}

void OilAddCanvas::update() {
    OilAdder* oil = OilAdder::GetSington();
    // A full tank shows zero instead of the last stored remainder.
    OilAdder::SetTime(remainTime_OneLife.get(), oil->OilIsFull() ? 0.0f : oil->remainAddoilTime);
}

void OilAddCanvas::OnCashBuy() {
    auto user = Main::Sington()->GetUserData();
    // Too few coins, or no user data, leaves the dialog open and changes nothing.
    if (!user || user->money() < cashMoneybuy) return;
    {
        // The price and the fuel are saved as one.
        engine::Prefs::Transaction purchase(engine::prefs());
        {
            // The inner block limits the reason "fuel" to this one payment.
            MoneyReason why("fuel");
            Main::PayMoeny(cashMoneybuy, false);
        }
        // The amount is added to what is left and capped at the maximum: 60 on top of 70 in a tank
        // of 100 gives 100.
        OilAdder::GetSington()->WatchADsdPlayerLife(cashwardPesent);
    }
    engine::AudioManager::play_sound("Buy");
    OnClose();
}

void OilAddCanvas::OnClickWatchVideo(RewardWatchAdButton* button) {
    if (SDKManager* hub = SDKManager::Instance()) hub->WatchRewardAd(button);
}

void OilAddCanvas::SuccessWatchADs() {
    engine::AudioManager::play_sound("Buy");
    OilAdder::GetSington()->WatchADsdPlayerLife(watchAdAwardPesent);
    // OilAdder::DelayPost took control of the car away for a fixed time; the reward gives it back
    // without waiting for that to run out.
    if (CarParkGameRule* rule = CarParkGameRule::single.get())
        if (rule->userCar) rule->userCar->canControl = true;
    OnClose();
}

void OilAddCanvas::OnClose() {
    // Several buttons lead here, and only the first call logs, re-arms and destroys.
    if (closed_) return;
    closed_ = true;
    engine::log_info("Close Oil Add Canvas " + engine::text::to_text(engine::Time::time()), this);
    OilAdder::GetSington()->postOnBuyOil = true;
    engine::destroy(game_object());
}

void OilAddCanvas::GoShop() {
    if (auto* manager = Orvane::Widget::WidgetManager::Instance())
        manager->Push(Orvane::Widget::WidgetName::ShopPanle, true, false, false, false, true);
    OnClose();
}

void OilAddCanvas::OnGarage() {
    // Loading a scene does not pass through OnClose, so the notice is re-armed here.
    OilAdder::GetSington()->postOnBuyOil = true;
    Loading::LoadScene("Garage", "Loading");
}
