/*
 * Cycles between waiting and showing a gift, and guards the payment for it. While waiting, update
 * counts nowTime down; at zero StartShow switches the music, picks a path and restarts the
 * follower. A tap opens the dialog, whose callbacks lead back to OnWatchAdSucceed or OnNoAD.
 * ShowOver hides the gift, restores the music and restarts the wait. Two flags carry the state:
 * isShowing for the flight and offerOpen_ for an unpaid offer, and they can end at different
 * moments.
 */
#include "services/ads/FlyRewardControl.h"

#include <algorithm>

#include "engine/audio/AudioManager.h"
#include "engine/audio/PlaylistController.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "engine/spline/Spline.h"
#include "services/ads/DialogPanel_FlyReward.h"
#include "services/ads/FlyFollowSpline.h"
#include "services/analytics/AnalyticsEvent.h"

ENGINE_CLASS(FlyRewardControl, engine::Behaviour, "FlyRewardControl") {
    c.field("intervalTime", &FlyRewardControl::intervalTime);
    c.field("nowTime", &FlyRewardControl::nowTime);
    c.field("gameBGMusic", &FlyRewardControl::gameBGMusic);
    c.field("isShowing", &FlyRewardControl::isShowing);
    c.method("OnClickGift", &FlyRewardControl::OnClickGift);
    c.method("OnNoAD", &FlyRewardControl::OnNoAD);
    c.method("OnWatchAdSucceed", &FlyRewardControl::OnWatchAdSucceed);
    c.method("Close", &FlyRewardControl::Close);
}

namespace {
std::string game_time_text() {
    return engine::text::to_text(static_cast<float>(engine::Engine::current().time().time()));
}
} // namespace

void FlyRewardControl::start() { Init(); }

void FlyRewardControl::Init() {
    // Empty references are dropped first, because RandomGiftPath picks from the list by index
    // without testing the entry.
    std::erase_if(pathList, [](const engine::Ref<engine::Spline>& p) { return !p; });
    CheckFlyFollowSpline();
    if (engine::GameObject* gift = flyingGift.get()) gift->set_active(false);
    // Starting from the full interval means the first gift does not appear straight away.
    nowTime = intervalTime;
}

void FlyRewardControl::CheckFlyFollowSpline() {
    if (!_flyFollowSpline) _flyFollowSpline = game_object()->get_component_in_children<FlyFollowSpline>(true);
}

FlyFollowSpline* FlyRewardControl::flyFollowSpline() {
    CheckFlyFollowSpline();
    return _flyFollowSpline.get();
}

void FlyRewardControl::update() {
    // The countdown stands still during a show.
    if (isShowing) return;
    if (nowTime <= 0) StartShow();
    else nowTime -= static_cast<float>(engine::Engine::current().time().delta_time());
}

void FlyRewardControl::StartShow() {
    // Must run once per show: a second call would record the gift playlist as the one to return
    // to.
    ChangeToGiftStateMusic();
    if (engine::GameObject* gift = flyingGift.get()) gift->set_active(true);
    isShowing = true;
    // An offer left over from the previous gift must not be paid during this one.
    offerOpen_ = false;
    engine::Spline* path = RandomGiftPath();
    if (FlyFollowSpline* follower = flyFollowSpline()) {
        // The path is assigned before the restart, since StartMove decides from it whether to wait
        // and where to place the gift.
        follower->Spline = path;
        follower->ReStart();
    }
    engine::log_info(game_object()->name() + " StartShow " + (path ? path->game_object()->name() : std::string("null")) +
                         " --> Time " + game_time_text(),
                     this);
}

engine::Spline* FlyRewardControl::RandomGiftPath() {
    int n = static_cast<int>(pathList.size());
    if (n > 0) {
        int r = engine::Engine::current().random().range(0, n * 100);
        // The remainder spreads the draw over the list and stays below n: with 3 paths a draw of
        // 142 gives index 1.
        return pathList[static_cast<std::size_t>(r % n)].get();
    }
    engine::log_error("Empty Gift path", this);
    FlyFollowSpline* follower = flyFollowSpline();
    return follower ? follower->Spline.get() : nullptr;
}

std::string FlyRewardControl::RandomGiftBgMusic() {
    std::vector<std::string> choices = giftBGMusics;
    // The playlist now playing is left out so that the gift brings a change of music; if nothing
    // else remains, the same one is returned.
    if (auto it = std::find(choices.begin(), choices.end(), gameBGMusic); it != choices.end()) choices.erase(it);
    if (choices.empty()) return gameBGMusic;
    int n = static_cast<int>(choices.size());
    int r = engine::Engine::current().random().range(0, n * 100);
    return choices[static_cast<std::size_t>(r % n)];
}

void FlyRewardControl::ChangeToGiftStateMusic() {
    engine::PlaylistController* music = engine::AudioManager::playlist_controller();
    if (!music) return;
    // Recorded before the switch, because RandomGiftBgMusic compares against it and
    // ChangeToNormalMusic returns to it.
    gameBGMusic = music->start_playlist_name;
    music->start_playlist(RandomGiftBgMusic());
}

void FlyRewardControl::ChangeToNormalMusic() {
    if (engine::PlaylistController* music = engine::AudioManager::playlist_controller())
        music->start_playlist(gameBGMusic);
    gameBGMusic.clear();
}

void FlyRewardControl::ShowOver() {
    // Logged ahead of the check below, so the line also appears for calls that end nothing.
    engine::log_info(game_object()->name() + " ShowOver --> Time " + game_time_text(), this);
    // A show ends once: a video paid after the gift had already left ends nothing more.
    if (!isShowing) return;
    if (engine::GameObject* gift = flyingGift.get()) gift->set_active(false);
    isShowing = false;
    // The wait counts from the end of a show, so with 120 seconds two gifts start 120 seconds plus
    // one flight apart.
    nowTime = intervalTime;
    ChangeToNormalMusic();
}

void FlyRewardControl::OnClickGift() {
    // A tap that arrives after the gift has left opens no offer.
    if (!isShowing) return;
    offerOpen_ = true;
    // The dialog keeps these callbacks beyond this call, so they hold a Ref and do nothing once
    // the control is gone.
    engine::Ref<FlyRewardControl> self(this);
    if (DialogPanel_FlyReward* dialog = dialogPanel_FlyReward.get())
        dialog->ShowInfo(
            "Get a gift by watching a short video!", nullptr, false,
            [self] {
                if (FlyRewardControl* s = self.get()) s->OnWatchAdSucceed();
            },
            [self] {
                if (FlyRewardControl* s = self.get()) s->OnNoAD();
            },
            nullptr);
    AnalyticsEvent::LogEvent("Fly Git On Click Gift");
}

// Shows a tip and leaves both the show and the offer open, so a later completed video can still
// pay.
void FlyRewardControl::OnNoAD() {
    if (DialogPanel_FlyReward* dialog = dialogPanel_FlyReward.get())
        dialog->ShowInfo("No Ad Available!\n PLEASE CHECK YOUR INTERNET CONNECTION", nullptr, true, nullptr, nullptr,
                         nullptr);
}

void FlyRewardControl::OnWatchAdSucceed() {
    // Paid once per tap: a second report of the same video gives nothing.
    if (!offerOpen_) {
        engine::log_warning("Fly gift: a video completion without an offer is ignored", this);
        return;
    }
    // Closed before the listeners run, so a repeated report made from inside one of them cannot
    // pay twice.
    offerOpen_ = false;
    watchAdSucceedEvents.invoke();
    // If the gift left while the video played, the reward above has still been paid and this call
    // changes nothing.
    ShowOver();
    engine::log_info("close", this);
    AnalyticsEvent::LogEvent("Fly Git OnWatchAdSucceed");
}

void FlyRewardControl::Close() { ShowOver(); }
