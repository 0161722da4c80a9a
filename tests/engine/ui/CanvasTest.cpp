/*
 * Checks how a canvas turns the screen size into its own size and scale, and how its children land
 * on screen pixels. The tests change the screen or the scaler, step the engine where the canvas
 * has to follow the screen, and then compare rectangles and world positions. In an overlay canvas
 * world units are screen pixels, so positions can be read as pixel coordinates.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "engine/ui/CanvasScaler.h"
#include "tests/engine/ui/UiTest.h"

namespace ui_test {
namespace {

using CanvasTest = UiTest;

TEST_F(CanvasTest, OverlayCanvasCoversTheScreenInPixels) {
    GameObject* go = make_canvas();
    auto* rt = dynamic_cast<RectTransform*>(go->transform());
    ASSERT_NE(rt, nullptr);
    EXPECT_EQ(rt->rect().size(), Vector2(800, 600));
    // The canvas is placed by its centre, half of 800 by 600.
    EXPECT_EQ(rt->position(), Vector3(400, 300, 0));
    // A rectangle anchored in the lower-left corner sits at screen pixel (0, 0).
    RectTransform* corner = make_rect("Corner", go, {0, 0}, {10, 10}, {0, 0});
    EXPECT_EQ(corner->position(), Vector3(0, 0, 0));
    RectTransform* top_right = make_rect("TopRight", go, {-5, -5}, {10, 10}, {1, 1});
    // The offset counts from the upper-right anchor: 800 - 5 and 600 - 5. After the resize below
    // the same offset gives 1019 and 763.
    EXPECT_EQ(top_right->position(), Vector3(795, 595, 0));

    engine().screen().set_size(1024, 768);
    step();
    EXPECT_EQ(rt->rect().size(), Vector2(1024, 768));
    EXPECT_EQ(top_right->position(), Vector3(1019, 763, 0));
}

TEST_F(CanvasTest, ScalerSetsTheScaleFactorAndTheCanvasSize) {
    struct Case {
        const char* name;
        int width, height;
        CanvasScaler::ScreenMatchMode mode;
        float match;
        float scale;
    };
    const Case cases[] = {
        {"same aspect", 1600, 960, CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 0, 2},
        {"match width", 1600, 480, CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 0, 2},
        {"match height", 1600, 480, CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 1, 1},
        {"halfway, on a log scale", 1600, 480, CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 0.5f,
         std::sqrt(2.0f)},
        {"expand", 1600, 480, CanvasScaler::ScreenMatchMode::Expand, 0, 1},
        {"shrink", 1600, 480, CanvasScaler::ScreenMatchMode::Shrink, 0, 2},
    };
    GameObject* go = make_canvas();
    auto* scaler = go->add_component<CanvasScaler>();
    scaler->set_ui_scale_mode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
    // At 1600 by 480 the width ratio is 2 and the height ratio is 1, so the modes disagree. Expand
    // takes the smaller and Shrink the larger. Halfway on a log scale gives the square root of 2 *
    // 1, about 1.414, not the plain mean of 1.5.
    scaler->set_reference_resolution({800, 480});
    auto* canvas = go->get_component<Canvas>();
    auto* rt = canvas->rect_transform();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine().screen().set_size(c.width, c.height);
        scaler->set_screen_match_mode(c.mode);
        scaler->set_match_width_or_height(c.match);
        step();
        EXPECT_NEAR(canvas->scale_factor(), c.scale, 1e-5f);
        // The canvas size is the screen divided by the scale: for Shrink, 1600 by 480 becomes 800
        // by 240 canvas units.
        EXPECT_NEAR(rt->rect().width, c.width / c.scale, 1e-3f);
        EXPECT_NEAR(rt->rect().height, c.height / c.scale, 1e-3f);
        EXPECT_NEAR(rt->local_scale().x, c.scale, 1e-5f);
    }
    // A canvas point (x, y) is the screen pixel (w/2 + x*s, h/2 + y*s).
    engine().screen().set_size(1600, 960);
    scaler->set_screen_match_mode(CanvasScaler::ScreenMatchMode::MatchWidthOrHeight);
    scaler->set_match_width_or_height(0);
    RectTransform* item = make_rect("Item", go, {100, -50}, {10, 10});
    // With a scale of 2: 800 + 100 * 2 = 1000 and 480 - 50 * 2 = 380.
    EXPECT_EQ(item->position(), Vector3(1000, 380, 0));

    scaler->set_reference_resolution({0, 480});
    EXPECT_TRUE(log().contains("reference resolution must be above 0"));
    // A rejected value leaves the former resolution in place as a whole, including the side that
    // was valid.
    EXPECT_EQ(scaler->reference_resolution(), Vector2(800, 480));
}

TEST_F(CanvasTest, ConstantPixelSizeAndNestedCanvases) {
    GameObject* go = make_canvas();
    auto* scaler = go->add_component<CanvasScaler>();
    scaler->set_scale_factor(2);
    auto* canvas = go->get_component<Canvas>();
    // No step is needed here: 800 by 600 pixels at a scale of 2 give 400 by 300 units straight
    // away.
    EXPECT_EQ(canvas->rect_transform()->rect().size(), Vector2(400, 300));

    RectTransform* panel = make_rect("Panel", go, {0, 0}, {100, 100});
    auto* nested = panel->game_object()->add_component<Canvas>();
    canvas->set_sorting_order(3);
    EXPECT_FALSE(nested->is_root_canvas());
    EXPECT_EQ(nested->root_canvas(), canvas);
    // Until it overrides sorting, a nested canvas takes the order of its root; after that its own
    // 7 counts.
    EXPECT_EQ(nested->effective_sorting_order(), 3);
    nested->set_override_sorting(true);
    nested->set_sorting_order(7);
    EXPECT_EQ(nested->effective_sorting_order(), 7);
    // A nested canvas is not resized to the screen.
    EXPECT_EQ(panel->rect().size(), Vector2(100, 100));
}

} // namespace
} // namespace ui_test
