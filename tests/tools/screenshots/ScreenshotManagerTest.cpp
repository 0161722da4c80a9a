// The screenshot manager: captures of a known offscreen scene saved and read
// back, file naming, the capture lock, failed saves, the shot list and clearing.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "tests/tools/screenshots/ScreenshotFixture.h"
#include "tools/screenshots/MobileScreenshotDemo.h"
#include "tools/screenshots/TextureUtility.h"

namespace tools_tests {
namespace {

using engine::Color;
using MobileScreenshot::ScreenshotData;

class ScreenshotManagerTest : public ScreenshotFixture {
protected:
    // The base constructor runs first and sets 1280 x 720; this body then shrinks the screen, so
    // captures are 160 x 120 and cheap to decode. No UI is built, so no pop-up holds the capture
    // lock.
    ScreenshotManagerTest() : ScreenshotFixture(false) { engine().screen().set_size(160, 120); }

    engine::Camera* camera(const std::string& name, Color background) {
        engine::GameObject* go = engine::GameObject::create(name);
        go->set_tag(engine::Camera::kMainCameraTag);
        auto* cam = go->add_component<engine::Camera>();
        cam->clear_flags = engine::CameraClearFlags::SolidColor;
        cam->background_color = background;
        return cam;
    }
    // Compares each colour channel strictly within eps and ignores alpha. JPEG is lossy, so an
    // exact match would fail there.
    static bool near(const Color& c, const Color& e, float eps) {
        return std::abs(c.r - e.r) < eps && std::abs(c.g - e.g) < eps && std::abs(c.b - e.b) < eps;
    }
};

// Follows the deferred capture: the request takes the lock and disables the button at once, while
// the picture, the file and the callback wait for the end of the frame that step() runs.
TEST_F(ScreenshotManagerTest, AScreenCaptureAtTheEndOfTheFrameIsSavedAsJpegAndReadsBackAsTheScene) {
    camera("Main", Color(1, 0, 0, 1));
    engine::GameObject* holder = engine::GameObject::create("Shots");
    auto* button = holder->add_component<engine::Button>();
    Manager& m = manager();
    ScreenshotData::Ptr got;
    int calls = 0;
    m.GetScreenshot(button, [&](ScreenshotData::Ptr r) {
        got = std::move(r);
        ++calls;
    });
    EXPECT_TRUE(m.inProcess);
    EXPECT_FALSE(button->enabled());
    m.GetScreenshot(button, [&](ScreenshotData::Ptr) { ++calls; });  // ignored while the first runs
    EXPECT_EQ(calls, 0);                                            // only at the end of the frame
    step();
    // Exactly one call also proves that the second request was dropped, not queued: its callback
    // would have raised the count to 2.
    ASSERT_EQ(calls, 1);
    ASSERT_FALSE(ScreenshotData::IsNullOrEmpty(got)) << "no offscreen OpenGL context?";
    EXPECT_EQ(got->path, (folder() / "20260304050607.jpg").string());
    // Compares pointers, so the callback and the manager must share one record, not two with equal
    // paths.
    EXPECT_EQ(m.currnetScreenshotData, got);
    // No pop-up: the lock goes as soon as the shot is saved.
    EXPECT_FALSE(m.inProcess);
    EXPECT_TRUE(button->enabled());
    engine::Texture2D shot = decode(got->path);
    ASSERT_EQ(shot.width(), 160);
    ASSERT_EQ(shot.height(), 120);
    EXPECT_TRUE(near(shot.get_pixel(80, 60), Color(1, 0, 0, 1), 0.05f));
    EXPECT_TRUE(log().has("Save Screenshot " + got->path));
}

// The camera overload works at once: the record is returned without a step(), and a null callback
// is accepted. PNG is lossless, so the pixels below are compared exactly.
TEST_F(ScreenshotManagerTest, CameraCapturesDrawTheListedCamerasIntoOnePngWithTheLogo) {
    engine::Camera* first = camera("First", Color(0, 0, 1, 1));
    Manager& m = manager();
    m.pictureFormat = "png";
    m.screenshotLogo = TextureUtility::CreateColorTexture(Color::white(), 8, 8);
    ScreenshotData::Ptr shot = m.GetScreenshot(first, nullptr);
    ASSERT_FALSE(ScreenshotData::IsNullOrEmpty(shot)) << "no offscreen OpenGL context?";
    EXPECT_EQ(shot->shotFileName(), "20260304050607.png");
    EXPECT_EQ(first->target_texture, nullptr);  // drawing to the screen again
    const auto bytes = read(shot->path);
    ASSERT_GT(bytes.size(), 8u);
    // A PNG signature holds the letters PNG from its second byte on, while a JPEG starts with FF
    // D8, so this byte tells the two apart.
    EXPECT_EQ(bytes[1], 'P');  // a PNG file
    engine::Texture2D t = decode(shot->path);
    EXPECT_EQ(t.get_pixel(80, 60), Color(0, 0, 1, 1));
    // Row 0 is the bottom row. The 8 x 8 logo covers x 152 to 159 and y 0 to 7, so (159, 0) is its
    // outer corner and (151, 8) the first pixel diagonally outside it.
    EXPECT_EQ(t.get_pixel(159, 0), Color::white());   // the logo, lower right
    EXPECT_EQ(t.get_pixel(151, 8), Color(0, 0, 1, 1));
    // The cast selects the camera overload. A null camera gives a null record, not an empty one,
    // and must not leave the lock taken.
    EXPECT_EQ(m.GetScreenshot(static_cast<engine::Camera*>(nullptr), nullptr), nullptr);
    EXPECT_FALSE(m.inProcess);
}

TEST_F(ScreenshotManagerTest, TheDemoPanelCapturesByCameraIndexAndClears) {
    auto* demo = engine::GameObject::create("Demo")->add_component<MobileScreenshot::MobileScreenshotDemo>();
    demo->cameraList = {camera("Only", Color(0, 1, 0, 1))};
    // Index 3 is past the end of a list of one, so the call must return without writing a file.
    demo->GetScreenshotWithSingleCamera(3);  // no such camera: nothing
    EXPECT_TRUE(Manager::LoadScreenshotPaths().empty());
    demo->GetScreenshotWithSingleCamera(0);
    ASSERT_EQ(Manager::LoadScreenshotPaths().size(), 1u) << "no offscreen OpenGL context?";
    demo->ClearAllScreenshots();
    EXPECT_TRUE(Manager::LoadScreenshotPaths().empty());
}

// An empty format or exactly "jpg" gives .jpg and the other words tried give .png. The match is
// case-sensitive, so "JPG" and "jpeg" both end as .png.
TEST_F(ScreenshotManagerTest, FileNamesCarryTheLocalTimeTheFormatWordAndACleanedProductName) {
    struct Case {
        std::string format, name;
    } cases[] = {{"", "20260304050607.jpg"},   {"jpg", "20260304050607.jpg"}, {"png", "20260304050607.png"},
                 {"JPG", "20260304050607.png"}, {"jpeg", "20260304050607.png"}};
    for (const Case& c : cases)
        EXPECT_EQ(Manager::GetFullFileName(c.format), (folder() / c.name).string()) << c.format;
    // Shots in the same second: each gets a name of its own.
    put_file("20260304050607.jpg");
    // The suffix starts at _2 and rises until the name is free. The check covers the full name
    // with its extension, so the .png of the same second needs no suffix.
    EXPECT_EQ(Manager::GetFullFileName("jpg"), (folder() / "20260304050607_2.jpg").string());
    put_file("20260304050607_2.jpg");
    EXPECT_EQ(Manager::GetFullFileName("jpg"), (folder() / "20260304050607_3.jpg").string());
    EXPECT_EQ(Manager::GetFullFileName("png"), (folder() / "20260304050607.png").string());
    const std::string pictures = engine().application().pictures_path();
    EXPECT_EQ(Manager::GetScreenshotFolder(), pictures + "/City Bus Driver/");
    // The colon and the question mark are dropped and the space stays. A name of ".." cleans to
    // nothing, which leaves two slashes in a row instead of a step up to the parent folder.
    engine().application().product_name = "Bus: Quest?";
    EXPECT_EQ(Manager::GetScreenshotFolder(), pictures + "/Bus Quest/");
    engine().application().product_name = "..";
    EXPECT_EQ(Manager::GetScreenshotFolder(), pictures + "//");
    EXPECT_EQ(Manager::FolderSeparatedStr("C:\\shots\\a.jpg"), "\\");
    EXPECT_EQ(ScreenshotData("C:\\shots\\a.jpg").shotFileName(), "a.jpg");
    EXPECT_EQ(ScreenshotData("a.jpg").shotFileName(), "a.jpg");
}

TEST_F(ScreenshotManagerTest, SavingPicksPngByThePathAndAFailedSaveLeavesARecordWithoutPath) {
    auto picture = TextureUtility::CreateColorTexture(Color(0, 1, 0, 1), 4, 4);
    std::filesystem::create_directories(folder());
    // The name has "png" in its stem but ends in .jpg. The file is still written as PNG, so the
    // extension alone does not choose the encoder.
    const std::string odd = (folder() / "png-shot.jpg").string();
    ScreenshotData::Ptr saved = Manager::TextureToFile(picture, odd);
    ASSERT_EQ(saved->path, odd);
    EXPECT_EQ(read(odd)[1], 'P');
    // A failed save returns a record whose path is empty, so callers test it with IsNullOrEmpty;
    // the failed record below is even dereferenced.
    EXPECT_TRUE(ScreenshotData::IsNullOrEmpty(Manager::TextureToFile(picture, "")));
    EXPECT_TRUE(log().has("invalid file path"));
    // A folder that cannot be made (a file stands in its place): a clear error, no record.
    const std::filesystem::path blocked = std::filesystem::path(engine().application().pictures_path()) / "blocked";
    std::ofstream(blocked) << "a file";
    ScreenshotData::Ptr failed = Manager::TextureToFile(picture, (blocked / "shot.jpg").string());
    EXPECT_TRUE(ScreenshotData::IsNullOrEmpty(failed));
    EXPECT_FALSE(failed->tex);
    EXPECT_GE(log().count(engine::LogLevel::Error), 1);
}

TEST_F(ScreenshotManagerTest, AnUnwritableFolderFailsTheCaptureReleasesTheLockAndKeepsAPause) {
    camera("Main", Color::black());
    std::filesystem::remove_all(folder());
    // The folder path ends in a slash; cutting it off lets a plain file take the folder's own
    // name, so the directory cannot be created.
    std::ofstream(folder().string().substr(0, folder().string().size() - 1)) << "in the way";
    Manager& m = manager();
    TimeManager::set_scale(0.0f);  // paused by the game
    ScreenshotData::Ptr got;
    // A null button is allowed: there is then nothing to disable or enable again. The callback
    // still runs on failure, with a record that has no path.
    m.GetScreenshot(nullptr, [&](ScreenshotData::Ptr r) { got = std::move(r); });
    step();
    ASSERT_TRUE(got);
    EXPECT_TRUE(got->path.empty());
    EXPECT_FALSE(m.inProcess);
    EXPECT_FLOAT_EQ(TimeManager::scale(), 0.0f);
    // A second frame catches a scale restored late: the capture must put back the 0 it found, not
    // 1.
    step();
    EXPECT_FLOAT_EQ(TimeManager::scale(), 0.0f);
}

// Names sort in descending order as text, so "notes.txt" comes before the digits, and 2026123...
// before 2026010.... Files are listed whatever their extension; the subfolder is neither listed
// nor deleted.
TEST_F(ScreenshotManagerTest, TheListHoldsEveryFileNewestNameFirstAndClearingEmptiesIt) {
    put_file("20260101000000.jpg");
    put_file("20261231235959.png");
    put_file("notes.txt");
    std::filesystem::create_directories(folder() / "sub");
    auto paths = Manager::LoadScreenshotPaths();
    ASSERT_EQ(paths.size(), 3u);
    EXPECT_EQ(std::filesystem::path(paths[0]).filename(), "notes.txt");
    EXPECT_EQ(std::filesystem::path(paths[1]).filename(), "20261231235959.png");
    EXPECT_EQ(std::filesystem::path(paths[2]).filename(), "20260101000000.jpg");
    // Sets the badge to 3 first, so the 0 read after clearing shows a real reset and not the
    // starting value.
    MobileScreenshot::MobileScreenshotBrowerButton::FreshElementCount(3);
    manager().ClearAllScreenshots();
    EXPECT_TRUE(Manager::LoadScreenshotPaths().empty());
    EXPECT_TRUE(std::filesystem::exists(folder() / "sub"));
    EXPECT_EQ(MobileScreenshot::MobileScreenshotBrowerButton::GetElementCount(), 0);
    // A folder without a name of its own would be the pictures folder itself: never cleared.
    engine().application().product_name = "???";
    const std::string stranger = (std::filesystem::path(engine().application().pictures_path()) / "holiday.jpg").string();
    std::ofstream(stranger) << "x";
    manager().ClearAllScreenshots();
    EXPECT_TRUE(std::filesystem::exists(stranger));
}

TEST_F(ScreenshotManagerTest, ShotsAreDeletedOnlyInsideTheirFolder) {
    const std::string inside = put_file("20260101000000.jpg");
    const std::string outside = (data_dir() / "prefs.txt").string();
    std::ofstream(outside) << "keep";
    EXPECT_FALSE(Manager::DeleteShotFile(outside));
    // This path begins with the shot folder's own path and leaves it through "..", so comparing
    // prefixes without resolving the dots would accept it.
    EXPECT_FALSE(Manager::DeleteShotFile((folder() / ".." / ".." / "prefs.txt").string()));
    EXPECT_TRUE(std::filesystem::exists(outside));
    EXPECT_TRUE(Manager::DeleteShotFile(inside));
    EXPECT_FALSE(std::filesystem::exists(inside));
}

// Equality goes by the path text, case included. Two nulls are equal, a null and a record are not.
TEST_F(ScreenshotManagerTest, RecordsAreEqualByPathAndShortTypeNamesDropTheNamespace) {
    auto a = std::make_shared<ScreenshotData>("x/1.jpg");
    auto b = std::make_shared<ScreenshotData>("x/1.jpg");
    EXPECT_TRUE(ScreenshotData::Equals(a, b));
    EXPECT_FALSE(ScreenshotData::Equals(a, std::make_shared<ScreenshotData>("x/1.JPG")));
    EXPECT_FALSE(ScreenshotData::Equals(a, nullptr));
    EXPECT_TRUE(ScreenshotData::Equals(nullptr, nullptr));
    // The list holds b and the question is about a, a different object with the same path, so the
    // lookup must match by path and pass over the empty record.
    EXPECT_TRUE(Manager::CheckPreloadScreenshotFlag({ScreenshotData::Empty(), b}, a));
    EXPECT_EQ(Manager::GetShortTypeName<Manager>(), "MobileScreenshotManager");
}

} // namespace
} // namespace tools_tests
