/*
 * Runs a dialog that reports the player's choice through callbacks handed over with each message.
 * ShowInfo stores the callbacks after a short delay, opens the panel and picks the buttons and the
 * look; a button handler then goes through Run, which calls its callback and closes the panel. The
 * open_ flag pairs the time freeze taken in Open with its release in Close.
 */
#include "services/ads/DialogPanel_FlyReward.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "frame/time/TimeManager.h"
#include "ui/tween/UITween.h"

ENGINE_CLASS(DialogPanel_FlyReward, engine::Behaviour, "DialogPanel_FlyReward") {
    c.method("OnOK", &DialogPanel_FlyReward::OnOK);
    c.method("OnWatchAdSucceed", &DialogPanel_FlyReward::OnWatchAdSucceed);
    c.method("OnNoAD", &DialogPanel_FlyReward::OnNoAD);
    c.method("OnNo", &DialogPanel_FlyReward::OnNo);
    c.method("Close", &DialogPanel_FlyReward::Close);
}

namespace {
void set_active(const engine::Ref<engine::GameObject>& item, bool flag) {
    if (engine::GameObject* go = item.get()) go->set_active(flag);
}
} // namespace

void DialogPanel_FlyReward::ShowInfo(const std::string& text, std::function<void()> okFunction, bool isTip,
                                     std::function<void()> watchAdSucceedFunction,
                                     std::function<void()> noAdFunction, std::function<void()> noFunction) {
    // The delayed call may outlive the dialog, so it holds a Ref and gives up when that has become
    // empty.
    engine::Ref<DialogPanel_FlyReward> self(this);
    engine::tween::delayed_call(
        0.1f,
        [self, text, okFunction, isTip, watchAdSucceedFunction, noAdFunction, noFunction]() mutable {
            DialogPanel_FlyReward* d = self.get();
            if (!d) return;
            engine::log_info(text, d);
            if (engine::Text* label = d->info.get()) label->set_text(text);
            d->Open();
            // Just the callbacks of the chosen mode are replaced; those of the other mode stay
            // stored, but their buttons are hidden.
            if (isTip) {
                d->OKFunction = std::move(okFunction);
                set_active(d->ok, true);
                set_active(d->yes, false);
                set_active(d->no, false);
            } else {
                d->WatchAdSucceedFunction = std::move(watchAdSucceedFunction);
                d->NoAdFunction = std::move(noAdFunction);
                d->NoFunction = std::move(noFunction);
                set_active(d->ok, false);
                set_active(d->yes, true);
                set_active(d->no, true);
            }
            // The look is chosen by searching the message itself, so FlyRewardControl::OnNoAD must
            // keep this exact wording in its text; otherwise the ordinary look appears.
            if (text.find("No Ad Available") != std::string::npos) d->SetNoAdTip();
            else d->SetHaveAdTip();
        },
        true);
}

void DialogPanel_FlyReward::Open() {
    game_object()->set_active(true);
    UITween::SetTweenHide("DialogPanel");
    UITween::ShowTween("DialogPanel");
    // A second message may arrive while the panel is open; freezing once per opening keeps it
    // matched by the single unfreeze in Close.
    if (!open_) TimeManager::FreezeTime(game_object());
    open_ = true;
}

void DialogPanel_FlyReward::Close() {
    if (open_) TimeManager::UnFreezeTime(game_object());
    open_ = false;
    game_object()->set_active(false);
}

void DialogPanel_FlyReward::Run(std::function<void()>& callback) {
    // The callback is moved out and cleared before it runs, so a second press finds nothing to
    // call. It may itself call ShowInfo: that opens later, after the Close below, so the new
    // message is not shut at once.
    std::function<void()> call = std::move(callback);
    callback = nullptr;
    if (call) call();
    Close();
}

void DialogPanel_FlyReward::OnOK() { Run(OKFunction); }
void DialogPanel_FlyReward::OnWatchAdSucceed() { Run(WatchAdSucceedFunction); }
void DialogPanel_FlyReward::OnNoAD() { Run(NoAdFunction); }
void DialogPanel_FlyReward::OnNo() { Run(NoFunction); }

void DialogPanel_FlyReward::SetNoAdTip() {
    if (engine::Text* label = info.get()) label->game_object()->set_active(false);
    set_active(closeButton, false);
    set_active(noImageObject, true);
}

void DialogPanel_FlyReward::SetHaveAdTip() {
    if (engine::Text* label = info.get()) label->game_object()->set_active(true);
    set_active(closeButton, true);
    set_active(noImageObject, false);
}
