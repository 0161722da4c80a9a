// Fitting shot sizes to the screen, resampling and logo stamps, on pixels.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/os/Screen.h"
#include "support/EngineTest.h"
#include "tools/screenshots/TextureUtility.h"

namespace {

using engine::Color;
using engine::TextureFormat;

// Adds nothing to EngineTest; it only gives these cases a suite name of their own.
class TextureUtilityTest : public testing_support::EngineTest {};

// The expected sizes come from one factor for both sides, then each side cut down to a multiple of
// 8. For 2960 x 1440 the factor is 0.6, giving 1776 x 864, because 0.65 would make the width 1924,
// over 1920. For 1334 x 750 the factor stays 1 and the cut alone gives 1328 x 744. A portrait
// screen takes the target with its sides swapped.
TEST_F(TextureUtilityTest, TheTargetSizeIsFittedToTheScreenInTwentiethsAndMultiplesOfEight) {
    struct Case {
        int w, h;
        engine::Vector2 target, expected;
    } cases[] = {
        {2400, 1080, {1920, 1080}, {1920, 864}}, {1080, 2340, {1920, 1080}, {864, 1872}},
        {1280, 720, {1920, 1080}, {1280, 720}},  {1334, 750, {1920, 1080}, {1328, 744}},
        {2960, 1440, {1920, 1080}, {1776, 864}}, {1920, 1080, {1080, 1920}, {1920, 1080}},
        {3200, 1440, {1920, 1080}, {1920, 864}},  // 0.6 in single precision, not 0.55
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        engine().screen().set_size(c.w, c.h);
        EXPECT_EQ(TextureUtility::GetFitScreenshotSize(c.target), c.expected);
    }
    // This case passed 1080 x 1920, so the logged pair shows the target already turned to the
    // screen's orientation.
    EXPECT_TRUE(log().contains("Screen Size (1920, 1080), Target Size (1920, 1080)"));
}

TEST_F(TextureUtilityTest, ResamplingIsBilinearClampedAtTheEdgesAndLeavesTheSourceAlone) {
    auto source = TextureUtility::CreateTexture(2, 1, TextureFormat::RGB24);
    source->set_pixel(0, 0, Color::black());
    source->set_pixel(1, 0, Color::white());
    // Taken before scaling, so that a write into the source would show in the comparison below.
    const auto before = source->pixels();
    auto wide = TextureUtility::ScaleTexture(source, 4, 2);
    ASSERT_EQ(wide->width(), 4);
    ASSERT_EQ(wide->height(), 2);
    EXPECT_EQ(wide->format(), TextureFormat::RGB24);
    const int expected[4] = {0, 128, 255, 255};  // samples at 0, 0.5, 1 and 1.5 source pixels
    // Both rows expect the same values, because the source has a single row and nothing to blend
    // with vertically. The tolerance of one level lets the midpoint 127.5 round either way.
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x) EXPECT_NEAR(wide->get_pixel(x, y).r * 255, expected[x], 1) << x << "," << y;
    EXPECT_EQ(source->pixels(), before);
    // The same size copies pixel for pixel.
    auto same = TextureUtility::ScaleTexture(wide, engine::Vector2(4.9f, 2.2f));
    // Equal pixels also show that a fractional size is cut, not rounded: 4.9 x 2.2 must become 4 x
    // 2, while rounding would give a width of 5.
    EXPECT_EQ(same->pixels(), wide->pixels());
    // Even at the same size the caller gets a separate texture.
    EXPECT_NE(same.get(), wide.get());
}

// A 100 x 50 black picture with a white 10 x 10 logo at half strength.
TEST_F(TextureUtilityTest, TheLogoLandsFlushWithEachOfTheNineAnchorsAndBlendsByItsAlpha) {
    auto picture = TextureUtility::CreateColorTexture(Color::black(), 100, 50);
    auto logo = TextureUtility::CreateColorTexture(Color::white(), 10, 10);
    // Lower left corners by anchor number, left to right and from the highest y down. With a 10 x
    // 10 logo x is 0, (100 - 10) / 2 = 45 or 100 - 10 = 90, and y is 40, 20 or 0.
    const int corner[9][2] = {{0, 40}, {45, 40}, {90, 40}, {0, 20}, {45, 20}, {90, 20}, {0, 0}, {45, 0}, {90, 0}};
    for (int anchor = 0; anchor < 9; ++anchor) {
        SCOPED_TRACE("anchor " + std::to_string(anchor));
        auto out = TextureUtility::CombineTexture(picture, logo, anchor, 0.5f);
        // Counts the pixels of the expected square, so 100 means that the corner table keeps the
        // square wholly inside the picture.
        int stamped = 0;
        for (int y = 0; y < 50; ++y)
            for (int x = 0; x < 100; ++x) {
                const bool inside = x >= corner[anchor][0] && x < corner[anchor][0] + 10 && y >= corner[anchor][1] &&
                                    y < corner[anchor][1] + 10;
                // Red alone is enough, since both textures are grey: 1 * 0.5 + 0 * 0.5 = 0.5
                // inside and 0 outside.
                const float r = out->get_pixel(x, y).r;
                if (inside) {
                    EXPECT_NEAR(r, 0.5f, 0.01f);
                    ++stamped;
                } else if (r != 0.0f) {
                    ADD_FAILURE() << "stamped outside at " << x << "," << y;
                }
            }
        EXPECT_EQ(stamped, 100);
    }
    // This pixel lies in the square of anchor 8, so it would be grey if stamping wrote into the
    // picture.
    EXPECT_EQ(picture->get_pixel(95, 5), Color::black());  // the source is untouched
}

TEST_F(TextureUtilityTest, TransparentLogosChangeNothingAndThePictureKeepsItsAlpha) {
    auto picture = TextureUtility::CreateTexture(4, 4, TextureFormat::RGBA32);
    picture->fill(Color(0.2f, 0.4f, 0.6f, 0.3f));
    auto logo = TextureUtility::CreateTexture(2, 2, TextureFormat::RGBA32);
    logo->fill(Color(1, 0, 0, 0));
    // The blend weight is the logo's alpha times the factor, so either one at zero must leave each
    // pixel as it was.
    EXPECT_EQ(TextureUtility::CombineTexture(picture, logo, 8, 1)->pixels(), picture->pixels());
    logo->fill(Color(1, 0, 0, 1));
    EXPECT_EQ(TextureUtility::CombineTexture(picture, logo, 8, 0)->pixels(), picture->pixels());
    // A factor above 1 is not limited; the picture's own alpha stays everywhere.
    auto strong = TextureUtility::CombineTexture(picture, logo, 6, 1.5f);
    // Anchor 6 covers x and y from 0 to 1, so this pixel is stamped and (3, 3) is not.
    const Color c = strong->get_pixel(0, 0);
    EXPECT_NEAR(c.r, 1.0f, 0.01f);       // 1 * 1.5 + 0.2 * -0.5 = 1.4, clamped
    EXPECT_NEAR(c.a, 0.3f, 0.01f);
    EXPECT_NEAR(strong->get_pixel(3, 3).a, 0.3f, 0.01f);
    // Without a logo the picture itself comes back, not a copy.
    EXPECT_EQ(TextureUtility::CombineTexture(picture, nullptr, 4, 1), picture);
}

TEST_F(TextureUtilityTest, ALogoLargerThanThePictureIsCutAtItsEdges) {
    auto picture = TextureUtility::CreateColorTexture(Color::black(), 6, 4);
    auto logo = TextureUtility::CreateColorTexture(Color::white(), 10, 10);
    // The logo overhangs by 4 columns and 6 rows. Centred, it would start at (-2, -3), and at each
    // of these anchors it still covers the whole picture.
    for (int anchor : {0, 4, 8}) {
        auto out = TextureUtility::CombineTexture(picture, logo, anchor, 1);
        ASSERT_EQ(out->width(), 6);
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 6; ++x) EXPECT_EQ(out->get_pixel(x, y), Color::white()) << anchor;
    }
}

TEST_F(TextureUtilityTest, BlendHelpersFollowTheirFormulas) {
    // 0.5 + 0.5 * (1 - 0.5) = 0.75.
    EXPECT_FLOAT_EQ(TextureUtility::CaculateCombineAlpha(0.5f, 0.5f), 0.75f);
    // 0.2 * (1 - 0.25) + 1.0 * 0.25 = 0.4; the 0.9 has no part in this sum.
    EXPECT_FLOAT_EQ(TextureUtility::CaculateCombineRGB(0.2f, 0.9f, 1.0f, 0.25f), 0.4f);
    // Row 1 times width 7 plus column 2 gives 9.
    EXPECT_EQ(TextureUtility::LengthIndex(7, 3, 2, 1), 9);
    auto copy = TextureUtility::InstanceTexture(TextureUtility::CreateColorTexture(Color(0, 1, 0, 1), 3, 2));
    EXPECT_EQ(copy->width(), 3);
    EXPECT_EQ(copy->get_pixel(2, 1), Color(0, 1, 0, 1));
    EXPECT_FALSE(copy->has_mipmaps());
}

} // namespace
