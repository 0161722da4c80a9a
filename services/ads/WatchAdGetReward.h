#pragma once
// A rewarded-video button with a view limit and a cooldown that survive
// restarts. Up to `watchTimes` videos may be watched; the last of them starts a
// cooldown of `waitTime` seconds, shown on the wait button's label as
// minutes:seconds. The state lives in three preferences under `keyWord`
// ("CanWatch", "CanWatchTimes", "LastReTime"; an empty key word shares them
// with the shop's free-coin button). The reward is `OnReward`.
//
// Times are year seconds: day of the year × 86400 + seconds of the day.

#include <string>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "frame/sdk/SDKComponent.h"

namespace engine {
class Button;
class Text;
} // namespace engine

class WatchAdGetReward : public SDKComponent {
    ENGINE_COMPONENT(WatchAdGetReward)
public:
    std::string keyWord;
    engine::Ref<engine::Button> watchAdButton;
    engine::Ref<engine::Button> waitAdButton;
    engine::Ref<engine::Button> noAdButton;
    engine::Ref<engine::Text> text;
    std::int32_t watchTimes = 3;
    float waitTime = 600;
    bool nowAdState = false;
    bool wait = false;
    double lastTime = 0;
    float keepTime = 0;
    engine::Event<> OnReward;
    bool autoAddWatchAdButtonEffect = true;

    void OnWatchVideo();
    void OnRewardAdCompleted() override;
    void FreshButtonState();
    // Sets the button's object active only when its own flag differs; a missing button is skipped.
    static void ToggleButton(engine::Button* button, bool flag);

    // Now in year seconds, from one reading of the local clock.
    static double YearSecondsNow();
    // Seconds from now until a cooldown end stored in year seconds. An end
    // more than half a year ahead was stored before the new year began (year
    // seconds start again on 1 January): it is taken back by the length of the
    // year that ended, so a cooldown over New Year's midnight ends on time.
    static float SecondsUntil(double endYearSeconds);
    // The stored end of a cooldown: the decimal text of a double, read back exactly.
    static std::string TimeText(double yearSeconds);
    // The stored text read back; an unreadable one logs an error and gives 0 (the cooldown is over).
    static double ParseTime(const std::string& stored, const std::string& key);
    // The cooldown end saved under `key`, read as a moment at most one wait
    // (`waitSeconds`) ahead: a later one is a save the game never wrote and is
    // saved back as one wait from now; one that is no moment of the year (nan,
    // far behind) has ended. Each such repair is logged under `who`.
    static double ReadCooldownEnd(const std::string& key, double waitSeconds, const std::string& who,
                                  const engine::Object* context);
    // The count of views saved under `key`, read within 0 .. watchTimes - 1 (logged under `who` when not).
    static int ReadViews(const std::string& key, int watchTimes, const std::string& who, const engine::Object* context);
    // "mm:ss" of a remaining time, each part cut toward zero (599.7 s shows "09:59").
    static std::string MinutesSecondsText(float remaining);

    void start() override;
    void update() override;
};
