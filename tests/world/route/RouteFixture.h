#pragma once
// A small grid city with route guidance on it: 3 by 3 crossings 80 apart
// (x and z at -80, 0, 80), two-way streets, and two end objects to route
// between.

#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "support/EngineTest.h"
#include "world/route/GridRoadBuilder.h"
#include "world/route/TrafficCross.h"
#include "world/route/TrafficNavigation.h"

namespace route_test {

inline constexpr std::string_view kSmallGrid[] = {
    ".....", ".B.B.", ".....", ".B.B.", ".....",
};

class RouteFixture : public testing_support::EngineTest {
protected:
    void SetUp() override {
        engine::GameObject* city = engine::GameObject::create("City");
        net = GridRoadBuilder::Build(*city, kSmallGrid);
        engine::GameObject* go = engine::GameObject::create("Guidance");
        nav = go->add_component<TrafficNavigation>();
        nav->roadParent = net.roadParent->transform();
        nav->crossParent = net.crossParent->transform();
        nav->GetRoadsAndCross();
        source = engine::GameObject::create("Bus")->transform();
        target = engine::GameObject::create("Target")->transform();
        step();  // starts the guidance
    }
    // The crossing nearest a place.
    TrafficCross* CrossAt(float x, float z) const {
        return TrafficNavigation::GetNearstCross(nav->crossList, {x, 0, z});
    }
    GridRoadBuilder::Network net;
    TrafficNavigation* nav = nullptr;
    engine::Transform* source = nullptr;
    engine::Transform* target = nullptr;
};

} // namespace route_test
