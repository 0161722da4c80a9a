#pragma once
// PNG and JPEG encoding and decoding of textures (over stb). Encoded images are
// stored top row first, as the formats require; textures keep the bottom row
// first (see Texture2D), and the conversion flips between the two.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/Texture2D.h"

namespace engine {

class ImageConversion {
public:
    // The largest side of a picture load_image decodes.
    static constexpr int kMaxSide = 4096;
    // RGBA32 textures encode with alpha, RGB24 without. An empty texture gives no bytes.
    static std::vector<std::uint8_t> encode_to_png(const Texture2D& texture);
    // quality 1..100 (clamped); alpha is dropped.
    static std::vector<std::uint8_t> encode_to_jpg(const Texture2D& texture, int quality = 75);
    // Decodes PNG or JPEG bytes into the texture, which takes the picture's size.
    // Bytes that are no picture, or a picture wider or higher than kMaxSide,
    // log an error, answer false and leave the texture as it was.
    static bool load_image(Texture2D& texture, const std::vector<std::uint8_t>& bytes);
    // Writes the texture as a PNG file; false (with a logged error) when it cannot.
    static bool save_png(const Texture2D& texture, const std::string& path);
};

} // namespace engine
