/*
 * Checks that pictures survive encoding and decoding, that bad or oversized input leaves the
 * target texture alone, and that a screen capture shows the camera background. The codec tests
 * encode a texture with known pixels, or build the bytes directly, pass them to load_image, and
 * compare the target's size and pixels afterwards. Failed loads are also checked through the
 * fixture's log.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/os/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/ImageConversion.h"
#include "engine/render/ScreenCapture.h"
#include "support/DeclaredSizePng.h"
#include "support/EngineTest.h"

namespace {

using engine::Color;
using engine::ImageConversion;
using engine::Texture2D;
using engine::TextureFormat;

class ImageTest : public testing_support::EngineTest {};

// Each pixel encodes its own position: red is 0, 0.25, 0.5, 0.75 or 1 by column and green is 0,
// 0.5 or 1 by row, so a flipped or swapped axis shows up in a comparison.
Texture2D gradient(TextureFormat format) {
    Texture2D t("shot", 5, 3, format);
    for (int y = 0; y < t.height(); ++y)
        for (int x = 0; x < t.width(); ++x) t.set_pixel(x, y, Color(x / 4.0f, y / 2.0f, 0.2f, 0.6f));
    return t;
}

TEST_F(ImageTest, PngRoundTripKeepsEveryPixelAndTheRowOrder) {
    for (TextureFormat format : {TextureFormat::RGBA32, TextureFormat::RGB24}) {
        Texture2D original = gradient(format);
        auto bytes = ImageConversion::encode_to_png(original);
        ASSERT_GT(bytes.size(), 8u);
        EXPECT_EQ(bytes[1], 'P');
        // Starts at 1 x 1, so the size checks below prove that loading resizes the target.
        Texture2D loaded("loaded", 1, 1, format);
        ASSERT_TRUE(ImageConversion::load_image(loaded, bytes));
        EXPECT_EQ(loaded.width(), 5);
        EXPECT_EQ(loaded.height(), 3);
        EXPECT_EQ(loaded.pixels(), original.pixels());
        // Bottom row first: pixel (0, 0) is the bottom-left one, green 0.
        EXPECT_EQ(loaded.get_pixel(0, 0).g, 0.0f);
        EXPECT_EQ(loaded.get_pixel(0, 2).g, 1.0f);
    }
    // RGB24 stores no alpha, so the 0.6 written by gradient reads back as 1.
    EXPECT_EQ(gradient(TextureFormat::RGB24).get_pixel(1, 1).a, 1.0f);
}

TEST_F(ImageTest, JpegDecodesCloseToTheOriginal) {
    Texture2D original("flat", 16, 16);
    original.fill(Color(0.8f, 0.4f, 0.1f, 1.0f));
    auto bytes = ImageConversion::encode_to_jpg(original, 100);
    ASSERT_GT(bytes.size(), 2u);
    EXPECT_EQ(bytes[0], 0xFF);
    EXPECT_EQ(bytes[1], 0xD8);
    Texture2D loaded("loaded", 2, 2);
    ASSERT_TRUE(ImageConversion::load_image(loaded, bytes));
    EXPECT_EQ(loaded.width(), 16);
    // JPEG is lossy even at quality 100, hence a tolerance of 0.02, about 5 steps of 255. A flat
    // colour keeps the error small at whichever pixel is read.
    Color c = loaded.get_pixel(7, 9);
    EXPECT_NEAR(c.r, 0.8f, 0.02f);
    EXPECT_NEAR(c.g, 0.4f, 0.02f);
    EXPECT_NEAR(c.b, 0.1f, 0.02f);
    EXPECT_EQ(c.a, 1.0f);
}

TEST_F(ImageTest, BytesThatAreNoPictureLeaveTheTextureAsItWas) {
    Texture2D t("avatar", 2, 2);
    t.fill(Color::red());
    auto before = t.pixels();
    for (const std::vector<std::uint8_t>& bytes :
         {std::vector<std::uint8_t>{}, std::vector<std::uint8_t>{'<', 'h', 't', 'm', 'l', '>'}}) {
        EXPECT_FALSE(ImageConversion::load_image(t, bytes));
        EXPECT_EQ(t.width(), 2);
        EXPECT_EQ(t.pixels(), before);
    }
    // One error for each of the two rejected inputs, the empty one included.
    EXPECT_EQ(log().count(engine::LogLevel::Error), 2);
    EXPECT_TRUE(ImageConversion::encode_to_png(Texture2D("empty", 0, 0)).empty());
}

TEST_F(ImageTest, APictureDeclaringMoreThan4096PixelsASideIsNotDecoded) {
    struct Case {
        std::uint32_t w, h;
        // Either side over the limit is enough to refuse. The 4 x 4 row shows that the helper's
        // bytes do decode when the size is acceptable.
        bool decoded;
    } cases[] = {{23000, 23000, false}, {4097, 16, false}, {16, 4097, false}, {4, 4, true}};
    for (const auto& c : cases) {
        std::string png = testing_support::png_declaring(c.w, c.h);
        // The file stays tiny whatever it declares: 23000 x 23000 at four bytes a pixel would need
        // about 2.1 GB once decoded.
        EXPECT_LT(png.size(), 200u);
        Texture2D t("banner", 2, 2);
        EXPECT_EQ(ImageConversion::load_image(t, std::vector<std::uint8_t>(png.begin(), png.end())), c.decoded)
            << c.w << " x " << c.h;
        EXPECT_EQ(t.width(), c.decoded ? 4 : 2);
    }
    EXPECT_TRUE(log().contains("The picture given for \"banner\" is 23000 x 23000 pixels, larger than 4096 x 4096"));
}

TEST_F(ImageTest, ScreenCaptureIsTheScreenFilledWithTheMainCamerasBackground) {
    engine().screen().set_size(64, 32);
    auto black = engine::ScreenCapture::capture_screenshot_as_texture();
    EXPECT_EQ(black->get_pixel(10, 10), Color::black());
    auto* go = engine::GameObject::create("Main Camera");
    go->set_tag("MainCamera");
    // Alpha is 0 here, yet the captured pixels must equal Color::blue().
    go->add_component<engine::Camera>()->background_color = Color(0, 0, 1, 0);
    auto shot = engine::ScreenCapture::capture_screenshot_as_texture();
    EXPECT_EQ(shot->width(), 64);
    EXPECT_EQ(shot->height(), 32);
    // Opposite corners are read to show that the fill covers the whole 64 x 32 screen.
    EXPECT_EQ(shot->get_pixel(63, 31), Color::blue());
    EXPECT_EQ(shot->get_pixel(0, 0), Color::blue());
}

} // namespace
