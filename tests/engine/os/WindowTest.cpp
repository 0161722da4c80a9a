// The window on SDL's offscreen video driver (no display needed): what the
// desktop hands over becomes the engine's input, screen size and quit.

#include <cstdlib>
#include <utility>

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/os/Application.h"
#include "engine/os/Screen.h"
#include "engine/os/Window.h"
#include "support/EngineTest.h"

namespace {

using namespace engine;

class WindowTest : public testing_support::EngineTest {
protected:
    // One window for the process: it stays open to the end, as the game's does.
    static Window* window() {
        static Window* w = [] {
            setenv("SDL_VIDEODRIVER", "offscreen", 1);
            auto* made = new Window();
            std::string error;
            if (!made->open("test", 320, 200, error)) ADD_FAILURE() << error;
            return made;
        }();
        return w->is_open() ? w : nullptr;
    }
    static void push(SDL_Event e) { SDL_PushEvent(&e); }
    static SDL_Event key(SDL_EventType type, SDL_Keycode code) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = code;
        return e;
    }
    void pump() {
        window()->poll_events(engine());
        step();
    }
};

TEST_F(WindowTest, KeysMouseAndCloseReachTheEngine) {
    ASSERT_NE(window(), nullptr);
    pump();
    EXPECT_EQ(engine().screen().width(), window()->drawable_width());  // the window's size is the screen's

    Input& in = engine().input();
    // What the frame sees while it runs (edges and the wheel last one frame).
    bool key_down = false, mouse_down = false;
    Vector2 scroll(0, 0);
    engine().add_phase_hook(Phase::Input, [&] {
        key_down = in.get_key_down(KeyCode::A);
        mouse_down = in.get_mouse_button_down(0);
        scroll = in.mouse_scroll_delta();
    });
    push(key(SDL_KEYDOWN, SDLK_UP));
    push(key(SDL_KEYDOWN, SDLK_a));
    pump();
    EXPECT_TRUE(in.get_key(KeyCode::UpArrow));
    EXPECT_TRUE(key_down);
    push(key(SDL_KEYUP, SDLK_UP));
    pump();
    EXPECT_FALSE(in.get_key(KeyCode::UpArrow));
    EXPECT_TRUE(in.get_key(KeyCode::A));

    // The mouse: y counts from the bottom, the left button is button 0.
    SDL_Event down{};
    down.type = SDL_MOUSEBUTTONDOWN;
    down.button.button = SDL_BUTTON_LEFT;
    down.button.x = 10;
    down.button.y = 20;
    push(down);
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.y = 1;
    push(wheel);
    pump();
    EXPECT_TRUE(mouse_down);
    EXPECT_TRUE(in.get_mouse_button(0));
    EXPECT_FLOAT_EQ(in.mouse_position().x, 10.0f);
    EXPECT_FLOAT_EQ(in.mouse_position().y, static_cast<float>(window()->drawable_height() - 1 - 20));
    EXPECT_EQ(scroll, Vector2(0, 1));
    pump();
    EXPECT_EQ(scroll, Vector2(0, 0));  // one frame only
    EXPECT_FALSE(mouse_down);

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    push(quit);
    pump();
    EXPECT_TRUE(engine().application().quit_requested());
}

// The game turns the screen; the window takes the shape. The player reshapes
// the window; a fixed orientation takes the shape.
TEST_F(WindowTest, TheWindowTurnsWithTheScreenAndTheScreenFollowsTheWindow) {
    ASSERT_NE(window(), nullptr);
    Screen& screen = engine().screen();
    auto shape = [&] { return std::pair(window()->drawable_width(), window()->drawable_height()); };
    auto pump_a_few = [&] {
        for (int i = 0; i < 3; ++i) pump();
    };
    pump_a_few();
    ASSERT_EQ(shape(), std::pair(320, 200));
    EXPECT_EQ(screen.orientation(), ScreenOrientation::LandscapeLeft);

    screen.set_orientation(ScreenOrientation::Portrait);
    pump_a_few();
    EXPECT_EQ(shape(), std::pair(200, 320));
    EXPECT_EQ(screen.width(), 200);
    EXPECT_EQ(screen.height(), 320);
    EXPECT_EQ(screen.orientation(), ScreenOrientation::Portrait);  // its own turn changes nothing
    screen.set_orientation(ScreenOrientation::LandscapeRight);
    pump_a_few();
    EXPECT_EQ(shape(), std::pair(320, 200));

    // Auto-rotation turns only away from a forbidden shape.
    struct Case {
        bool portrait, upside_down, left, right;
        std::pair<int, int> shape;
    } cases[] = {
        {true, true, true, true, {320, 200}},     // all allowed: as it is
        {true, false, false, false, {200, 320}},  // portrait only
        {false, true, false, false, {200, 320}},  // upside down counts as portrait
        {false, false, false, true, {320, 200}},  // landscape only: back again
        {false, false, false, false, {320, 200}}, // nothing allowed: nowhere to turn
    };
    for (const Case& c : cases) {
        Screen::AutoRotation may;
        may.portrait = c.portrait;
        may.portrait_upside_down = c.upside_down;
        may.landscape_left = c.left;
        may.landscape_right = c.right;
        screen.set_autorotate(may);
        screen.set_orientation(ScreenOrientation::AutoRotation);
        pump_a_few();
        EXPECT_EQ(shape(), c.shape) << c.portrait << c.upside_down << c.left << c.right;
        EXPECT_EQ(screen.orientation(), ScreenOrientation::AutoRotation);
    }

    // The player drags the window tall: the fixed landscape becomes portrait, and no turn fights it.
    screen.set_autorotate(Screen::AutoRotation{});
    screen.set_orientation(ScreenOrientation::LandscapeLeft);
    pump_a_few();
    SDL_SetWindowSize(SDL_GL_GetCurrentWindow(), 200, 300);
    SDL_Event resized{};
    resized.type = SDL_WINDOWEVENT;
    resized.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
    push(resized);
    pump_a_few();
    EXPECT_EQ(shape(), std::pair(200, 300));
    EXPECT_EQ(screen.orientation(), ScreenOrientation::Portrait);
    EXPECT_EQ(screen.height(), 300);

    SDL_SetWindowSize(SDL_GL_GetCurrentWindow(), 320, 200);  // as the other tests expect it
    push(resized);
    pump_a_few();
    EXPECT_EQ(screen.orientation(), ScreenOrientation::LandscapeLeft);
}

TEST(WindowKeysTest, DesktopKeysMapToTheGamesKeys) {
    struct Case {
        int sdl;
        KeyCode key;
    } cases[] = {{SDLK_ESCAPE, KeyCode::Escape}, {SDLK_AC_BACK, KeyCode::Escape}, {SDLK_SPACE, KeyCode::Space},
                 {SDLK_LEFT, KeyCode::LeftArrow},  {SDLK_w, KeyCode::W},               {SDLK_z, KeyCode::Z},
                 {SDLK_1, KeyCode::Alpha1},        {SDLK_F5, KeyCode::F5},             {SDLK_CAPSLOCK, KeyCode::None}};
    for (const Case& c : cases) EXPECT_EQ(Window::key_for(c.sdl), c.key) << c.sdl;
}

} // namespace
