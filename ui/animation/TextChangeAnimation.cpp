/*
 * Counts a label's integer towards a target and reports when it arrives. ChangeNum arms the count
 * by recording the start, target, direction and clock; update then moves currentNum by elapsed
 * time or by a growing step and writes it through show. Both modes finish in ResetData, which
 * clears the count's state and runs the stored callbacks last.
 */
#include "ui/animation/TextChangeAnimation.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/audio/AudioManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/ui/Text.h"

ENGINE_CLASS(TextChangeAnimation, engine::Behaviour, "TextChangeAnimation") {
    c.field("changeTime", &TextChangeAnimation::changeTime);
    c.field("speed", &TextChangeAnimation::speed);
    c.field("ignoreTimeScale", &TextChangeAnimation::ignoreTimeScale);
    c.field("isSpeedIncrease", &TextChangeAnimation::isSpeedIncrease);
    c.field("soundName", &TextChangeAnimation::soundName);
    c.field("targetNum", &TextChangeAnimation::targetNum);
    c.field("currentNum", &TextChangeAnimation::currentNum);
    c.method("ResetData", &TextChangeAnimation::ResetData);
    c.method("TestChange", &TextChangeAnimation::TestChange);
}

void TextChangeAnimation::awake() {
    if (!text) text = get_component<engine::Text>();
}

double TextChangeAnimation::now() const {
    return ignoreTimeScale ? engine::Time::unscaled_time() : engine::Time::time();
}

int TextChangeAnimation::GetNume() const {
    const engine::Text* label = text.get();
    if (!label) return 0;
    int value = 0;
    std::string shown = label->text();
    // The label carries the prefix in front of the number.
    if (!prefix.empty() && shown.starts_with(prefix)) shown = shown.substr(prefix.size());
    if (!engine::text::parse_int(engine::text::trim(shown), value)) {
        engine::log_warning("TextChangeAnimation: the label \"" + label->text() + "\" is not a whole number; counting "
                            "from 0",
                            this);
        return 0;
    }
    return value;
}

void TextChangeAnimation::ChangeNum(const std::string& newPrefix, int target, Callback callback, bool flag,
                                    float time) {
    // Set before the other overload runs, because GetNume strips this prefix from the label it
    // reads.
    prefix = newPrefix;
    ChangeNum(target, std::move(callback), flag, time);
}

void TextChangeAnimation::ChangeNum(int target, Callback callback, bool flag, float time) {
    // 0 means that no number is held, so a count standing at 0 also reads the label.
    if (currentNum == 0) currentNum = GetNume();
    // Returns before the callback is stored: a target equal to the current number starts nothing
    // and does not run the callback.
    if (target == currentNum) return;
    if (callback && std::find(EndEvent.begin(), EndEvent.end(), callback) == EndEvent.end())
        EndEvent.push_back(std::move(callback));
    if (currentNum < target)
        upChange = true;
    else
        downChange = true;
    nowTime = now();
    // While a count runs, only the target, the direction and the clock are touched; the time
    // argument is ignored and the sound is not started again.
    if (isStartChange) {
        targetNum = target;
        return;
    }
    if (time > 0) changeTime = time;
    if (!soundName.empty()) engine::AudioManager::play_sound(soundName, 1.0f);
    targetNum = target;
    isStartChange = true;
    startNum = currentNum;
}

int TextChangeAnimation::GetTargetNum() const {
    // Subtracted as long long because two ints can lie further apart than an int holds: from
    // -2000000000 to 2000000000 is 4000000000, returned as 2147483647.
    const long long distance = static_cast<long long>(targetNum) - startNum;
    return static_cast<int>(std::clamp<long long>(distance, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

void TextChangeAnimation::show(int value) {
    if (engine::Text* label = text.get()) label->set_text(prefix + engine::text::to_text(value));
}

void TextChangeAnimation::update() {
    if (!isStartChange) return;
    if (!isSpeedIncrease) {
        // A changeTime of 0 or less finishes on the first update.
        double x = changeTime > 0 ? (now() - nowTime) / changeTime : 1.0;
        // Counted in double: a count across the whole int range never wraps.
        if (!(x < 1)) x = 1;  // also a time that is not a number
        x = std::max(0.0, x);
        const double span = static_cast<double>(targetNum) - static_cast<double>(startNum);
        // Truncation makes the number lag behind in both directions: with x = 0.37, 10 to 20 shows
        // 13, and 20 to 10 shows 17.
        currentNum = static_cast<int>(static_cast<double>(startNum) + std::trunc(x * span));
        if (x >= 1) {
            isEnd = true;
            currentNum = targetNum;
        }
        show(currentNum);
        // Must follow show, since the reset clears the prefix that show puts in front of the
        // number.
        if (isEnd) ResetData();
        return;
    }
    // The sum is not reduced by the steps taken, which is what makes the count accelerate. With
    // speed 2 and frames of 0.25 s it reads 0.5, 1, 1.5, 2, giving steps of 0, 1, 1, 2.
    addNum += speed * (ignoreTimeScale ? engine::Time::unscaled_delta_time() : engine::Time::delta_time());
    // The step stops at the distance left, so the count never runs past its target or wraps.
    const double distance = std::fabs(static_cast<double>(targetNum) - static_cast<double>(currentNum));
    // A sum that is not finite jumps straight to the target, and a negative one gives a step of 0.
    const double step = std::isfinite(addNum) ? std::clamp(std::trunc(static_cast<double>(addNum)), 0.0, distance)
                                              : distance;
    bool ended = false;
    if (upChange) {
        currentNum = static_cast<int>(static_cast<double>(currentNum) + step);
        show(currentNum);
        ended = currentNum >= targetNum;
    } else if (downChange) {
        currentNum = static_cast<int>(static_cast<double>(currentNum) - step);
        show(currentNum);
        ended = currentNum <= targetNum;
    } else {
        ended = true;
    }
    if (ended) {
        show(targetNum);
        ResetData();
    }
}

void TextChangeAnimation::ResetData() {
    // The callbacks may start a new count: the count is reset before they run.
    std::vector<Callback> callbacks;
    callbacks.swap(EndEvent);
    std::string sound = soundName;
    addNum = 0;
    currentNum = 0;
    isEnd = upChange = downChange = isStartChange = false;
    // The prefix lasts for one count; a later count on the same label has to pass it again for the
    // number to be read.
    prefix.clear();
    if (!sound.empty()) engine::AudioManager::stop_all_of_sound(sound);
    for (const Callback& cb : callbacks)
        if (cb && *cb) (*cb)();
}
