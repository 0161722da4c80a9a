// Pictures of a run: the shipped screenshots script and the command line's
// window and screenshot flags.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "engine/render/ImageConversion.h"
#include "engine/render/Texture2D.h"
#include "tests/app/AppRunTest.h"

namespace {

// Runs the game, loads the PNG files it wrote and checks their size, and for the script's pictures
// their content. One test takes four pictures through a script, one takes the last frame through
// the options, and both read them back with picture from the fixture's data folder. The last test
// needs no run: it only feeds argument lists to the parser.
class ScreenshotRunTest : public app_test::AppRunTest {
protected:
    // The picture in a PNG file of the data folder (empty when there is none).
    engine::Texture2D picture(const std::string& name) {
        std::ifstream in(dir / name, std::ios::binary);
        std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        engine::Texture2D t("Shot", 0, 0);
        // A missing file gives no bytes and is not reported here: the texture stays as made, 0 by
        // 0, and the caller's size check fails instead.
        if (!bytes.empty()) EXPECT_TRUE(engine::ImageConversion::load_image(t, bytes)) << name;
        return t;
    }
    static std::size_t colours(const engine::Texture2D& t) {
        std::set<std::uint32_t> seen;
        const auto& p = t.pixels();
        // Pixels are four bytes each, so a step of 4 * 7 = 28 bytes looks at every seventh one.
        // The colour is packed from the first three bytes, and pixels that differ only in the
        // fourth count as one colour.
        for (std::size_t i = 0; i + 3 < p.size(); i += 4 * 7)
            seen.insert(p[i] | (p[i + 1] << 8) | (p[i + 2] << 16));
        return seen.size();
    }
};

TEST_F(ScreenshotRunTest, TheScreenshotsScriptPicturesTheTitleTheLevelListTheDriveAndTheWin) {
    std::string out = run(40, "content/scripts/screenshots.txt");
    ASSERT_NE(out.find("level 1 won at "), std::string::npos) << out;
    std::vector<std::uint8_t> first;
    for (const char* name : {"title.png", "level_list.png", "driving.png", "win.png"}) {
        SCOPED_TRACE(name);
        EXPECT_NE(out.find(std::string("screenshot ") + name), std::string::npos) << out;
        engine::Texture2D shot = picture(name);
        ASSERT_EQ(shot.width(), 1280);
        ASSERT_EQ(shot.height(), 720);
        // Something is drawn: far more than a cleared screen's one colour, and each picture its own.
        EXPECT_GT(colours(shot), 8u);
        // The title's pixels become the reference the three later pictures are compared with.
        if (first.empty()) first = shot.pixels();
        else EXPECT_NE(shot.pixels(), first);
    }
    EXPECT_EQ(out.find("no screenshot"), std::string::npos) << out;
}

TEST_F(ScreenshotRunTest, ScreenshotFlagSavesTheLastFrame) {
    busgame::AppOptions o;
    o.seconds = 3;
    o.data_dir = dir.string();
    o.screenshot = (dir / "last.png").string();
    testing::internal::CaptureStdout();
    EXPECT_EQ(busgame::GameApp::run(o), 0);
    // The text is dropped, but the call is needed: it ends the capture, and GoogleTest allows one
    // capture of standard output at a time.
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(picture("last.png").width(), 1280);
}

TEST(WindowFlagsTest, WindowSizeAndScreenshotFlagsParse) {
    struct Case {
        std::vector<std::string> args;
        bool ok;
        bool window;
        int width, height;
        std::string screenshot;
    } cases[] = {
        {{"--window"}, true, true, 1280, 720, ""},
        {{"--window", "800x600"}, true, true, 800, 600, ""},
        {{"--window", "--log"}, true, true, 1280, 720, ""},
        {{"--window", "800by600"}, false, false, 0, 0, ""},
        {{"--window", "10x10"}, false, false, 0, 0, ""},
        {{"--screenshot", "a.png"}, true, false, 1280, 720, "a.png"},
        {{"--screenshot"}, false, false, 0, 0, ""},
    };
    for (const Case& c : cases) {
        busgame::AppOptions o;
        std::string error;
        bool ok = busgame::GameApp::parse(c.args, o, error);
        ASSERT_EQ(ok, c.ok) << c.args.back();
        // Refused rows stop here, so their zero sizes are never compared; accepted ones without a
        // size must give 1280 by 720.
        if (!ok) {
            EXPECT_FALSE(error.empty());
            continue;
        }
        EXPECT_EQ(o.window, c.window);
        EXPECT_EQ(o.window_width, c.width);
        EXPECT_EQ(o.window_height, c.height);
        EXPECT_EQ(o.screenshot, c.screenshot);
    }
}

} // namespace
