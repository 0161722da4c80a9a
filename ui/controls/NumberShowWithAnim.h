#pragma once
// A label for a whole number, in practice the player's coins: the first
// value shows at once; every later change counts up or down to the new value
// over one second while the "GetReward" sound plays, and values that arrive
// during a count are dropped (the next refresh brings the latest one). The
// count runs on game time, and on real frame time while the game clock is
// stopped, so it always ends. A subclass fills DoUpdate with its own refresh
// loop, which runs while the component is enabled.
//
// The count never shows a value beyond the one it counts to. A label whose
// text is not a whole number counts from the value shown last.

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Text;
}

class NumberShowWithAnim : public engine::Behaviour {
    ENGINE_COMPONENT(NumberShowWithAnim)
public:
    struct WaitUtil {
        // Ends once `time` seconds of real time have passed since it started,
        // checked once a frame from its start (0 or less ends it at once).
        static engine::Routine WaitForRealSeconds(float time);
    };

    engine::Ref<engine::Text> text;
    // The value last asked for.
    int money = 232;
    // The next value is the first one.
    bool firstEnter = true;
    // False while a count runs.
    bool FreshFlag = true;

    void on_enable() override;
    void on_disable() override;
    // The refresh loop; this one waits one frame.
    virtual engine::Routine DoUpdate();

    void StartUpdate();
    void StopUpdate();
    void FreashCoins(int targetNumber);
    engine::Routine DoAnim(engine::Text* numberText, int from, int to, float time = 2.0f,
                           std::function<void()> callback = {});

private:
    engine::RoutineHandle updateRoutine_;
};
