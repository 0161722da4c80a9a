#pragma once
// A texture: size and RGBA pixels in memory (headless there is no GPU copy).
// Screenshots, logo stamps and downloaded pictures work on these pixels.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/resources/Asset.h"

namespace engine {

// The pixel layout a texture was made with. Pixels are held as RGBA either
// way; RGB24 textures keep alpha at 1 and encode without it.
enum class TextureFormat { RGBA32, RGB24 };

class Texture2D : public Asset {
public:
    Texture2D(std::string name, int width, int height, TextureFormat format = TextureFormat::RGBA32,
              bool mipmaps = false);

    int width() const { return width_; }
    int height() const { return height_; }
    TextureFormat format() const { return format_; }
    bool has_mipmaps() const { return mipmaps_; }
    // Pixels row by row from the bottom row up, 4 bytes each (RGBA).
    const std::vector<std::uint8_t>& pixels() const { return pixels_; }
    // Taking the pixels to write counts as a change of them (see version()).
    std::vector<std::uint8_t>& pixels() {
        touch();
        return pixels_;
    }
    Color get_pixel(int x, int y) const;  // clamped to the edges
    void set_pixel(int x, int y, const Color& c);
    // Resizes, dropping the content (all pixels black: transparent for RGBA32,
    // opaque for RGB24).
    void resize(int width, int height);
    // Sets every pixel to the colour.
    void fill(const Color& c);
    // A value that changes with every change of the pixels or the size (no
    // two textures share one): the renderer uploads a texture again when it
    // differs from the one uploaded.
    std::uint64_t version() const { return version_; }

private:
    void touch();

    int width_, height_;
    TextureFormat format_;
    bool mipmaps_;
    std::vector<std::uint8_t> pixels_;
    std::uint64_t version_ = 0;
};

} // namespace engine
