/*
 * Decodes small generated clips, first directly through VideoDecoder and then through a
 * VideoPlayer that advances as the test passes game time. A player gets its url and callbacks
 * before Play, and its frame counters, callbacks and audio source show what it did. The last test
 * stands apart from the fixture and checks in a new process when the codec library is loaded.
 */
#include <cmath>
#include <fstream>

#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/video/FfmpegLibrary.h"
#include "engine/video/VideoDecoder.h"
#include "engine/video/VideoPlayer.h"
#include "support/EngineTest.h"
#include "support/TestVideo.h"

namespace {

class VideoPlayerTest : public testing_support::EngineTest {
protected:
    // Made anew for each test, after the base class is constructed, since it needs data_dir(). An
    // empty path means that no clip was made.
    std::string clip = testing_support::make_test_video(data_dir());
    engine::VideoPlayer* player() {
        auto* p = engine::GameObject::create("Video")->add_component<engine::VideoPlayer>();
        p->url = "file://" + clip;
        return p;
    }
};

TEST_F(VideoPlayerTest, DecoderReadsEveryFrameOfARealFile) {
    ASSERT_FALSE(clip.empty());
    engine::VideoDecoder decoder;
    ASSERT_TRUE(decoder.open(clip)) << decoder.error();
    EXPECT_EQ(decoder.width(), 64);
    EXPECT_EQ(decoder.height(), 36);
    EXPECT_NEAR(decoder.frame_rate(), 10.0, 0.01);
    // Starts at 1 x 1 on purpose: reading a frame has to resize it to the video, which the width
    // check below confirms.
    engine::Texture2D tex("t", 1, 1);
    int frames = 0;
    double last = -1;
    while (decoder.read_frame(tex, &last)) ++frames;
    EXPECT_EQ(frames, 10);
    // Ten frames at ten a second start at 0.0, 0.1 and so on, so the last one is stamped 0.9 and
    // not 1.0.
    EXPECT_NEAR(last, 0.9, 0.01);
    // The end of the file also makes read_frame return false; the empty error tells it from a
    // failure.
    EXPECT_TRUE(decoder.error().empty());
    EXPECT_EQ(tex.width(), 64);
    // The test picture is not one flat colour.
    EXPECT_NE(tex.get_pixel(2, 2), tex.get_pixel(40, 20));
    // The decoder is at its end here, so a further frame proves that rewind starts the file over.
    ASSERT_TRUE(decoder.rewind());
    EXPECT_TRUE(decoder.read_frame(tex));
}

TEST_F(VideoPlayerTest, FilesThatDoNotDecodeAreReportedNotThrown) {
    const auto junk = data_dir() / "junk.mp4";
    std::ofstream(junk) << "this is not a video at all";
    // Three ways to fail: a file with the wrong content, a file that does not exist and an empty
    // path.
    for (const std::string path : {junk.string(), (data_dir() / "missing.mp4").string(), std::string()}) {
        engine::VideoDecoder decoder;
        EXPECT_FALSE(decoder.open(path));
        EXPECT_FALSE(decoder.error().empty());
        engine::Texture2D tex("t", 1, 1);
        // Reading after a failed open must return false and not crash.
        EXPECT_FALSE(decoder.read_frame(tex));
        auto* p = engine::GameObject::create("Bad")->add_component<engine::VideoPlayer>();
        std::string reported;
        p->on_error = [&](engine::VideoPlayer&, const std::string& m) { reported = m; };
        p->url = path;
        p->Play();
        // Gives the player a few frames to open the file and report the failure through on_error.
        run_frames(3);
        EXPECT_FALSE(p->is_playing());
        EXPECT_FALSE(reported.empty()) << path;
        EXPECT_EQ(p->texture(), nullptr);
    }
    EXPECT_TRUE(log().contains("does not play"));
}

TEST_F(VideoPlayerTest, PlaysOnTheGameClockPausesEndsAndLoops) {
    ASSERT_FALSE(clip.empty());
    auto* p = player();
    int ends = 0;
    p->on_loop_point_reached = [&](engine::VideoPlayer&) { ++ends; };
    // Prepare succeeds without starting playback.
    ASSERT_TRUE(p->Prepare());
    EXPECT_FALSE(p->is_playing());
    p->Play();
    run_for(0.45, 0.05);  // frames at 0.0 .. 0.4 are due
    EXPECT_EQ(p->frame(), 4);
    ASSERT_NE(p->texture(), nullptr);
    EXPECT_EQ(p->texture()->width(), 64);
    p->Pause();
    // The pause lasts as long as the whole clip, so a clock that kept running would show in the
    // frame number.
    run_for(1.0, 0.05);
    EXPECT_EQ(p->frame(), 4);
    EXPECT_TRUE(p->is_paused());
    p->Play();
    run_for(1.0, 0.05);
    EXPECT_FALSE(p->is_playing());
    // Playback went on from frame 4: starting over after the pause would have shown more than ten
    // frames in total.
    EXPECT_EQ(p->frames_shown(), 10);
    EXPECT_EQ(ends, 1);

    p->is_looping = true;
    p->Stop();
    p->Play();
    run_for(2.55, 0.05);
    EXPECT_TRUE(p->is_playing());
    // The count still holds the 1 from the first run. In 2.55 seconds the one-second clip reaches
    // its end twice more, at 1.0 and 2.0, which makes 3.
    EXPECT_EQ(ends, 3);
    EXPECT_GE(p->frames_shown(), 25);
}

} // namespace

namespace {

// The sound track is decoded with the frames and played out by the player's
// audio source; a muted source plays it out silent.
TEST_F(VideoPlayerTest, TheSoundTrackReachesTheAudioSourceAndMuteSilencesIt) {
    const std::string sound = testing_support::make_test_video_with_sound(data_dir());
    ASSERT_FALSE(sound.empty());
    engine::VideoDecoder decoder;
    ASSERT_TRUE(decoder.open(sound)) << decoder.error();
    EXPECT_TRUE(decoder.has_audio());
    engine::Texture2D tex("t", 1, 1);
    std::vector<float> samples;
    while (decoder.read_frame(tex)) decoder.take_audio(samples);
    // Fetches the sound still waiting after the last picture; take_audio adds to the samples
    // already collected.
    decoder.take_audio(samples);
    // Most of the one second of tone (the encoder trims its end), as stereo at 48 kHz; the
    // generator's tone is at an eighth of full scale.
    const double seconds = static_cast<double>(samples.size()) / 2 / engine::VideoDecoder::kAudioRate;
    // Two floats make one stereo frame, so 96000 floats would be exactly one second.
    EXPECT_GT(seconds, 0.8);
    EXPECT_LT(seconds, 1.1);
    float peak = 0;
    for (float v : samples) peak = std::max(peak, std::fabs(v));
    // An eighth of full scale is 0.125; the lower limit leaves room for loss in encoding.
    EXPECT_GT(peak, 0.05f);

    auto* p = engine::GameObject::create("Card")->add_component<engine::VideoPlayer>();
    auto* source = p->game_object()->add_component<engine::AudioSource>();
    p->target_audio_sources = {source};
    p->url = "file://" + sound;
    p->Play();
    run_for(0.5, 0.05);
    EXPECT_GT(source->queued_frames(), 0);
    EXPECT_GT(source->played_frames(), 0);
    // While the source is not muted, every frame played also counts as audible.
    EXPECT_EQ(source->audible_frames(), source->played_frames());
    EXPECT_GT(source->output_peak(), 0.0f);
    source->mute = true;
    // Taken at the moment of muting: from here the played count must grow while the audible count
    // stands still.
    const std::int64_t audible = source->audible_frames(), played = source->played_frames();
    run_for(0.3, 0.05);
    EXPECT_GT(source->played_frames(), played);
    EXPECT_EQ(source->audible_frames(), audible);
    EXPECT_EQ(source->output_peak(), 0.0f);
    // No audio source mode: nothing reaches it.
    p->Stop();
    p->audio_output_mode = engine::VideoAudioOutputMode::None;
    // Read after Stop and before Play, so a difference could only come from the new run.
    const std::int64_t queued = source->queued_frames();
    p->Play();
    run_for(0.3, 0.05);
    EXPECT_EQ(source->queued_frames(), queued);
    // A file without sound has none.
    engine::VideoDecoder silent;
    ASSERT_TRUE(silent.open(clip));
    EXPECT_FALSE(silent.has_audio());
}

// Linux lists the files mapped into the process here, so this sees the library whoever loaded it.
// If the list cannot be opened, the answer is false.
bool ffmpeg_mapped() {
    std::ifstream maps("/proc/self/maps");
    std::string line;
    while (std::getline(maps, line))
        if (line.find("libavcodec.so") != std::string::npos) return true;
    return false;
}

// FFmpeg is opened by the first video, never at start-up. The check runs in a
// fresh process of its own (the other tests here open videos).
TEST(FfmpegLoading, TheCodecLibrariesComeWithTheFirstVideoOnly) {
    // In this style the child runs the test program afresh instead of going on from a fork, so it
    // does not inherit libraries that earlier tests loaded.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The child answers through its exit code: 0 only if nothing was loaded before the open and
    // the library is there after it. The file need not exist, since the attempt to open it is
    // enough to load FFmpeg.
    EXPECT_EXIT(
        {
            bool before = ffmpeg_mapped() || engine::FfmpegLibrary::loaded();
            engine::VideoDecoder decoder;
            decoder.open("/nonexistent/clip.mp4");
            bool after = ffmpeg_mapped() && engine::FfmpegLibrary::get() != nullptr;
            std::exit(!before && after ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}

} // namespace
