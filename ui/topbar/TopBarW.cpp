/*
 * Runs a bar of buttons that open widgets on the shared WidgetManager stack, and keeps the
 * buttons' chosen marks in line with that stack. awake connects the clicks, and start adds the
 * notification observers and the reward listener. Dialog buttons go through
 * WidgetDialogButtonClick, which pushes a widget or, for a button already chosen, steps back.
 * Since a widget can also close without the bar, the marks are cleared by the "SetAllUnchoosed"
 * notification too, and by a check shortly after a dialog button's click.
 */
#include "ui/topbar/TopBarW.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "engine/notify/NotificationCenter.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "garage/DailyBonusControl.h"
#include "ui/controls/ThreeStateButton.h"
#include "ui/tween/UITween.h"
#include "ui/widget/WidgetManager.h"

using Orvane::Widget::WidgetManager;
using Orvane::Widget::WidgetName;

// "SetAllUnchoosed", "FreshRedPointSymbol" and "ChechTweenOverButtonState" are used again as
// strings in start and WidgetDialogButtonClick, so a rename has to cover both places.
ENGINE_CLASS(TopBarW, Orvane::Widget::Widget, "TopBarW") {
    c.method("OnDailyClick", &TopBarW::OnDailyClick);
    c.method("OnDailySpinClick", &TopBarW::OnDailySpinClick);
    c.method("OnSettingClick", &TopBarW::OnSettingClick);
    c.method("OnPhotoClick", &TopBarW::OnPhotoClick);
    c.method("OpenNewsPanel", &TopBarW::OpenNewsPanel);
    c.method("OnInfoClicked", &TopBarW::OnInfoClicked);
    c.method("OnCashClick", &TopBarW::OnCashClick);
    c.method("OnGoldClick", &TopBarW::OnGoldClick);
    c.method("OnShopClick", &TopBarW::OnShopClick);
    c.method("OnGoldShopClick", &TopBarW::OnGoldShopClick);
    c.method("OnBack", &TopBarW::OnBack);
    c.method("SetAllUnchoosed", &TopBarW::SetAllUnchoosed);
    c.method("FreshDailyLightState", &TopBarW::FreshDailyLightState);
    c.method("FreshRedPointSymbol", &TopBarW::FreshRedPointSymbol);
    c.method("ChechTweenOverButtonState", &TopBarW::ChechTweenOverButtonState);
}

engine::Ref<TopBarW> TopBarW::instance;

namespace {

engine::StaticReset reset_top_bar([] { TopBarW::instance = nullptr; });

// Prefers the button that was assigned and falls back to one on the same object; the result may be
// null, which on_click accepts.
engine::Button* button_of(ThreeStateButton* b) {
    if (!b) return nullptr;
    if (b->_button) return b->_button.get();
    return b->get_component<engine::Button>();
}

// The listener's id is not kept, so it is never removed; the Ref makes it do nothing once the bar
// is gone.
void on_click(engine::Button* button, TopBarW* bar, void (TopBarW::*handler)()) {
    if (!button) return;
    engine::Ref<TopBarW> self(bar);
    button->on_click.add_listener([self, handler] {
        if (self) (self.get()->*handler)();
    });
}

} // namespace

void TopBarW::awake() {
    // A second bar is reported but not refused: it still connects its buttons and becomes the
    // instance, so the last one to awake wins.
    if (instance && instance.get() != this) engine::log_error("Conflict TopBarW Items ", this);
    on_click(button_of(dailyButton.get()), this, &TopBarW::OnDailyClick);
    on_click(button_of(dailySpinButton.get()), this, &TopBarW::OnDailySpinClick);
    on_click(button_of(settingButton.get()), this, &TopBarW::OnSettingClick);
    on_click(button_of(photosButton.get()), this, &TopBarW::OnPhotoClick);
    on_click(button_of(newsButton.get()), this, &TopBarW::OpenNewsPanel);
    on_click(button_of(infoButton.get()), this, &TopBarW::OnInfoClicked);
    on_click(cashButton.get(), this, &TopBarW::OnCashClick);
    on_click(golaButton.get(), this, &TopBarW::OnGoldClick);
    instance = this;
}

void TopBarW::start() {
    SetAllUnchoosed();
    engine::notifications().add_observer(this, "SetAllUnchoosed");
    engine::notifications().add_observer(this, "FreshRedPointSymbol");
    engine::Ref<TopBarW> self(this);
    // The event belongs to DailyBonusControl and not to this bar, so the id is kept for
    // StopListening to take the listener off again.
    reward_listener_ = DailyBonusControl::OnGetReward.add_listener([self] {
        if (self) self->FreshRedPointSymbol();
    });
    FreshDailyLightState();
}

// An id of 0 means no listener. Resetting it lets both DestroyWidget and on_destroy call this, in
// either order, with a single removal.
void TopBarW::StopListening() {
    if (reward_listener_ != 0) DailyBonusControl::OnGetReward.remove_listener(reward_listener_);
    reward_listener_ = 0;
}

void TopBarW::DestroyWidget() {
    StopListening();
    Widget::DestroyWidget();
}

void TopBarW::on_destroy() {
    StopListening();
}

void TopBarW::OnDailyClick() { WidgetDialogButtonClick(dailyButton.get(), WidgetName::DailyPanel); }
void TopBarW::OnDailySpinClick() {
    WidgetDialogButtonClick(dailySpinButton.get(), WidgetName::SpinPrizeWheelPanel);
}
void TopBarW::OnSettingClick() {
    WidgetDialogButtonClick(settingButton.get(), WidgetName::SettingPanel, "SettingButton");
}
void TopBarW::OnPhotoClick() { WidgetDialogButtonClick(photosButton.get(), WidgetName::PhotoPanel); }
void TopBarW::OpenNewsPanel() { WidgetDialogButtonClick(photosButton.get(), WidgetName::NewsPanel); }
void TopBarW::OnInfoClicked() { WidgetDialogButtonClick(photosButton.get(), WidgetName::InfoContact); }
void TopBarW::OnCashClick() { OnShopClick(); }
void TopBarW::OnGoldClick() { OnGoldShopClick(); }

// Pushes directly instead of through WidgetDialogButtonClick: no button is marked as chosen for
// the shop, and no later check is scheduled.
void TopBarW::OnShopClick() {
    SetAllUnchoosed();
    if (WidgetManager* stack = WidgetManager::Instance()) stack->Push(WidgetName::ShopPanle, true, true, false, false, true);
}

void TopBarW::OnGoldShopClick() {
    SetAllUnchoosed();
    if (WidgetManager* stack = WidgetManager::Instance())
        stack->Push(WidgetName::GoldShopPanel, true, true, false, false, true);
}

// Works as a switch on the button's chosen mark. A first click on the daily button pushes its
// panel and marks the button; a second click finds the mark, clears it and pops the top widget.
// The optional tween is shown and hidden along with it.
void TopBarW::WidgetDialogButtonClick(ThreeStateButton* dialogButton, WidgetName id, const std::string& tweenName) {
    WidgetManager* stack = WidgetManager::Instance();
    // Without a button there is no mark to switch on, so each call pushes, and neither the tween
    // nor the later check is run.
    if (!dialogButton) {
        if (stack) stack->Push(id, true, false, false, false, true);
        return;
    }
    if (dialogButton->choosed) {
        OnBack();
        if (!tweenName.empty()) UITween::HideTween(tweenName);
    } else {
        if (stack) stack->Push(id, true, true, false, false, true);
        // All marks are cleared before the new one is set, so one button at most is chosen among
        // those SetAllUnchoosed covers.
        SetAllUnchoosed();
        dialogButton->SetChoosed(true);
        if (!tweenName.empty()) UITween::ShowTween(tweenName);
    }
    invoke("ChechTweenOverButtonState", 0.6f);
}

// The marks are cleared even when the stack is empty and there is nothing to pop.
void TopBarW::OnBack() {
    SetAllUnchoosed();
    WidgetManager* stack = WidgetManager::Instance();
    if (stack && stack->nowStackSize() > 0) stack->Pop(true);
}

void TopBarW::SetAllUnchoosed() {
    ThreeStateButton::SetChoosed(false, {dailyButton.get(), dailySpinButton.get(), settingButton.get(),
                                         photosButton.get()});
}

// The light is on while the advert reward has not been taken.
void TopBarW::FreshDailyLightState() {
    if (dailyButton) dailyButton->SetLight(!DailyBonusControl::HasGotAdsReward());
}

// Reads the reward state only after the 3 seconds have passed, so the light shows what holds then
// and not at the moment of the call.
void TopBarW::FreshRedPointSymbol() {
    engine::Ref<TopBarW> self(this);
    engine::tween::delayed_call(3.0f, [self] {
        if (self) self->FreshDailyLightState();
    }, true);
}

// Catches a widget whose object was switched off while it is still on top of the stack: the
// manager is told its id and the marks are cleared. With an empty stack the marks stay as they
// are.
void TopBarW::ChechTweenOverButtonState() {
    WidgetManager* stack = WidgetManager::Instance();
    if (!stack || stack->nowStackSize() == 0) return;
    Orvane::Widget::Widget* top = stack->GetTopWidget();
    if (top && !top->game_object()->active_self()) {
        stack->SetPopOver(top->Id());
        SetAllUnchoosed();
    }
}
