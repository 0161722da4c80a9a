// A world-space canvas (a cab's display, a sign) shows where it stands in
// the world, as the main camera sees it, and not when it is behind the eye.

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/os/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/GlRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "support/EngineTest.h"

namespace {

using namespace engine;

class WorldCanvasPictureTest : public testing_support::EngineTest {
protected:
    // The eye keeps its default pose at the origin looking along +z, so z = 5 is ahead and z = -5
    // behind. The red face fills the board and the background is black, so red pixels mark the
    // board.
    WorldCanvasPictureTest() {
        engine().screen().set_size(160, 120);
        GameObject* eye = GameObject::create("Eye");
        eye->set_tag(Camera::kMainCameraTag);
        auto* cam = eye->add_component<Camera>();
        cam->clear_flags = CameraClearFlags::SolidColor;
        cam->background_color = Color::black();
        // A board of 1 m by 1 m (100 canvas units at 1 cm each), 5 m ahead.
        board = GameObject::create("Board");
        board->add_component<RectTransform>()->set_size_delta({100, 100});
        board->add_component<Canvas>()->set_render_mode(Canvas::RenderMode::WorldSpace);
        board->transform()->set_position({0, 0, 5});
        board->transform()->set_local_scale({0.01f, 0.01f, 0.01f});
        GameObject* face = GameObject::create("Face", board->transform());
        auto* rt = face->add_component<RectTransform>();
        rt->set_size_delta({100, 100});
        face->add_component<Image>()->set_color(Color::red());
    }

    // Runs a frame first, so the picture shows changes made just before the call. ASSERT_TRUE
    // cannot be used in a function that returns a value, so callers test the pointer again.
    std::shared_ptr<Texture2D> capture() {
        step();
        auto picture = engine().service<GlRenderer>().capture();
        EXPECT_TRUE(picture) << "no offscreen OpenGL context";
        return picture;
    }
    // The red pixels' box: x0, y0, x1, y1 (x1 < x0 when there are none).
    static std::array<int, 4> red_box(const Texture2D& p) {
        // Starts inside out: 1000 is beyond the columns and rows of the 160 by 120 picture and -1
        // is below them, so the first red pixel sets all four sides.
        std::array<int, 4> box{1000, 1000, -1, -1};
        for (int y = 0; y < p.height(); ++y)
            for (int x = 0; x < p.width(); ++x) {
                const Color c = p.get_pixel(x, y);
                // The limit on green keeps white glyphs out: (1, 0, 0) counts, (1, 1, 1) does not.
                if (c.r < 0.5f || c.g > 0.3f) continue;
                box = {std::min(box[0], x), std::min(box[1], y), std::max(box[2], x), std::max(box[3], y)};
            }
        return box;
    }
    GameObject* board = nullptr;
};

TEST_F(WorldCanvasPictureTest, ABoardInTheWorldCoversWhatTheCameraSeesOfItAndShrinksWithDistance) {
    auto picture = capture();
    ASSERT_TRUE(picture);
    Camera* cam = Camera::main();
    // The board's half size of 0.5 m over half the height seen at 5 m, times half the screen's 120
    // pixels. With a field of view of 60 degrees that is 0.5 / 2.887 * 60, about 10.4 pixels.
    const float half = 0.5f / (5.0f * std::tan(cam->field_of_view * 0.5f * math::kDeg2Rad)) * 60.0f;  // pixels
    auto near_box = red_box(*picture);
    EXPECT_NEAR(near_box[0], 80 - half, 2);
    EXPECT_NEAR(near_box[2], 80 + half - 1, 2);
    EXPECT_NEAR(near_box[1], 60 - half, 2);
    EXPECT_NEAR(near_box[3], 60 + half - 1, 2);

    // Twice the distance halves the width. With the same 60 degrees, 1 m at 10 m is about 10.4
    // pixels, so the centre lands near 90, past the 85 tested.
    board->transform()->set_position({1, 0, 10});  // farther and to the right
    picture = capture();
    ASSERT_TRUE(picture);
    auto far_box = red_box(*picture);
    EXPECT_NEAR(far_box[2] - far_box[0], (near_box[2] - near_box[0]) / 2, 2);
    EXPECT_GT((far_box[0] + far_box[2]) / 2, 85);

    // Dividing by a negative depth would put a mirrored board on the screen, so the board must be
    // cut away before that.
    board->transform()->set_position({0, 0, -5});  // behind the eye
    picture = capture();
    ASSERT_TRUE(picture);
    EXPECT_LT(red_box(*picture)[2], 0);
}

TEST_F(WorldCanvasPictureTest, ATextOnABoardDrawsItsGlyphsOnTheBoard) {
    board->transform()->set_position({0, 0, 1.5f});
    board->transform()->set_euler_angles({0, 0, 10});  // turned a little, as boards are
    GameObject* label = GameObject::create("Label", board->transform());
    label->add_component<RectTransform>()->set_size_delta({90, 40});
    auto* text = label->add_component<Text>();
    text->set_text("88 km/h");
    text->set_font_size(30);
    text->set_color(Color::white());
    auto picture = capture();
    ASSERT_TRUE(picture);
    const auto box = red_box(*picture);
    int white = 0, white_outside = 0;
    for (int y = 0; y < 120; ++y)
        for (int x = 0; x < 160; ++x) {
            const Color c = picture->get_pixel(x, y);
            if (c.r < 0.6f || c.g < 0.6f) continue;
            ++white;
            // The box is upright while the board is turned, so this bounds the text loosely, with
            // one pixel to spare.
            if (x < box[0] - 1 || x > box[2] + 1 || y < box[1] - 1 || y > box[3] + 1) ++white_outside;
        }
    // Without some white the check below would pass on a text that draws nothing.
    EXPECT_GT(white, 20);
    EXPECT_EQ(white_outside, 0);
}

} // namespace
