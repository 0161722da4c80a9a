/*
 * Stores pixels as four bytes each and stamps changes with a fresh version. Writes and resizes go
 * through touch, and resize and set_pixel keep RGB24 textures opaque; fill copies the pixel that
 * set_pixel wrote.
 */
#include "engine/render/Texture2D.h"

#include <algorithm>
#include <atomic>
#include <cmath>

namespace engine {

Texture2D::Texture2D(std::string name, int width, int height, TextureFormat format, bool mipmaps)
    : Asset(std::move(name)), width_(0), height_(0), format_(format), mipmaps_(mipmaps) {
    resize(width, height);
}

void Texture2D::touch() {
    // One counter serves all textures, and being atomic it gives distinct values across threads as
    // well.
    static std::atomic<std::uint64_t> next{1};
    version_ = next++;
}

void Texture2D::resize(int width, int height) {
    touch();
    // Negative sizes become 0, leaving no pixels.
    width_ = std::max(0, width);
    height_ = std::max(0, height);
    pixels_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4, 0);
    if (format_ == TextureFormat::RGB24)
        for (std::size_t i = 3; i < pixels_.size(); i += 4) pixels_[i] = 255;
}

void Texture2D::fill(const Color& c) {
    if (width_ == 0 || height_ == 0) return;
    touch();
    set_pixel(0, 0, c);
    // Pixel 0 already has its bytes rounded and its alpha settled by format, so the rest are plain
    // copies.
    for (std::size_t i = 4; i < pixels_.size(); i += 4) std::copy_n(pixels_.begin(), 4, pixels_.begin() + i);
}

Color Texture2D::get_pixel(int x, int y) const {
    if (width_ == 0 || height_ == 0) return Color::clear();
    x = std::clamp(x, 0, width_ - 1);
    y = std::clamp(y, 0, height_ - 1);
    const std::uint8_t* p = &pixels_[(static_cast<std::size_t>(y) * width_ + x) * 4];
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

void Texture2D::set_pixel(int x, int y, const Color& c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    touch();
    std::uint8_t* p = &pixels_[(static_cast<std::size_t>(y) * width_ + x) * 4];
    // Clamps, then rounds to the nearest byte: 0.5 gives 127.5 and so 128.
    auto byte = [](float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    p[0] = byte(c.r);
    p[1] = byte(c.g);
    p[2] = byte(c.b);
    p[3] = format_ == TextureFormat::RGB24 ? 255 : byte(c.a);
}

} // namespace engine
