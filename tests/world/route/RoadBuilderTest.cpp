// The road builder: waypoint chains from branch targets to chain ends become
// linear roads, branches split a chain, close waypoints are left out.

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "support/EngineTest.h"
#include "world/route/RoadWaypoint.h"
#include "world/route/TrafficPathAdapter.h"

namespace {

using engine::Vector3;

// A waypoint of the test's own: a component standing in for traffic's.
class TestWaypoint : public engine::Component, public RoadWaypoint {
    ENGINE_INLINE_COMPONENT(TestWaypoint, engine::Component)
public:
    bool isIn = true;
    TestWaypoint* next = nullptr;
    std::vector<TestWaypoint*> branches;
    bool WaypointIsIn() const override { return isIn; }
    RoadWaypoint* WaypointNext() const override { return next; }
    std::vector<RoadWaypoint*> WaypointBranches() const override { return {branches.begin(), branches.end()}; }
    Vector3 WaypointPosition() const override { return transform()->position(); }
};

class RoadBuilderTest : public testing_support::EngineTest {
protected:
    TestWaypoint* Point(Vector3 at, bool in = true) {
        auto* go = engine::GameObject::create("Waypoint");
        go->transform()->set_position(at);
        auto* p = go->add_component<TestWaypoint>();
        p->isIn = in;
        return p;
    }
};

TEST_F(RoadBuilderTest, ChainsFromBranchTargetsToChainEndsBecomeRoadsSplittingAtBranches) {
    // A gate (a chain end) branches to A; A -> B -> C, where C branches to D and F, two chain ends.
    TestWaypoint* a = Point({0, 0, 0});
    TestWaypoint* b = Point({0, 0, 0.5f});  // 0.5 from A: left out
    TestWaypoint* c = Point({0, 0, 1.5f});  // 1 from B: kept, though only 1.5 from A
    TestWaypoint* d = Point({10, 0, 1.5f}, false);
    TestWaypoint* f = Point({-10, 0, 1.5f}, false);
    TestWaypoint* gate = Point({0, 0, -20}, false);
    gate->branches = {a};
    a->next = b;
    b->next = c;
    c->branches = {d, f};
    // d and f are chain ends: not in-points, no next; their own branches lead nowhere.

    auto* builder = engine::GameObject::create("Builder")->add_component<TrafficPathAdapter>();
    builder->CreateRoadsFromInfoPoint();
    EXPECT_TRUE(log().has(" In points Length:1"));
    ASSERT_EQ(builder->roads.size(), 2u);
    EXPECT_EQ(builder->roads[0]->name(), "Road0");
    EXPECT_EQ(builder->roads[0]->transform()->parent(), builder->transform());
    for (const auto& road : builder->roads) {
        ASSERT_EQ(road->control_point_count(), 3);  // A, C and the end
        EXPECT_NEAR(glm::length(road->control_point(0)->world_position() - Vector3(0, 0, 0)), 0, 1e-4f);
        EXPECT_NEAR(glm::length(road->control_point(1)->world_position() - Vector3(0, 0, 1.5f)), 0, 1e-4f);
        EXPECT_EQ(road->interpolation, engine::SplineInterpolation::Linear);
    }
    EXPECT_NEAR(builder->roads[0]->control_point(2)->world_position().x, 10, 1e-4f);
    EXPECT_NEAR(builder->roads[1]->control_point(2)->world_position().x, -10, 1e-4f);
    // The pivot sits at the centre of the road's bounds.
    EXPECT_NEAR(glm::length(builder->roads[0]->transform()->position() - Vector3(5, 0, 0.75f)), 0, 1e-4f);

    builder->ClearRoads();
    EXPECT_TRUE(builder->roads.empty());
}

TEST_F(RoadBuilderTest, AChainThatNeitherEndsNorGoesOnMakesNoRoad) {
    TestWaypoint* gate = Point({0, 0, 0}, false);
    TestWaypoint* a = Point({0, 0, 5});
    TestWaypoint* stuck = Point({0, 0, 10});  // an in-point without a next or branches
    gate->branches = {a};
    a->next = stuck;
    auto* builder = engine::GameObject::create("Builder")->add_component<TrafficPathAdapter>();
    builder->CreateRoadsFromInfoPoint();
    EXPECT_TRUE(builder->roads.empty());
}

} // namespace
