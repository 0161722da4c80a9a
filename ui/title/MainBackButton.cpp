/*
 * Turns a click into one back step: the listener added in start schedules OnBackClick, which drops
 * steps that follow too closely, and the static OnBackAction chooses what to undo. BackKeyButton
 * calls OnBackAction directly, without the delay or the interval check. NeedBackButton tests the
 * same conditions as OnBackAction and has to be kept in step with it, because update shows or
 * hides the button by its answer.
 */
#include "ui/title/MainBackButton.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/notify/NotificationCenter.h"
#include "engine/time/TimeState.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "frame/scenes/Loading.h"
#include "garage/Garage.h"
#include "garage/UnlockTypePanel.h"
#include "ui/widget/WidgetManager.h"
#include "ui/widget/WidgetPopAndCacheButton.h"

ENGINE_CLASS(MainBackButton, engine::Behaviour, "MainBackButton") {
    c.field("actionDelayTime", &MainBackButton::actionDelayTime);
    c.field("backSceneName", &MainBackButton::backSceneName);
    c.field("clickMinInterval", &MainBackButton::clickMinInterval);
    c.field("lastClickTime", &MainBackButton::lastClickTime);
    c.field("checkifNeedItem", &MainBackButton::checkifNeedItem);
    c.method("OnBackClickWithDelay", &MainBackButton::OnBackClickWithDelay);
    c.method("OnBackClick", &MainBackButton::OnBackClick);
}

namespace {
float real_time() { return static_cast<float>(engine::Engine::current().time().realtime_since_startup()); }
} // namespace

void MainBackButton::start() {
    if (!backButton) return;
    // The listener and the delayed call hold a Ref and test it, so one that fires after this
    // component is gone does nothing.
    engine::Ref<MainBackButton> self(this);
    click_id_ = backButton->on_click.add_listener([self] {
        if (self) self->OnBackClickWithDelay();
    });
    listening_ = true;
}

void MainBackButton::on_destroy() {
    if (listening_ && backButton) backButton->on_click.remove_listener(click_id_);
    listening_ = false;
}

void MainBackButton::OnBackClickWithDelay() {
    engine::Ref<MainBackButton> self(this);
    engine::tween::delayed_call(actionDelayTime, [self] {
        if (self) self->OnBackClick();
    }, true);
}

void MainBackButton::OnBackClick() {
    float now = real_time();
    // With an interval of 1, a step at 10.0 passes and one at 10.6 is dropped. The dropped one
    // does not move lastClickTime, so a step at 11.0 passes again. The starting value -1 lets the
    // first click through even at time 0.
    if (now - lastClickTime < clickMinInterval) {
        engine::log_error("Ignore Double Click");
        return;
    }
    lastClickTime = now;
    OnBackAction(this, backSceneName);
}

// Takes at most one step per call: with both cached widgets and an open one, only the cached ones
// come back. The notification goes out even when nothing was done, and TopBarW observes it to
// clear its chosen buttons.
bool MainBackButton::OnBackAction(engine::Component* aSender, const std::string& backSceneName) {
    bool done = false;
    Orvane::Widget::WidgetManager* widgets = Orvane::Widget::WidgetManager::Instance();
    if (WidgetPopAndCacheButton::CheckPushCacheWidgets(false)) {
        WidgetPopAndCacheButton::PushCacheWidgets();
        done = true;
    } else if (widgets && widgets->nowStackSize() > 0) {
        widgets->Pop(true);
        done = true;
    } else if (!backSceneName.empty()) {
        if (Garage::_instance) Garage::_instance->CheckCarSurface();
        Loading::LoadScene(backSceneName, "Loading");
        done = true;
    }
    engine::Engine::current().notifications().post("SetAllUnchoosed", aSender);
    return done;
}

bool MainBackButton::NeedBackButton(const std::string& backSceneName) {
    Orvane::Widget::WidgetManager* widgets = Orvane::Widget::WidgetManager::Instance();
    if (widgets) widgets->ClearNullItems();
    if (WidgetPopAndCacheButton::CheckPushCacheWidgets(false)) return true;
    if (widgets && widgets->nowStackSize() > 0) return true;
    return !backSceneName.empty();
}

void MainBackButton::update() {
    if (!checkifNeedItem) return;
    bool need = NeedBackButton(backSceneName);
    // Scaling to 0 leaves the object active, so update keeps running and can bring the button
    // back.
    game_object()->transform()->set_local_scale(need ? engine::Vector3{1, 1, 1} : engine::Vector3{0, 0, 0});
    UnlockTypePanel::ToggleOjectActive(conflitItems, !need);
}
