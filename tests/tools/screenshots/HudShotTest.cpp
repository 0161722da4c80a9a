// A shot taken with the HUD's button, as the level builds it: saved with the
// game's logo in its lower-right corner and the scene everywhere else.

#include <gtest/gtest.h>

#include <cmath>

#include "content/Content.h"
#include "engine/render/Camera.h"
#include "tests/tools/screenshots/ScreenshotFixture.h"

namespace tools_tests {
namespace {

using engine::Color;
using MobileScreenshot::ScreenshotData;

class HudShotTest : public ScreenshotFixture {
protected:
    // The level's HUD with the content's assets, the logo among them.
    HudShotTest() : ScreenshotFixture(false) {
        content::register_content(engine());
        build_ui();
    }
};

bool Near(const Color& c, const Color& e) {
    return std::abs(c.r - e.r) < 0.08f && std::abs(c.g - e.g) < 0.08f && std::abs(c.b - e.b) < 0.08f;
}

TEST_F(HudShotTest, TheHudsShotCarriesTheLogoInItsLowerRightCorner) {
    ASSERT_NE(manager().screenshotLogo, nullptr);
    const int lw = manager().screenshotLogo->width(), lh = manager().screenshotLogo->height();
    engine::GameObject* go = engine::GameObject::create("Main");
    go->set_tag(engine::Camera::kMainCameraTag);
    auto* cam = go->add_component<engine::Camera>();
    cam->clear_flags = engine::CameraClearFlags::SolidColor;
    cam->background_color = Color(1, 0, 0, 1);
    popup().enableAutoShow = false;  // the saved file is what counts here
    ASSERT_TRUE(click("Canvas/HUD/Screenshot"));
    step();
    ASSERT_FALSE(ScreenshotData::IsNullOrEmpty(manager().currnetScreenshotData)) << "no offscreen OpenGL context?";
    engine::Texture2D shot = decode(manager().currnetScreenshotData->path);
    ASSERT_EQ(shot.width(), 1280);
    ASSERT_EQ(shot.height(), 720);
    // The logo's yellow badge under its bus, 90 % over the red scene.
    const Color badge = manager().screenshotLogo->get_pixel(lw / 2, 6);
    const float a = badge.a;
    EXPECT_GT(a, 0.5f);
    const Color stamped(badge.r * a + (1 - a), badge.g * a, badge.b * a, 1);
    EXPECT_TRUE(Near(shot.get_pixel(1280 - lw + lw / 2, 6), stamped));
    // Outside it the scene is untouched: the middle, and just left of and above the logo.
    for (auto [x, y] : {std::pair{640, 360}, std::pair{1280 - lw - 4, 10}, std::pair{1280 - lw / 2, lh + 4}})
        EXPECT_TRUE(Near(shot.get_pixel(x, y), Color(1, 0, 0, 1))) << x << "," << y;
}

} // namespace
} // namespace tools_tests
