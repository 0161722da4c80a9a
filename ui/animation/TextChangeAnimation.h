#pragma once
// An integer label that counts to a new value: in timed mode over changeTime
// seconds from the value it started at (exactly reaching the target at the
// end), in speed mode by a step that grows by `speed` every second (so the
// count accelerates; it moves once the step reaches 1). A new target during a
// count keeps the count's start number and restarts its clock. When the count
// ends the end callbacks run once and are forgotten, and the component forgets
// the shown number: the next count reads it from the label again. A sound
// group (soundName) plays while a count runs.
//
// The label is read as an integer when no number is held; a label that is not
// a whole number counts as 0 (and is logged).

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

class TextChangeAnimation : public engine::Behaviour {
    ENGINE_COMPONENT(TextChangeAnimation)
public:
    // A callback with an identity: the same callback given twice is kept once.
    using Callback = std::shared_ptr<const std::function<void()>>;
    static Callback MakeCallback(std::function<void()> fn) {
        return std::make_shared<const std::function<void()>>(std::move(fn));
    }

    TextChangeAnimation() = default;
    TextChangeAnimation(const TextChangeAnimation&) = default;

    engine::Ref<engine::Text> text;
    float changeTime = 1;
    float speed = 1;
    bool ignoreTimeScale = true;
    bool isSpeedIncrease = false;
    std::string soundName;
    std::vector<Callback> EndEvent;
    bool isStartChange = false;
    int targetNum = 0;
    int currentNum = 0;
    int startNum = 0;
    bool upChange = false;
    bool downChange = false;
    float addNum = 0;
    std::string prefix;
    bool isEnd = false;
    double nowTime = 0;

    // The flag has no effect (the mode is isSpeedIncrease); a time above 0
    // replaces changeTime for this count.
    void ChangeNum(int target, Callback callback = nullptr, bool flag = false, float time = -1);
    void ChangeNum(const std::string& newPrefix, int target, Callback callback = nullptr, bool flag = false,
                   float time = -1);
    int GetNume() const;
    // The distance counted, stopped at the int range.
    int GetTargetNum() const;
    void ResetData();
    void TestChange() { ChangeNum(1000); }

    void awake() override;
    void update() override;

private:
    double now() const;
    void show(int value);
};
