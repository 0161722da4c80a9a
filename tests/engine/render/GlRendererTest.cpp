// Pictures rendered offscreen (EGL on Mesa's software rasteriser): what the
// scene holds must show where a player would see it.

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/os/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/ImageConversion.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Projector.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "support/EngineTest.h"

namespace {

using namespace engine;

class GlRendererTest : public testing_support::EngineTest {
protected:
    GlRendererTest() { engine().screen().set_size(160, 120); }

    std::shared_ptr<Texture2D> capture() {
        step();
        auto picture = engine().service<GlRenderer>().capture();
        EXPECT_TRUE(picture) << "no offscreen OpenGL context";
        return picture;
    }

    Camera* make_camera(const std::string& name, Color background = Color::black()) {
        GameObject* go = GameObject::create(name);
        go->set_tag(Camera::kMainCameraTag);
        auto* cam = go->add_component<Camera>();
        cam->clear_flags = CameraClearFlags::SolidColor;
        cam->background_color = background;
        return cam;
    }

    // An unlit-looking box: emission carries its colour whatever the light.
    GameObject* make_box(const std::string& name, Vector3 at, Color color, int layer = 0) {
        GameObject* go = GameObject::create(name);
        go->set_layer(layer);
        go->transform()->set_position(at);
        go->add_component<MeshFilter>()->set_shared_mesh(MeshBuilder::box({1, 1, 1}));
        auto material = std::make_shared<Material>(name);
        material->set_color(Color::black());
        material->set_color("_EmissionColor", color);
        go->add_component<MeshRenderer>()->set_shared_material(material);
        return go;
    }

    GameObject* make_canvas(Vector2 reference = {0, 0}) {
        GameObject* go = GameObject::create("Canvas");
        go->add_component<RectTransform>();
        go->add_component<Canvas>();
        if (reference.x > 0) {
            auto* scaler = go->add_component<CanvasScaler>();
            scaler->set_ui_scale_mode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
            scaler->set_reference_resolution(reference);
        }
        return go;
    }

    // A rectangle of the size with its lower-left corner at `at` (canvas units from the canvas' lower left).
    RectTransform* make_rect(const std::string& name, GameObject* parent, Vector2 at, Vector2 size) {
        GameObject* go = GameObject::create(name, parent->transform());
        auto* rt = go->add_component<RectTransform>();
        rt->set_anchors({0, 0}, {0, 0});
        rt->set_pivot({0, 0});
        rt->set_size_delta(size);
        rt->set_anchored_position(at);
        return rt;
    }

    static bool is(const Color& c, const Color& expected, float eps = 0.02f) {
        return std::abs(c.r - expected.r) < eps && std::abs(c.g - expected.g) < eps && std::abs(c.b - expected.b) < eps;
    }
};

TEST_F(GlRendererTest, BoxInFrontOfTheCameraCoversTheCentreNotTheCorners) {
    make_camera("Eye", Color::blue());
    make_box("Red", {0, 0, 5}, Color::red());
    auto picture = capture();
    ASSERT_TRUE(picture);
    ASSERT_EQ(picture->width(), 160);
    ASSERT_EQ(picture->height(), 120);
    EXPECT_TRUE(is(picture->get_pixel(80, 60), Color::red()));
    for (auto [x, y] : {std::pair{0, 0}, {159, 0}, {0, 119}, {159, 119}})
        EXPECT_TRUE(is(picture->get_pixel(x, y), Color::blue())) << x << "," << y;
    EXPECT_GT(engine().service<GlRenderer>().last_frame().draw_calls, 0);
}

// The 3D scene drawn at a quarter of each side and stretched to the frame:
// the box's edges soften, the whole frame is covered, and a canvas line one
// pixel wide stays one pixel wide. At full resolution the edges are hard.
TEST_F(GlRendererTest, AScaledSceneIsStretchedToTheFrameUnderSharpCanvases) {
    make_camera("Eye", Color::blue());
    make_box("Red", {0, 0, 5}, Color::red());
    GameObject* canvas = make_canvas();
    make_rect("Line", canvas, {120, 0}, {1, 120})->game_object()->add_component<Image>()->set_color(Color::green());
    auto& renderer = engine().service<GlRenderer>();
    for (float scale : {1.0f, 0.25f}) {
        SCOPED_TRACE(scale);
        renderer.set_scene_scale(scale);
        auto picture = capture();
        ASSERT_TRUE(picture);
        ASSERT_EQ(picture->width(), 160);
        EXPECT_TRUE(is(picture->get_pixel(80, 60), Color::red()));
        for (auto [x, y] : {std::pair{0, 0}, {159, 0}, {0, 119}, {159, 119}})
            EXPECT_TRUE(is(picture->get_pixel(x, y), Color::blue())) << x << "," << y;
        int soft = 0;
        for (int x = 0; x < 110; ++x) {
            const Color c = picture->get_pixel(x, 60);
            if (!is(c, Color::red(), 0.1f) && !is(c, Color::blue(), 0.1f)) ++soft;
        }
        if (scale < 1.0f) EXPECT_GT(soft, 1);
        else EXPECT_EQ(soft, 0);
        EXPECT_TRUE(is(picture->get_pixel(120, 60), Color::green()));
        EXPECT_TRUE(is(picture->get_pixel(119, 60), Color::blue()));
        EXPECT_TRUE(is(picture->get_pixel(121, 60), Color::blue()));
    }
}

TEST_F(GlRendererTest, SmallPropsOfAlikeMaterialsDrawAsOneEachWhereItStands) {
    make_camera("Eye", Color::blue());
    // Each box has a material of its own; three are alike, one is green; one is turned and scaled.
    GameObject* left = make_box("Left", {-2, 0, 8}, Color::red());
    make_box("Right", {2, 0, 8}, Color::red());
    GameObject* top = make_box("Top", {0, 1.5f, 8}, Color::red());
    top->transform()->set_rotation(Quaternion(glm::radians(Vector3(0, 0, 45))));
    top->transform()->set_local_scale({0.5f, 0.5f, 0.5f});
    make_box("Green", {0, -1.5f, 8}, Color::green());
    auto picture = capture();
    ASSERT_TRUE(picture);
    EXPECT_EQ(engine().service<GlRenderer>().last_frame().draw_calls, 2);
    EXPECT_EQ(engine().service<GlRenderer>().last_frame().triangles, 4 * 12);
    // Pixels of each box's centre (the camera's view at 60 degrees: 1 unit at 8 m is about 13 pixels).
    auto at = [&](Vector3 p) {
        const float f = 60.0f / std::tan(glm::radians(30.0f)) / p.z;
        return picture->get_pixel(80 + static_cast<int>(p.x * f), 60 + static_cast<int>(p.y * f));
    };
    EXPECT_TRUE(is(at({-2, 0, 8}), Color::red()));
    EXPECT_TRUE(is(at({2, 0, 8}), Color::red()));
    EXPECT_TRUE(is(at({0, 1.5f, 8}), Color::red()));
    EXPECT_TRUE(is(at({0, -1.5f, 8}), Color::green()));
    EXPECT_TRUE(is(at({0, 0, 8}), Color::blue()));
    // The turned box's corner reaches beyond the unturned box's side: it is drawn turned.
    EXPECT_TRUE(is(at({0, 1.5f + 0.33f, 8}), Color::red()));
    EXPECT_TRUE(is(at({0.3f, 1.5f + 0.3f, 8}), Color::blue()));
    // Moved, the batch follows.
    left->transform()->set_position({-2, -1.5f, 8});
    picture = capture();
    ASSERT_TRUE(picture);
    EXPECT_TRUE(is(at({-2, -1.5f, 8}), Color::red()));
    EXPECT_TRUE(is(at({-2, 0, 8}), Color::blue()));
}

// Half-transparent boxes blend far to near: alike ones that follow each other in
// that order draw as one, and one of another colour between them keeps its place.
TEST_F(GlRendererTest, AlikeTransparentPropsDrawAsOneOnlyWhileTheyFollowEachOther) {
    make_camera("Eye", Color::black());
    auto glassy = [&](const std::string& name, Vector3 at, Color color) {
        GameObject* box = make_box(name, at, Color::black());
        auto material = box->get_component<MeshRenderer>()->shared_material();
        material->set_color("_EmissionColor", Color(color.r, color.g, color.b, 1));
        material->set_color(Color(0, 0, 0, 0.5f));
        return box;
    };
    // All at one distance ahead, side by side: the far-to-near order runs outward.
    glassy("RedFar", {-2, 0, 12}, Color::red());
    glassy("RedMid", {2, 0, 11}, Color::red());
    glassy("RedNear", {0, 1.5f, 10}, Color::red());
    auto picture = capture();
    ASSERT_TRUE(picture);
    EXPECT_EQ(engine().service<GlRenderer>().last_frame().draw_calls, 1);

    // A green one between the far and the near red ones in depth, overlapping the near one.
    glassy("Green", {0, 1.5f, 10.5f}, Color::green());
    picture = capture();
    ASSERT_TRUE(picture);
    EXPECT_EQ(engine().service<GlRenderer>().last_frame().draw_calls, 3);
    // Where the near red box covers the green one, red is blended last and leads.
    const Color over = picture->get_pixel(80, 60 + static_cast<int>(1.5f * 60.0f / std::tan(glm::radians(30.0f)) / 10));
    EXPECT_GT(over.r, over.g);
    EXPECT_GT(over.g, 0.1f);
}

TEST_F(GlRendererTest, CameraSettingsDecideWhatShows) {
    Camera* cam = make_camera("Eye", Color::blue());
    GameObject* box = make_box("Red", {0, 0, 5}, Color::red(), 8);
    struct Case {
        const char* what;
        std::function<void()> set;
        Color centre;
    } cases[] = {
        {"its layer is masked out", [&] { cam->culling_mask = ~(1 << 8); }, Color::blue()},
        {"its layer is drawn", [&] { cam->culling_mask = 1 << 8; }, Color::red()},
        {"beyond the far plane", [&] { cam->far_clip_plane = 3; }, Color::blue()},
        {"orthographic, seen", [&] { cam->orthographic = true; cam->orthographic_size = 2; }, Color::red()},
        {"behind the camera", [&] { box->transform()->set_position({0, 0, -5}); }, Color::blue()},
    };
    for (const Case& c : cases) {
        cam->culling_mask = -1;
        cam->far_clip_plane = 1000;
        cam->orthographic = false;
        box->transform()->set_position({0, 0, 5});
        c.set();
        auto picture = capture();
        ASSERT_TRUE(picture);
        EXPECT_TRUE(is(picture->get_pixel(80, 60), c.centre)) << c.what;
    }
}

TEST_F(GlRendererTest, ViewportRectAndDepthOrderComposeTwoCameras) {
    make_camera("Back", Color::blue())->depth = 0;
    Camera* inset = make_camera("Inset", Color::green());
    inset->depth = 1;
    inset->rect = {0.5f, 0.5f, 0.5f, 0.5f};  // the upper right quarter
    auto picture = capture();
    ASSERT_TRUE(picture);
    EXPECT_TRUE(is(picture->get_pixel(120, 90), Color::green()));
    EXPECT_TRUE(is(picture->get_pixel(40, 30), Color::blue()));
    EXPECT_TRUE(is(picture->get_pixel(40, 90), Color::blue()));
}

TEST_F(GlRendererTest, DirectionalLightLightsTheFaceTurnedToIt) {
    make_camera("Eye");
    GameObject* go = GameObject::create("Grey");
    go->transform()->set_position({0, 0, 5});
    go->add_component<MeshFilter>()->set_shared_mesh(MeshBuilder::box({2, 2, 2}));
    auto material = std::make_shared<Material>("Grey");
    go->add_component<MeshRenderer>()->set_shared_material(material);
    GameObject* sun = GameObject::create("Sun");
    auto* light = sun->add_component<Light>();
    light->type = LightType::Directional;
    sun->transform()->set_forward({0, 0, 1});  // shining the way the camera looks: the face seen is lit
    float lit = capture()->get_pixel(80, 60).r;
    sun->transform()->set_forward({0, 0, -1});  // shining at the camera: the face seen gets the ambient only
    float dark = capture()->get_pixel(80, 60).r;
    EXPECT_GT(lit, 0.9f);
    EXPECT_LT(dark, 0.3f);
}

// Of many point lights the eight nearest the camera are drawn: a lamp just in
// front of the face lights it though eight far ones were made first.
TEST_F(GlRendererTest, TheLampsNearestTheCameraLightTheScene) {
    make_camera("Eye");
    GameObject* go = GameObject::create("Grey");
    go->transform()->set_position({0, 0, 5});
    go->add_component<MeshFilter>()->set_shared_mesh(MeshBuilder::box({2, 2, 2}));
    go->add_component<MeshRenderer>()->set_shared_material(std::make_shared<Material>("Grey"));
    for (int i = 0; i < 8; ++i) {
        auto* far = GameObject::create("Far" + std::to_string(i))->add_component<Light>();
        far->type = LightType::Point;
        far->range = 1;
        far->transform()->set_position({500.0f + 10.0f * static_cast<float>(i), 0, 0});
    }
    float dark = capture()->get_pixel(80, 60).r;
    auto* near = GameObject::create("Near")->add_component<Light>();
    near->type = LightType::Point;
    near->range = 10;
    near->intensity = 2;
    near->transform()->set_position({0, 0, 2.5f});
    float lit = capture()->get_pixel(80, 60).r;
    EXPECT_LT(dark, 0.3f);
    EXPECT_GT(lit, 0.6f);
}

// The sky drawn from the scene's skybox material: deeper overhead than at the
// horizon, its clouds turned by "_Rotation", and no flat clear colour.
TEST_F(GlRendererTest, TheSkyIsAGradientWhoseCloudsTurnWithItsRotation) {
    Camera* cam = make_camera("Eye", Color::red());
    cam->clear_flags = CameraClearFlags::Skybox;
    cam->field_of_view = 90;
    cam->transform()->set_rotation(math::euler(-50, 0, 0));  // looking up: the lowest row just above the horizon
    auto sky = std::make_shared<Material>("Sky", "Skybox");
    sky->set_color("_Tint", Color(0.4f, 0.6f, 0.9f, 1));
    sky->set_float("_Exposure", 1);
    sky->set_float("_Rotation", 0);
    RenderSettings::current().skybox = sky;
    auto low_and_high = [](const Texture2D& p) {
        // Rows are stored bottom row first.
        return std::pair{p.get_pixel(80, 2), p.get_pixel(80, 117)};
    };
    auto first = capture();
    ASSERT_TRUE(first);
    const auto [low, high] = low_and_high(*first);
    EXPECT_FALSE(is(low, Color::red())) << "the clear colour shows instead of the sky";
    EXPECT_GT(low.r + low.g + low.b, high.r + high.g + high.b + 0.1f) << "the horizon is lighter than overhead";
    EXPECT_GT(high.b, high.r) << "a blue tint gives a blue sky";
    sky->set_float("_Rotation", 40);
    auto turned = capture();
    ASSERT_TRUE(turned);
    int changed = 0;
    for (int y = 0; y < 120; y += 4)
        for (int x = 0; x < 160; x += 4)
            if (!is(first->get_pixel(x, y), turned->get_pixel(x, y), 0.03f)) ++changed;
    EXPECT_GT(changed, 20) << "turning the sky moves its clouds";
    // An orthographic camera (the minimap) keeps its flat colour.
    cam->orthographic = true;
    auto flat = capture();
    EXPECT_TRUE(is(flat->get_pixel(80, 2), flat->get_pixel(80, 117)));
}

// "_LightValue" scales a material's own light: the windows are dark by day
// (0) and glow at night (1); a material without one glows as it always did.
TEST_F(GlRendererTest, TheLightValueScalesTheMaterialsOwnLight) {
    make_camera("Eye");
    GameObject* box = make_box("Window", {0, 0, 5}, Color(1, 0.8f, 0.4f, 1));
    auto material = box->get_component<MeshRenderer>()->shared_material();
    const float without = capture()->get_pixel(80, 60).r;
    material->set_float("_LightValue", 0);
    const float dark = capture()->get_pixel(80, 60).r;
    material->set_float("_LightValue", 1);
    const float lit = capture()->get_pixel(80, 60).r;
    material->set_float("_LightValue", 0.5f);
    const float half = capture()->get_pixel(80, 60).r;
    EXPECT_GT(without, 0.9f);
    EXPECT_LT(dark, 0.05f);
    EXPECT_GT(lit, 0.9f);
    EXPECT_NEAR(half, 0.5f, 0.06f);
}

// A projector lays its pool of light on the ground ahead of it while enabled.
TEST_F(GlRendererTest, AnEnabledProjectorLaysItsPoolOnTheGround) {
    Camera* cam = make_camera("Eye");
    cam->transform()->set_position({0, 10, 0});
    cam->transform()->set_rotation(math::euler(90, 0, 0));  // looking straight down
    GameObject* lamp = GameObject::create("Lamp");
    lamp->transform()->set_position({0, 4, 0});
    lamp->transform()->set_rotation(math::euler(90, 0, 0));  // shining down
    auto* pool = lamp->add_component<Projector>();
    pool->color = Color(1, 0.9f, 0.5f, 0.8f);
    pool->orthographic_size = 3;
    pool->far_clip_plane = 4;
    const Color centre = capture()->get_pixel(80, 60);
    const Color rim = capture()->get_pixel(80, 60 + 40);
    pool->set_enabled(false);
    const Color off = capture()->get_pixel(80, 60);
    EXPECT_GT(centre.r, 0.6f);
    EXPECT_LT(rim.r, centre.r * 0.5f) << "the pool fades towards its rim";
    EXPECT_LT(off.r, 0.02f);
}

// The sun's shadow type: none leaves the ground as lit, hard and soft darken it
// where a standing box blocks the sunlight (hard more), and a flat tile casts nothing.
TEST_F(GlRendererTest, TheSunsShadowTypeDecidesTheShadowOnTheGround) {
    Camera* cam = make_camera("Eye");
    cam->transform()->set_position({0, 20, 0});
    cam->transform()->set_rotation(math::euler(90, 0, 0));  // looking straight down
    GameObject* ground = GameObject::create("Ground");
    ground->add_component<MeshFilter>()->set_shared_mesh(MeshBuilder::box({40, 0.1f, 40}));
    auto white = std::make_shared<Material>("Ground");
    white->set_color(Color::white());
    ground->add_component<MeshRenderer>()->set_shared_material(white);
    GameObject* tower = GameObject::create("Tower");
    tower->transform()->set_position({0, 2, 0});
    tower->add_component<MeshFilter>()->set_shared_mesh(MeshBuilder::box({1, 4, 1}));
    tower->add_component<MeshRenderer>()->set_shared_material(white);
    GameObject* sun = GameObject::create("Sun");
    auto* light = sun->add_component<Light>();
    light->type = LightType::Directional;
    light->intensity = 0.8f;
    light->shadow_strength = 1;
    sun->transform()->set_rotation(math::euler(45, 90, 0));  // shining down towards +x: the shadow falls to +x
    // The ground 2.5 units on the shadow's side, and as far on the lit side.
    const int shade_x = 80 + 13, lit_x = 80 - 13;
    auto shot = [&](LightShadows kind) {
        light->shadows = kind;
        auto p = capture();
        return std::pair{p->get_pixel(shade_x, 60).r, p->get_pixel(lit_x, 60).r};
    };
    const auto [none_shade, none_lit] = shot(LightShadows::None);
    const auto [hard_shade, hard_lit] = shot(LightShadows::Hard);
    const auto [soft_shade, soft_lit] = shot(LightShadows::Soft);
    EXPECT_NEAR(none_shade, none_lit, 0.02f);
    EXPECT_LT(hard_shade, hard_lit - 0.2f);
    EXPECT_NEAR(hard_lit, none_lit, 0.02f) << "the lit side stays as it was";
    EXPECT_LT(soft_shade, soft_lit - 0.1f);
    EXPECT_GT(soft_shade, hard_shade + 0.03f) << "soft shadows are lighter";
    // A box hanging high above the ground (a lamp head) casts nothing: its ground is not known.
    tower->transform()->set_position({0, 6, 0});
    const auto [high_shade, high_lit] = shot(LightShadows::Hard);
    EXPECT_NEAR(high_shade, high_lit, 0.02f);
    tower->transform()->set_position({0, 2, 0});
    // No shadow at all with the strength at 0.
    light->shadow_strength = 0;
    const auto [weak_shade, weak_lit] = shot(LightShadows::Hard);
    EXPECT_NEAR(weak_shade, weak_lit, 0.02f);
}

TEST_F(GlRendererTest, ImageCoversExactlyItsRectangleAtTheScalersResolution) {
    // A layout for 80 x 60 on a screen of 160 x 120: one canvas unit is two pixels.
    GameObject* canvas = make_canvas({80, 60});
    make_camera("Eye");
    RectTransform* rt = make_rect("Box", canvas, {10, 5}, {20, 10});
    rt->game_object()->add_component<Image>()->set_color(Color::red());
    auto picture = capture();
    ASSERT_TRUE(picture);
    // Pixels 20..59 across and 10..29 up.
    for (int y = 0; y < 120; ++y)
        for (int x = 0; x < 160; ++x) {
            bool inside = x >= 20 && x < 60 && y >= 10 && y < 30;
            ASSERT_EQ(is(picture->get_pixel(x, y), Color::red()), inside) << x << "," << y;
        }
}

TEST_F(GlRendererTest, ImagesWhollyOffTheScreenAreLeftOutAndOverhangingOnesDrawTheirVisiblePart) {
    struct Case {
        Vector2 at;
        bool drawn;
    };
    // A 20 x 10 image on a screen of 160 x 120.
    const Case cases[] = {
        {{170, 10}, false}, {{-30, 10}, false}, {{10, 130}, false}, {{10, -15}, false},
        {{160, 10}, false},  // its left edge on the screen's right edge: no pixel of it shows
        {{150, 10}, true},   {{-10, 110}, true}, {{70, 50}, true},
    };
    GameObject* canvas = make_canvas();
    make_camera("Eye");
    RectTransform* rt = make_rect("Box", canvas, {0, 0}, {20, 10});
    rt->game_object()->add_component<Image>()->set_color(Color::red());
    for (const Case& c : cases) {
        rt->set_anchored_position(c.at);
        auto picture = capture();
        ASSERT_TRUE(picture);
        EXPECT_EQ(engine().service<GlRenderer>().last_frame().draw_calls, c.drawn ? 1 : 0) << c.at.x << "," << c.at.y;
        if (c.drawn) {
            const int x = std::clamp(static_cast<int>(c.at.x) + 5, 0, 159), y = std::clamp(static_cast<int>(c.at.y) + 5, 0, 119);
            EXPECT_TRUE(is(picture->get_pixel(x, y), Color::red())) << c.at.x << "," << c.at.y;
        }
    }
}

TEST_F(GlRendererTest, OffScreenPanelsBetweenTwoAlikeLetTheirNeighboursShareADraw) {
    GameObject* canvas = make_canvas();
    make_camera("Eye");
    make_rect("Left", canvas, {10, 10}, {20, 20})->game_object()->add_component<Image>()->set_color(Color::red());
    auto* away = make_rect("Away", canvas, {10, 500}, {20, 20})->game_object()->add_component<Text>();
    away->set_text("gone");
    make_rect("Right", canvas, {100, 10}, {20, 20})->game_object()->add_component<Image>()->set_color(Color::green());
    auto picture = capture();
    ASSERT_TRUE(picture);
    EXPECT_EQ(engine().service<GlRenderer>().last_frame().draw_calls, 1);
    EXPECT_TRUE(is(picture->get_pixel(20, 20), Color::red()));
    EXPECT_TRUE(is(picture->get_pixel(110, 20), Color::green()));
}

TEST_F(GlRendererTest, CanvasesDeepInTheWorldDrawAndOneMadeLaterShowsTheNextFrame) {
    make_camera("Eye");
    // A world branch with no canvas beside one that holds a canvas two objects down.
    GameObject* city = GameObject::create("City");
    for (int i = 0; i < 3; ++i) GameObject::create("Block", city->transform());
    GameObject* bus = GameObject::create("Bus");
    GameObject* cab = GameObject::create("Cab", bus->transform());
    GameObject* first = make_canvas();
    first->transform()->set_parent(cab->transform());
    make_rect("Dash", first, {10, 10}, {20, 20})->game_object()->add_component<Image>()->set_color(Color::red());
    auto picture = capture();
    ASSERT_TRUE(picture);
    EXPECT_TRUE(is(picture->get_pixel(20, 20), Color::red()));
    EXPECT_TRUE(is(picture->get_pixel(110, 20), Color::black()));

    GameObject* later = make_canvas();
    later->transform()->set_parent(city->transform()->get_child(1));
    make_rect("Sign", later, {100, 10}, {20, 20})->game_object()->add_component<Image>()->set_color(Color::green());
    picture = capture();
    ASSERT_TRUE(picture);
    EXPECT_TRUE(is(picture->get_pixel(110, 20), Color::green()));
    EXPECT_TRUE(is(picture->get_pixel(20, 20), Color::red()));

    cab->set_active(false);
    picture = capture();
    ASSERT_TRUE(picture);
    EXPECT_TRUE(is(picture->get_pixel(20, 20), Color::black()));
    EXPECT_TRUE(is(picture->get_pixel(110, 20), Color::green()));
}

TEST_F(GlRendererTest, FilledImageDrawsOnlyItsFilledPart) {
    GameObject* canvas = make_canvas();
    make_camera("Eye");
    auto* image = make_rect("Bar", canvas, {0, 0}, {100, 20})->game_object()->add_component<Image>();
    image->set_type(Image::Type::Filled);
    image->set_fill_method(Image::FillMethod::Horizontal);
    image->set_fill_amount(0.5f);
    auto picture = capture();
    ASSERT_TRUE(picture);
    EXPECT_TRUE(is(picture->get_pixel(25, 10), Color::white()));
    EXPECT_TRUE(is(picture->get_pixel(75, 10), Color::black()));
}

TEST_F(GlRendererTest, TextDrawsGlyphPixelsInsideItsRectangleOnly) {
    GameObject* canvas = make_canvas();
    make_camera("Eye");
    auto* text = make_rect("Label", canvas, {20, 40}, {120, 40})->game_object()->add_component<Text>();
    text->set_text("Hello bus drivers of the city");  // wraps onto a second line
    text->set_font_size(16);
    text->set_color(Color::white());
    auto picture = capture();
    ASSERT_TRUE(picture);
    int inside = 0, outside = 0;
    for (int y = 0; y < 120; ++y)
        for (int x = 0; x < 160; ++x) {
            if (picture->get_pixel(x, y).r < 0.5f) continue;
            (x >= 20 && x < 140 && y >= 40 && y < 80 ? inside : outside)++;
        }
    EXPECT_GT(inside, 60);
    EXPECT_EQ(outside, 0);
}

TEST_F(GlRendererTest, TurnedTextRunsAlongItsRectangle) {
    GameObject* canvas = make_canvas();
    make_camera("Eye");
    // A line 100 wide and 24 high with its pivot at its centre (80, 60), turned a quarter round.
    RectTransform* rt = make_rect("Label", canvas, {80, 60}, {100, 24});
    rt->set_pivot({0.5f, 0.5f});
    rt->set_local_euler_angles({0, 0, 90});
    auto* text = rt->game_object()->add_component<Text>();
    text->set_text("BUSBUSBUS");
    text->set_font_size(16);
    text->set_alignment(TextAnchor::MiddleCenter);
    text->set_color(Color::white());
    auto picture = capture();
    ASSERT_TRUE(picture);
    int x0 = 160, x1 = -1, y0 = 120, y1 = -1;
    for (int y = 0; y < 120; ++y)
        for (int x = 0; x < 160; ++x) {
            if (picture->get_pixel(x, y).r < 0.5f) continue;
            x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
        }
    ASSERT_GE(x1, x0);
    // The glyphs stand in a column about the centre: taller than wide, inside the turned rectangle.
    EXPECT_GT(y1 - y0, 2 * (x1 - x0));
    EXPECT_GE(x0, 80 - 12);
    EXPECT_LE(x1, 80 + 12);
    EXPECT_GE(y0, 60 - 50);
    EXPECT_LE(y1, 60 + 50);
}

TEST_F(GlRendererTest, RenderTextureOfOneCameraFeedsARawImageSeenByAnother) {
    auto target = std::make_shared<RenderTexture>("Minimap", 32, 32);
    Camera* map = make_camera("MapCamera", Color::green());
    map->target_texture = target;
    map->culling_mask = 1 << 9;
    make_box("RedForTheMap", {0, 0, 5}, Color::red(), 9);
    Camera* eye = make_camera("Eye", Color::blue());
    eye->culling_mask = ~(1 << 9);
    GameObject* canvas = make_canvas();
    make_rect("Map", canvas, {0, 0}, {40, 40})->game_object()->add_component<RawImage>()->set_texture(target);
    auto picture = capture();
    ASSERT_TRUE(picture);
    EXPECT_TRUE(is(picture->get_pixel(20, 20), Color::red()));   // the map's centre: the box
    EXPECT_TRUE(is(picture->get_pixel(2, 2), Color::green()));   // the map's background
    EXPECT_TRUE(is(picture->get_pixel(120, 90), Color::blue()));  // the eye's own view
    EXPECT_EQ(target->render_count(), 1);
    ASSERT_TRUE(target->read_pixels());
    EXPECT_TRUE(is(target->get_pixel(16, 16), Color::red()));
    EXPECT_TRUE(is(target->get_pixel(0, 0), Color::green()));
}

TEST_F(GlRendererTest, ATargetCameraWithARenderIntervalDrawsEveryNthFrameAndWhenResized) {
    auto target = std::make_shared<RenderTexture>("Minimap", 32, 32);
    Camera* map = make_camera("MapCamera", Color::green());
    map->target_texture = target;
    map->render_interval = 3;
    make_camera("Eye", Color::blue())->depth = 1;
    std::vector<int> counts;
    for (int frame = 0; frame < 7; ++frame) {
        ASSERT_TRUE(capture());
        counts.push_back(target->render_count());
    }
    // The first frame draws the new texture; then every third frame.
    EXPECT_EQ(counts, (std::vector<int>{1, 1, 2, 2, 2, 3, 3}));
    target->resize(48, 48);
    ASSERT_TRUE(capture());
    EXPECT_EQ(target->render_count(), 4) << "a resized texture is drawn at once";
    ASSERT_TRUE(target->read_pixels());
    EXPECT_TRUE(is(target->get_pixel(47, 47), Color::green()));
}

TEST_F(GlRendererTest, MeshesAndTexturesChangedInPlaceShowTheirChange) {
    make_camera("Eye", Color::blue());
    GameObject* box = make_box("Box", {0, 0, 5}, Color::red());
    auto mesh = box->get_component<MeshFilter>()->shared_mesh();
    GameObject* canvas = make_canvas();
    auto texture = std::make_shared<Texture2D>("Swatch", 2, 2);
    texture->fill(Color::white());
    auto sprite = std::make_shared<Sprite>("Swatch", Vector2(2, 2), texture);
    make_rect("Swatch", canvas, {10, 10}, {20, 20})->game_object()->add_component<Image>()->set_sprite(sprite);
    auto picture = capture();
    ASSERT_TRUE(picture);
    EXPECT_TRUE(is(picture->get_pixel(80, 60), Color::red()));
    EXPECT_TRUE(is(picture->get_pixel(20, 20), Color::white()));
    // The same mesh and texture objects, changed: the next picture shows the new vertices and pixels.
    std::vector<Vector3> moved = mesh->vertices();
    for (Vector3& v : moved) v.x += 3;
    mesh->set_vertices(moved);
    mesh->recalculate_bounds();
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 2; ++x) texture->set_pixel(x, y, Color::green());
    picture = capture();
    ASSERT_TRUE(picture);
    EXPECT_TRUE(is(picture->get_pixel(80, 60), Color::blue())) << "the box moved off the centre";
    EXPECT_TRUE(is(picture->get_pixel(20, 20), Color::green()));
    auto& pixels = texture->pixels();
    for (std::size_t i = 0; i < pixels.size(); i += 4) pixels[i + 1] = 0;  // green to black, written in place
    picture = capture();
    ASSERT_TRUE(picture);
    EXPECT_TRUE(is(picture->get_pixel(20, 20), Color::black()));
}

TEST_F(GlRendererTest, ScreenshotPngDecodesBackToTheSamePixels) {
    make_camera("Eye", Color::blue());
    make_box("Red", {1, 0, 5}, Color::red());
    GameObject* canvas = make_canvas();
    make_rect("Box", canvas, {5, 5}, {30, 20})->game_object()->add_component<Image>()->set_color(Color::yellow());
    engine().service<GlRenderer>();  // from now on the game's screenshots are rendered
    step();
    auto shot = ScreenCapture::capture_screenshot_as_texture();
    ASSERT_TRUE(shot);
    ASSERT_TRUE(is(shot->get_pixel(10, 10), Color::yellow()));
    std::string path = (data_dir() / "shot.png").string();
    ASSERT_TRUE(ImageConversion::save_png(*shot, path));
    std::ifstream in(path, std::ios::binary);
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    Texture2D decoded("Decoded", 1, 1);
    ASSERT_TRUE(ImageConversion::load_image(decoded, bytes));
    ASSERT_EQ(decoded.width(), shot->width());
    ASSERT_EQ(decoded.height(), shot->height());
    EXPECT_EQ(decoded.pixels(), shot->pixels());
}

} // namespace

namespace {

TEST_F(GlRendererTest, HeadlessFramesMakeNoRendererAndCaptureStaysTheBackground) {
    make_camera("Eye", Color::blue());
    make_box("Red", {0, 0, 5}, Color::red());
    run_frames(3);
    EXPECT_EQ(engine().find_service<GlRenderer>(), nullptr);
    auto shot = ScreenCapture::capture_screenshot_as_texture();
    EXPECT_EQ(engine().find_service<GlRenderer>(), nullptr);
    EXPECT_TRUE(is(shot->get_pixel(80, 60), Color::blue()));
}

} // namespace

namespace {

// A material with a cubemap ("_Cube") mirrors what the cubemap's camera saw
// (fresnel-weighted, so straight on it still shows): the glass's pixels
// follow each new render into the cubemap.
class CubemapReflectionTest : public testing_support::EngineTest {
protected:
    CubemapReflectionTest() { engine().screen().set_size(160, 120); }
};

TEST_F(CubemapReflectionTest, TheGlassMirrorsItsProbesCubemapAndChangesWithIt) {
    using namespace engine;
    GameObject* eye = GameObject::create("Eye");
    eye->set_tag(Camera::kMainCameraTag);
    auto* cam = eye->add_component<Camera>();
    cam->clear_flags = CameraClearFlags::SolidColor;
    cam->background_color = Color::black();
    auto cube = std::make_shared<Cubemap>("Probe", 32);
    GameObject* glass = GameObject::create("Glass");
    glass->transform()->set_position({0, 0, 5});
    glass->add_component<MeshFilter>()->set_shared_mesh(MeshBuilder::box({2, 2, 1}));
    auto material = std::make_shared<Material>("Glass");
    material->set_color(Color(0.1f, 0.1f, 0.1f, 1));
    material->set_cubemap("_Cube", cube);
    glass->add_component<MeshRenderer>()->set_shared_material(material);
    // The probe sees only its clear colour: far up, with a short view.
    GameObject* probe = GameObject::create("Probe");
    probe->transform()->set_position({0, 500, 0});
    auto* probe_cam = probe->add_component<Camera>();
    probe_cam->set_enabled(false);
    probe_cam->clear_flags = CameraClearFlags::SolidColor;
    probe_cam->far_clip_plane = 2;
    auto frame = [&] {
        step();
        auto picture = engine().service<GlRenderer>().capture();
        EXPECT_TRUE(picture) << "no offscreen OpenGL context";
        return picture ? picture->get_pixel(80, 60) : Color::black();
    };
    const Color bare = frame();
    probe_cam->background_color = Color::red();
    probe_cam->render_to_cubemap(cube);
    const Color red = frame();
    probe_cam->background_color = Color::blue();
    probe_cam->render_to_cubemap(cube);
    const Color blue = frame();
    EXPECT_GT(red.r, bare.r + 0.2f) << "the red surroundings do not show in the glass";
    EXPECT_GT(red.r, red.b + 0.2f);
    EXPECT_GT(blue.b, blue.r + 0.2f) << "the glass still shows the old cubemap";
    EXPECT_TRUE(probe_cam->cubemap_renders().empty()) << "the renders asked for are kept after they are drawn";
}

} // namespace
