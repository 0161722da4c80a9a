/*
 * Shows a whole number in a label and counts up or down to a new one. FreashCoins writes the first
 * number directly and later starts DoAnim, which updates the label once a frame. money holds the
 * last accepted target, not the number shown during a count.
 */
#include "ui/controls/NumberShowWithAnim.h"

#include <algorithm>

#include "engine/audio/AudioManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/ui/Text.h"

ENGINE_CLASS(NumberShowWithAnim, engine::Behaviour, "NumberShowWithAnim") {
    c.field("money", &NumberShowWithAnim::money);
    c.field("firstEnter", &NumberShowWithAnim::firstEnter);
    c.field("FreshFlag", &NumberShowWithAnim::FreshFlag);
    c.method("StartUpdate", &NumberShowWithAnim::StartUpdate);
    c.method("StopUpdate", &NumberShowWithAnim::StopUpdate);
    c.method("FreashCoins", &NumberShowWithAnim::FreashCoins);
}

engine::Routine NumberShowWithAnim::WaitUtil::WaitForRealSeconds(float time) {
    if (time > 0) co_await engine::WaitForSecondsRealtime{time};
}

void NumberShowWithAnim::on_enable() { StartUpdate(); }

void NumberShowWithAnim::on_disable() { StopUpdate(); }

engine::Routine NumberShowWithAnim::DoUpdate() { co_await engine::NextFrame{}; }

void NumberShowWithAnim::StartUpdate() { updateRoutine_ = start_routine(DoUpdate()); }

void NumberShowWithAnim::StopUpdate() {
    stop_routine(updateRoutine_);
    updateRoutine_ = {};
}

void NumberShowWithAnim::FreashCoins(int targetNumber) {
    // A number arriving during a count is dropped, not queued, and money stays unchanged.
    if (!FreshFlag) return;
    engine::Text* label = text.get();
    if (firstEnter) {
        if (label) label->set_text(engine::text::to_text(targetNumber));
        firstEnter = false;
        money = targetNumber;
        return;
    }
    if (targetNumber == money) return;
    int from = money;
    // Counting starts from the number on the label; money serves when there is no label or its
    // text does not parse.
    if (label && !engine::text::parse_int(label->text(), from)) {
        engine::log_warning(engine::text::fmt("NumberShowWithAnim: the label \"{0}\" is not a whole number; counting "
                                              "from {1}",
                                              label->text(), money),
                            this);
        from = money;
    }
    money = targetNumber;
    if (!game_object()->active_in_hierarchy()) {
        // Nothing runs on an inactive object: show the value as it is.
        if (label) label->set_text(engine::text::to_text(targetNumber));
        return;
    }
    // Closed before the routine starts; its callback opens it again after the last number is
    // written.
    FreshFlag = false;
    start_routine(DoAnim(label, from, targetNumber, 1.0f, [this] { FreshFlag = true; }));
    engine::AudioManager::play_sound("GetReward", 1.0f);
}

engine::Routine NumberShowWithAnim::DoAnim(engine::Text* numberText, int from, int to, float time,
                                           std::function<void()> callback) {
    // The label can be destroyed between frames, so it is tested again before each write.
    engine::Ref<engine::Text> label(numberText);
    float timer = 0;
    while (timer <= time) {
        // At time scale 0 the scaled delta is 0 and the loop would not advance, so real time is
        // used.
        timer += engine::Time::time_scale() != 0 ? engine::Time::delta_time() : engine::Time::unscaled_delta_time();
        float ratio = time > 0 ? std::min(1.0f, timer / time) : 1.0f;
        // From 100 to 200 with a quarter of the time gone, this gives 125; the cast drops any
        // fraction.
        float value = static_cast<float>(from) + ratio * static_cast<float>(to - from);
        if (engine::Text* t = label.get()) t->set_text(engine::text::to_text(static_cast<int>(value)));
        co_await engine::NextFrame{};
    }
    // Writes the integer itself, since a float cannot hold every whole number above 16777216.
    if (engine::Text* t = label.get()) t->set_text(engine::text::to_text(to));
    if (callback) callback();
}
