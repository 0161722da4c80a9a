#pragma once
// Hands the level's route guidance the road graph of the city, which comes in
// with the level: once the object named by `roadGraphPath` exists, its roads,
// crossings and special areas are gathered into `trafficNavigation` and the
// guidance object is switched on (so that it starts on a full graph).

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class TrafficNavigation;

class TrafficNavigationCityLink : public engine::Behaviour {
    ENGINE_COMPONENT(TrafficNavigationCityLink)
public:
    TrafficNavigationCityLink() = default;

    std::string roadGraphPath = "CityScene/RoadGraph";
    engine::Ref<TrafficNavigation> trafficNavigation;

    void update() override;
};
