#pragma once
// Picture operations of the screenshot module: fitting the wanted picture size
// to the screen, bilinear resampling, stamping a logo at one of nine anchors
// with a blend, and making, copying and filling textures. Every operation
// returns a new texture and leaves its inputs as they are.
//
// Pixels have their origin at the lower-left corner (row 0 is the bottom row);
// anchors are 0 upper-left, 1 upper-centre, 2 upper-right, 3 middle-left,
// 4 middle-centre, 5 middle-right, 6 lower-left, 7 lower-centre, 8 lower-right.

#include <memory>
#include <utility>

#include "engine/core/Math.h"
#include "engine/render/Texture2D.h"

class TextureUtility {
public:
    using TexturePtr = std::shared_ptr<engine::Texture2D>;

    // The target size fitted to the screen: the screen's size scaled down in
    // twentieths while the target's larger side is below the screen's, each side
    // cut to a multiple of 8. Logs the screen and the result.
    static engine::Vector2 GetFitScreenshotSize(engine::Vector2 size);

    // Bilinear resampling; pixel (x, y) samples the source at (x / width, y / height)
    // scaled to the source's pixels, clamped at its edges (so an equal size copies).
    static TexturePtr ScaleTexture(const TexturePtr& source, int width, int height);
    static TexturePtr ScaleTexture(const TexturePtr& source, engine::Vector2 size);

    // The source with the logo blended in flush with the anchor's edges; the
    // source itself without a logo. Logo pixels that would fall outside the
    // picture (a logo larger than it) are left out.
    static TexturePtr CombineTexture(const TexturePtr& source, const TexturePtr& logo, int anchor, float alpha);

    // Where pixel (x, y) of the small picture lands in the big one.
    static std::pair<int, int> GetIndex(int anchor, const engine::Texture2D& small, const engine::Texture2D& big, int x,
                                        int y);
    static std::pair<int, int> GetIndex(int anchor, int smallWidth, int smallHeight, int bigWidth, int bigHeight, int x,
                                        int y);

    static engine::Color CaculateCombineColor(const engine::Color& source, const engine::Color& addition,
                                              float strength);
    static float CaculateCombineAlpha(float alpha1, float alpha2) { return alpha1 + alpha2 - alpha1 * alpha2; }
    static float CaculateCombineRGB(float rgb1, float alpha1, float rgb2, float alpha2);
    static int LengthIndex(int width, int height, int x, int y);

    static TexturePtr CreateTexture(int width, int height, engine::TextureFormat format, bool mipChain = false);
    static TexturePtr CreateColorTexture(const engine::Color& color, int width, int height);
    static TexturePtr CreateColorTexture(const engine::Color& color, engine::Vector2 size);
    static TexturePtr InstanceTexture(const TexturePtr& source);
};
