#pragma once
// The desktop window (SDL2) with its OpenGL 3.3 core context. Its drawable
// size is the engine's screen size (a resize changes the screen, and the
// canvases follow); closing it asks the application to quit. Each frame,
// poll_events() feeds the keyboard and the mouse into the engine's input as a
// desktop player uses them: keys by their key codes, the mouse as the
// pointer and first mouse button (the UI's first touch), the wheel as the
// scroll delta.
//
// The window turns with the screen: when the game sets the screen to portrait
// or landscape (or to auto-rotation while the window's shape is one the
// screen's permissions forbid), the window swaps its width and height; when
// the player reshapes the window, a fixed orientation follows its new shape,
// as it does when the window opens.

#include <optional>
#include <string>

namespace engine {

class Engine;
enum class KeyCode;

class Window {
public:
    Window() = default;
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Opens a resizable window of the size with its context current; false
    // (and the reason in error) where there is no display or no OpenGL 3.3.
    bool open(const std::string& title, int width, int height, std::string& error);
    bool is_open() const { return window_ != nullptr; }
    void close();

    // Hands the events since the last call to the engine (input, screen size, quit).
    void poll_events(Engine& engine);
    // Shows the frame drawn.
    void swap();
    int drawable_width() const;
    int drawable_height() const;
    // The driver's name ("x11", "wayland", ...).
    std::string video_driver() const;

    // The engine's key for an SDL key code (KeyCode::None when it has none).
    static KeyCode key_for(int sdl_keycode);

private:
    // After the screen has its size: the player's reshaping first, then the game's turn.
    void follow_orientation(Engine& engine, bool reshaped);
    void* window_ = nullptr;
    bool shape_followed_ = false;        // the window's first shape has set the orientation
    std::optional<bool> turn_asked_;     // a turn asked of the desktop: to portrait (true) or landscape
    void* context_ = nullptr;
};

} // namespace engine
