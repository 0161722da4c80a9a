/*
 * Adds each resolution request to a list and takes over its size and full-screen flag; the
 * accessor serves the current engine's screen.
 */
#include "engine/os/Screen.h"

#include "engine/core/Engine.h"

namespace engine {

void Screen::set_resolution(int w, int h, bool fullscreen) {
    requests_.push_back({w, h, fullscreen});
    width_ = w;
    height_ = h;
    full_screen_ = fullscreen;
}

Screen& screen() { return Engine::current().screen(); }

} // namespace engine
