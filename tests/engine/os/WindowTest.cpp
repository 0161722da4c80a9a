// The window on SDL's offscreen video driver (no display needed): what the
// desktop hands over becomes the engine's input, screen size and quit.

#include <cstdlib>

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
