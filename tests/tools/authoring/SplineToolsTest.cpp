// Joining splines, thinning and filling their points, collecting them by
// parent name and finding the nearest control point.

#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/spline/Spline.h"
#include "support/EngineTest.h"
#include "tools/authoring/SplineConnector.h"
#include "tools/authoring/SplineCustom.h"
#include "tools/authoring/SplineSegmentManager.h"
#include "tools/authoring/SplineSelector.h"

using engine::Vector3;

namespace {

// Checks tools that join, thin, fill, collect and probe splines. The spline helper creates an
// object with control points in the given order; the tool then edits those splines in place, and
// the points helper reads the positions back for comparison. Joining also shortens the connector's
// source list and destroys the spline that was taken in, which takes effect after a frame step.
class SplineToolsTest : public testing_support::EngineTest {
protected:
    engine::Spline* spline(const std::string& name, const std::vector<Vector3>& points, engine::Transform* parent = nullptr) {
        auto* go = engine::GameObject::create(name, parent);
        auto* s = go->add_component<engine::Spline>();
        for (const auto& p : points) s->add_control_point(p);
        return s;
    }
    static std::vector<Vector3> points(const engine::Spline* s) {
        std::vector<Vector3> out;
        // World positions match the numbers passed to the helper as long as the objects stay at
        // the origin, as they do in these tests.
        for (auto* p : s->control_points()) out.push_back(p->world_position());
        return out;
    }
};

TEST_F(SplineToolsTest, LastToFirstJoinsIntoTheExaminedSplineAndDropsTheDoublePoint) {
    auto* a = spline("A", {{0, 0, 0}, {10, 0, 0}});
    // B starts 0.3 from A's end, near enough to join. A's own end point stays and B's first is
    // dropped, so 10 survives and 10.3 does not.
    auto* b = spline("B", {{10.3f, 0, 0}, {20, 0, 0}});
    // This handle turns false once its object is destroyed, which the plain pointer b could not
    // show.
    engine::Ref<engine::GameObject> b_object = b->game_object();
    auto* c = engine::GameObject::create("Joiner")->add_component<SplineConnector>();
    c->sourceSplineList = {a, b};
    c->ConnectSplines();
    EXPECT_EQ(points(a), (std::vector<Vector3>{{0, 0, 0}, {10, 0, 0}, {20, 0, 0}}));
    ASSERT_EQ(c->sourceSplineList.size(), 1u);
    EXPECT_TRUE(log().contains("Connect : A --> B"));
    // The joined object goes away during the step, so the handle is tested after it.
    step();
    EXPECT_FALSE(b_object);
}

TEST_F(SplineToolsTest, HeightCountsWhenAskedAndFirstToFirstPutsTheShorterAhead) {
    auto* a = spline("A", {{0, 0, 0}, {10, 0, 0}});
    auto* b = spline("B", {{10.3f, 1, 0}, {20, 0, 0}});
    auto* c = engine::GameObject::create("Joiner")->add_component<SplineConnector>();
    // With height counted the gap is sqrt(0.3 * 0.3 + 1), about 1.04, which is too far; the
    // previous test joins the same 0.3 horizontal gap.
    c->ignoreHeighOffset = false;
    c->sourceSplineList = {a, b};
    c->ConnectSplines();
    EXPECT_EQ(c->sourceSplineList.size(), 2u);
    EXPECT_EQ(a->control_point_count(), 2);

    auto* s = spline("S", {{0, 0, 0}, {-5, 0, 0}, {-10, 0, 0}});
    // The first points are 0.2 apart. S has three points against five here, so S is the one to be
    // turned round and put in front.
    auto* l = spline("L", {{0, 0, 0.2f}, {0, 0, 5}, {0, 0, 10}, {0, 0, 15}, {0, 0, 20}});
    auto* d = engine::GameObject::create("Joiner2")->add_component<SplineConnector>();
    d->targetConnectType = SplineConnectorType::FirstConnectFirst;
    d->sourceSplineList = {s, l};
    d->ConnectSplines();
    auto pts = points(l);
    // 3 + 5 less the doubled point is 7. S comes in reversed, -10 then -5, and its 0 gives way to
    // L's first point.
    ASSERT_EQ(pts.size(), 7u);
    EXPECT_EQ(pts[0], Vector3(-10, 0, 0));
    EXPECT_EQ(pts[1], Vector3(-5, 0, 0));
    EXPECT_EQ(pts[2], Vector3(0, 0, 0.2f));
    ASSERT_EQ(d->sourceSplineList.size(), 1u);
    // The longer spline survives even though the shorter one comes first in the list.
    EXPECT_EQ(d->sourceSplineList[0].get(), l);
}

TEST_F(SplineToolsTest, CullingAndFillingPoints) {
    auto* s = spline("S", {{0, 0, 0}, {5, 0, 0}, {10, 0, 0}, {30, 0, 0}});
    auto* m = engine::GameObject::create("Segments")->add_component<SplineSegmentManager>();
    m->CullSegment(s);
    // 5 is too close to 0 and goes. 10 is then measured from the last kept point, 0, and stays;
    // measured from 5 it would have gone too.
    EXPECT_EQ(points(s), (std::vector<Vector3>{{0, 0, 0}, {10, 0, 0}, {30, 0, 0}}));

    auto* f = spline("F", {{0, 0, 0}, {35, 0, 0}});
    m->AddSegment(f);  // no maximum distance yet: nothing added
    EXPECT_EQ(f->control_point_count(), 2);
    m->maxDistance = 10;
    m->AddSegment(f);
    auto pts = points(f);
    // Steps of 10 give 10 and 20. The 15 left over is split in half at 27.5, so no short 5 piece
    // is left at the end.
    ASSERT_EQ(pts.size(), 5u);
    EXPECT_NEAR(pts[1].x, 10, 1e-4f);
    EXPECT_NEAR(pts[2].x, 20, 1e-4f);
    EXPECT_NEAR(pts[3].x, 27.5f, 1e-4f);
}

TEST_F(SplineToolsTest, SelectorTakesSplinesUnderMatchingParentsAndNearestPointKeepsTheFirstTie) {
    auto* root = engine::GameObject::create("Roads");
    auto* main = engine::GameObject::create("MainRoad", root->transform());
    auto* street = engine::GameObject::create("Street", root->transform());
    auto* kept = spline("Lane", {{0, 0, 0}}, main->transform());
    spline("Lane2", {{0, 0, 0}}, street->transform());
    auto* hidden_parent = spline("Outer", {{0, 0, 0}}, main->transform());
    // Its direct parent is "Outer", which lacks the key; that a grandparent is called "MainRoad"
    // does not help.
    spline("Inner", {{0, 0, 0}}, hidden_parent->transform());
    auto* sel = root->add_component<SplineSelector>();
    sel->root = root->transform();
    // Matched as part of the parent's name: "MainRoad" contains it, "Street" does not.
    sel->parentKeyStr = "Road";
    sel->SearchChildrenSpline();
    ASSERT_EQ(sel->childrenSpline.size(), 2u);
    EXPECT_EQ(sel->childrenSpline[0].get(), kept);
    EXPECT_EQ(sel->childrenSpline[1].get(), hidden_parent);

    auto* s = spline("Path", {{0, 0, 0}, {4, 0, 0}, {8, 0, 0}});
    auto* n = s->game_object()->add_component<SplineCustom>();
    n->Reset();
    // Exactly 2 away from both point 0 and point 1. The first one found must stay, so an equal
    // distance may not replace it.
    n->paintedPosition = Vector3(2, 0, 0);
    n->CheckNearestPoint();
    ASSERT_TRUE(n->nearstPoint);
    EXPECT_EQ(n->nearstPoint->index(), 0);
    EXPECT_FLOAT_EQ(n->minDistance, 2.0f);
}

} // namespace
