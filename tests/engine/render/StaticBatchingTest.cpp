// Static batching: the still meshes under a root merged by material into a
// few meshes, drawn in fewer draw calls and looking just as before.

#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/os/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/StaticBatching.h"
#include "support/EngineTest.h"

namespace {

using namespace engine;

// The base colour is black, so the emission is what tells one paint from another. The name matters
// too: the merged object's name is built from it.
std::shared_ptr<Material> paint(const std::string& name, Color emission) {
    auto m = std::make_shared<Material>(name);
    m->set_color(Color::black());
    m->set_color("_EmissionColor", emission);
    return m;
}

class StaticBatchingTest : public testing_support::EngineTest {
protected:
    // The root is moved and turned by 30 degrees, so local and world positions differ and a merge
    // that drops the root's transform gives wrong corners.
    StaticBatchingTest() {
        engine().screen().set_size(160, 120);
        root = GameObject::create("Tile");
        root->transform()->set_position({1, 0, 20});
        root->transform()->set_euler_angles({0, 30, 0});
    }
    // Adds one still part under the root. With no mesh given, each call builds its own unit box,
    // so parts may share a material but not a mesh.
    MeshRenderer* part(const std::string& name, Vector3 at, const std::shared_ptr<Material>& m, Vector3 scale = {1, 1, 1},
                       std::shared_ptr<Mesh> mesh = nullptr) {
        GameObject* go = GameObject::create(name, root->transform());
        go->transform()->set_local_position(at);
        go->transform()->set_local_scale(scale);
        go->add_component<MeshFilter>()->set_shared_mesh(mesh ? mesh : MeshBuilder::box({1, 1, 1}, name));
        auto* r = go->add_component<MeshRenderer>();
        r->set_shared_material(m);
        return r;
    }
    // The world positions of a renderer's triangle corners, in triangle order.
    static std::vector<Vector3> corners(MeshRenderer* r) {
        const auto& mesh = *r->game_object()->get_component<MeshFilter>()->shared_mesh();
        std::vector<Vector3> out;
        // Goes by the index list, so a vertex shared by two triangles appears twice and the result
        // has one entry for each index. The 1 in the fourth component makes the matrix apply its
        // translation.
        for (int i : mesh.triangles()) out.push_back(Vector3(r->transform()->local_to_world_matrix() * Vector4(mesh.vertices()[i], 1)));
        return out;
    }
    GameObject* root = nullptr;
};

TEST_F(StaticBatchingTest, PartsOfOneMaterialBecomeOneMeshInTheirWorldPlaces) {
    auto red = paint("Red", Color::red()), blue = paint("Blue", Color::blue());
    MeshRenderer* a = part("A", {-2, 0, 0}, red);
    MeshRenderer* b = part("B", {2, 1, 0}, red, {2, 1, -1});  // mirrored
    MeshRenderer* lone = part("Lone", {0, 3, 0}, blue);
    MeshRenderer* off = part("Off", {0, -3, 0}, red);
    // Two ways of being out of the merge: here the component is off, while below the object is
    // inactive and the component's own flag stays true.
    off->set_enabled(false);
    MeshRenderer* hidden = part("Hidden", {0, -5, 0}, red);
    hidden->game_object()->set_active(false);
    // Worked out before the merge and in the order A then B, because the merged corners are
    // compared index by index. B's scale factors multiply to -2, and that negative sign flips the
    // winding; turning p0, p1, p2 into p0, p2, p1 flips it back.
    const std::vector<Vector3> expected = [&] {
        auto v = corners(a);
        auto w = corners(b);
        // The mirrored part's triangles are turned: corners 2 and 3 of each swap.
        for (std::size_t t = 0; t + 2 < w.size(); t += 3) std::swap(w[t + 1], w[t + 2]);
        v.insert(v.end(), w.begin(), w.end());
        return v;
    }();
    const auto rest = a->game_object()->get_component<MeshFilter>()->shared_mesh()->vertices();

    const StaticBatching::Result batch = StaticBatching::combine(*root);
    ASSERT_EQ(batch.made.size(), 1u);
    EXPECT_EQ(batch.merged, (std::vector<MeshRenderer*>{a, b}));
    MeshRenderer* merged = batch.made.front();
    EXPECT_EQ(merged->game_object()->name(), "Combined Mesh (Red)");
    EXPECT_EQ(merged->transform()->parent(), root->transform());
    EXPECT_EQ(merged->shared_material(), red);
    EXPECT_FALSE(a->enabled());
    EXPECT_FALSE(b->enabled());
    EXPECT_TRUE(lone->enabled());  // alone of its material
    EXPECT_FALSE(off->enabled());  // stays as it was, not merged
    EXPECT_TRUE(hidden->enabled());
    const auto got = corners(merged);
    ASSERT_EQ(got.size(), expected.size());
    // The corners go through the merged renderer's own matrix, so the check holds whichever space
    // its vertices are stored in. The tolerance leaves room for float rounding.
    for (std::size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(glm::length(got[i] - expected[i]), 0.0f, 1e-4f) << i;
    // The parts' own meshes are untouched.
    EXPECT_EQ(a->game_object()->get_component<MeshFilter>()->shared_mesh()->vertices(), rest);
    // Nothing left to merge a second time but the merged mesh itself, alone of its kind.
    EXPECT_TRUE(StaticBatching::combine(*root).made.empty());
}

// Draws the same tile before and after merging. Nine parts with a mesh each take nine calls;
// afterwards the two materials leave two meshes and two calls.
TEST_F(StaticBatchingTest, TheMergedTileDrawsInFewerCallsAndLooksTheSame) {
    GameObject* eye = GameObject::create("Eye");
    eye->set_tag(Camera::kMainCameraTag);
    auto* cam = eye->add_component<Camera>();
    cam->clear_flags = CameraClearFlags::SolidColor;
    cam->background_color = Color::black();
    auto red = paint("Red", Color::red()), green = paint("Green", Color::green());
    // Round parts with more corners than the renderer merges on its own each frame.
    auto round = [] { return MeshBuilder::cylinder(0.5f, 1, 40, true); };
    // x runs from -5 to 5 in steps of 2, and the posts below stand at -4, 0 and 4. round() is
    // called anew for each part.
    for (int i = 0; i < 6; ++i) part("Dash" + std::to_string(i), {-5.0f + 2.0f * i, -1, 0}, red, {1, 0.5f, 1}, round());
    for (int i = 0; i < 3; ++i) part("Post" + std::to_string(i), {-4.0f + 4.0f * i, 2, 0}, green, {1, 1, 1}, round());

    step();
    GlRenderer& renderer = engine().service<GlRenderer>();
    auto before = renderer.capture();
    ASSERT_TRUE(before) << "no offscreen OpenGL context";
    const int calls_before = renderer.last_frame().draw_calls;
    EXPECT_EQ(calls_before, 9);

    StaticBatching::combine(*root);
    step();
    auto after = renderer.capture();
    ASSERT_TRUE(after);
    EXPECT_EQ(renderer.last_frame().draw_calls, 2);
    // Exact equality, with no tolerance: the merged vertices must cover the same pixels with the
    // same colours.
    EXPECT_EQ(after->pixels(), before->pixels());
}

} // namespace
