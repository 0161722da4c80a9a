/*
 * Handles the looks and the claims of one coin day. A claim passes its callback to the reward
 * animation of the amount in question, and the caller relies on that callback to finish the claim.
 * The marks are hidden by scaling them to zero, which leaves their objects active.
 */
#include "garage/CoinItem.h"

#include "engine/audio/AudioManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "garage/GetRewardAnim.h"

ENGINE_CLASS(CoinItem, OneDayItem, "CoinItem") {}

namespace {
void show(engine::GameObject* go, bool on) {
    if (go) go->transform()->set_local_scale(on ? engine::Vector3{1, 1, 1} : engine::Vector3{0, 0, 0});
}

void play_then(GetRewardAnim* anim, std::function<void()> callBack) {
    // Without an animation the callback runs at once, inside this call; dropping it would leave
    // the claim unfinished.
    if (!anim) {
        if (callBack) callBack();
        return;
    }
    GetRewardAnim::PlayRewardAnim(std::string(), nullptr, anim, std::move(callBack));
}
} // namespace

void CoinItem::Int() {
    OneDayItem::Int();
    // An animation that is already set is kept; otherwise it is looked up on the amount label's
    // own object.
    if (!nomalRewardAnim && nomalReward) nomalRewardAnim = nomalReward->game_object()->get_component<GetRewardAnim>();
    if (!ADsRewardAnim && ADReward) ADsRewardAnim = ADReward->game_object()->get_component<GetRewardAnim>();
    show(hasGotRewardShow.get(), false);
    show(ADRewardShow.get(), false);
}

void CoinItem::GetNomalReward(std::function<void()> callBack) {
    // The cell changes its look before the flight starts, as callBack may already have run when
    // play_then returns.
    SetTodayChoosed();
    SetGetNomalReward(false);
    play_then(nomalRewardAnim.get(), std::move(callBack));
}

void CoinItem::GetADsReward(std::function<void()> callBack) { play_then(ADsRewardAnim.get(), std::move(callBack)); }

void CoinItem::SetWatchAds() { show(ADRewardShow.get(), true); }

void CoinItem::SetToHasGet() {
    show(hasGotRewardShow.get(), true);
    show(ADRewardShow.get(), false);
}

void CoinItem::SetTodayChoosed() {
    if (dayText) dayText->set_text("Today");
    for (const auto& image : imgBg)
        if (image && todaySprite) image->set_sprite(todaySprite);
}

void CoinItem::InvokeRewardEvent(bool nomalRewardFlag, bool watchAdsReward) {
    OneDayItem::InvokeRewardEvent(nomalRewardFlag, watchAdsReward);
    engine::AudioManager::play_sound("GetReward");
}
