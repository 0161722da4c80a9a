/*
 * Keeps a route request up to date frame by frame and switches guidance after a long series of
 * back-key presses. The update counts the press, toggles guidance if the series is complete, then
 * creates the request or changes its target, and lastly reports the route. CountPress can be
 * reached first from update or from TakesBackKey; the frame number it stores makes a second call
 * in that frame do nothing, so their order does not matter.
 */
#include "world/route/TrafficNavigationTestDemo.h"

#include <fmt/format.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Report.h"
#include "engine/gui/Gui.h"
#include "engine/input/Input.h"
#include "engine/time/TimeState.h"
#include "missions/nodes/MissionArrow.h"
#include "missions/rule/CarParkGameRule.h"
#include "vehicle/controller/VantorCarControllerV2.h"
#include "world/route/TrafficNavigation.h"

ENGINE_CLASS(TrafficNavigationTestDemo, engine::Behaviour, "TrafficNavigationTestDemo") {
    c.method("ToggleNavigation", &TrafficNavigationTestDemo::ToggleNavigation);
    c.method("SetTarget", &TrafficNavigationTestDemo::SetTarget);
    c.field("buttonInterval", &TrafficNavigationTestDemo::buttonInterval);
    c.field("repeateCount", &TrafficNavigationTestDemo::repeateCount);
    c.field("nowRepeatCount", &TrafficNavigationTestDemo::nowRepeatCount);
}

engine::Transform* TrafficNavigationTestDemo::targetPoint() const {
    return missionArrow ? missionArrow->lookTarget.get() : nullptr;
}

engine::Transform* TrafficNavigationTestDemo::Vehicle() const {
    if (!gamerule || !gamerule->userCar) return nullptr;
    return gamerule->userCar->transform();
}

// Clearing the count ends the series. Otherwise the next update within the interval would find the
// count still at its limit and toggle back.
void TrafficNavigationTestDemo::ToggleNavigation() {
    nowRepeatCount = 0;
    if (trafficNavigation) trafficNavigation->ToggleNavigation();
}

void TrafficNavigationTestDemo::SetTarget() {
    if (trafficNavigation) trafficNavigation->AddNavigation(Vehicle(), targetPoint(), NavigationOption::Both);
}

void TrafficNavigationTestDemo::CountPress() {
    const engine::TimeState& time = engine::Engine::current().time();
    if (countedFrame_ == time.frame_count()) return;
    countedFrame_ = time.frame_count();
    const double now = time.realtime_since_startup();
    pressInSeries_ = 0;
    if (engine::input().get_key_down(engine::KeyCode::Escape)) {
        // With buttonInterval 1, presses at 5.0 and 5.4 count 1 and 2, while one at 6.5 comes 1.1
        // after the last and starts again at 1. The initial lastPress_ lies far in the past, so
        // the very first press also counts 1.
        nowRepeatCount = now - lastPress_ < buttonInterval ? nowRepeatCount + 1 : 1;
        lastPress_ = now;
        // Held apart from nowRepeatCount, which ToggleNavigation clears: if TakesBackKey is asked
        // after the toggle in the same frame, it still sees the tenth press as 10.
        pressInSeries_ = nowRepeatCount;
    }
    buttonIntervalLeft = static_cast<float>(buttonInterval - (now - lastPress_));
    if (buttonIntervalLeft <= 0) nowRepeatCount = 0;
}

// An inactive or disabled driver takes no press, so the back key keeps its usual effect.
bool TrafficNavigationTestDemo::TakesBackKey() {
    if (!is_active_and_enabled() || !engine::input().get_key_down(engine::KeyCode::Escape)) return false;
    CountPress();
    return pressInSeries_ > kBackKeyPresses;
}

void TrafficNavigationTestDemo::update() {
    if (!gamerule) gamerule = CarParkGameRule::single;
    CountPress();
    // Runs before the test for disabled guidance below; after that test, a series could never
    // switch guidance back on.
    if (nowRepeatCount >= repeateCount) ToggleNavigation();
    // Switched off, guidance stays off: no request is made or moved (either
    // would draw the route again) until the player switches it back on.
    if (!trafficNavigation || !trafficNavigation->enabled()) return;
    engine::Transform* vehicle = Vehicle();
    engine::Transform* target = targetPoint();
    auto& requests = trafficNavigation->targetNavigationList;
    if (requests.empty() && vehicle && target) {
        SetTarget();
        return;
    }
    // Comparing the tracked object means the request is altered when the arrow picks another
    // target, not each frame; a target that merely moves is not handled here.
    if (vehicle && target && requests.size() == 1 && !requests.front()->targetPoint.point.refers_to(target))
        trafficNavigation->ChangeNavigationPoint(requests.front().get(), nullptr, target);
    ReportRoute();
}

void TrafficNavigationTestDemo::ReportRoute() {
    const auto& requests = trafficNavigation->targetNavigationList;
    if (requests.size() != 1 || !requests.front()->crossPath) return;
    const TrafficCrossPath& path = *requests.front()->crossPath;
    // A route shown along another chain of crossings (or shown again) is reported once.
    std::vector<engine::ObjectId> chain;
    for (const auto& c : path.availableCrossList) chain.push_back(c.identity());
    const bool shown = !path.worldPathPoints.empty();
    // Hiding the route updates the record without a report, so the same chain is reported again
    // when it reappears. A change of drawn length alone is not reported.
    if (shown == reportedShown_ && (!shown || chain == reportedChain_)) return;
    reportedShown_ = shown;
    reportedChain_ = chain;
    if (!shown) return;
    engine::report_event(fmt::format("route {:.0f} m crossings {}", TrafficNavigation::GetPathLenght(path.worldPathPoints),
                                     chain.size()));
}

void TrafficNavigationTestDemo::on_gui() {
    if (!showReadout || nowRepeatCount <= 0) return;
    const bool enabled = trafficNavigation && trafficNavigation->enabled();
    // The label names the state the toggle leads to: with guidance on, three presses out of ten
    // read "3/10 to Toggle :False".
    engine::gui().label({10, 10, 400, 24}, fmt::format("{}/{} to Toggle :{}  -> Time Left : {:.2f}", nowRepeatCount,
                                                       repeateCount, enabled ? "False" : "True", buttonIntervalLeft));
}
