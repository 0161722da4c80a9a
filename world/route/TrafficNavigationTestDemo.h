#pragma once
// The route driver: keeps one route request from the player's vehicle to the
// target the mission arrow points at, and lets the player switch guidance off
// and on with ten quick presses of the back key (a readout counts them).
// Whenever the route is shown along another chain of crossings it reports
// "route <length> m crossings <n> at <t> s" (the drawn length, the crossings passed).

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

    void update() override;
    void on_gui() override;

private:
    engine::Transform* Vehicle() const;
    void ReportRoute();
    bool reportedShown_ = false;
    std::vector<engine::ObjectId> reportedChain_;
};
