#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/os/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "support/EngineTest.h"

namespace {

using engine::Camera;
using engine::Vector3;

void expect_near(const Vector3& a, const Vector3& b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

class CameraTest : public testing_support::EngineTest {
protected:
    Camera* make_camera(const std::string& name, const std::string& tag = "Untagged") {
        auto* go = engine::GameObject::create(name);
        go->set_tag(tag);
        return go->add_component<Camera>();
    }
};

TEST_F(CameraTest, MainIsTheFirstEnabledCameraTaggedMainCamera) {
    EXPECT_EQ(Camera::main(), nullptr);
    make_camera("Minimap");
    auto* off = make_camera("Old", "MainCamera");
    auto* follow = make_camera("Follow", "MainCamera");
    auto* cab = make_camera("Cab", "MainCamera");
    off->set_enabled(false);
    EXPECT_EQ(Camera::main(), follow);
    follow->game_object()->set_active(false);
    EXPECT_EQ(Camera::main(), cab);
    EXPECT_EQ(Camera::all_cameras().size(), 2u);
}

TEST_F(CameraTest, PerspectiveWorldToScreenAndBack) {
    engine().screen().set_size(1280, 720);
    auto* cam = make_camera("Main", "MainCamera");
    cam->transform()->set_position({0, 0, -10});
    expect_near(cam->world_to_screen_point({0, 0, 0}), {640, 360, 10});
    // At 10 m a 60 degree view spans tan(30) * 10 above the centre.
    float top = std::tan(30.0f * engine::math::kDeg2Rad) * 10.0f;
    expect_near(cam->world_to_screen_point({0, top, 0}), {640, 720, 10});
    expect_near(cam->world_to_screen_point({top * 16.0f / 9.0f, 0, 0}), {1280, 360, 10});
    Vector3 p{1.5f, -2.0f, 4.0f};
    expect_near(cam->screen_to_world_point(cam->world_to_screen_point(p)), p);

    // Turned to look along +X: a point ahead is at the centre, one to its right (-Z) is right of it.
    cam->transform()->set_euler_angles({0, 90, 0});
    cam->transform()->set_position({0, 0, 0});
    expect_near(cam->world_to_screen_point({5, 0, 0}), {640, 360, 5});
    EXPECT_GT(cam->world_to_screen_point({5, 0, -1}).x, 640.0f);
}

TEST_F(CameraTest, OrthographicWorldToScreen) {
    engine().screen().set_size(1000, 500);
    auto* cam = make_camera("Map");
    cam->orthographic = true;
    cam->orthographic_size = 50;
    cam->transform()->set_position({0, 100, 0});
    cam->transform()->set_euler_angles({90, 0, 0});  // looking down, +Z up the screen
    expect_near(cam->world_to_screen_point({0, 0, 0}), {500, 250, 100});
    expect_near(cam->world_to_screen_point({100, 0, 50}), {1000, 500, 100});
    expect_near(cam->screen_to_world_point({0, 0, 100}), {-100, 0, -50});
}

TEST_F(CameraTest, RenderToCubemapIsRecordedKeepingTheLatest) {
    auto* cam = make_camera("Probe");
    auto cube = std::make_shared<engine::Cubemap>("Reflection", 128);
    EXPECT_TRUE(cam->render_to_cubemap(cube, 1 << 2));
    EXPECT_FALSE(cam->render_to_cubemap(nullptr));
    EXPECT_EQ(cube->render_count(), 1);
    EXPECT_EQ(cube->last_face_mask(), 4);
    EXPECT_EQ(cube->format(), engine::TextureFormat::RGB24);
    ASSERT_EQ(cam->cubemap_renders().size(), 1u);
    // A probe rendering for hours keeps only the latest renders, and counts them all.
    for (int i = 0; i < 10000; ++i) cam->render_to_cubemap(cube, i % 2 ? 63 : 1);
    EXPECT_EQ(cam->cubemap_renders().size(), engine::Camera::kKeptCubemapRenders);
    EXPECT_EQ(cam->cubemap_render_count(), 10001u);
    EXPECT_EQ(cam->cubemap_renders().back().face_mask, 63);
    EXPECT_EQ(cube->render_count(), 10001);
}

// Counts the visibility messages its object receives.
class VisibilityProbe : public engine::Component {
    ENGINE_COMPONENT(VisibilityProbe)
public:
    VisibilityProbe() = default;
    VisibilityProbe(const VisibilityProbe&) = default;
    int shown = 0, hidden = 0;
    void on_became_visible() { ++shown; }
    void on_became_invisible() { ++hidden; }
};
ENGINE_CLASS(VisibilityProbe, engine::Component, "VisibilityProbe") {
    c.method("OnBecameVisible", &VisibilityProbe::on_became_visible);
    c.method("OnBecameInvisible", &VisibilityProbe::on_became_invisible);
}

TEST_F(CameraTest, RenderersHearWhenTheyComeIntoAndOutOfView) {
    auto* cam = make_camera("Main", "MainCamera");
    auto mesh = std::make_shared<engine::Mesh>("Lamp");
    mesh->set_vertices({{-1, -1, -1}, {1, 1, 1}});
    mesh->recalculate_bounds();
    auto* lamp = engine::GameObject::create("Lamp");
    lamp->add_component<engine::MeshFilter>()->set_shared_mesh(mesh);
    auto* r = lamp->add_component<engine::MeshRenderer>();
    auto* probe = lamp->add_component<VisibilityProbe>();

    struct Case {
        Vector3 position;
        bool visible;
    };
    const Case cases[] = {
        {{0, 0, 20}, true},      // ahead
        {{0, 0, -20}, false},    // behind
        {{0, 0, 1000.5f}, true}, // the box reaches back inside the far plane
        {{0, 0, 1002}, false},   // beyond the far plane
        {{21.5f, 0, 20}, true},  // its centre is just outside, its box reaches in
        {{30, 0, 20}, false},    // off to the side
    };
    for (const Case& c : cases) {
        lamp->transform()->set_position(c.position);
        step();
        EXPECT_EQ(r->is_visible(), c.visible) << c.position.x << " " << c.position.z;
    }
    EXPECT_EQ(probe->shown, 3);
    EXPECT_EQ(probe->hidden, 3);

    lamp->transform()->set_position({0, 0, 50});
    step();
    EXPECT_TRUE(r->is_visible());
    lamp->set_layer(8);
    cam->layer_cull_distances[8] = 30;
    step();
    EXPECT_FALSE(r->is_visible());
    cam->layer_cull_distances[8] = 0;
    cam->culling_mask = ~(1 << 8);
    step();
    EXPECT_FALSE(r->is_visible());
    cam->culling_mask = -1;
    step();
    EXPECT_TRUE(r->is_visible());
    r->set_enabled(false);
    step();
    EXPECT_FALSE(r->is_visible());
}

// Only verdicts that can be observed are worked out each frame; one read late,
// or heard by a listener added late, is the same as if every frame had looked.
TEST_F(CameraTest, VisibilityWorkedOutOnlyWhereReadOrHeardGivesTheSameVerdicts) {
    make_camera("Main", "MainCamera");
    auto mesh = std::make_shared<engine::Mesh>("Box");
    mesh->set_vertices({{-1, -1, -1}, {1, 1, 1}});
    mesh->recalculate_bounds();
    auto make = [&](const char* name, Vector3 at) {
        auto* go = engine::GameObject::create(name);
        go->add_component<engine::MeshFilter>()->set_shared_mesh(mesh);
        go->transform()->set_position(at);
        return go->add_component<engine::MeshRenderer>();
    };
    auto* ahead = make("Ahead", {0, 0, 20});
    auto* behind = make("Behind", {0, 0, -20});
    for (int i = 0; i < 30; ++i) make("Crowd", {0, 0, 30});
    step();
    auto& system = engine::RenderSystem::current();
    EXPECT_EQ(system.last_pass_size(), 0u);  // nobody reads or hears a verdict yet
    EXPECT_TRUE(ahead->is_visible());
    EXPECT_FALSE(behind->is_visible());
    // Read once, followed from then on: a move shows at the next frame.
    ahead->transform()->set_position({0, 0, -20});
    step();
    EXPECT_EQ(system.last_pass_size(), 2u);
    EXPECT_FALSE(ahead->is_visible());

    // A listener that joins while its renderer is in view hears nothing until
    // the view changes; one out of view hears it come in.
    auto* seen_before = make("SeenBefore", {0, 0, 25});
    step();
    auto* probe = seen_before->game_object()->add_component<VisibilityProbe>();
    step();
    EXPECT_EQ(probe->shown + probe->hidden, 0);
    seen_before->transform()->set_position({0, 0, -25});
    step();
    EXPECT_EQ(probe->hidden, 1);
    auto* unseen = make("Unseen", {0, 0, -25});
    step();
    auto* late = unseen->game_object()->add_component<VisibilityProbe>();
    unseen->transform()->set_position({0, 0, 25});
    step();
    EXPECT_EQ(late->shown, 1);
    EXPECT_EQ(late->hidden, 0);
}

} // namespace
