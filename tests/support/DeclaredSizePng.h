#pragma once
// A small PNG file whose header declares any size: a real 4 x 4 picture with
// the width and height of its header replaced (and its checksum made right),
// as a hostile server would send to make a decoder allocate gigabytes.

#include <cstdint>
#include <string>

#include "engine/render/ImageConversion.h"
#include "engine/render/Texture2D.h"

namespace testing_support {

inline std::uint32_t png_crc(const std::string& bytes, std::size_t from, std::size_t count) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (std::size_t i = from; i < from + count; ++i) {
        crc ^= static_cast<std::uint8_t>(bytes[i]);
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return crc ^ 0xFFFFFFFFu;
}

inline std::string png_declaring(std::uint32_t width, std::uint32_t height) {
    engine::Texture2D t("small", 4, 4, engine::TextureFormat::RGB24);
    auto encoded = engine::ImageConversion::encode_to_png(t);
    std::string png(encoded.begin(), encoded.end());
    // Signature (8), IHDR length (4), "IHDR" (4), width (4), height (4), ..., CRC after 13 data bytes.
    auto put = [&png](std::size_t at, std::uint32_t v) {
        for (int i = 0; i < 4; ++i) png[at + i] = static_cast<char>((v >> (24 - 8 * i)) & 0xFF);
    };
    put(16, width);
    put(20, height);
    put(29, png_crc(png, 12, 17));
    return png;
}

} // namespace testing_support
