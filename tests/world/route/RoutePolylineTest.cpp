// The route polyline: point lists, culling of points that double back, the
// legs along one road ahead and behind, across a crossing, and ends too close
// to show a route.

#include <gtest/gtest.h>

#include <algorithm>

#include "world/route/RouteFixture.h"

namespace {

using engine::Vector3;

// These tests check the shape of the guidance line on the small grid city set up by RouteFixture.
// Most cases place the two ends, let AddNavigation compute the route at once and read
// worldPathPoints, so they need no update pass. The point-list, culling and thinning helpers are
// also called directly on hand-made input. Changes to supportInverse stay on the shared guidance
// object until the next call sets it again.
class RoutePolylineTest : public route_test::RouteFixture {
protected:
    // The pair is deleted first because AddNavigation hands back the existing request for a pair
    // it already holds. The result refers into the request, which the next call deletes, so a
    // caller that keeps a line across calls must copy it.
    const std::vector<Vector3>& Line(Vector3 from, Vector3 to, bool inverse = true) {
        nav->supportInverse = inverse;
        source->set_position(from);
        target->set_position(to);
        nav->DeleteNavigation(source, target);
        return nav->AddNavigation(source, target, NavigationOption::None)->crossPath->worldPathPoints;
    }
};

TEST_F(RoutePolylineTest, PointListsKeepTheirMinimumOffsetsAndRoadIndexRanges) {
    std::vector<Vector3> list{{0, 0, 0}};
    // The offset is an inclusive minimum: a point 0.999 from the last one is dropped, and one
    // exactly 1 away is added.
    TrafficNavigation::AddPointToList(list, {0.999f, 0, 0}, 1);
    EXPECT_EQ(list.size(), 1u);
    TrafficNavigation::AddPointToList(list, {1, 0, 0}, 1);
    EXPECT_EQ(list.size(), 2u);

    engine::Spline* road = net.roads[0];  // five control points
    ASSERT_EQ(road->control_point_count(), 5);
    struct Case { int from, to; std::vector<int> indices; };
    // The indices run from 0 to 4 and both bounds are included. A larger first bound walks
    // backwards, and -1 stands for the last point, so {2, -1} gives 2, 3, 4 and {-1, 3} gives 4,
    // 3. Other indices outside the road, such as 7 or -5, add nothing.
    for (const Case& c : {Case{1, 3, {1, 2, 3}}, Case{3, 1, {3, 2, 1}}, Case{2, -1, {2, 3, 4}}, Case{-1, 3, {4, 3}},
                          Case{2, 2, {2}}, Case{7, 9, {}}, Case{-5, 1, {}}}) {
        std::vector<engine::Ref<engine::SplineControlPoint>> points;
        TrafficNavigation::AddPointToList(points, road, c.from, c.to);
        std::vector<int> got;
        for (const auto& p : points) got.push_back(p->index());
        EXPECT_EQ(got, c.indices) << c.from << ".." << c.to;
    }
}

TEST_F(RoutePolylineTest, PointsThatDoubleBackAtEitherEndAreCulled) {
    struct Case {
        const char* what;
        std::vector<Vector3> line;
        std::size_t left;
    };
    // In the first case 3 is less than the 3.5 passed below, so that point goes. In the third the
    // line turns by about 122 degrees at x = 10. The point at -40 also doubles back, but it is
    // farther from the start than the 30 passed below and stays.
    const Case cases[] = {
        {"second point within a lane of the first", {{0, 0, 0}, {3, 0, 0}, {20, 0, 0}, {40, 0, 0}}, 3},
        {"second point behind the start", {{0, 0, 0}, {-5, 0, 0}, {15, 0, 0}, {40, 0, 0}}, 3},
        {"sharp turn back at the start", {{0, 0, 0}, {10, 0, 0}, {5, 0, 8}, {40, 0, 40}}, 3},
        {"straight on", {{0, 0, 0}, {10, 0, 0}, {20, 0, 0}, {30, 0, 0}}, 4},
        {"far points are left alone", {{0, 0, 0}, {-40, 0, 0}, {60, 0, 0}}, 3},
        {"second-to-last point past the end", {{0, 0, 0}, {20, 0, 0}, {45, 0, 0}, {40, 0, 0}}, 3},
    };
    for (const Case& c : cases) {
        std::vector<Vector3> line = c.line;
        TrafficNavigation::CullInversePoint(line, 3.5f, 30);
        EXPECT_EQ(line.size(), c.left) << c.what;
        // Culling may take inner points only; both ends of the line must survive.
        EXPECT_EQ(line.front(), c.line.front()) << c.what;
        EXPECT_EQ(line.back(), c.line.back()) << c.what;
    }
}

TEST_F(RoutePolylineTest, OneRoadAheadBehindAndAcrossACrossing) {
    // The southern street's eastbound lane runs at z = -82.5 from x = -68 to -12.
    const float lane = -82.5f;
    auto onLane = [&](const std::vector<Vector3>& line, float z) {
        return std::all_of(line.begin(), line.end(), [&](const Vector3& p) { return std::abs(p.z - z) < 1e-3f; });
    };
    // Rising demands a strict increase in x at each step, while falling also accepts two
    // neighbours with equal x.
    auto increasing = [](const std::vector<Vector3>& line, bool up) {
        for (std::size_t i = 1; i < line.size(); ++i)
            if ((line[i].x > line[i - 1].x) != up) return false;
        return true;
    };

    const std::vector<Vector3> ahead = Line({-62, 0, lane}, {-26, 0, lane});
    // Three points mean that at least one point of the road lies between the two ends.
    ASSERT_GE(ahead.size(), 3u);
    EXPECT_TRUE(onLane(ahead, lane));
    EXPECT_TRUE(increasing(ahead, true));
    EXPECT_NEAR(ahead.front().x, -62, 1e-3f);
    EXPECT_NEAR(ahead.back().x, -26, 1e-3f);

    // Behind, driving against the lane allowed: straight back along it.
    const std::vector<Vector3> back = Line({-26, 0, lane}, {-62, 0, lane});
    EXPECT_TRUE(onLane(back, lane));
    EXPECT_TRUE(increasing(back, false));
    // Not allowed: on to the lane's end, back along the other lane, round to the target.
    const std::vector<Vector3> around = Line({-26, 0, lane}, {-62, 0, lane}, false);
    // The opposite lane lies at z = -77.5, as far north of the centre line at -80 as this lane is
    // south of it.
    EXPECT_TRUE(std::any_of(around.begin(), around.end(), [](const Vector3& p) { return std::abs(p.z + 77.5f) < 1e-3f; }));
    // The ends are 36 apart, so a detour out and back must be longer than twice that.
    EXPECT_GT(TrafficNavigation::GetPathLenght(around), 2 * 36.0f);
    EXPECT_NEAR(around.back().x, -62, 1e-3f);

    // Round the corner at (0, -80) to the eastern half of the centre street.
    nav->supportInverse = true;
    source->set_position({-40, 0, lane});
    target->set_position({2.5f, 0, -40});
    nav->DeleteNavigation(source, target);
    TrafficNavigationPath* request = nav->AddNavigation(source, target, NavigationOption::None);
    const auto& line = request->crossPath->worldPathPoints;
    ASSERT_FALSE(line.empty());
    // The route turns at a single crossing, so just that one is listed, although each street has a
    // crossing at both ends.
    EXPECT_EQ(request->crossPath->availableCrossList.size(), 1u);
    EXPECT_EQ(request->crossPath->availableCrossList[0], CrossAt(0, -80));
    EXPECT_NEAR(line.front().x, -40, 1e-3f);
    EXPECT_NEAR(line.back().z, -40, 1e-3f);
    EXPECT_NEAR(line.back().x, 2.5f, 1e-3f);
}

TEST_F(RoutePolylineTest, ThinningKeepsOnlyTheBendsOfARoad) {
    engine::Spline* straight = net.roads[0];
    nav->RemoveStraightPoints();
    // With no bend in the road, its five control points shrink to the two ends.
    EXPECT_EQ(straight->control_point_count(), 2);
    auto* bent = engine::GameObject::create("Bent")->add_component<engine::Spline>();
    for (Vector3 p : {Vector3(0, 0, 0), Vector3(10, 0, 0), Vector3(20, 0, 0.1f), Vector3(30, 0, 10)})
        bent->add_control_point(p);
    TrafficNavigation::RemoveStraightPoints(bent, 1);  // 10 to 20 turns by 0.57 degrees: that point goes
    ASSERT_EQ(bent->control_point_count(), 3);
    // The point at x = 20 stays because the road turns there by about 44 degrees, far above the
    // limit of 1.
    EXPECT_NEAR(bent->control_point(1)->local_position().x, 20, 1e-4f);
    // The length must be measured again over the two segments left after the removal.
    EXPECT_FLOAT_EQ(bent->length(), glm::length(Vector3(20, 0, 0.1f)) + glm::length(Vector3(10, 0, 9.9f)));
}

// The default threshold of 10 applies, as no update pass has copied another value. Ends 9.99 apart
// give an empty line, and ends exactly 10 apart still get a route.
TEST_F(RoutePolylineTest, EndsCloserThanTheThresholdShowNoRoute) {
    EXPECT_TRUE(Line({-60, 0, -82.5f}, {-50.01f, 0, -82.5f}).empty());
    EXPECT_FALSE(Line({-60, 0, -82.5f}, {-50, 0, -82.5f}).empty());
}

} // namespace
