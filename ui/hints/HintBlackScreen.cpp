/*
 * Drives a black image through fade-in, hold and fade-out, one step per update. isShowing marks
 * the fade-in, isHideing the fade-out, and neither one while isActivate is set means the hold. The
 * PlayBlack overloads queue their callbacks on the two events and call Start, which begins a fade
 * or lengthens the running one. CloseblackAnim ends the cycle, runs the end event and gives the
 * screen back to HintInfoManage unless isNoRecover is set.
 */
#include "ui/hints/HintBlackScreen.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/time/TimeState.h"
#include "engine/ui/Image.h"
#include "ui/hints/HintInfoManage.h"

namespace KeshHintInfo {

ENGINE_CLASS(HintBlackScreen, engine::Behaviour, "HintBlackScreen") {
    c.field("showtime", &HintBlackScreen::showtime);
    c.field("isActivate", &HintBlackScreen::isActivate);
    c.field("fadeTime", &HintBlackScreen::fadeTime);
    c.field("isNoRecover", &HintBlackScreen::isNoRecover);
    c.field("isDurationBlack", &HintBlackScreen::isDurationBlack);
    c.field("fadePre", &HintBlackScreen::fadePre);
    c.method("HideBlack", &HintBlackScreen::HideBlack);
    c.method("RunBlackEvent", &HintBlackScreen::RunBlackEvent);
    c.method("RunBlackEndEvent", &HintBlackScreen::RunBlackEndEvent);
    c.method("CloseblackAnim", &HintBlackScreen::CloseblackAnim);
}

namespace {
void log_play() {
    engine::log_info("Play Black -" + engine::text::to_text(engine::Time::time()));
}
} // namespace

void HintBlackScreen::InitData(engine::Image* image) {
    blackimage = image;
    game_object()->set_active(true);
}

bool HintBlackScreen::Start(float time, float fade) {
    // A running fade is not restarted: a hold of 1 second asked for 2 more becomes 3, and the new
    // fade length is ignored.
    if (isActivate) {
        showtime += time;
        return false;
    }
    isActivate = true;
    fadePre = 0;
    if (blackimage) {
        blackimage->set_enabled(true);
        blackimage->set_color({0, 0, 0, 0});
    }
    showtime = time;
    fadeTime = fade;
    isHideing = false;
    isShowing = true;
    return true;
}

bool HintBlackScreen::PlayBlack(float time, float fade) {
    log_play();
    return Start(time, fade);
}

bool HintBlackScreen::PlayBlack(Callback blackCallback, Callback endCallback, float time, float fade) {
    log_play();
    // Listeners are added before Start is called, so they are queued even when it only extends a
    // running fade.
    if (endCallback) playblackEnd_Event.add_listener(std::move(endCallback));
    if (blackCallback) playblackevent.add_listener(std::move(blackCallback));
    return Start(time, fade);
}

bool HintBlackScreen::PlayBlack(Callback callback, bool isEnd, float time, float fade) {
    log_play();
    if (callback) (isEnd ? playblackEnd_Event : playblackevent).add_listener(std::move(callback));
    const bool started = Start(time, fade);
    if (!started) engine::log_info("已经启动？-<");
    return started;
}

void HintBlackScreen::ShowBlack(Callback callback) {
    // isNoRecover keeps this screen out of the shared pool when it closes, and isDurationBlack
    // makes update stay black after the hold.
    isNoRecover = true;
    isDurationBlack = true;
    PlayBlack(std::move(callback), false, 1, 0.5f);
}

// Only lifts the block; update does the fading, and not before the hold time has passed.
void HintBlackScreen::HideBlack() {
    isDurationBlack = false;
}

void HintBlackScreen::AddEvent(Callback callback) {
    // On an idle screen the callback is dropped, not kept for the next fade.
    if (isActivate && callback) playblackEnd_Event.add_listener(std::move(callback));
}

void HintBlackScreen::SetWaitTime(float seconds) {
    // Replaces the hold, whereas Start on a running fade adds to it. The time counts from the
    // moment of full black.
    showtime = seconds;
}

void HintBlackScreen::RunBlackEvent() {
    if (playblackevent.listener_count() == 0) return;
    // Runs from a copy with the event already emptied, so a listener added during the run is kept
    // for the next one instead of being wiped.
    engine::Event<> run = playblackevent;
    playblackevent.remove_all_listeners();
    run.invoke();
}

void HintBlackScreen::RunBlackEndEvent() {
    if (playblackEnd_Event.listener_count() == 0) return;
    engine::Event<> run = playblackEnd_Event;
    playblackEnd_Event.remove_all_listeners();
    run.invoke();
}

void HintBlackScreen::CloseblackAnim() {
    // Cleared before the end event, so a listener that plays this screen again starts a new fade
    // instead of extending the finished one.
    isActivate = false;
    if (blackimage) blackimage->set_enabled(false);
    RunBlackEndEvent();
    if (!isNoRecover) HintInfoManage::RecoverBlackScreen(this);
}

void HintBlackScreen::update() {
    if (!isActivate) return;
    const float dt = engine::Time::unscaled_delta_time();
    if (isShowing) {
        // With a fadeTime of 0.5 and frames of 0.1 second, each frame adds 0.2, so full black
        // takes about five frames.
        fadePre += dt / fadeTime;
        if (blackimage) {
            engine::Color c = blackimage->color();
            blackimage->set_color({c.r, c.g, c.b, fadePre});
        }
        if (fadePre >= 1) {
            // The last step can overshoot, for example to 1.1, so the value and the alpha are set
            // back to exactly 1 before the fade-out counts down from there.
            fadePre = 1;
            nowtime = static_cast<float>(engine::Time::unscaled_time());
            if (blackimage) blackimage->set_color({0, 0, 0, 1});
            isShowing = false;
            isHideing = false;
            RunBlackEvent();
        }
        return;
    }
    if (!isHideing) {
        if (engine::Time::unscaled_time() > static_cast<double>(nowtime) + showtime)
            isHideing = true;
        else
            return;
    }
    // isHideing is already set by now, so once the flag is cleared the fade-out starts at the next
    // update with no second hold.
    if (isDurationBlack) return;
    fadePre -= dt / fadeTime;
    if (blackimage) {
        engine::Color c = blackimage->color();
        blackimage->set_color({c.r, c.g, c.b, fadePre});
    }
    if (fadePre <= 0) {
        fadePre = 0;
        CloseblackAnim();
    }
}

} // namespace KeshHintInfo
