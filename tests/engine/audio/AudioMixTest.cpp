// The engine's mix: what sources sound each frame (clips with samples,
// one-shots, streamed sound) after mute and volume, handed to the output
// device; and the desktop's SDL2 device on its "disk" driver, whose file
// shows that the samples reached it.

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioOutput.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SdlAudioOutput.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "support/EngineTest.h"

namespace {

using engine::AudioOutput;

// Stereo sine of the given amplitude.
std::vector<float> tone(double seconds, float amplitude, int channels = 2, int rate = 48000) {
    // Samples are interleaved, with the same value on each channel, so the result holds frames *
    // channels floats and either side alone reaches the given amplitude.
    std::vector<float> out;
    const auto frames = static_cast<std::size_t>(seconds * rate);
    for (std::size_t i = 0; i < frames; ++i) {
        // The phase starts at zero and is computed from the frame index, so two tones started
        // together stay in step and their peaks add, whatever their rates.
        const float v = amplitude * static_cast<float>(std::sin(2 * M_PI * 440.0 * static_cast<double>(i) / rate));
        for (int c = 0; c < channels; ++c) out.push_back(v);
    }
    return out;
}

// An output that keeps what it was given.
class KeptOutput : public AudioOutput {
public:
    void write(const float* samples, std::size_t frames) override {
        writes.push_back(frames);
        data.insert(data.end(), samples, samples + frames * kChannels);
    }
    std::string name() const override { return "kept"; }
    float peak() const {
        float p = 0;
        for (float v : data) p = std::max(p, std::fabs(v));
        return p;
    }
    std::vector<std::size_t> writes;
    std::vector<float> data;
};

// Puts a KeptOutput behind the audio system for the length of one test. The system is given a
// plain pointer to out, and out is destroyed before the EngineTest base, so the destructor has to
// take the pointer back first.
class AudioMixTest : public testing_support::EngineTest {
protected:
    AudioMixTest() { audio().set_output(&out); }
    ~AudioMixTest() override { audio().set_output(nullptr); }
    engine::AudioSystem& audio() { return engine().service<engine::AudioSystem>(); }
    engine::AudioSource* source(std::shared_ptr<engine::AudioClip> clip) {
        auto* s = engine::GameObject::create("Speaker")->add_component<engine::AudioSource>();
        s->play_on_awake = false;
        s->clip = std::move(clip);
        return s;
    }
    KeptOutput out;
};

TEST_F(AudioMixTest, ClipsWithSamplesSoundThroughTheOutputAfterMuteAndVolume) {
    // Two seconds of sound outlast the six frames of a case, so the clip's end plays no part. The
    // expected peak is 0.5 * volume * listener: a listener at 0.2 gives 0.1.
    auto clip = std::make_shared<engine::AudioClip>("tone", tone(2.0, 0.5f), 2, 48000);
    EXPECT_NEAR(clip->length(), 2.0f, 1e-4);
    struct Case {
        const char* what;
        float volume, listener;
        bool mute;
        float peak;
    } cases[] = {
        {"full", 1.0f, 1.0f, false, 0.5f},
        {"half volume", 0.5f, 1.0f, false, 0.25f},
        {"listener at a fifth", 1.0f, 0.2f, false, 0.1f},
        {"muted", 1.0f, 1.0f, true, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto* s = source(clip);
        s->volume = c.volume;
        s->mute = c.mute;
        audio().set_listener_volume(c.listener);
        s->play();
        // out keeps gathering, so without this the louder first case would hide the quieter ones.
        // Six frames are 0.1 s, or 44 periods of 440 Hz, enough to meet the crest.
        out.data.clear();
        run_frames(6);
        EXPECT_NEAR(out.peak(), c.peak, 0.01f);
        s->stop();
        engine::destroy(s->game_object());
        // destroy() takes effect at the end of a frame; this step removes the source before the
        // next case adds its own.
        step();
    }
    audio().set_listener_volume(1.0f);
}

TEST_F(AudioMixTest, EachFrameHandsItsTimeOfSoundToTheOutputAndSourcesAddUp) {
    auto a = source(std::make_shared<engine::AudioClip>("a", tone(1.0, 0.3f), 2, 48000));
    // Mono at half the output's rate. Read without conversion it would sound at 880 Hz, out of
    // step with the first tone, and the peak of 0.6 below would be missed.
    auto b = source(std::make_shared<engine::AudioClip>("mono b", tone(1.0, 0.3f, 1, 24000), 1, 24000));
    auto silent = source(std::make_shared<engine::AudioClip>("length only", 1.0f));
    a->play();
    b->play();
    silent->play();
    out.writes.clear();
    run_frames(30);
    ASSERT_EQ(out.writes.size(), 30u);
    for (std::size_t w : out.writes) EXPECT_EQ(w, 800u);  // 1/60 s at 48 kHz, nothing lost or doubled
    EXPECT_NEAR(out.peak(), 0.6f, 0.01f);                   // both tones in phase, the length-only clip silent
    // The clips end after a second: the mix falls silent, and keeps its pace.
    run_frames(40);
    out.data.clear();
    run_frames(5);
    EXPECT_EQ(out.peak(), 0.0f);
    EXPECT_EQ(audio().mix_peak(), 0.0f);
    // 30 + 40 + 5 frames of 800 samples make 60000; more is allowed, as frames run before the
    // first clear may count too.
    EXPECT_GE(audio().mixed_frames(), 75 * 800);
}

TEST_F(AudioMixTest, StreamedSoundAndOneShotsReachTheMixUntilStopped) {
    auto* s = source(nullptr);
    s->queue_samples(tone(0.5, 0.4f), 2, 48000);
    run_frames(3);
    EXPECT_NEAR(out.peak(), 0.4f, 0.01f);
    // Three frames took 0.05 s of the half second queued, so there is still sound to drop here.
    s->stop();
    out.data.clear();
    run_frames(3);
    EXPECT_EQ(out.peak(), 0.0f);  // stopping drops what was queued

    s->play_one_shot(std::make_shared<engine::AudioClip>("shot", tone(0.1, 0.8f), 2, 48000), 0.5f);
    run_frames(2);
    EXPECT_NEAR(out.peak(), 0.4f, 0.01f);
    run_frames(5);  // the shot was a tenth of a second
    out.data.clear();
    run_frames(3);
    EXPECT_EQ(out.peak(), 0.0f);
}

// SDL's "disk" driver stands for a sound card: it writes what the device plays to a file.
TEST(SdlAudioOutputTest, TheDeviceTakesTheMixAndAMissingOneSaysWhy) {
    const auto dir = std::filesystem::temp_directory_path() / ("busgame-audio-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::string file = (dir / "out.raw").string();

    // SDL takes the driver's name from the environment when audio is initialised, so it must be
    // set before open(). The inner scope ends the failed device before the real one is opened.
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    {
        engine::SdlAudioOutput none;
        std::string error;
        EXPECT_FALSE(none.open(error));
        EXPECT_NE(error.find("no sound"), std::string::npos) << error;
        none.write(tone(0.1, 0.5f).data(), 4800);  // a closed device takes nothing, and does not crash
        EXPECT_EQ(none.queued_frames(), 0);
    }

    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    engine::SdlAudioOutput device;
    std::string error;
    ASSERT_TRUE(device.open(error)) << error;
    EXPECT_EQ(device.name(), "SDL audio (disk)");
    const auto sound = tone(0.1, 0.5f);
    device.write(sound.data(), sound.size() / 2);
    EXPECT_EQ(device.queued_frames(), 4800);
    // More than the queue holds is dropped, never queued late.
    const auto long_sound = tone(1.0, 0.5f);
    device.write(long_sound.data(), long_sound.size() / 2);
    EXPECT_GT(device.dropped_frames(), 0);
    EXPECT_LE(device.pending_frames(), static_cast<std::int64_t>(engine::SdlAudioOutput::kMaxQueuedSeconds * 48000));

    // The driver plays on its own thread: wait (a hang guard, not a speed check) for sound in the file.
    float loudest = 0;
    // The file grows while the device plays, so each round opens it afresh and reads it from the
    // start as raw floats. 200 rounds of 50 ms give up after about ten seconds; passing 0.4 ends
    // the wait early.
    for (int i = 0; i < 200 && loudest < 0.4f; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        std::ifstream in(file, std::ios::binary);
        std::vector<float> got;
        float v;
        while (in.read(reinterpret_cast<char*>(&v), sizeof v)) loudest = std::max(loudest, std::fabs(v));
    }
    device.close();
    EXPECT_NEAR(loudest, 0.5f, 0.01f);
    // The environment belongs to the whole process: left set, it would steer a later SDL device to
    // this driver and file.
    unsetenv("SDL_AUDIODRIVER");
    unsetenv("SDL_DISKAUDIOFILE");
    std::filesystem::remove_all(dir);
}


TEST_F(AudioMixTest, ThreeDSoundsPanToTheirSideAndFadeWithDistanceFromTheListener) {
    auto clip = std::make_shared<engine::AudioClip>("tone", tone(4.0, 0.5f), 2, 48000);
    auto* ear = engine::GameObject::create("Camera")->add_component<engine::AudioListener>();
    ear->transform()->set_position({0, 0, 0});  // facing +z: its right is +x
    // The gains follow min_distance / distance, here 1 / distance, times a pan that keeps the
    // power equal: 1 on both sides in the middle, the square root of 2 on one side and 0 on the
    // other at the edge. Three metres right gives 1/3 * 1.414 = 0.471, ten metres right 0.141, and
    // ten metres ahead 0.1 on each side.
    struct Case {
        const char* what;
        engine::Vector3 at;
        float blend;
        float left, right;  // the gains heard
    } cases[] = {
        {"at the ear", {0, 0, 0}, 1.0f, 1.0f, 1.0f},
        {"three metres right: a third", {3, 0, 0}, 1.0f, 0.0f, 0.471f},
        {"ten metres right: a tenth of the level", {10, 0, 0}, 1.0f, 0.0f, 0.141f},
        {"ten metres left", {-10, 0, 0}, 1.0f, 0.141f, 0.0f},
        {"ten metres ahead, centred", {0, 0, 10}, 1.0f, 0.1f, 0.1f},
        {"past the far distance", {0, 0, 600}, 1.0f, 0.0f, 0.0f},
        {"flat (no blend) wherever it is", {-50, 0, 0}, 0.0f, 1.0f, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto* s = source(clip);
        s->spatial_blend = c.blend;
        s->min_distance = 1;
        s->max_distance = 500;
        s->transform()->set_position(c.at);
        s->play();
        out.data.clear();
        run_frames(3);
        EXPECT_NEAR(s->last_gain_left(), c.left, 0.01f);
        EXPECT_NEAR(s->last_gain_right(), c.right, 0.01f);
        // Left samples sit at even indices and right ones at odd.
        float l = 0, r = 0;
        for (std::size_t i = 0; i < out.data.size(); i += 2) {
            l = std::max(l, std::fabs(out.data[i]));
            r = std::max(r, std::fabs(out.data[i + 1]));
        }
        EXPECT_NEAR(l, 0.5f * c.left, 0.02f);
        EXPECT_NEAR(r, 0.5f * c.right, 0.02f);
        engine::destroy(s->game_object());
        step();
    }
    // Without a listener every sound is heard flat.
    engine::destroy(ear->game_object());
    step();
    auto* s = source(clip);
    s->spatial_blend = 1;
    s->transform()->set_position({100, 0, 0});
    s->play();
    run_frames(2);
    EXPECT_FLOAT_EQ(s->last_gain_left(), 1.0f);
    EXPECT_FLOAT_EQ(s->last_gain_right(), 1.0f);
}

TEST_F(AudioMixTest, ALoudMixIsLimitedBelowFullScaleAndEachLabelIsMetered) {
    auto clip = std::make_shared<engine::AudioClip>("loud", tone(1.0, 0.9f), 2, 48000);
    std::vector<engine::AudioSource*> band;
    for (int i = 0; i < 4; ++i) {
        band.push_back(source(clip));
        band.back()->meter = "band";
        band.back()->play();
    }
    run_frames(20);
    EXPECT_GT(audio().run_peak_unlimited(), 3.0f);  // four in phase
    EXPECT_LE(out.peak(), engine::AudioSystem::kCeiling + 1e-6f);
    EXPECT_LE(audio().run_peak(), engine::AudioSystem::kCeiling + 1e-6f);
    // The label's meter shows 0.9 although four sources carry it: the level of one source, not the
    // 3.6 of their sum. A sine's rms is its peak over the square root of 2, here 0.636.
    const auto& band_level = audio().meters().at("band");
    EXPECT_NEAR(band_level.peak, 0.9f, 0.01f);
    EXPECT_NEAR(band_level.rms(), 0.9f / std::sqrt(2.0f), 0.01f);
    const auto lines = audio().level_report();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "sound band played peak 0.900 rms 0.636"), lines.end());
    // Once the loud moment has passed the level comes back.
    for (auto* s : band) s->stop();
    auto* quiet = source(std::make_shared<engine::AudioClip>("quiet", tone(1.0, 0.2f), 2, 48000));
    quiet->play();
    // Half a second for the limiter to let go; the 33 frames in all stay within the one-second
    // clip.
    run_frames(30);
    out.data.clear();
    run_frames(3);
    EXPECT_NEAR(out.peak(), 0.2f, 0.01f);
}

TEST_F(AudioMixTest, AClipMadeOnFirstUseRendersOnceWhenItFirstSounds) {
    int renders = 0;
    // Length, channels and rate are given up front, so the clip can be asked about before its
    // samples exist. The callback counts by reference, so it has to run while the test's locals
    // live.
    auto clip = std::make_shared<engine::AudioClip>("later", 1.0f, 2, 48000, [&] {
        ++renders;
        return tone(1.0, 0.4f);
    });
    EXPECT_TRUE(clip->has_samples());
    EXPECT_FALSE(clip->is_rendered());
    auto* s = source(clip);
    step();
    EXPECT_EQ(renders, 0);
    s->play();
    run_frames(5);
    EXPECT_EQ(renders, 1);
    EXPECT_NEAR(out.peak(), 0.4f, 0.01f);
    run_frames(5);
    EXPECT_EQ(renders, 1);
}

TEST_F(AudioMixTest, InTheBackgroundAClipIsMadeOnAWorkerAndSoundsOnceItIsThere) {
    engine::AudioClip::set_background_rendering(true);
    // Captures nothing, since it runs on another thread. The sleep makes it outlast the first
    // step, so that the silence can be seen.
    auto clip = std::make_shared<engine::AudioClip>("later", 5.0f, 2, 48000, [] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        return tone(5.0, 0.3f);
    });
    auto* s = source(clip);
    s->loop = true;
    s->play();
    step();  // the frame does not wait for it: silent meanwhile
    EXPECT_EQ(out.peak(), 0.0f);
    // Stops at the first step with sound, or gives up after 200 rounds. One step holds 800 frames,
    // over seven periods, so the crest falls within it.
    for (int i = 0; i < 200 && out.peak() == 0.0f; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        step();
    }
    engine::AudioClip::set_background_rendering(false);
    EXPECT_TRUE(clip->is_rendered());
    EXPECT_NEAR(out.peak(), 0.3f, 0.01f);
}

} // namespace
