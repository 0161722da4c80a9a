/*
 * Computes sizes and pixels on the CPU for the screenshot module. Textures are made through
 * CreateTexture and handled as rows of four-byte pixels, whatever their format. CombineTexture
 * walks the logo, asks GetIndex where each pixel lands and CaculateCombineColor what it becomes,
 * and writes the result into a copy of the source's pixels. No state is kept between calls.
 */
#include "tools/screenshots/TextureUtility.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/os/Screen.h"

using engine::Color;
using engine::Texture2D;

namespace {

// The index counts pixels, not bytes: pixel 3 starts at byte 12.
Color PixelAt(const std::vector<std::uint8_t>& px, std::size_t i) {
    return {px[i * 4] / 255.0f, px[i * 4 + 1] / 255.0f, px[i * 4 + 2] / 255.0f, px[i * 4 + 3] / 255.0f};
}

// Clamped before the conversion, since a value outside 0 to 1 would not fit the byte; 0.5 gives
// 127.5 and rounds to 128.
std::uint8_t Byte(float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

} // namespace

engine::Vector2 TextureUtility::GetFitScreenshotSize(engine::Vector2 size) {
    const engine::Screen& screen = engine::Engine::current().screen();
    const float W = static_cast<float>(screen.width()), H = static_cast<float>(screen.height());
    // Only the larger sides are compared, and the result takes the screen's shape, not the
    // target's. A target as large as the screen or larger gives the full screen, so nothing is
    // scaled up.
    const float s = std::max(size.x, size.y), m = std::max(W, H);
    float w = W, h = H;
    if (s < m) {
        // In single precision, as the screen sizes are: 1920 on a 3200-px screen is exactly the 0.6 step.
        const float k = std::floor(s / m / 0.05f) * 0.05f;
        // For a larger side of 1000 on a 1920x1080 screen, 0.52 drops to the step 0.5, giving
        // 960x540 and, after the cut to eights, 960x536. A target below a twentieth of the screen
        // gives 0x0.
        w = W * k;
        h = H * k;
    }
    // Cut each side to a multiple of 8.
    const int iw = static_cast<int>(w * 0.125f) << 3, ih = static_cast<int>(h * 0.125f) << 3;
    engine::log_info("Screen Size (" + std::to_string(screen.width()) + ", " + std::to_string(screen.height()) +
                     "), Target Size (" + std::to_string(iw) + ", " + std::to_string(ih) + ")");
    return {static_cast<float>(iw), static_cast<float>(ih)};
}

TextureUtility::TexturePtr TextureUtility::ScaleTexture(const TexturePtr& source, int width, int height) {
    auto out = CreateTexture(width, height, source ? source->format() : engine::TextureFormat::RGB24);
    // Without a usable source or size the new texture is returned with no pixel written, so
    // callers get a texture and not null.
    if (!source || source->width() == 0 || source->height() == 0 || width <= 0 || height <= 0) return out;
    const int sw = source->width(), sh = source->height();
    const auto& src = source->pixels();
    auto& dst = out->pixels();
    for (int y = 0; y < height; ++y) {
        const float fy = static_cast<float>(y) / static_cast<float>(height) * static_cast<float>(sh);
        const int y0 = std::min(static_cast<int>(fy), sh - 1), y1 = std::min(y0 + 1, sh - 1);
        const float ty = fy - static_cast<float>(y0);
        for (int x = 0; x < width; ++x) {
            // Widening 2 pixels to 4 samples the source at 0, 0.5, 1 and 1.5. The last has x0 = 1
            // and x1 held at 1, so it repeats the edge pixel instead of reading beyond the row.
            const float fx = static_cast<float>(x) / static_cast<float>(width) * static_cast<float>(sw);
            const int x0 = std::min(static_cast<int>(fx), sw - 1), x1 = std::min(x0 + 1, sw - 1);
            const float tx = fx - static_cast<float>(x0);
            // Widened before multiplying, so that the offsets of a large picture do not overflow
            // int. The four are the corners around the sample: a and b on row y0, c and d on row
            // y1.
            const std::size_t a = (static_cast<std::size_t>(y0) * sw + x0) * 4, b = (static_cast<std::size_t>(y0) * sw + x1) * 4;
            const std::size_t c = (static_cast<std::size_t>(y1) * sw + x0) * 4, d = (static_cast<std::size_t>(y1) * sw + x1) * 4;
            std::uint8_t* p = &dst[(static_cast<std::size_t>(y) * width + x) * 4];
            for (int ch = 0; ch < 4; ++ch) {
                // The bytes are promoted to int before the subtraction, so a falling step stays
                // negative: from 200 to 100 at tx 0.5 gives 150.
                const float top = src[a + ch] + (src[b + ch] - src[a + ch]) * tx;
                const float bottom = src[c + ch] + (src[d + ch] - src[c + ch]) * tx;
                p[ch] = static_cast<std::uint8_t>(std::lround(std::clamp(top + (bottom - top) * ty, 0.0f, 255.0f)));
            }
        }
    }
    return out;
}

TextureUtility::TexturePtr TextureUtility::ScaleTexture(const TexturePtr& source, engine::Vector2 size) {
    return ScaleTexture(source, static_cast<int>(size.x), static_cast<int>(size.y));
}

TextureUtility::TexturePtr TextureUtility::CombineTexture(const TexturePtr& source, const TexturePtr& logo, int anchor,
                                                          float alpha) {
    if (!logo) return source;
    if (!source) return source;
    auto out = CreateTexture(source->width(), source->height(), source->format());
    // Starting from a copy keeps the pixels outside the logo, and the source's alpha, which the
    // loop does not write.
    std::vector<std::uint8_t> px = source->pixels();
    const auto& lp = logo->pixels();
    const int sw = source->width(), sh = source->height();
    for (int i = 0; i < logo->width(); ++i) {
        for (int j = 0; j < logo->height(); ++j) {
            auto [X, Y] = GetIndex(anchor, *logo, *source, i, j);
            // A logo 100 wide centred on a picture 60 wide starts at -20, so its columns 0 to 19
            // are skipped here. Without the test they would index outside the row.
            if (X < 0 || Y < 0 || X >= sw || Y >= sh) continue;
            const std::size_t at = static_cast<std::size_t>(X) + static_cast<std::size_t>(sw) * Y;
            const Color p = PixelAt(px, at);
            const Color l = PixelAt(lp, static_cast<std::size_t>(i) + static_cast<std::size_t>(logo->width()) * j);
            const Color c = CaculateCombineColor(p, l, alpha);
            px[at * 4] = Byte(c.r);
            px[at * 4 + 1] = Byte(c.g);
            px[at * 4 + 2] = Byte(c.b);
        }
    }
    out->pixels() = std::move(px);
    return out;
}

std::pair<int, int> TextureUtility::GetIndex(int anchor, const Texture2D& small, const Texture2D& big, int x, int y) {
    return GetIndex(anchor, small.width(), small.height(), big.width(), big.height(), x, y);
}

std::pair<int, int> TextureUtility::GetIndex(int anchor, int smallWidth, int smallHeight, int bigWidth, int bigHeight,
                                             int x, int y) {
    int bx, by;
    // The first switch picks the column and the second the row. A 20x10 logo on a 100x50 picture
    // at anchor 2 puts its pixel (0, 0) at (80, 40). A number outside 0 to 8 falls to both
    // defaults and acts as 8.
    switch (anchor) {
        case 0: case 3: case 6: bx = x; break;
        case 1: case 4: case 7: bx = x + (bigWidth - smallWidth) / 2; break;
        default: bx = x + bigWidth - smallWidth; break;
    }
    switch (anchor) {
        case 0: case 1: case 2: by = y + bigHeight - smallHeight; break;
        case 3: case 4: case 5: by = y + (bigHeight - smallHeight) / 2; break;
        default: by = y; break;
    }
    return {bx, by};
}

Color TextureUtility::CaculateCombineColor(const Color& source, const Color& addition, float strength) {
    // The strength scales the addition's own alpha: 0.5 at strength 0.5 weighs 0.25, so white over
    // black gives 0.25. Nothing is clamped here; CombineTexture clamps when it stores the bytes.
    const float a = addition.a * strength;
    return {addition.r * a + source.r * (1 - a), addition.g * a + source.g * (1 - a), addition.b * a + source.b * (1 - a),
            source.a};
}

float TextureUtility::CaculateCombineRGB(float rgb1, float /*alpha1*/, float rgb2, float alpha2) {
    // The same blend for one channel, with alpha2 as the full weight; alpha1 has no influence.
    return rgb2 * alpha2 + (1 - alpha2) * rgb1;
}

// Pixel (3, 2) of a picture 10 wide is 23. The range is not checked, so x must be below the width.
int TextureUtility::LengthIndex(int width, int /*height*/, int x, int y) { return x + width * y; }

TextureUtility::TexturePtr TextureUtility::CreateTexture(int width, int height, engine::TextureFormat format,
                                                         bool mipChain) {
    return std::make_shared<Texture2D>("Texture", width, height, format, mipChain);
}

TextureUtility::TexturePtr TextureUtility::CreateColorTexture(const Color& color, int width, int height) {
    auto t = CreateTexture(width, height, engine::TextureFormat::RGB24);
    t->fill(color);
    return t;
}

TextureUtility::TexturePtr TextureUtility::CreateColorTexture(const Color& color, engine::Vector2 size) {
    // Fractions are cut, not rounded: a side of 99.9 makes 99 pixels.
    return CreateColorTexture(color, static_cast<int>(size.x), static_cast<int>(size.y));
}

TextureUtility::TexturePtr TextureUtility::InstanceTexture(const TexturePtr& source) {
    if (!source) return nullptr;
    auto t = CreateTexture(source->width(), source->height(), source->format());
    // The pixels are copied, so drawing on the new texture leaves the source alone.
    t->pixels() = source->pixels();
    return t;
}
