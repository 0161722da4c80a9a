// The level's screenshot button, played from the shipped script.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/render/ImageConversion.h"
#include "engine/render/Texture2D.h"
#include "tests/app/AppRunTest.h"

namespace {

// Plays the shipped screenshot script as a full run, takes the saved picture's path from the
// printed line, and then loads that file to check that it is a whole frame. The stored badge count
// is read last, after the run has ended.
class ScreenshotButtonRunTest : public app_test::AppRunTest {};

TEST_F(ScreenshotButtonRunTest, TheHudButtonSavesAFrameSizedShotInThePicturesFolderAndTheBadgeCountsIt) {
    const std::string out = run(40, "content/scripts/level1_screenshot.txt");
    const std::string mark = "screenshot saved ";
    const auto at = out.find(mark);
    ASSERT_NE(at, std::string::npos) << out;
    // The path runs from behind the mark to the end of that line: with the mark found at 100 and
    // the newline at 160, the mark's 17 characters leave 160 - 100 - 17 = 43 for the path.
    const std::string path = out.substr(at + mark.size(), out.find('\n', at) - at - mark.size());
    EXPECT_EQ(path.rfind((dir / "Pictures" / "City Bus Driver").string() + "/", 0), 0u) << path;
    EXPECT_EQ(path.substr(path.size() - 4), ".jpg");
    std::ifstream in(path, std::ios::binary);
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    engine::Texture2D shot("Shot", 0, 0);
    ASSERT_TRUE(engine::ImageConversion::load_image(shot, bytes));
    EXPECT_EQ(shot.width(), 1280);
    EXPECT_EQ(shot.height(), 720);
    EXPECT_EQ(out.find("script line"), std::string::npos) << out;
    EXPECT_NE(out.find("summary "), std::string::npos) << out;
    // Saved from the pop-up, then seen in the browser: the badge is back to 0.
    EXPECT_EQ(stored("MobileScreenshotBrowerButton_ElementCount"), "0");
}

} // namespace
