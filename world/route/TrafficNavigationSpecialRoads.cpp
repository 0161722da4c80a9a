/*
 * Limits attachment inside an area to its own crossings and roads. Init replaces each crossing
 * point by the nearest crossing of the given list, then collects the roads between pairs of these.
 * The two queries run TrafficNavigation's searches on the resulting lists, so their answers
 * reflect the last Init that rebuilt them.
 */
#include "world/route/TrafficNavigationSpecialRoads.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/os/Application.h"
#include "world/route/TrafficCross.h"
#include "world/route/TrafficNavigation.h"

ENGINE_CLASS(TrafficNavigationSpecialRoads, TrafficNavigationSpecialAreaRange, "TrafficNavigationSpecialRoads") {
    c.field("inited", &TrafficNavigationSpecialRoads::inited);
}

void TrafficNavigationSpecialRoads::Init(const std::vector<engine::Ref<TrafficCross>>& allCross) {
    // During play the lists are kept once built, provided there is a crossing for each point and
    // at least one road; otherwise, and outside play, the call rebuilds both.
    if (crossPointList.size() == connectCrossList.size() && !connectRoads.empty() && inited &&
        engine::application().is_playing)
        return;
    connectCrossList.clear();
    for (std::size_t i = 0; i < crossPointList.size(); ++i) {
        if (!crossPointList[i]) {
            engine::log_error(name() + " --> Have Null Traffic Point At :" + std::to_string(i), game_object());
            continue;
        }
        // Two points nearest to the same crossing add it twice, which keeps the list as long as
        // crossPointList for the test at the top.
        if (TrafficCross* c = TrafficNavigation::GetNearstCross(allCross, crossPointList[i]->position()))
            connectCrossList.emplace_back(c);
    }
    connectRoads.clear();
    // Each pair is visited once, since j starts after i: three crossings give 0-1, 0-2 and 1-2.
    // The crossing with the lower index is therefore the one asked, with both values of the flag.
    for (std::size_t i = 0; i < connectCrossList.size(); ++i)
        for (std::size_t j = i + 1; j < connectCrossList.size(); ++j) {
            std::vector<engine::Spline*> roads;
            connectCrossList[i]->ConnectedRoads(connectCrossList[j].get(), roads, true);
            connectCrossList[i]->ConnectedRoads(connectCrossList[j].get(), roads, false);
            for (engine::Spline* r : roads) connectRoads.emplace_back(r);
        }
    inited = true;
}

TrafficCross* TrafficNavigationSpecialRoads::GetNearstCross(const engine::Vector3& position) const {
    return TrafficNavigation::GetNearstCross(connectCrossList, position);
}

engine::Spline* TrafficNavigationSpecialRoads::GetNearstRoad(const engine::Vector3& position,
                                                             engine::Vector3& nearstWorldPosition, float& tf) const {
    return TrafficNavigation::GetNearstRoad(connectRoads, position, nearstWorldPosition, tf);
}
