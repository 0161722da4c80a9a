/*
 * Runs GUI components through whole frames and looks at what comes out: the recorded calls, the
 * rendered pixels and the button answers. Overlay serves the recording and click tests, and Layers
 * draws overlapping pictures for the screenshot test. Input set between steps reaches a button
 * only when a later pass calls on_gui, so the tests set the input first and step afterwards.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Behaviour.h"
#include "engine/gui/Gui.h"
#include "engine/input/Input.h"
#include "engine/os/Screen.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Texture2D.h"
#include "support/EngineTest.h"

namespace {

// Makes exactly two recorded calls per pass, a picture and then a button, and counts the passes in
// which the button answered true.
class Overlay : public engine::Behaviour {
    ENGINE_INLINE_COMPONENT(Overlay, engine::Behaviour)
public:
    float alpha = 0.5f;
    int clicks = 0;
    std::shared_ptr<engine::Texture2D> black = std::make_shared<engine::Texture2D>("black", 1, 1);
    void on_gui() override {
        auto& g = engine::gui();
        g.set_depth(-1000);
        g.set_color({1, 1, 1, alpha});
        g.draw_texture({0, 0, 1280, 720}, black);
        // A colour applies to the calls that follow it, so white is set again to keep the
        // picture's alpha off the button.
        g.set_color(engine::Color::white());
        if (g.button({10, 10, 100, 30}, "Skip")) ++clicks;
    }
};

class GuiTest : public testing_support::EngineTest {};

TEST_F(GuiTest, RecordsTheLastPassWithDepthAndColour) {
    auto* o = engine::GameObject::create("Fader")->add_component<Overlay>();
    step();
    // A second pass that still leaves two calls shows that the record is replaced for each pass;
    // otherwise there would be four.
    step();
    const auto& calls = engine::gui().calls();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].kind, engine::GuiCall::Kind::Texture);
    EXPECT_EQ(calls[0].depth, -1000);
    EXPECT_FLOAT_EQ(calls[0].color.a, 0.5f);
    EXPECT_EQ(calls[0].rect, (engine::GuiRect{0, 0, 1280, 720}));
    // With the only drawing object inactive the record must become empty, not keep the calls of
    // the last pass that drew something.
    o->game_object()->set_active(false);
    step();
    EXPECT_TRUE(engine::gui().calls().empty());
}

TEST_F(GuiTest, PressedButtonAnswersOnceInTheNextPass) {
    auto* o = engine::GameObject::create("Fader")->add_component<Overlay>();
    step();
    engine::gui().press_button("Skip");
    step();
    // The extra pass would raise the count to 2 if the press were not used up by the first answer.
    step();
    EXPECT_EQ(o->clicks, 1);
}

// A full-screen red picture under a button and a green square over both.
class Layers : public engine::Behaviour {
    ENGINE_INLINE_COMPONENT(Layers, engine::Behaviour)
public:
    std::shared_ptr<engine::Texture2D> red = Filled(engine::Color(1, 0, 0, 1));
    std::shared_ptr<engine::Texture2D> green = Filled(engine::Color(0, 1, 0, 1));
    static std::shared_ptr<engine::Texture2D> Filled(engine::Color c) {
        auto t = std::make_shared<engine::Texture2D>("fill", 2, 2);
        // Every texel gets the same colour, so stretching the 2 by 2 picture to any rectangle
        // still gives one flat colour to compare.
        t->fill(c);
        return t;
    }
    void on_gui() override {
        auto& g = engine::gui();
        g.set_depth(-5);  // drawn first, yet on top
        g.draw_texture({200, 100, 50, 50}, green);
        // The red picture is drawn after the green one but has the higher depth, so it must lie
        // beneath both the square and the button.
        g.set_depth(5);
        g.draw_texture({0, 0, 320, 180}, red);
        g.set_depth(0);
        g.button({10, 10, 100, 40}, "Skip");
    }
};

// Compares colour channels only, not alpha. The margin of 0.03 is about 7 steps of an 8-bit
// channel, enough for rounding on the way through the frame.
bool Near(const engine::Color& c, const engine::Color& e) {
    return std::abs(c.r - e.r) < 0.03f && std::abs(c.g - e.g) < 0.03f && std::abs(c.b - e.b) < 0.03f;
}

TEST_F(GuiTest, TheFrameShowsThePassWithLowerDepthsOnTop) {
    // The size matches the red rectangle, which therefore fills the picture, and 179 in the lookup
    // below is its last row.
    engine().screen().set_size(320, 180);
    engine::GameObject::create("Layers")->add_component<Layers>();
    ASSERT_TRUE(engine().service<engine::GlRenderer>().ready()) << "no offscreen OpenGL context?";
    step();
    auto shot = engine::ScreenCapture::capture_screenshot_as_texture();
    ASSERT_NE(shot, nullptr) << "no offscreen OpenGL context?";
    // GUI rectangles count from the top left; the picture's rows from the bottom.
    auto at = [&](int x, int y) { return shot->get_pixel(x, 179 - y); };
    // (160, 90) lies outside both the button and the green square, while (225, 125) is the centre
    // of the square.
    EXPECT_TRUE(Near(at(160, 90), engine::Color(1, 0, 0, 1)));
    EXPECT_TRUE(Near(at(225, 125), engine::Color(0, 1, 0, 1)));
    // The button's face near its corner: a dark panel, nearly opaque over the red.
    const engine::Color face = at(15, 15);
    EXPECT_LT(face.r, 0.5f);
    EXPECT_LT(std::abs(face.g - face.b), 0.1f);
    // Its label is drawn in light text across the middle.
    bool light = false;
    // Row 30 is the middle of a button that spans rows 10 to 50. The scan covers a stretch because
    // the exact place of the letters is not fixed, and it reads green because the red behind has
    // none.
    for (int x = 30; x < 90 && !light; ++x) light = at(x, 30).g > 0.7f;
    EXPECT_TRUE(light);
}

TEST_F(GuiTest, AButtonIsClickedWhenThePointerGoesDownAndUpOverIt) {
    engine().screen().set_size(1280, 720);
    auto* o = engine::GameObject::create("Fader")->add_component<Overlay>();
    auto& input = engine().input();
    // The pointer counts from the bottom: (60, 25) from the top left is y 694.
    auto click = [&](engine::Vector2 down, engine::Vector2 up) {
        // Down and up are spread over separate frames so that a pass sees each of them. The
        // pointer moves to its second place while the button is still held, and the last step
        // would expose a click counted twice.
        input.set_pointer_position(down);
        input.set_mouse_button(0, true);
        step();
        input.set_pointer_position(up);
        step();
        input.set_mouse_button(0, false);
        step();
        step();
    };
    click({60, 694}, {60, 694});
    EXPECT_EQ(o->clicks, 1);
    click({600, 300}, {60, 694});  // went down elsewhere
    click({60, 694}, {600, 300});  // let go elsewhere
    // Neither half-click added to the count: both the press and the release have to happen over
    // the button.
    EXPECT_EQ(o->clicks, 1);
    EXPECT_TRUE(engine::gui().has_button("Skip"));
    EXPECT_FALSE(engine::gui().has_button("Other"));
}

} // namespace
