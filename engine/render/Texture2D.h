#pragma once
// A texture: size and RGBA pixels in memory (headless there is no GPU copy).
// Screenshots, logo stamps and downloaded pictures work on these pixels.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/resources/Asset.h"

namespace engine {

class Texture2D : public Asset {
public:
    Texture2D(std::string name, int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    // Pixels row by row from the bottom row up, 4 bytes each (RGBA).
    const std::vector<std::uint8_t>& pixels() const { return pixels_; }
    std::vector<std::uint8_t>& pixels() { return pixels_; }
    Color get_pixel(int x, int y) const;  // clamped to the edges
    void set_pixel(int x, int y, const Color& c);
    // Resizes, dropping the content (all pixels transparent black).
    void resize(int width, int height);

private:
    int width_, height_;
    std::vector<std::uint8_t> pixels_;
};

} // namespace engine
