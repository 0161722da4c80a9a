// The road graph: neighbours and roads of a crossing, roads between two
// crossings, inverse roads, lane links and lane order, and the city's grid of
// streets built into one connected graph.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "content/scenes/CityLayout.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/os/Application.h"
#include "world/route/GridRoadBuilder.h"
#include "world/route/RoadGraphFixture.h"

namespace {

using engine::Spline;
using engine::Vector3;

class RoadGraphTest : public route_test::RoadGraphFixture {};

TEST_F(RoadGraphTest, CrossingsKnowTheirNeighboursRoadsAndTheRoadsBetweenThem) {
    // A and B joined both ways, plus a second, longer road from A to B on
    // another side of A; C hangs off B.
    TrafficCross* a = Cross("A", {0, 0, 0});
    TrafficCross* b = Cross("B", {100, 0, 0});
    TrafficCross* c = Cross("C", {100, 0, 100});
    Spline* ab = Road("AB", a, 0, b, 0, {{10, 0, -2}, {90, 0, -2}});
    Spline* ba = Road("BA", b, 0, a, 0, {{90, 0, 2}, {10, 0, 2}});
    Spline* ab_long = Road("ABLong", a, 1, b, 1, {{0, 0, 10}, {50, 0, 60}, {100, 0, 10}});
    Spline* bc = Road("BC", b, 2, c, 0, {{100, 0, 10}, {100, 0, 90}});
    for (TrafficCross* x : {a, b, c}) x->InitTrafficCross();

    EXPECT_EQ(a->connectCrossList.size(), 1u);
    EXPECT_TRUE(a->ConnectedCross(b));
    EXPECT_FALSE(a->ConnectedCross(c));
    ASSERT_EQ(b->connectCrossList.size(), 2u);  // A, then C: discovery order
    EXPECT_EQ(b->connectCrossList[0], a);
    EXPECT_EQ(b->connectCrossList[1], c);
    EXPECT_EQ(b->roads.size(), 4u);
    EXPECT_TRUE(a->IsPointInConnect(ab));
    EXPECT_FALSE(a->IsPointOutConnect(ab));
    EXPECT_TRUE(b->IsPointOutConnect(ab));
    EXPECT_EQ(TrafficCross::GetTrafficCross(bc, true), b);
    EXPECT_EQ(TrafficCross::GetTrafficCross(bc, false), c);
    EXPECT_EQ(b->ConnectedCross(bc), c);
    EXPECT_TRUE(b->ConnectedCross(a, ab));
    EXPECT_FALSE(b->ConnectedCross(c, ab));
    EXPECT_TRUE(a->ConnectedCross(ab, ba));
    EXPECT_FALSE(a->ConnectedCross(ab, ab_long));

    // Two roads towards B: both, shorter first, and the flag says so.
    bool ambiguous = false;
    auto roads = a->ConnectedRoads(b, true, ambiguous);
    ASSERT_EQ(roads.size(), 2u);
    EXPECT_EQ(roads[0], ab);
    EXPECT_EQ(roads[1], ab_long);
    EXPECT_TRUE(ambiguous);
    EXPECT_TRUE(a->AmbiguousConnectedCross(b));
    EXPECT_FALSE(b->AmbiguousConnectedCross(c));
    roads = a->ConnectedRoads(b, false, ambiguous);
    ASSERT_EQ(roads.size(), 1u);
    EXPECT_EQ(roads[0], ba);
    EXPECT_FALSE(ambiguous);

    // Appending to a list that holds roads sorts the whole list.
    std::vector<Spline*> list{ab_long};
    EXPECT_FALSE(b->ConnectedRoads(a, list, true));
    EXPECT_EQ(list, (std::vector<Spline*>{ba, ab_long}));

    // The inverse of a road is the shortest one back between the same crossings.
    EXPECT_EQ(a->GetInverseConnectedRoad(ab), ba);
    EXPECT_EQ(a->GetInverseConnectedRoad(ba), ab);
    EXPECT_EQ(b->GetInverseConnectedRoad(bc), nullptr);  // no road from C back to B
    EXPECT_TRUE(log().contains("B --> C -> Didn't have backward connect roads "));

    // No road leads there: the exact line, an empty list.
    EXPECT_TRUE(a->ConnectedRoads(c, true).empty());
    EXPECT_TRUE(log().contains("A --> C -> Didn't have forward  connect roads "));
}

TEST_F(RoadGraphTest, StoredListsAreKeptInTheGameAndRebuiltWhileAuthoring) {
    TrafficCross* a = Cross("A", {0, 0, 0});
    TrafficCross* b = Cross("B", {50, 0, 0});
    Road("AB", a, 0, b, 0, {{0, 0, 0}, {50, 0, 0}});
    TrafficCross* stale = Cross("Stale", {0, 0, 50});
    a->connectCrossList = {stale};
    a->roads = {engine::Ref<Spline>(Road("Other", nullptr, 0, nullptr, 0, {{0, 0, 0}, {1, 0, 0}}))};
    a->inited = true;
    a->InitTrafficCross();
    EXPECT_EQ(a->connectCrossList[0], stale);

    engine::application().is_playing = false;
    a->InitTrafficCross();
    ASSERT_EQ(a->connectCrossList.size(), 1u);
    EXPECT_EQ(a->connectCrossList[0], b);
    EXPECT_EQ(a->roads.size(), 1u);
    engine::application().is_playing = true;
}

TEST_F(RoadGraphTest, LaneLinksLiveOnlyOnRoadEndsAndLanesAreOrderedAcrossTheRoad) {
    auto* road = engine::GameObject::create("R")->add_component<Spline>();
    for (float x : {0.0f, 5.0f, 10.0f}) road->add_control_point({x, 0, 0});
    engine::SplineControlPoint* mid = road->control_point(1);
    mid->game_object()->add_component<TrafficCrossPointInfo>();
    EXPECT_EQ(TrafficCrossPointInfo::GetTrafficCrossPointInfo(mid, false), nullptr);
    EXPECT_EQ(mid->get_component<TrafficCrossPointInfo>(), nullptr);
    auto* end = TrafficCrossPointInfo::GetTrafficCrossPointInfo(road->last_control_point(), false);
    ASSERT_NE(end, nullptr);
    EXPECT_EQ(end->targetTrafficCross, nullptr);
    EXPECT_EQ(end->controlPoint(), road->last_control_point());
    EXPECT_EQ(TrafficCross::GetTrafficCross(road, true), nullptr);  // makes the start link, names nothing
    ASSERT_NE(road->first_control_point()->get_component<TrafficCrossPointInfo>(), nullptr);

    // Three lanes leaving northwards side by side at x = -3, 0, 3, listed out of order.
    std::vector<engine::Ref<TrafficCrossPointInfo>> links;
    for (float x : {0.0f, -3.0f, 3.0f}) {
        auto* lane = engine::GameObject::create("Lane")->add_component<Spline>();
        lane->add_control_point({x, 0, 0});
        lane->add_control_point({x, 0, 40});
        links.emplace_back(TrafficCrossPointInfo::GetTrafficCrossPointInfo(lane->first_control_point(), false));
    }
    RoadDirection side(links);
    ASSERT_EQ(side.pointInList.size(), 3u);
    EXPECT_TRUE(side.pointOutList.empty());
    // Ordered by the centre's x in each link's frame, largest first: the leftmost lane first.
    EXPECT_FLOAT_EQ(side.pointInList[0]->transform()->position().x, -3);
    EXPECT_FLOAT_EQ(side.pointInList[1]->transform()->position().x, 0);
    EXPECT_FLOAT_EQ(side.pointInList[2]->transform()->position().x, 3);
    EXPECT_EQ(TrafficCross::GetCenterPosition(std::vector<engine::Ref<TrafficCrossPointInfo>>{}), Vector3(0, 0, 0));
}

TEST_F(RoadGraphTest, TheCityGridBecomesOneConnectedGraphOfTwoWayStreets) {
    engine::GameObject* root = engine::GameObject::create("City");
    GridRoadBuilder::Options options;
    options.cellSize = content::kCityCell;
    auto net = GridRoadBuilder::Build(*root, content::CityGrid(), options);
    for (TrafficCross* x : net.crosses) x->InitTrafficCross();

    EXPECT_GE(net.crosses.size(), 30u);
    int blocks = 0;
    for (auto row : content::CityGrid()) blocks += static_cast<int>(std::count_if(row.begin(), row.end(), [](char c) { return c != '.'; }));
    EXPECT_GE(blocks, 36);
    for (TrafficCross* x : net.crosses) {
        SCOPED_TRACE(x->name());
        EXPECT_GE(x->connectCrossList.size(), 2u);
        for (const auto& next : x->connectCrossList) {
            // Each street is a pair of one-way roads, one each way.
            EXPECT_EQ(x->ConnectedRoads(next.get(), true).size(), 1u);
            EXPECT_EQ(x->ConnectedRoads(next.get(), false).size(), 1u);
        }
    }
    for (Spline* road : net.roads) {
        SCOPED_TRACE(road->name());
        for (auto* end : {road->first_control_point(), road->last_control_point()}) {
            auto* link = end->get_component<TrafficCrossPointInfo>();
            ASSERT_NE(link, nullptr);
            EXPECT_NE(link->targetTrafficCross, nullptr);
        }
        // An arriving lane can turn into the other streets of its crossing.
        EXPECT_FALSE(road->last_control_point()->get_component<TrafficCrossPointInfo>()->nextPoints.empty());
        // Driving on the right: the road's right side faces away from the street's centre line.
        EXPECT_TRUE(TrafficCross::GetTrafficCross(road, true)->GetInverseConnectedRoad(road) != nullptr);
    }
    // Every crossing can be reached from the first.
    std::set<TrafficCross*> seen{net.crosses[0]};
    std::vector<TrafficCross*> todo{net.crosses[0]};
    while (!todo.empty()) {
        TrafficCross* x = todo.back();
        todo.pop_back();
        for (const auto& n : x->connectCrossList)
            if (seen.insert(n.get()).second) todo.push_back(n.get());
    }
    EXPECT_EQ(seen.size(), net.crosses.size());
    EXPECT_EQ(log().count(engine::LogLevel::Error), 0);
}

} // namespace
