#pragma once
// A resource other than an object template: sprites, textures, fonts, audio
// clips, text and the game's own data assets. Held by shared pointer; a
// missing resource is a null pointer.

#include <string>

namespace engine {

class Asset {
public:
    explicit Asset(std::string name = {}) : name_(std::move(name)) {}
    virtual ~Asset() = default;
    const std::string& name() const { return name_; }
    void set_name(std::string name) { name_ = std::move(name); }

private:
    std::string name_;
};

// Text read from the content folder (the game-data file and the like).
class TextAsset : public Asset {
public:
    TextAsset(std::string name, std::string text) : Asset(std::move(name)), text_(std::move(text)) {}
    const std::string& text() const { return text_; }

private:
    std::string text_;
};

} // namespace engine
