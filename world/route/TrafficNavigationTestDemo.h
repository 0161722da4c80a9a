#pragma once
// The route driver: keeps one route request from the player's vehicle to the
// target the mission arrow points at, and lets the player switch guidance off
// and on with ten quick presses of the back key (a readout counts them). The
// first two presses of a quick series stay the back key's own (pause, and a
// quick resume); the presses after them are guidance's alone (TakesBackKey),
// so the series does not pause and resume the level over and over. A series
// is timed on real time, so it also runs out while the level is paused.
// Whenever the route is shown along another chain of crossings it reports
// "route <length> m crossings <n> at <t> s" (the drawn length, the crossings passed).

#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

class CarParkGameRule;
class MissionArrow;
class TrafficNavigation;
class TrafficCrossPath;

class TrafficNavigationTestDemo : public engine::Behaviour {
    ENGINE_COMPONENT(TrafficNavigationTestDemo)
public:
    TrafficNavigationTestDemo() = default;

    engine::Ref<CarParkGameRule> gamerule;
    engine::Ref<TrafficNavigation> trafficNavigation;
    float buttonInterval = 1;
    float buttonIntervalLeft = 0;
    int repeateCount = 10;
    int nowRepeatCount = 0;
    engine::Ref<MissionArrow> missionArrow;
    // Whether the press count is drawn at the top left (a developer's readout).
    bool showReadout = true;

    engine::Transform* targetPoint() const;
    void ToggleNavigation();
    void SetTarget();
    // Presses of a series that stay the back key's.
    static constexpr int kBackKeyPresses = 2;
    // Whether this frame's back-key press is guidance's: a later press of a series.
    bool TakesBackKey();

    void update() override;
    void on_gui() override;

private:
    engine::Transform* Vehicle() const;
    void ReportRoute();
    // Counts this frame's back-key press once, whichever asks first.
    void CountPress();
    double lastPress_ = -1e9;
    std::int64_t countedFrame_ = -1;
    int pressInSeries_ = 0;
    bool reportedShown_ = false;
    std::vector<engine::ObjectId> reportedChain_;
};
