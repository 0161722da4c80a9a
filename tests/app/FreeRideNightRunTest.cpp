// The shipped free-ride script: from noon through dusk into a rainy night,
// with the big map opened and closed; its pictures get darker towards night.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/render/ImageConversion.h"
#include "engine/render/Texture2D.h"
#include "tests/app/AppRunTest.h"

namespace {

class FreeRideNightRunTest : public app_test::AppRunTest {
protected:
    // The mean brightness of the upper third of a picture of the data folder (the sky), 0 ... 255.
    double sky_brightness(const std::string& name) {
        std::ifstream in(dir / name, std::ios::binary);
        std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        engine::Texture2D t("Shot", 0, 0);
        if (bytes.empty() || !engine::ImageConversion::load_image(t, bytes)) return -1;
        double sum = 0;
        std::size_t n = 0;
        const auto& p = t.pixels();
        for (int y = 0; y < t.height() / 3; ++y)
            for (int x = 0; x < t.width(); x += 5) {
                // Rows are stored bottom row first: the top third is at the end.
                const std::size_t i = (static_cast<std::size_t>(t.height() - 1 - y) * t.width() + x) * 4;
                sum += (p[i] + p[i + 1] + p[i + 2]) / 3.0;
                ++n;
            }
        return n ? sum / static_cast<double>(n) : -1;
    }
};

TEST_F(FreeRideNightRunTest, TheClockRunsIntoARainyNightAndTheBigMapPausesTheRide) {
    const std::string out = run(60, "content/scripts/freeride_night_rain.txt");
    EXPECT_NE(out.find("daytime 12:00"), std::string::npos) << out;
    EXPECT_NE(out.find("weather Rain"), std::string::npos) << out;
    EXPECT_NE(out.find("daytime 21:"), std::string::npos) << out;
    EXPECT_NE(out.find("paused"), std::string::npos) << out;
    EXPECT_NE(out.find("resumed"), std::string::npos) << out;
    EXPECT_EQ(out.find("cannot press"), std::string::npos) << out;
    EXPECT_EQ(out.find("did not finish"), std::string::npos) << out;
    const double noon = sky_brightness("freeride_noon.png");
    const double night = sky_brightness("freeride_night_rain.png");
    ASSERT_GT(noon, 0) << out;
    ASSERT_GE(night, 0) << out;
    EXPECT_GT(noon, night + 40);
    EXPECT_GT(sky_brightness("freeride_bigmap.png"), 0);
}

} // namespace
