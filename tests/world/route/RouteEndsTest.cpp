// Route ends attached to the road graph in both scopes, and the special areas
// and special-road areas that change where an end attaches.

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "world/route/RoadGraphFixture.h"
#include "world/route/RouteFixture.h"
#include "world/route/TrafficNavigationSpecialArea.h"
#include "world/route/TrafficNavigationSpecialRoads.h"

namespace {

using engine::Vector3;

class RouteEndsTest : public route_test::RoadGraphFixture {};

TEST_F(RouteEndsTest, AnEndAttachesToItsNearestCrossingsRoadOrWithTheWideScopeToTheNearestRoadOfAll) {
    // C's only road leaves northwards; A to B runs along x = 60 past the end.
    TrafficCross* c = Cross("C", {0, 0, 0});
    TrafficCross* e = Cross("E", {0, 0, 200});
    TrafficCross* a = Cross("A", {60, 0, -100});
    TrafficCross* b = Cross("B", {60, 0, 100});
    engine::Spline* north = Road("North", c, 0, e, 0, {{0, 0, 0}, {0, 0, 100}, {0, 0, 200}});
    engine::Spline* side = Road("Side", a, 0, b, 0, {{60, 0, -100}, {60, 0, 0}, {60, 0, 100}});
    auto* nav = engine::GameObject::create("Nav")->add_component<TrafficNavigation>();
    for (TrafficCross* x : {c, e, a, b}) nav->crossList.emplace_back(x);
    nav->InitTraffic();
    engine::GameObject* end = engine::GameObject::create("End");
    end->transform()->set_position({45, 0, 0});  // due east of C: North leaves at exactly 90 degrees

    TrafficNavigationPoint point(end->transform());
    nav->UpdateNavigationPoint(point, TrafficCrossSearchOption::NearCross);
    EXPECT_EQ(point.nearstCross, c);
    EXPECT_EQ(point.nearstRoad, north);
    EXPECT_NEAR(point.tf, 0, 1e-5f);
    // Ten crossings or fewer: the nearest first, then the others in list order.
    ASSERT_EQ(point.nearRangeCrossList.size(), 4u);
    EXPECT_EQ(point.nearRangeCrossList[1], e);

    nav->UpdateNavigationPoint(point, TrafficCrossSearchOption::AllCross);
    EXPECT_EQ(point.nearstRoad, side);
    EXPECT_NEAR(point.tf, 0.5f, 1e-5f);
    EXPECT_EQ(point.nearstCross, a);  // C has no part in Side: its start crossing, tf being 0.5
    EXPECT_EQ(point.nearstControlPoint.get(), side->control_point(1));
    EXPECT_NEAR(glm::length(point.nearstWorldPosition - Vector3(60, 0, 0)), 0, 1e-4f);

    // A hair past 90 degrees the nearest crossing offers nothing; the near crossings are looked at.
    end->transform()->set_position({45, 0, -0.01f});
    nav->UpdateNavigationPoint(point, TrafficCrossSearchOption::NearCross);
    EXPECT_EQ(point.nearstRoad, side);

    // Moves: exactly moveOffset is no move, a little more is.
    point.FreshInfo();
    end->transform()->set_position(end->transform()->position() + Vector3(1, 0, 0));
    EXPECT_FALSE(point.CheckPositionChange());
    end->transform()->set_position(end->transform()->position() + Vector3(0.01f, 0, 0));
    EXPECT_TRUE(point.CheckPositionChange());
}

class RouteAreasTest : public route_test::RouteFixture {
protected:
    template <class Area>
    Area* AreaOver(const char* name, Vector3 centre, Vector3 size) {
        engine::GameObject* go = engine::GameObject::create(name);
        auto* area = go->add_component<Area>();
        engine::GameObject* boxObject = engine::GameObject::create("Box", go->transform());
        boxObject->transform()->set_position(centre);
        auto* box = boxObject->add_component<engine::BoxCollider>();
        box->set_size(size);
        area->areaRangeList.emplace_back(box);
        return area;
    }
};

TEST_F(RouteAreasTest, BoxesContainTheirFacesAndEverythingAboveButNothingBelow) {
    auto* area = AreaOver<TrafficNavigationSpecialArea>("Area", {0, 0, 0}, {10, 2, 10});
    struct Case { Vector3 p; bool in; };
    for (const Case& c : {Case{{5, 0, 5}, true}, Case{{5.01f, 0, 0}, false}, Case{{0, 50, 0}, true},
                          Case{{0, -1, 0}, true}, Case{{0, -1.01f, 0}, false}}) {
        EXPECT_EQ(area->CheckInArea(c.p, true), c.in) << c.p.x << " " << c.p.y << " " << c.p.z;
    }
    EXPECT_FALSE(area->CheckInArea({0, 50, 0}, false));
    step();  // started in the game: its boxes are switched off, the test still works
    EXPECT_FALSE(area->areaRangeList[0]->enabled());
    EXPECT_TRUE(area->CheckInArea({0, 0, 0}, true));
    // The first area of a list that contains a position is the one found.
    auto* second = AreaOver<TrafficNavigationSpecialArea>("Second", {0, 0, 0}, {50, 2, 50});
    std::vector<engine::Ref<TrafficNavigationSpecialArea>> list{second, area};
    EXPECT_EQ(TrafficNavigation::CheckSpeicalAreaRange(list, {1, 0, 1}), second);
}

TEST_F(RouteAreasTest, AnEndInsideASpecialAreaIsLedToItsGateAndOneInsideSpecialRoadsStaysOnThem) {
    // The block north-east of the centre; its gate on the northern street.
    auto* site = AreaOver<TrafficNavigationSpecialArea>("Site", {40, 0, 40}, {30, 4, 30});
    engine::GameObject* gate = engine::GameObject::create("Gate");
    gate->transform()->set_position({40, 0, 82.5f});
    site->navigationPoint = gate->transform();
    nav->specialNavigationAreaList.emplace_back(site);

    source->set_position({-60, 0, -82.5f});
    target->set_position({40, 0, 40});
    TrafficNavigationPath* request = nav->AddNavigation(source, target, NavigationOption::None);
    EXPECT_EQ(request->targetPoint.specialArea, site);
    EXPECT_NEAR(request->targetPoint.nearstWorldPosition.z, 82.5f, 1e-3f);  // on the gate's street
    EXPECT_EQ(request->targetPoint.navigationPosition(), gate->transform()->position());
    const auto& line = request->crossPath->worldPathPoints;
    ASSERT_FALSE(line.empty());
    EXPECT_NEAR(line.back().z, 82.5f, 1e-3f);

    // Internal roads: the eastern street between (80, -80) and (80, 0).
    auto* yard = AreaOver<TrafficNavigationSpecialRoads>("Yard", {70, 0, -50}, {40, 4, 80});
    for (Vector3 p : {Vector3(80, 0, -80), Vector3(80, 0, 0)}) {
        engine::GameObject* mark = engine::GameObject::create("CrossPoint");
        mark->transform()->set_position(p);
        yard->crossPointList.emplace_back(mark->transform());
    }
    yard->crossPointList.emplace_back();  // a missing mark is logged and skipped
    nav->specialAreaRoadList.emplace_back(yard);
    nav->InitTraffic();
    EXPECT_TRUE(log().contains("SpecialRoads_0 --> Have Null Traffic Point At :2"));
    ASSERT_EQ(yard->connectCrossList.size(), 2u);
    EXPECT_EQ(yard->connectRoads.size(), 2u);  // both lanes of that street

    // On the southern street, inside the yard: not the street under it, the yard's own roads.
    target->set_position({60, 0, -82.5f});
    TrafficNavigationPoint& end = request->targetPoint;
    nav->UpdateNavigationPoint(end, TrafficCrossSearchOption::AllCross);
    EXPECT_EQ(end.specialRoad, yard);
    EXPECT_TRUE(std::any_of(yard->connectRoads.begin(), yard->connectRoads.end(),
                            [&](const auto& r) { return r.get() == end.nearstRoad.get(); }));
    EXPECT_NEAR(std::abs(end.nearstWorldPosition.x - 80), 2.5f, 1e-3f);
    // Inside both kinds: the special roads win.
    site->areaRangeList[0]->transform()->set_position({60, 0, -82.5f});
    nav->UpdateNavigationPoint(end, TrafficCrossSearchOption::AllCross);
    EXPECT_EQ(end.specialRoad, yard);
    EXPECT_NEAR(std::abs(end.nearstWorldPosition.x - 80), 2.5f, 1e-3f);
}

} // namespace
