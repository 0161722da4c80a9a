/*
 * Fills the flying gift's reward table and carries out the rewards. At start the six reward
 * animations are hidden and a single action, with weight 100, is handed to the table. When that
 * action runs it calls AddOilPercent, which gives PlayRewardAnim a label, an animation and a
 * callback that adds the fuel and plays the sound. AddMoney takes the same route for coins but is
 * not among the table's actions.
 */
#include "services/ads/FlyRewardsDemo.h"

#include "engine/audio/AudioManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/ui/Text.h"
#include "frame/data/Main.h"
#include "frame/data/MoneyReason.h"
#include "frame/data/UserDataData.h"
#include "garage/GetRewardAnim.h"
#include "garage/OilAdder.h"
#include "services/ads/FlyRewards.h"

ENGINE_CLASS(FlyRewardsDemo, engine::Behaviour, "FlyRewardsDemo") {
    c.field("moneySoundEffect", &FlyRewardsDemo::moneySoundEffect);
    c.field("oilSoundEffect", &FlyRewardsDemo::oilSoundEffect);
    c.field("InitRewardFlag", &FlyRewardsDemo::InitRewardFlag);
    c.method("InitGiftRewardActions", &FlyRewardsDemo::InitGiftRewardActions);
}

namespace {
std::string game_time_text() {
    return engine::text::to_text(static_cast<float>(engine::Engine::current().time().time()));
}

// A missing animation is skipped and one already inactive is left alone, so set_active runs only
// on a real change.
void hide(GetRewardAnim* anim) {
    if (anim && anim->game_object()->active_self()) anim->game_object()->set_active(false);
}
} // namespace

void FlyRewardsDemo::start() { InitGiftRewardActions(); }

// Does its work once per component: the flag is set before the table is looked up, so a call that
// ends in the error line counts as that one run too.
void FlyRewardsDemo::InitGiftRewardActions() {
    if (InitRewardFlag) return;
    InitRewardFlag = true;
    for (GetRewardAnim* anim : {moneyRewarAnim.get(), goldRewarAnim.get(), diamondRewarAnim.get(), hpRewarAnim.get(),
                                oilRewardAnim.get(), foodRewardAnim.get()})
        hide(anim);
    FlyRewards* table = FlyRewardsAciton.get();
    if (!table) {
        engine::log_error("FlyRewardsDemo has no reward table to fill", this);
        return;
    }
    // The table keeps the action, so the action holds a Ref instead of a bare this and does
    // nothing once the Ref gives null.
    engine::Ref<FlyRewardsDemo> self(this);
    std::vector<FlyRewards::ActionConfigure> entries;
    entries.emplace_back([self] {
        if (FlyRewardsDemo* s = self.get()) s->AddOilPercent(100);
    }, 100.0f);
    table->SetActionList(std::move(entries));
}

void FlyRewardsDemo::AddOilPercent(int percent) {
    engine::log_info("AddOil " + std::to_string(percent) + " --> TIme " + game_time_text(), this);
    // The sound name is copied so that the callback captures values only and does not need this
    // component when it runs.
    std::string sound = oilSoundEffect;
    // With percent 100 the label reads "+ 100%" and the callback passes 100.0 to
    // WatchADsdPlayerLife.
    FlyRewards::PlayRewardAnim("+ " + std::to_string(percent) + "%", oilText.get(), oilRewardAnim.get(),
                               [percent, sound] {
                                   OilAdder::GetSington()->WatchADsdPlayerLife(static_cast<float>(percent));
                                   PlaySound(sound);
                               });
}

void FlyRewardsDemo::AddMoney(int count) {
    engine::log_info("AddMoneu " + std::to_string(count) + " --> TIme " + game_time_text(), this);
    std::string sound = moneySoundEffect;
    FlyRewards::PlayRewardAnim(count, moneyRewardText.get(), moneyRewarAnim.get(), [count, sound] {
        {
            // The reason lives just as long as the inner block, so it covers the payment and is
            // gone before the sound plays.
            MoneyReason reason("fly gift");
            Main::PayReward(count, false);
        }
        PlaySound(sound);
    });
}

// An empty name means that no sound is set for the reward, and nothing is played.
void FlyRewardsDemo::PlaySound(const std::string& soundEffect) {
    if (!soundEffect.empty()) engine::AudioManager::play_sound(soundEffect, 1.0f);
}
