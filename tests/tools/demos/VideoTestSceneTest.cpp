// The video test scene on a real file made with the ffmpeg tool: the folder
// scan fills the file buttons, a file button plays the file through the
// promotion video player, and the transport, loop and speed controls reach the
// engine player, as the state readout shows.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "content/Content.h"
#include "engine/core/GameObject.h"
#include "engine/os/Screen.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTestDriver.h"
#include "engine/video/VideoPlayer.h"
#include "support/EngineTest.h"
#include "support/TestVideo.h"
#include "tools/debug/LogApplicationPath.h"
#include "tools/demos/MedaiPlayerTestDemo.h"

namespace {

namespace fs = std::filesystem;

// Puts files into the cache folder, opens the TestVideo scene and works its controls by canvas
// path, then compares three views of the same state: the demo's fields, the engine player and the
// text on screen. Files have to be in place before open, because the folder is scanned as the
// scene starts. After a control is used, game time is run so that frames advance and the readout
// is written again. The speed test calls the demo's methods directly and needs no video.
class VideoTestSceneTest : public testing_support::EngineTest {
protected:
    VideoTestSceneTest() {
        engine().screen().set_size(1280, 720);
        content::register_content(engine());
    }
    MedaiPlayerTestDemo* open() {
        EXPECT_TRUE(engine().scenes().load_scene("TestVideo"));
        run_frames(2);
        return engine().find_object_of_type<MedaiPlayerTestDemo>();
    }
    static std::string label(const std::string& path) {
        GameObject* go = engine::GameObject::find(path);
        auto* text = go ? go->get_component_in_children<engine::Text>() : nullptr;
        return text ? text->text() : "<none>";
    }
    // A failed ASSERT leaves only this helper; the test that called it goes on with its next line.
    void click(const std::string& path) { ASSERT_TRUE(engine::UiTestDriver::click(path)) << path; }
    using GameObject = engine::GameObject;
};

TEST_F(VideoTestSceneTest, TheCacheFolderScanFillsTheFileButtons) {
    const fs::path cache = LogApplicationPath::CachesDir();
    ASSERT_FALSE(cache.empty());
    // Four files for four cases: another extension, an upper-case extension, a video in a
    // subfolder and a name with no extension. Only the second and third may be listed.
    fs::create_directories(cache / "sub");
    std::ofstream(cache / "notes.txt") << "x";
    std::ofstream(cache / "B.MP4") << "x";
    std::ofstream(cache / "sub" / "a.mp4") << "x";
    std::ofstream(cache / "noext") << "x";
    MedaiPlayerTestDemo* demo = open();
    ASSERT_NE(demo, nullptr);
    // Entries are relative to the scanned folder and keep their own case, so "sub/a.mp4" can be
    // joined to the folder again when it is played.
    EXPECT_EQ(demo->videoFiles, (std::vector<std::string>{"B.MP4", "sub/a.mp4"}));
    EXPECT_EQ(demo->videoFolder.back() == '/', false) << "the trailing slash is cut";
    EXPECT_EQ(label("Canvas/File0"), "B.MP4");
    // The button shows the file name alone, without the subfolder that the list entry keeps.
    EXPECT_EQ(label("Canvas/File1"), "a.mp4");
    EXPECT_EQ(label("Canvas/File2"), "Null");
    EXPECT_TRUE(log().contains("ScanVideoFile: 2 in Folder" + demo->videoFolder + "->"));

    // Scanning a folder that doesn't exist must clear the earlier results and labels, not leave
    // two files that can no longer be played from it.
    demo->ScanVideoFile((data_dir() / "missing").string());
    EXPECT_TRUE(demo->videoFiles.empty());
    EXPECT_EQ(label("Canvas/File0"), "Null");
}

TEST_F(VideoTestSceneTest, TheTransportControlsDriveTheFileAndTheReadoutFollows) {
    const std::string clip = testing_support::make_test_video(LogApplicationPath::CachesDir(), "clip.mp4", 10);
    ASSERT_FALSE(clip.empty()) << "the ffmpeg tool made no test video";
    MedaiPlayerTestDemo* demo = open();
    ASSERT_NE(demo, nullptr);
    engine::VideoPlayer* media = demo->scrMedia.get();
    auto readout = [&] { return demo->stateInfoText->text(); };
    EXPECT_NE(readout().find("Playing:False"), std::string::npos) << readout();

    click("Canvas/File0");
    EXPECT_EQ(demo->currentVideoName, demo->videoFolder + "/clip.mp4");
    // The player gets the same full path as a file URL, while the demo keeps it without the
    // scheme.
    EXPECT_EQ(media->url, "file://" + demo->videoFolder + "/clip.mp4");
    run_for(0.35);
    EXPECT_TRUE(media->is_playing());
    EXPECT_GE(media->frame(), 2);
    EXPECT_NE(readout().find("Playing:True"), std::string::npos) << readout();
    EXPECT_NE(readout().find("Size:64x36"), std::string::npos) << readout();
    EXPECT_EQ(demo->infoText->text(), " -> mute :False");

    click("Canvas/Pause");
    // The frame number is read after the pause, so any later change would mean that the video
    // still runs.
    const auto paused_at = media->frame();
    run_for(0.3);
    EXPECT_EQ(media->frame(), paused_at);
    EXPECT_NE(readout().find("Paused:True"), std::string::npos) << readout();
    click("Canvas/Play");
    run_for(0.25);
    EXPECT_GT(media->frame(), paused_at);

    click("Canvas/Stop");
    step();
    EXPECT_FALSE(media->is_playing());
    // Stopping drops the position, and the frame becomes -1, whereas pausing kept it.
    EXPECT_EQ(media->frame(), -1);
    EXPECT_NE(readout().find("Frame:-1"), std::string::npos) << readout();

    // Twice the speed: the frames come twice as fast on the same game time.
    click("Canvas/NextSpeed");
    EXPECT_FLOAT_EQ(media->playback_speed, 2.0f);
    click("Canvas/Play");
    run_for(0.3);
    EXPECT_GE(media->frame(), 5);
    EXPECT_NE(readout().find("Speed:2"), std::string::npos) << readout();

    // Looping carries the file past its end.
    click("Canvas/Loop");
    EXPECT_TRUE(media->is_looping);
    // The speed is still 2, so one second of game time covers two seconds of video, enough to pass
    // the end at least once.
    run_for(1.0);
    EXPECT_TRUE(media->is_playing());
    EXPECT_GE(media->loops(), 1);
    // The same button switches looping off again. The 1.2 seconds that follow cover 2.4 seconds of
    // video, so the end is reached from any position.
    click("Canvas/Loop");
    run_for(1.2);
    EXPECT_FALSE(media->is_playing()) << "without looping it stops at the end";
}

TEST_F(VideoTestSceneTest, TheSpeedStepsRoundTheList) {
    MedaiPlayerTestDemo* demo = open();
    ASSERT_NE(demo, nullptr);
    std::vector<float> seen;
    for (int i = 0; i < 5; ++i) {
        demo->NextSpeed();
        seen.push_back(demo->scrMedia->playback_speed);
    }
    // The steps start from speed 1: it goes to 2 and 4, wraps round to 0.5, and passes 1 to reach
    // 2 again.
    EXPECT_EQ(seen, (std::vector<float>{2, 4, 0.5f, 1, 2}));
    demo->SetSpeed(3);  // not in the list: the next one is the first
    demo->NextSpeed();
    EXPECT_FLOAT_EQ(demo->currentSpeed, 0.5f);
    demo->NormalSpeed();
    EXPECT_FLOAT_EQ(demo->scrMedia->playback_speed, 1.0f);
    // With an empty list there is no entry to step to, so NextSpeed has to cope without one and
    // the speed reads 1, as NormalSpeed left it.
    demo->speedList.clear();
    demo->NextSpeed();
    EXPECT_FLOAT_EQ(demo->currentSpeed, 1.0f);
}

} // namespace
