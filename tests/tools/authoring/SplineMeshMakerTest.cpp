// The fence, plane and tube makers: vertex counts, triangles, UVs, caps and
// when they rebuild.

#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/MeshFilter.h"
#include "engine/spline/Spline.h"
#include "support/EngineTest.h"
#include "tools/authoring/SplineFenceMaker.h"
#include "tools/authoring/SplinePlaneMaker.h"
#include "tools/authoring/SplineRectangleMaker.h"
#include "tools/authoring/SplineRoadMaker.h"

using engine::Vector3;

namespace {

// Builds meshes along short splines and compares vertices, indices and texture coordinates with
// values worked out by hand. The make helper assembles an object with mesh filter, spline and
// maker; a test then sets the maker's fields and calls UpdateMesh, or lets a frame step rebuild
// through the refresh flag. The result is read back from the mesh filter. Vertices come in
// sections, one per spline point, and a closed spline repeats its first section at the end, so
// most expected counts are sections times vertices or segments times triangles.
class SplineMeshMakerTest : public testing_support::EngineTest {
protected:
    // An object with a mesh filter, a spline through the points and the maker.
    template <typename Maker>
    Maker* make(const std::vector<Vector3>& points, bool closed = false) {
        auto* go = engine::GameObject::create("Maker");
        go->add_component<engine::MeshFilter>();
        auto* spline = go->add_component<engine::Spline>();
        for (const auto& p : points) spline->add_control_point(p);
        // Set before the maker is added, so a closed spline is closed from the maker's first look
        // at it.
        spline->closed = closed;
        auto* maker = go->add_component<Maker>();
        // Called last, when filter and spline are both on the object, so the maker can find them.
        maker->GetRequireComponent();
        return maker;
    }
    // Dereferences the filter's mesh, so it may be used only after a successful build; tests that
    // expect no mesh look at shared_mesh() itself. The reference lasts as long as the mesh does,
    // and a rebuild puts another mesh in the filter.
    static const engine::Mesh& mesh(const SplineMeshMaker* m) { return *m->targetMeshFilter->shared_mesh(); }
    // Cuts out whole triangles, counted from zero: tri(m, 10, 2) returns indices 30 to 35. The
    // range is not checked and must lie inside the list.
    static std::vector<int> tri(const engine::Mesh& m, int first, int count) {
        return std::vector<int>(m.triangles().begin() + 3 * first, m.triangles().begin() + 3 * (first + count));
    }
};

TEST_F(SplineMeshMakerTest, FenceAlongAnOpenSplineHasItsFeetTopsAndBothFaces) {
    // The points are 5 apart (a 3-4-5 triangle), which makes U end at exactly 1 with a unit of 5.
    auto* f = make<SplineFenceMaker>({{0, 0, 0}, {3, 0, 4}});
    f->fenceHeight = 2;
    f->textureUnitSize = {5, 4};
    f->normalDirection = NormalDirection::Both;
    f->UpdateMesh();
    const auto& m = mesh(f);
    ASSERT_EQ(m.vertex_count(), 4);
    EXPECT_EQ(m.vertices()[1], Vector3(0, 2, 0));
    EXPECT_EQ(m.vertices()[2], Vector3(3, 0, 4));
    // Each point gives a foot and then its top, so 0 and 1 belong to the first point, 2 and 3 to
    // the second. The first two triangles are one face; the last two repeat them with the winding
    // reversed.
    EXPECT_EQ(m.triangles(), (std::vector<int>{0, 1, 3, 0, 3, 2, 0, 3, 1, 0, 2, 3}));
    // U grows with the horizontal length (5 over a unit of 5), V climbs the height over its unit.
    EXPECT_FLOAT_EQ(m.uv()[1].y, 0.5f);
    EXPECT_FLOAT_EQ(m.uv()[2].x, 1.0f);
    EXPECT_FLOAT_EQ(m.uv()[3].x, 1.0f);
    EXPECT_EQ(m.normals()[3], Vector3(0, 1, 0));
    EXPECT_EQ(m.tangents()[3], engine::Vector4(1, 0, 0, 1));
    // A successful build uses up the request.
    EXPECT_FALSE(f->refresh);
    auto* collider = f->game_object()->get_component<engine::MeshCollider>();
    ASSERT_NE(collider, nullptr);
    // The helper adds no collider, yet one is there after the build, holding the same 4 triangles
    // as the mesh: 12 indices.
    EXPECT_EQ(collider->mesh()->indices.size(), 12u);
}

TEST_F(SplineMeshMakerTest, ClosedFenceRepeatsTheFirstPointAndCountsSixTrianglesASide) {
    auto* f = make<SplineFenceMaker>({{0, 0, 0}, {4, 0, 0}, {0, 0, 4}}, true);
    f->UpdateMesh();
    const auto& m = mesh(f);
    // Three points plus the repeated first make four sections of two vertices. The repeat gets
    // vertices of its own, so U can run on to the end instead of jumping back to 0.
    ASSERT_EQ(m.vertex_count(), 8);
    EXPECT_EQ(m.vertices()[6], Vector3(0, 0, 0));
    EXPECT_EQ(m.vertices()[7], Vector3(0, 1, 0));
    // Three segments, two triangles each, one face: 3 * 2 * 3 = 18 indices.
    EXPECT_EQ(m.triangles().size(), 18u);
}

TEST_F(SplineMeshMakerTest, PlaneIsAFanAndTooFewPointsLeaveTheMeshAndTheRequest) {
    auto* p = make<SplinePlaneMaker>({{0, 0, 0}, {2, 0, 0}, {2, 0, 2}, {0, 0, 2}});
    p->UpdateMesh();
    // Both triangles start at vertex 0; n points give n - 2 triangles, here 2.
    EXPECT_EQ(mesh(p).triangles(), (std::vector<int>{0, 1, 2, 0, 2, 3}));
    EXPECT_FLOAT_EQ(mesh(p).uv()[2].y, 2.0f);

    auto* few = make<SplinePlaneMaker>({{0, 0, 0}, {2, 0, 0}});
    few->UpdateMesh();
    // Two points cannot span a face, so the filter stays empty and refresh stays set, leaving the
    // request open.
    EXPECT_EQ(few->targetMeshFilter->shared_mesh(), nullptr);
    EXPECT_TRUE(few->refresh);
    EXPECT_TRUE(log().contains("Point Count Limit Large Than 2"));
}

TEST_F(SplineMeshMakerTest, RebuildsOnceOnRequestAndKeepsAMeshItStartedWith) {
    auto* f = make<SplineFenceMaker>({{0, 0, 0}, {1, 0, 0}});
    step();
    // Holding the old mesh here keeps it alive, so the later comparison cannot be fooled by a new
    // mesh placed at the same address.
    auto built = f->targetMeshFilter->shared_mesh();
    ASSERT_NE(built, nullptr);
    // The maker switches the spline component off once it has run.
    EXPECT_FALSE(f->targetSpline->enabled());
    step();
    EXPECT_EQ(f->targetMeshFilter->shared_mesh(), built);  // idle without refresh
    f->refresh = true;
    step();
    EXPECT_NE(f->targetMeshFilter->shared_mesh(), built);
    EXPECT_FALSE(f->refresh);

    auto* kept = make<SplineFenceMaker>({{0, 0, 0}, {1, 0, 0}});
    auto own = std::make_shared<engine::Mesh>("Own");
    kept->targetMeshFilter->set_shared_mesh(own);
    // With refresh off and a mesh already in the filter before the first frame, the step must
    // leave that mesh alone, though the spline is still switched off.
    kept->refresh = false;
    step();
    EXPECT_EQ(kept->targetMeshFilter->shared_mesh(), own);
    EXPECT_FALSE(kept->targetSpline->enabled());
}

TEST_F(SplineMeshMakerTest, TubeWallsOpenAndClosed) {
    auto* t = make<SplineRectangleMaker>({{0, 0, 0}, {0, 0, 5}});
    t->UpdateMesh();
    const auto& m = mesh(t);
    // Two sections of six vertices. The single segment has six wall strips of two triangles, which
    // gives 36 indices.
    ASSERT_EQ(m.vertex_count(), 12);
    ASSERT_EQ(m.triangles().size(), 36u);
    EXPECT_EQ(tri(m, 0, 2), (std::vector<int>{0, 6, 7, 0, 7, 1}));
    // The sixth strip wraps from slot 5 back to slot 0, so its indices run 5, 11, 6 and not on to
    // 12.
    EXPECT_EQ(tri(m, 10, 2), (std::vector<int>{5, 11, 6, 5, 6, 0}));

    auto* c = make<SplineRectangleMaker>({{0, 0, 0}, {0, 0, 5}}, true);
    c->UpdateMesh();
    // Closing two points gives a third section on top of the first: 18 vertices and two segments,
    // 72 indices. Vertex 14 is slot 2 of that section and must match vertex 2.
    EXPECT_EQ(mesh(c).vertex_count(), 18);
    EXPECT_EQ(mesh(c).vertices()[14], mesh(c).vertices()[2]);
    EXPECT_EQ(mesh(c).triangles().size(), 72u);
}

TEST_F(SplineMeshMakerTest, SolidTubeCapsCloseBothEnds) {
    auto* t = make<SplineRectangleMaker>({{0, 0, 0}, {0, 0, 5}});
    t->capFlag = true;
    t->UpdateMesh();
    const auto& m = mesh(t);
    // The walls fill triangles 0 to 11, and the caps add four at each end, so they start at
    // triangle 12.
    ASSERT_EQ(m.triangles().size(), 36u + 24u);
    EXPECT_EQ(tri(m, 12, 4), (std::vector<int>{0, 1, 5, 1, 4, 5, 1, 3, 4, 1, 2, 3}));
    // The far cap uses the same split shifted by 6 with the winding turned round: {0, 1, 5}
    // becomes {6, 11, 7}. That makes the two ends face opposite ways.
    EXPECT_EQ(tri(m, 16, 4), (std::vector<int>{6, 11, 7, 7, 11, 10, 7, 10, 9, 7, 9, 8}));
}

TEST_F(SplineMeshMakerTest, HollowTubeWithoutOuterFacesGivesTheInnerTubeBoth) {
    auto* t = make<SplineRectangleMaker>({{0, 0, 0}, {0, 0, 5}});
    // None removes the outer faces; the inner tube then gets both sides, 2 * 36 = 72 indices.
    t->normalDirection = NormalDirection::None;
    t->hollowShapePercent = {0.5f, 0.5f};
    t->UpdateMesh();
    const auto& m = mesh(t);
    ASSERT_EQ(m.vertex_count(), 24);
    ASSERT_EQ(m.triangles().size(), 72u);
    // The outer vertices 0 to 11 are still in the buffer, but no triangle may refer to them.
    for (int i : m.triangles()) ASSERT_GE(i, 12);
    // The inner section is half the size of the outer one.
    EXPECT_NEAR(std::abs(m.vertices()[12].x), 0.5f * std::abs(m.vertices()[0].x), 1e-5f);
}

TEST_F(SplineMeshMakerTest, TubeTextureRunsAroundTheSection) {
    auto* t = make<SplineRectangleMaker>({{0, 0, 0}, {0, 0, 5}});
    t->rectangeSize = {2, 1};
    t->UpdateMesh();
    const auto& m = mesh(t);
    // V around the six slots. Neighbours differ by 1, the step from slot 5 back to slot 0
    // included, so the texture has no jump where the section closes.
    const float expected[6] = {0, -1, 0, 1, 2, 1};
    for (int j = 0; j < 6; ++j) EXPECT_FLOAT_EQ(m.uv()[static_cast<std::size_t>(j)].y, expected[j]) << j;
    EXPECT_FLOAT_EQ(m.uv()[6].x, 5.0f);
}

TEST_F(SplineMeshMakerTest, CalculatedDirectionWidensTheTubeAtABend) {
    auto* t = make<SplineRectangleMaker>({{0, 0, 0}, {0, 0, 10}, {10, 0, 10}});
    t->pointDirectionType = PointDirectionType::CaculateDirection;
    // A width of 2 makes the half width 1, so the expected corner distance is 1 / sin 45, about
    // 1.414.
    t->rectangeSize = {2, 2};
    t->UpdateMesh();
    const auto& v = mesh(t).vertices();
    // Section 1, slots 0 and 2 sit on the corner's bisector, hw / sin 45 from the point.
    Vector3 side = v[8] - Vector3(0, 0, 10);
    // The slot is also off the centre line in height, so y is dropped to measure in the ground
    // plane.
    side.y = 0;
    EXPECT_NEAR(glm::length(side), 1.0f / std::sin(glm::radians(45.0f)), 1e-4f);
    // Equal x and z parts mean the slot lies at 45 degrees, halfway between the two legs.
    EXPECT_NEAR(std::abs(side.x), std::abs(side.z), 1e-4f);
}

TEST_F(SplineMeshMakerTest, RoadIsAnUpFacingStripOfItsWidthKeptAtBends) {
    // East 10, then a right angle north 10.
    auto* r = make<SplineRoadMaker>({{0, 0, 0}, {10, 0, 0}, {10, 0, 10}});
    r->roadWidth = 4;
    r->textureUnitSize = {2, 1};
    r->UpdateMesh();
    // A copy, because recalculate_normals changes the mesh and the helper returns a const
    // reference to the maker's own.
    engine::Mesh m = mesh(r);
    ASSERT_EQ(m.vertex_count(), 6);
    EXPECT_EQ(m.vertices()[0], Vector3(0, 0, 2));  // the left edge, heading east
    EXPECT_EQ(m.vertices()[1], Vector3(0, 0, -2));
    // At the corner the edges meet at the mitre: 2 / cos 45 degrees from the centre line.
    EXPECT_NEAR(m.vertices()[2].x, 8, 1e-4);
    EXPECT_NEAR(m.vertices()[2].z, 2, 1e-4);
    EXPECT_NEAR(m.vertices()[3].x, 12, 1e-4);
    EXPECT_NEAR(m.vertices()[3].z, -2, 1e-4);
    // The last section has just one leg, heading north, so its right edge is simply 2 to the east
    // of the point.
    EXPECT_EQ(m.vertices()[5], Vector3(12, 0, 10));
    EXPECT_EQ(m.triangles().size(), 12u);
    m.recalculate_normals();  // the engine's winding rule: every face looks up
    for (const Vector3& n : m.normals()) EXPECT_NEAR(n.y, 1.0f, 1e-5);
    // V across, U along: the centre line's 10 m over a unit of 2.
    EXPECT_FLOAT_EQ(m.uv()[0].y, 0.0f);
    EXPECT_FLOAT_EQ(m.uv()[1].y, 1.0f);
    // At the mitre the left vertex lies at x 8 and the right one at x 12, so their mean is
    // compared with the centre line: 10 / 2 = 5.
    EXPECT_NEAR((m.uv()[2].x + m.uv()[3].x) / 2, 5.0f, 1e-4);
    // Closed: the first section again at the end; both faces double the triangles.
    auto* loop = make<SplineRoadMaker>({{0, 0, 0}, {10, 0, 0}, {10, 0, 10}, {0, 0, 10}}, true);
    loop->normalDirection = NormalDirection::Both;
    loop->UpdateMesh();
    // Four points plus the repeated first give five sections of two vertices; four segments * 2
    // triangles * 2 faces * 3 = 48 indices.
    EXPECT_EQ(mesh(loop).vertex_count(), 10);
    EXPECT_EQ(mesh(loop).triangles().size(), 48u);
    EXPECT_EQ(mesh(loop).vertices()[8], mesh(loop).vertices()[0]);
    // One point is too few: logged, nothing built.
    auto* single = make<SplineRoadMaker>({{0, 0, 0}});
    single->UpdateMesh();
    EXPECT_EQ(single->targetMeshFilter->shared_mesh(), nullptr);
    EXPECT_TRUE(log().has("Point Count Limit Large Than 1"));
}

} // namespace
