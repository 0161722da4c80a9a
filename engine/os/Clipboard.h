#pragma once
// The system clipboard. Headless it holds the copied text in the engine, so
// that tests and the app can read what the game copied.
#include <string>

#include "engine/core/Engine.h"

namespace engine {

class Clipboard : public Service {
public:
    explicit Clipboard(Engine&) {}
    const std::string& text() const { return text_; }
    void set_text(std::string text) { text_ = std::move(text); }

private:
    std::string text_;
};

// The current engine's clipboard.
Clipboard& clipboard();

} // namespace engine
