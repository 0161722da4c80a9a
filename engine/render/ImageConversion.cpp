/*
 * Converts textures to PNG or JPEG bytes and back, with stb doing the coding. Encoding first
 * copies the pixels into a tightly packed buffer with the top row first, and stb then hands its
 * output piece by piece to a callback that fills the result vector. Decoding checks the declared
 * size before any pixel is unpacked, has stb expand the picture to four bytes a pixel, and flips
 * the rows while copying. The texture is changed only once decoding has succeeded.
 */
#include "engine/render/ImageConversion.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <fstream>
#include <string>

#include "engine/core/Log.h"

// The stb implementations are compiled here, once for the whole engine.
#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wimplicit-fallthrough"
#endif
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_NO_STDIO
// A backstop behind load_image's own limit (which reads the size first, so
// stb must still report a larger one): stb never decodes a side beyond this.
#define STBI_MAX_DIMENSIONS (1 << 15)
#include <stb_image.h>
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#include <stb_image_write.h>
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

namespace engine {

namespace {

// The texture's rows top first, with `channels` bytes a pixel.
std::vector<std::uint8_t> top_down(const Texture2D& t, int channels) {
    // The cast comes first so that the whole product is computed in size_t and not in int.
    std::vector<std::uint8_t> out(static_cast<std::size_t>(t.width()) * t.height() * channels);
    const auto& px = t.pixels();
    for (int y = 0; y < t.height(); ++y) {
        // With a height of 3, output row 0 comes from texture row 2 and output row 2 from texture
        // row 0.
        const std::uint8_t* src = &px[static_cast<std::size_t>(t.height() - 1 - y) * t.width() * 4];
        std::uint8_t* dst = &out[static_cast<std::size_t>(y) * t.width() * channels];
        // Source pixels are four bytes wide whatever the format, so copying three channels drops
        // the alpha.
        for (int x = 0; x < t.width(); ++x) std::memcpy(dst + x * channels, src + x * 4, channels);
    }
    return out;
}

// The size a picture's header declares: a PNG's from its header chunk (stb
// refuses to report sizes it would not decode), a JPEG's through stb.
bool declared_size(const std::vector<std::uint8_t>& b, long long& w, long long& h) {
    static const std::uint8_t png[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // The signature takes 8 bytes and the chunk length 4, so the name IHDR stands at 12, the width
    // at 16 and the height at 20. All of that needs 24 bytes.
    if (b.size() >= 24 && std::memcmp(b.data(), png, 8) == 0 && std::memcmp(b.data() + 12, "IHDR", 4) == 0) {
        auto be32 = [&b](std::size_t at) {
            // The top byte is widened before its shift, as 128 or more shifted by 24 would not fit
            // an int. The bytes 0, 0, 16, 0 give 4096.
            return (static_cast<long long>(b[at]) << 24) | (b[at + 1] << 16) | (b[at + 2] << 8) | b[at + 3];
        };
        w = be32(16);
        h = be32(20);
        return true;
    }
    int iw = 0, ih = 0, channels = 0;
    if (!stbi_info_from_memory(b.data(), static_cast<int>(b.size()), &iw, &ih, &channels)) return false;
    w = iw;
    h = ih;
    return true;
}

// Callback for the stb writers, with the result vector as its context. It may be called several
// times for one picture, so each piece goes at the end.
void append(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(context);
    auto* bytes = static_cast<const std::uint8_t*>(data);
    out->insert(out->end(), bytes, bytes + size);
}

} // namespace

std::vector<std::uint8_t> ImageConversion::encode_to_png(const Texture2D& texture) {
    std::vector<std::uint8_t> out;
    if (texture.width() == 0 || texture.height() == 0) return out;
    int channels = texture.format() == TextureFormat::RGB24 ? 3 : 4;
    auto rows = top_down(texture, channels);
    if (!stbi_write_png_to_func(append, &out, texture.width(), texture.height(), channels, rows.data(),
                                texture.width() * channels)) {
        log_error("Could not encode the texture \"" + texture.name() + "\" as PNG");
        // Pieces may already have been appended before the failure; clearing them makes an empty
        // vector the sign of an error.
        out.clear();
    }
    return out;
}

std::vector<std::uint8_t> ImageConversion::encode_to_jpg(const Texture2D& texture, int quality) {
    std::vector<std::uint8_t> out;
    if (texture.width() == 0 || texture.height() == 0) return out;
    auto rows = top_down(texture, 3);
    if (!stbi_write_jpg_to_func(append, &out, texture.width(), texture.height(), 3, rows.data(),
                                std::clamp(quality, 1, 100))) {
        log_error("Could not encode the texture \"" + texture.name() + "\" as JPEG");
        out.clear();
    }
    return out;
}

bool ImageConversion::load_image(Texture2D& texture, const std::vector<std::uint8_t>& bytes) {
    int w = 0, h = 0, channels = 0;
    stbi_uc* data = nullptr;
    // stb takes the length as an int, so longer input is not passed on. It leaves data null, as
    // empty input does, and ends in the error below.
    if (!bytes.empty() && bytes.size() <= static_cast<std::size_t>(INT_MAX)) {
        // The header's size first: a few bytes can declare a picture of gigabytes.
        long long dw = 0, dh = 0;
        // A side of 4096 passes and 4097 is refused. When no size can be read, the decoder still
        // gets its try and reports the failure itself.
        if (declared_size(bytes, dw, dh) && (dw > kMaxSide || dh > kMaxSide)) {
            log_error("The picture given for \"" + texture.name() + "\" is " + std::to_string(dw) + " x " +
                      std::to_string(dh) + " pixels, larger than " + std::to_string(kMaxSide) + " x " +
                      std::to_string(kMaxSide) + ": not decoded");
            return false;
        }
        // The final 4 asks for RGBA whatever the file holds; the row copies below rely on it.
        data = stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &w, &h, &channels, 4);
    }
    if (!data) {
        log_error("The bytes given for \"" + texture.name() + "\" are no PNG or JPEG picture");
        return false;
    }
    texture.resize(w, h);
    auto& px = texture.pixels();
    bool keep_alpha = texture.format() == TextureFormat::RGBA32;
    for (int y = 0; y < h; ++y) {
        const stbi_uc* src = data + static_cast<std::size_t>(h - 1 - y) * w * 4;
        std::uint8_t* dst = &px[static_cast<std::size_t>(y) * w * 4];
        std::memcpy(dst, src, static_cast<std::size_t>(w) * 4);
        // The texture stores an alpha byte even in formats without alpha, so it is set to opaque.
        if (!keep_alpha)
            for (int x = 0; x < w; ++x) dst[x * 4 + 3] = 255;
    }
    stbi_image_free(data);
    return true;
}

bool ImageConversion::save_png(const Texture2D& texture, const std::string& path) {
    std::vector<std::uint8_t> bytes = encode_to_png(texture);
    if (bytes.empty()) {
        log_error("Nothing to save in " + path + ": the picture is empty");
        return false;
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // A file that could not be opened is noticed here too, since the stream stays in its failed
    // state and the write does nothing.
    if (!out.good()) {
        log_error("The picture cannot be written to " + path);
        return false;
    }
    return true;
}

} // namespace engine
