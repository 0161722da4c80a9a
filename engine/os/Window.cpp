/*
 * Opens an SDL window with an OpenGL context, passes its events to the engine's input and
 * application, and keeps the engine's Screen at the window's drawable size. open() has to succeed
 * first; without a window, polling and swapping do nothing. Each poll_events() drains the events,
 * updates the size and ends in follow_orientation(), which decides whether the window's shape sets
 * the game's orientation or the other way round. shape_followed_ and turn_asked_ carry that
 * decision from one poll to the next.
 */
#include "engine/os/Window.h"

#include <SDL.h>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/os/Application.h"
#include "engine/os/Screen.h"

// SDL's desktop-bus and video helpers keep buffers for the process' lifetime.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\nleak:libSDL2-2.0.so\n"; }

namespace engine {

Window::~Window() { close(); }

// window_ and context_ are set only when both exist, so a failure leaves the object closed, with
// `error` filled and the video subsystem released. On an open window the call returns true and
// ignores the new title and size.
bool Window::open(const std::string& title, int width, int height, std::string& error) {
    if (window_) return true;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("no display for a window: ") + SDL_GetError();
        return false;
    }
    // Without a display SDL falls back on drivers that show nothing: only
    // when asked for by name (SDL_VIDEODRIVER, as the tests do) are they a window.
    const std::string driver = video_driver();
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    // "dummy" passes when SDL_VIDEODRIVER says "dummy", but is refused when SDL chose it by
    // itself.
    if ((driver == "offscreen" || driver == "dummy" || driver == "evdev") && !(asked && driver == asked)) {
        error = "no display for a window (set DISPLAY, or run under xvfb-run)";
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    // SDL reads these attributes when it creates the window and the context, so they have to be
    // set before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_Window* w = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                     SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!w) {
        error = std::string("the window does not open: ") + SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    SDL_GLContext c = SDL_GL_CreateContext(w);
    if (!c) {
        error = std::string("no OpenGL 3.3 context: ") + SDL_GetError();
        SDL_DestroyWindow(w);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    window_ = w;
    context_ = c;
    // A reopened window starts afresh: its first shape is followed again and no turn is pending.
    shape_followed_ = false;
    turn_asked_.reset();
    SDL_GL_MakeCurrent(w, c);
    // Vsync where the driver offers it; the frame loop paces itself anyway.
    SDL_GL_SetSwapInterval(1);
    return true;
}

void Window::close() {
    if (!window_) return;
    // The context goes before the window it was made for.
    SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
    SDL_DestroyWindow(static_cast<SDL_Window*>(window_));
    // The video system stays up until the process ends: closing the display
    // would unload the OpenGL driver under its own exit handlers.
    window_ = nullptr;
    context_ = nullptr;
}

// In pixels, which on a high-density display can be more than the window's size in points; 0 while
// closed.
int Window::drawable_width() const {
    int w = 0, h = 0;
    if (window_) SDL_GL_GetDrawableSize(static_cast<SDL_Window*>(window_), &w, &h);
    return w;
}

int Window::drawable_height() const {
    int w = 0, h = 0;
    if (window_) SDL_GL_GetDrawableSize(static_cast<SDL_Window*>(window_), &w, &h);
    return h;
}

std::string Window::video_driver() const {
    const char* d = SDL_GetCurrentVideoDriver();
    // SDL gives null while no video driver is running.
    return d ? d : "";
}

void Window::swap() {
    if (window_) SDL_GL_SwapWindow(static_cast<SDL_Window*>(window_));
}

// Letters, digits and function keys are mapped by their distance from the first of the range:
// SDLK_c is 2 after SDLK_a and gives KeyCode::A + 2. This needs the KeyCode values of each range
// to be consecutive and in the same order.
KeyCode Window::key_for(int k) {
    if (k >= SDLK_a && k <= SDLK_z) return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (k - SDLK_a));
    if (k >= SDLK_0 && k <= SDLK_9) return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (k - SDLK_0));
    if (k >= SDLK_F1 && k <= SDLK_F12) return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (k - SDLK_F1));
    switch (k) {
    case SDLK_ESCAPE: case SDLK_AC_BACK: return KeyCode::Escape;
    case SDLK_RETURN: case SDLK_KP_ENTER: return KeyCode::Return;
    case SDLK_SPACE: return KeyCode::Space;
    case SDLK_BACKSPACE: return KeyCode::Backspace;
    case SDLK_TAB: return KeyCode::Tab;
    case SDLK_DELETE: return KeyCode::Delete;
    case SDLK_UP: return KeyCode::UpArrow;
    case SDLK_DOWN: return KeyCode::DownArrow;
    case SDLK_LEFT: return KeyCode::LeftArrow;
    case SDLK_RIGHT: return KeyCode::RightArrow;
    case SDLK_LSHIFT: return KeyCode::LeftShift;
    case SDLK_RSHIFT: return KeyCode::RightShift;
    case SDLK_LCTRL: return KeyCode::LeftControl;
    case SDLK_RCTRL: return KeyCode::RightControl;
    case SDLK_LALT: return KeyCode::LeftAlt;
    case SDLK_RALT: return KeyCode::RightAlt;
    // poll_events() ignores keys that map to None.
    default: return KeyCode::None;
    }
}

void Window::poll_events(Engine& engine) {
    if (!window_) return;
    Input& input = engine.input();
    auto* w = static_cast<SDL_Window*>(window_);
    int win_w = 1, win_h = 1;
    SDL_GetWindowSize(w, &win_w, &win_h);
    const int draw_w = drawable_width(), draw_h = drawable_height();
    // Window points to drawable pixels, y up from the bottom.
    auto pointer = [&](int x, int y) {
        // For a window of 640x360 points drawn at 1280x720 pixels, both factors are 2: the point
        // (100, 0) on the top edge becomes (200, 719), and y 359 becomes 1.
        float sx = win_w > 0 ? static_cast<float>(draw_w) / win_w : 1.0f;
        float sy = win_h > 0 ? static_cast<float>(draw_h) / win_h : 1.0f;
        return Vector2(x * sx, draw_h - 1 - y * sy);
    };
    Vector2 scroll(0, 0);
    bool reshaped = false;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
        case SDL_QUIT:
            engine.application().quit();
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) reshaped = true;
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // A held key repeats its key-down event; only the first one counts as a press.
            if (e.key.repeat) break;
            KeyCode key = key_for(e.key.keysym.sym);
            if (key != KeyCode::None) input.set_key(key, e.type == SDL_KEYDOWN);
            break;
        }
        case SDL_MOUSEMOTION:
            input.set_pointer_position(pointer(e.motion.x, e.motion.y));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            // Other buttons give -1: they still move the pointer but press nothing.
            int button = e.button.button == SDL_BUTTON_LEFT ? 0 : e.button.button == SDL_BUTTON_RIGHT ? 1
                       : e.button.button == SDL_BUTTON_MIDDLE ? 2 : -1;
            // The position is set first, so that the press is seen where the click happened.
            input.set_pointer_position(pointer(e.button.x, e.button.y));
            if (button >= 0) input.set_mouse_button(button, e.type == SDL_MOUSEBUTTONDOWN);
            break;
        }
        case SDL_MOUSEWHEEL:
            scroll += Vector2(static_cast<float>(e.wheel.x), static_cast<float>(e.wheel.y));
            break;
        default:
            break;
        }
    }
    // Several wheel events of one poll add up. The sum is set even when it is zero, so that an
    // earlier scroll does not linger.
    input.set_mouse_scroll_delta(scroll);
    // The size now, after any resize the events told of.
    const int now_w = drawable_width(), now_h = drawable_height();
    // A drawable without an area is not passed on; the Screen keeps its last real size.
    if (now_w > 0 && now_h > 0 && (engine.screen().width() != now_w || engine.screen().height() != now_h))
        engine.screen().set_size(now_w, now_h);
    follow_orientation(engine, reshaped);
}

namespace {
// AutoRotation and Unknown are neither portrait nor landscape for these two helpers.
bool is_portrait(ScreenOrientation o) {
    return o == ScreenOrientation::Portrait || o == ScreenOrientation::PortraitUpsideDown;
}
bool is_landscape(ScreenOrientation o) {
    return o == ScreenOrientation::LandscapeLeft || o == ScreenOrientation::LandscapeRight;
}
} // namespace

// Reads the window's size in points, since that is the unit SDL_SetWindowSize takes below.
void Window::follow_orientation(Engine& engine, bool reshaped) {
    Screen& screen = engine.screen();
    int w = 0, h = 0;
    SDL_GetWindowSize(static_cast<SDL_Window*>(window_), &w, &h);
    if (w <= 0 || h <= 0) return;
    // A square window counts as tall.
    const bool tall = h >= w;
    const ScreenOrientation o = screen.orientation();
    // The player's shape (or the first one): a fixed orientation takes it.
    if ((reshaped && !turn_asked_) || !shape_followed_) {
        // A resize while a turn is pending is taken as the answer to that turn, so it does not
        // come here. Otherwise the window wins: dragged from 1280x720 to 600x900 under
        // LandscapeLeft, it sets Portrait. AutoRotation and Unknown stay as they are.
        shape_followed_ = true;
        if ((is_portrait(o) && !tall) || (is_landscape(o) && tall))
            screen.set_orientation(tall ? ScreenOrientation::Portrait : ScreenOrientation::LandscapeLeft);
        return;
    }
    // The game's turn: the shape its orientation (or auto-rotation's permissions) asks for.
    std::optional<bool> want;
    // `want` is true for tall, false for wide and empty when the orientation asks for neither.
    if (is_portrait(o)) want = true;
    else if (is_landscape(o)) want = false;
    else if (o == ScreenOrientation::AutoRotation) {
        const Screen::AutoRotation& may = screen.autorotate();
        const bool portrait_ok = may.portrait || may.portrait_upside_down;
        const bool landscape_ok = may.landscape_left || may.landscape_right;
        // Auto-rotation turns the window only when its present shape is forbidden and the other is
        // allowed; a tall window with both allowed stays tall.
        if (tall && !portrait_ok && landscape_ok) want = false;
        else if (!tall && !landscape_ok && portrait_ok) want = true;
    }
    // The shape fits or nothing is asked: the pending turn is forgotten, and later resizes count
    // as the player's again.
    if (!want || *want == tall) {
        turn_asked_.reset();
        return;
    }
    // Without this check each poll would swap the sides again for as long as the desktop had not
    // complied.
    if (turn_asked_ == want) return;  // asked already; the desktop's answer is on its way
    turn_asked_ = want;
    // Swapping the sides turns 1280x720 into 720x1280.
    SDL_SetWindowSize(static_cast<SDL_Window*>(window_), h, w);
    const int now_w = drawable_width(), now_h = drawable_height();
    // Takes over whatever size SDL reports already, so the Screen need not wait for the next poll.
    if (now_w > 0 && now_h > 0) screen.set_size(now_w, now_h);
}

} // namespace engine
