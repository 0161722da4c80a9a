/*
 * Pays coin rewards and animates the texts that report them. CoinReward and CoinRewardWithAnim
 * start the flight and leave the rest to a call delayed by its animTime. The second also queues
 * counts through CountText, which update() advances each frame and removes when they end.
 */
#include "garage/RewardResponses.h"

#include <cmath>
#include <memory>

#include "engine/audio/AudioManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Text.h"
#include "engine/time/TimeState.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "frame/data/Main.h"
#include "frame/data/MoneyReason.h"
#include "frame/data/UserDataData.h"
#include "garage/GetRewardAnim.h"
#include "services/ads/WatchAdGetReward.h"

ENGINE_CLASS(RewardResponses, engine::Behaviour, "RewardResponses") {
    c.method("CoinReward", &RewardResponses::CoinReward);
    c.method("CoinRewardWithAnim", &RewardResponses::CoinRewardWithAnim);
}

namespace {
void pay(int coin) {
    MoneyReason why("reward");
    Main::AdjustMoney(coin, false);  // stops at the int range
}

int number_of(const engine::Text* text) {
    int n = 0;
    if (text) engine::text::parse_int(text->text(), n);
    return n;
}

} // namespace

void RewardResponses::start() {
    if (cashAnim) cashAnim->set_active(false);
}

// Only queues the count; update() writes the text. Counts run side by side, so two on the same
// text would overwrite each other.
void RewardResponses::CountText(engine::Text* text, int from, int to, float duration, std::function<void()> done) {
    Count c;
    c.text = text;
    c.from = from;
    c.to = to;
    c.duration = duration;
    c.done = std::move(done);
    counts_.push_back(std::move(c));
}

void RewardResponses::update() {
    const float dt = engine::Time::time_scale() != 0 ? engine::Time::delta_time() : engine::Time::unscaled_delta_time();
    // End callbacks are collected and run after the loop, because one that calls CountText would
    // grow counts_ and invalidate the iterator.
    std::vector<std::function<void()>> finished;
    for (auto it = counts_.begin(); it != counts_.end();) {
        Count& c = *it;
        // The frame that reaches the duration still writes the target; the count ends on a later
        // pass. From 10 to 30 over 1 s, a timer of 0.5 gives 20.
        if (c.text && c.timer <= c.duration) {
            c.timer += dt;
            const float f = c.duration > 0 ? std::fmin(c.timer / c.duration, 1.0f) : 1.0f;
            c.text->set_text(std::to_string(
                static_cast<int>(std::floor(f * static_cast<float>(c.to - c.from) + static_cast<float>(c.from)))));
            ++it;
            continue;
        }
        // The end value is written from the integer, so float rounding in large amounts does not
        // remain on screen.
        if (c.text) c.text->set_text(std::to_string(c.to));
        // A count whose text was destroyed also comes here, so its callback still runs.
        if (c.done) finished.push_back(std::move(c.done));
        it = counts_.erase(it);
    }
    for (auto& done : finished) done();
}

void RewardResponses::CoinReward(int coin) {
    GetRewardAnim* anim = cashAnim ? cashAnim->get_component<GetRewardAnim>() : nullptr;
    if (cashAnimText && anim) {
        cashAnimText->set_text("+" + std::to_string(coin));
        cashAnim->set_active(true);
        anim->PlayAnim();
        // The call captures only the amount, so the payment does not depend on this component
        // still existing.
        engine::tween::delayed_call(anim->animTime, [coin] {
            engine::AudioManager::play_sound("Buy");
            pay(coin);
        }, true);
        return;
    }
    pay(coin);
    engine::AudioManager::play_sound("Buy");
}

void RewardResponses::CoinRewardWithAnim(int coin) {
    // Read before the flight, so the count later starts from this figure.
    const int reward = number_of(TargetText.get());
    pay(coin);
    if (cashAnimText) cashAnimText->set_text("+" + std::to_string(coin));
    GetRewardAnim* anim = cashAnim ? cashAnim->get_component<GetRewardAnim>() : nullptr;
    // The coins are already paid here; without a flight the texts stay as they are.
    if (!anim) return;
    cashAnim->set_active(true);
    anim->PlayAnim();
    engine::Ref<RewardResponses> self(this);
    engine::tween::delayed_call(anim->animTime, [self, reward, coin] {
        if (!self) return;
        engine::AudioManager::play_sound("Buy");
        // Both counts below get this callback. They start together and last equally long, so with
        // both texts set it runs twice in one frame, and the second run only repeats the same
        // states.
        auto finish = [self] {
            if (!self) return;
            if (auto* watch = self->get_component<WatchAdGetReward>())
                if (watch->watchAdButton) watch->watchAdButton->game_object()->set_active(false);
            self->game_object()->set_active(false);
        };
        if (self->TargetText) {
            engine::AudioManager::play_sound("GetReward");
            self->CountText(self->TargetText.get(), reward, reward + coin, 1.0f, finish);
        }
        if (self->TargetTotalText) {
            const int total = number_of(self->TargetTotalText.get());
            self->CountText(self->TargetTotalText.get(), total, total + coin, 1.0f, finish);
        }
        if (engine::Text* multi = self->TargetMultiText.get()) {
            int m = 0;
            const std::string& t = multi->text();
            // Skips the leading sign and doubles the number: "x3" becomes "x6". A text without a
            // number after its first character is left alone.
            if (t.size() > 1 && engine::text::parse_int(t.substr(1), m)) multi->set_text("x" + std::to_string(2 * m));
        }
    }, true);
}
