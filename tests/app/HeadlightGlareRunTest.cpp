// The shipped night drive from the driver's seat: switching the lights on
// brightens the road ahead, and the road just before the bus is not washed
// out white (the old wide dipped beam glared over the lower half of the view).

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/render/ImageConversion.h"
#include "engine/render/Texture2D.h"
#include "tests/app/AppRunTest.h"

namespace {

struct Area {
    int left, top, right, bottom;  // pixels of a 1280x720 picture, from the top left
};

class HeadlightGlareRunTest : public app_test::AppRunTest {
protected:
    bool Load(const std::string& name, engine::Texture2D& t) {
        std::ifstream in(dir / name, std::ios::binary);
        std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        return !bytes.empty() && engine::ImageConversion::load_image(t, bytes);
    }
    // The mean brightness (0 ... 255) and the share of near-white pixels in an area.
    static void Measure(const engine::Texture2D& t, Area a, double& mean, double& white) {
        const auto& p = t.pixels();
        double sum = 0;
        int n = 0, bright = 0;
        for (int y = a.top; y < a.bottom; ++y)
            for (int x = a.left; x < a.right; ++x) {
                // Rows are stored bottom row first.
                const std::size_t i = (static_cast<std::size_t>(t.height() - 1 - y) * t.width() + x) * 4;
                sum += (p[i] + p[i + 1] + p[i + 2]) / 3.0;
                if (p[i] > 225 && p[i + 1] > 225 && p[i + 2] > 225) ++bright;
                ++n;
            }
        mean = n ? sum / n : 0;
        white = n ? static_cast<double>(bright) / n : 0;
    }
};

TEST_F(HeadlightGlareRunTest, TheDippedBeamLightsTheRoadAheadWithoutAGlare) {
    const std::string out = run(90, "content/scripts/freeride_night_driver_view.txt");
    EXPECT_EQ(out.find("script line"), std::string::npos) << out;
    EXPECT_NE(out.find("camera FirstCamera"), std::string::npos) << out;
    engine::Texture2D dark("Dark", 0, 0), lit("Lit", 0, 0);
    ASSERT_TRUE(Load("driver_night.png", dark)) << out;
    ASSERT_TRUE(Load("driver_night_lights.png", lit)) << out;
    ASSERT_EQ(lit.width(), 1280);
    ASSERT_EQ(lit.height(), 720);

    // The road some way ahead, and the road just before the bumper (clear of the HUD).
    const Area ahead{540, 300, 740, 360}, near{430, 480, 740, 710};
    double darkAhead, litAhead, darkNear, litNear, white, unused;
    Measure(dark, ahead, darkAhead, unused);
    Measure(lit, ahead, litAhead, unused);
    Measure(dark, near, darkNear, unused);
    Measure(lit, near, litNear, white);
    EXPECT_GT(litAhead, darkAhead + 10);
    EXPECT_LT(white, 0.02);
    EXPECT_LT(litNear, 120.0);
}

} // namespace
