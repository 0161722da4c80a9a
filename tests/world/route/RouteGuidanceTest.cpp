// Route requests and the update pass: when ends are attached again, when the
// route is searched anew and when only its polyline is rebuilt; the forced
// wide pass; requests added twice, ends destroyed, no route to be found.

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "world/route/RouteFixture.h"

namespace {

using engine::Vector3;

class RouteGuidanceTest : public route_test::RouteFixture {};

TEST_F(RouteGuidanceTest, TheUpdatePassSearchesOnlyWhenAnEndChangesCrossingOrRoad) {
    // Bus on the southern street near its western crossing, target on the northern street.
    source->set_position({-60, 0, -82.5f});
    target->set_position({40, 0, 82.5f});
    TrafficNavigationPath* request = nav->AddNavigation(source, target, NavigationOption::World);
    ASSERT_NE(request, nullptr);
    step();  // the ends are refreshed once

    struct Case {
        const char* what;
        Vector3 move;  // of the source end
        bool clearCandidates;
        bool search;   // a full search ran (else only a rebuild)
    };
    const Case cases[] = {
        {"not moved", {0, 0, 0}, false, false},
        {"moved within moveOffset", {0.9f, 0, 0}, false, false},
        {"moved on the same road", {8, 0, 0}, false, false},
        {"no candidates held", {0, 0, 0}, true, true},
        {"moved onto another road", {0, 0, 5}, false, true},  // across the centre line: the other lane
        {"moved past another crossing", {80, 0, 0}, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        source->set_position(source->position() + c.move);
        if (c.clearCandidates) request->matchPaths.clear();
        const int searches = request->searchCount, rebuilds = request->rebuildCount;
        step();
        EXPECT_EQ(request->searchCount - searches, c.search ? 1 : 0);
        EXPECT_EQ(request->rebuildCount - rebuilds, c.search ? 0 : 1);
        EXPECT_FALSE(request->crossPath->worldPathPoints.empty());
    }
}

TEST_F(RouteGuidanceTest, ANewRequestDrawsFromTheNextPassAndAPairIsNeverAddedTwice) {
    engine::GameObject* markers = engine::GameObject::create("Markers");
    engine::GameObject* straight = engine::GameObject::create("Straight");
    engine::GameObject* dot = engine::GameObject::create("Dot");
    straight->set_active(false);
    dot->set_active(false);
    nav->worldNavigationPathConfigure.itemParent = markers->transform();
    nav->worldNavigationPathConfigure.straightItemTemplate = straight;
    nav->worldNavigationPathConfigure.dotItemTemplate = dot;
    source->set_position({-40, 0, -82.5f});
    target->set_position({80, 0, 40});

    TrafficNavigationPath* request = nav->AddNavigation(source, target, NavigationOption::World);
    ASSERT_FALSE(request->crossPath->worldPathPoints.empty());  // computed at once ...
    EXPECT_EQ(markers->transform()->child_count(), 0);          // ... drawn nothing yet
    EXPECT_EQ(nav->AddNavigation(source, target, NavigationOption::Map), request);
    EXPECT_EQ(nav->targetNavigationList.size(), 1u);
    EXPECT_EQ(request->navigationOption, NavigationOption::Map);
    request->navigationOption = NavigationOption::World;

    step();
    const std::size_t n = request->crossPath->worldPathPoints.size();
    EXPECT_EQ(request->worldNavigation.dotItems.size(), n);
    EXPECT_EQ(request->worldNavigation.straightItems.size(), n - 1);
    EXPECT_TRUE(request->worldNavigation.dotItems[0]->active_self());
    // The configuration's pools are the request's own copies.
    EXPECT_TRUE(nav->worldNavigationPathConfigure.dotItems.empty());

    // Deleting a pair that is not there changes nothing; deleting the request hides its markers.
    nav->DeleteNavigation(target, source);
    EXPECT_EQ(nav->targetNavigationList.size(), 1u);
    engine::Ref<engine::GameObject> first = request->worldNavigation.dotItems[0];
    nav->DeleteNavigation(source, target);
    EXPECT_TRUE(nav->targetNavigationList.empty());
    EXPECT_FALSE(first->active_self());
    EXPECT_EQ(nav->AddNavigation(source, nullptr, NavigationOption::Both), nullptr);
    EXPECT_TRUE(log().contains("Error: Empty Targets "));
}

TEST_F(RouteGuidanceTest, TheWideAttachmentPassIsForcedAfterOneSecondThenEveryIntervalAndOnSwitchingOn) {
    source->set_position({-40, 0, -82.5f});
    target->set_position({40, 0, 82.5f});
    nav->AddNavigation(source, target, NavigationOption::None);
    EXPECT_FLOAT_EQ(nav->forceAllCrossTimeLeft, 1);
    run_for(0.9);
    EXPECT_LT(nav->forceAllCrossTimeLeft, 0.2f);
    run_for(0.2);
    EXPECT_GT(nav->forceAllCrossTimeLeft, 119.0f);  // the forced pass ran and the clock restarted
    run_for(119.5);
    EXPECT_LT(nav->forceAllCrossTimeLeft, 1.0f);
    run_for(0.6);
    EXPECT_GT(nav->forceAllCrossTimeLeft, 119.0f);

    nav->ToggleNavigation(false);
    EXPECT_FALSE(nav->enabled());
    nav->forceAllCrossTimeLeft = 5;
    step();
    EXPECT_FLOAT_EQ(nav->forceAllCrossTimeLeft, 5);  // no passes while off
    // Switching on attaches every end again, with the wide scope.
    TrafficNavigationPath* request = nav->targetNavigationList.front().get();
    request->sourcePoint.nearstRoad = nullptr;
    nav->ToggleNavigation();
    EXPECT_TRUE(nav->enabled());
    EXPECT_NE(request->sourcePoint.nearstRoad, nullptr);
}

TEST_F(RouteGuidanceTest, SharedTuningHoldsItsDefaultsUntilTheFirstPass) {
    nav->closeDistanceThreshold = 25;
    EXPECT_FLOAT_EQ(TrafficNavigation::staticDistanceThreshold, 10);
    step();  // no request: no pass, nothing copied
    EXPECT_FLOAT_EQ(TrafficNavigation::staticDistanceThreshold, 10);
    // Ends 20 apart: still routed under the default threshold the request is added with.
    source->set_position({-40, 0, -82.5f});
    target->set_position({-20, 0, -82.5f});
    TrafficNavigationPath* request = nav->AddNavigation(source, target, NavigationOption::None);
    EXPECT_FALSE(request->crossPath->worldPathPoints.empty());
    step();  // the pass rebuilds with the old value, then copies the new one
    EXPECT_FLOAT_EQ(TrafficNavigation::staticDistanceThreshold, 25);
    step();
    EXPECT_TRUE(request->crossPath->worldPathPoints.empty());
}

TEST_F(RouteGuidanceTest, AnEndWhoseObjectIsDestroyedHidesTheRouteAndStaysUntilReplaced) {
    engine::GameObject* markers = engine::GameObject::create("Markers");
    engine::GameObject* dot = engine::GameObject::create("Dot");
    nav->worldNavigationPathConfigure.itemParent = markers->transform();
    nav->worldNavigationPathConfigure.straightItemTemplate = dot;
    source->set_position({-40, 0, -82.5f});
    target->set_position({80, 0, 40});
    TrafficNavigationPath* request = nav->AddNavigation(source, target, NavigationOption::World);
    step();
    ASSERT_FALSE(request->worldNavigation.straightItems.empty());
    engine::destroy_immediate(target->game_object());
    step();
    step();
    EXPECT_EQ(nav->targetNavigationList.size(), 1u);
    EXPECT_EQ(log().count("Error: Null Navigation Point"), 2);
    EXPECT_FALSE(request->worldNavigation.straightItems[0]->active_self());

    engine::GameObject* next = engine::GameObject::create("NextTarget");
    next->transform()->set_position({80, 0, -40});
    nav->ChangeNavigationPoint(request, nullptr, next->transform());
    step();
    EXPECT_EQ(log().count("Error: Null Navigation Point"), 2);
    EXPECT_TRUE(request->worldNavigation.straightItems[0]->active_self());
}

TEST_F(RouteGuidanceTest, EndsWithoutAPathBetweenThemShowNothingAndAreSearchedAgain) {
    // A second, separate street far away: its crossings are not linked to the city.
    constexpr std::string_view island[] = {"..."};
    engine::GameObject* far = engine::GameObject::create("Far");
    far->transform()->set_position({0, 0, 0});
    auto other = GridRoadBuilder::Build(*far, island);
    for (TrafficCross* c : other.crosses) {
        c->transform()->set_position(c->transform()->position() + Vector3(1000, 0, 0));
        nav->crossList.emplace_back(c);
    }
    for (engine::Spline* r : other.roads) {
        r->transform()->set_position(r->transform()->position() + Vector3(1000, 0, 0));
        nav->trafficRoads.emplace_back(r);
    }
    nav->InitTraffic();
    source->set_position({-40, 0, -82.5f});
    target->set_position({1000, 0, -2.5f});
    TrafficNavigationPath* request = nav->AddNavigation(source, target, NavigationOption::None);
    EXPECT_TRUE(request->crossPath->path.empty());
    EXPECT_TRUE(request->matchPaths.empty());
    EXPECT_EQ(log().count("Empty Cross Path"), 1);
    const int searches = request->searchCount;
    step();
    EXPECT_EQ(request->searchCount, searches + 1);
    EXPECT_FALSE(request->CheckPointCrossError());  // an empty path is no crossing error
}

} // namespace
