// The game's sound bank: every clip it names has samples below full scale,
// its loops run on into their start without a click, scores play what they
// say, and a missing, damaged or oversized score is refused with its reason.

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "frame/audio/MusicScore.h"
#include "frame/audio/SoundBank.h"
#include "frame/audio/SoundSynth.h"
#include "support/EngineTest.h"

namespace {

using SoundBankTest = testing_support::EngineTest;

// The largest absolute sample, or 0 when there are none. For an interleaved stereo buffer it
// covers both channels together.
float Peak(const std::vector<float>& s) {
    float p = 0;
    for (float v : s) p = std::max(p, std::fabs(v));
    return p;
}

TEST_F(SoundBankTest, EveryNameHasSamplesBelowFullScale) {
    const auto names = SoundBank::names();
    // A lower bound instead of an exact count lets sounds be added freely, yet keeps the loop
    // below from passing on an empty or nearly empty list.
    ASSERT_GT(names.size(), 50u);
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        auto clip = SoundBank::clip(name);
        ASSERT_TRUE(clip);
        EXPECT_EQ(clip->name(), name);
        ASSERT_TRUE(clip->has_samples());
        EXPECT_GT(clip->length(), 0.05f);
        const float peak = Peak(clip->samples());
        // The lower limit fails a clip that has samples but is as good as silent, the upper one a
        // clip without headroom.
        EXPECT_GT(peak, 0.1f);
        EXPECT_LT(peak, 0.96f);
        EXPECT_EQ(SoundBank::clip(name), clip);  // made once and shared
    }
    // A name without a sound still yields a clip, so the fallback would show here as this log line
    // and not as a null pointer.
    EXPECT_FALSE(log().contains("plays silent"));
}

TEST_F(SoundBankTest, EachRecipeMakesTheLengthItIsKnownBy) {
    // A clip is made on first use at the length given beforehand: a recipe
    // that made more or less would be cut or padded (a loop would click).
    for (const std::string& recipe : SoundSynth::recipes()) {
        SCOPED_TRACE(recipe);
        std::vector<float> made;
        ASSERT_TRUE(SoundSynth::make(recipe, made));
        // Rounding absorbs the float error in length times rate. The comparison is in whole
        // samples, so a recipe that is off by a single one fails.
        EXPECT_EQ(made.size(), static_cast<std::size_t>(std::llround(SoundSynth::length(recipe) * SoundSynth::kRate)));
    }
    // Starts with a sample in it, to show that a failed make() empties the output and leaves no
    // old data behind.
    std::vector<float> none{1.0f};
    EXPECT_FALSE(SoundSynth::make("no such recipe", none));
    EXPECT_TRUE(none.empty());
    EXPECT_EQ(SoundSynth::length("no such recipe"), 0.0f);
}

TEST_F(SoundBankTest, LoopsRunOnIntoTheirStartWithoutAClick) {
    // The list is kept by hand: a new looping sound is checked here only once its name is added.
    for (const char* name : {"EngineOn", "EngineOff", "Wind", "Rain", "OceanLoop", "GarageAmbience", "PeopleChatter",
                             "Brake", "SkidAsphalt", "SkidGrass", "SkidSand"}) {
        SCOPED_TRACE(name);
        // The reference is used after the pointer returned by clip() has gone, so it relies on the
        // bank keeping the clip alive.
        const std::vector<float>& s = SoundBank::clip(name)->samples();
        // Stops the test on a very short clip. Below 10 samples a tenth would be 0, and the mean
        // would divide zero by zero.
        ASSERT_GT(s.size(), 1000u);
        // The jump from the last sample to the first is no bigger than the
        // steps the loop itself takes from one sample to the next.
        float largest = 0;
        // Starts at 1 so that the step over the seam is not counted in. Were it part of the
        // maximum, the check after it could never fail.
        for (std::size_t i = 1; i < s.size(); ++i) largest = std::max(largest, std::fabs(s[i] - s[i - 1]));
        EXPECT_LE(std::fabs(s.front() - s.back()), largest);
        // The loop's last tenth is as loud as its first: no fade that dips at the seam.
        auto rms = [&](std::size_t from, std::size_t to) {
            double sum = 0;
            for (std::size_t i = from; i < to; ++i) sum += static_cast<double>(s[i]) * s[i];
            return std::sqrt(sum / static_cast<double>(to - from));
        };
        const std::size_t tenth = s.size() / 10;
        // The tail is measured against the level of the whole loop, with a wide margin: where the
        // loop averages 0.3, its last tenth has to exceed 0.06. Noisy loops may vary that much,
        // while a fade to silence fails.
        EXPECT_GT(rms(s.size() - tenth, s.size()), 0.2 * rms(0, s.size()));
    }
}

TEST_F(SoundBankTest, ImpactsGrowWithTheStrengthOfTheHit) {
    // The sum of squares is not divided by the length, so a longer sound counts as stronger just
    // as a louder one does.
    auto energy = [](const char* name) {
        double sum = 0;
        for (float v : SoundBank::clip(name)->samples()) sum += static_cast<double>(v) * v;
        return sum;
    };
    // From weakest to strongest the order is 2, 1, 3, which is not the order of the numbers in the
    // names.
    EXPECT_LT(energy("DefaultCarImpact2"), energy("DefaultCarImpact1"));
    EXPECT_LT(energy("DefaultCarImpact1"), energy("DefaultCarImpact3"));
}

TEST_F(SoundBankTest, AScorePlaysItsNotesAtTheirPitchLengthAndPan) {
    MusicScore score;
    std::string error;
    // At tempo 60 a beat lasts one second, so a single one-beat note played twice makes 2 s. The
    // line starting with # is skipped, and a pan of -1 puts the note wholly on the left.
    ASSERT_TRUE(score.parse("tempo 60\nrepeat 2\n# one A a second, all on the left\nla organ 0.5 -1 : A4 1\n", error))
        << error;
    EXPECT_FLOAT_EQ(score.seconds(), 2.0f);
    const std::vector<float> s = score.render();
    // The samples are interleaved, left first: 2 seconds times 2 channels times kRate. Even
    // indices below are the left channel and i + 1 is the right.
    ASSERT_EQ(s.size(), 2u * 2 * MusicScore::kRate);
    int crossings = 0;
    float right = 0;
    // Covers the first second only, which is kRate pairs. Each left sample is compared with the
    // left one before it, two places back, so the loop begins at 2.
    for (std::size_t i = 2; i < static_cast<std::size_t>(MusicScore::kRate) * 2; i += 2) {
        if ((s[i - 2] < 0) != (s[i] < 0)) ++crossings;
        right = std::max(right, std::fabs(s[i + 1]));
    }
    // A cycle crosses zero twice, so about 880 crossings stand for 440 Hz. The margin leaves room
    // for lost or extra crossings at the ends of the note.
    EXPECT_NEAR(crossings / 2, 440, 12);  // a second of 440 Hz
    EXPECT_LT(right, 1e-6f);
    EXPECT_NEAR(Peak(s), MusicScore::kPeak, 1e-4f);

    // Repeats, chords, sharps and drums.
    ASSERT_TRUE(score.parse("tempo 120\nk drums 0.5 0 : [ k 1 s 1 ]x4\nc pluck 0.5 0.5 : C#4+E4+G#4 8\n", error)) << error;
    // Two drum hits repeated four times are 8 notes, and the chord counts as 3. Both tracks last 8
    // beats of half a second, which makes 4 s.
    EXPECT_EQ(score.note_count(), 8u + 3u);
    EXPECT_FLOAT_EQ(score.seconds(), 4.0f);
}

TEST_F(SoundBankTest, ADamagedScoreIsRefusedNamingItsLine) {
    // The expected text is searched for inside the message, so an entry may leave out the line
    // number. In the case that is too long, 64 beats repeated 64 times are 4096 beats, and at
    // tempo 30 each takes 2 s: 8192 s in all.
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {"tempo 100\nlead pulse 0.2 0 : H5 1\n", "line 2: 'H5' is not a note"},
        {"lead pulse 0.2 0 : C5\n", "line 1: 'C5' has no length"},
        {"lead pulse 0.2 0 : C5 0\n", "line 1: '0' is not a length"},
        {"lead trumpet 0.2 0 : C5 1\n", "line 1: unknown instrument 'trumpet'"},
        {"lead pulse 2 0 : C5 1\n", "line 1: a track's level is 0..1"},
        {"lead pulse 0.2 0 : [ C5 1\n", "line 1: a repeat that is not closed"},
        {"lead pulse 0.2 0 : [ C5 1 ]x99\n", "repeats other than 1..64"},
        {"tempo 1000\n", "line 1: 'tempo 1000' is not a setting"},
        {"d drums 0.2 0 : x 1\n", "'x' is not a drum"},
        {"# nothing here\n", "no notes"},
        {"tempo 30\nlead pulse 0.2 0 : [ C5 64 ]x64\n", "longer than 240 s"},
        {"lead pulse 0.2 0 : C5 1\0\n", "not text"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        MusicScore score;
        std::string error;
        // length() stops at the zero byte in the last case, so 2 is added there to take in that
        // byte and the newline after it. For the other texts this would read beyond the literal.
        const std::string text(c.text, std::char_traits<char>::length(c.text) + (std::string(c.error) == "not text" ? 2 : 0));
        EXPECT_FALSE(score.parse(text, error));
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
}

TEST_F(SoundBankTest, AMissingDamagedOrHugeScoreFileIsRefusedAndANameItLacksPlaysSilent) {
    std::string error;
    EXPECT_FALSE(SoundBank::from_score_file("Gone", (data_dir() / "Gone.txt").string(), error));
    EXPECT_NE(error.find("there is no score file"), std::string::npos) << error;

    const auto damaged = data_dir() / "Damaged.txt";
    // The first note is good and the second is not: the score is refused as a whole and not cut
    // down to its valid part.
    std::ofstream(damaged) << "tempo 120\nlead pulse 0.2 0 : C5 1 Q9 1\n";
    EXPECT_FALSE(SoundBank::from_score_file("Damaged", damaged.string(), error));
    EXPECT_NE(error.find("line 2: 'Q9' is not a note"), std::string::npos) << error;

    const auto huge = data_dir() / "Huge.txt";
    {
        // The inner block closes the stream, so that the file is complete on disk before it is
        // read.
        std::ofstream out(huge);
        out << "lead pulse 0.2 0 :";
        // Each note adds 5 bytes. With a limit of 65536 that is 13107 notes or 65535 bytes, and
        // the 18 bytes of the track's head carry the file over the limit.
        for (std::size_t i = 0; i < MusicScore::kMaxBytes / 5; ++i) out << " C5 1";
    }
    EXPECT_FALSE(SoundBank::from_score_file("Huge", huge.string(), error));
    EXPECT_NE(error.find("more than 65536"), std::string::npos) << error;

    const auto good = data_dir() / "Good.txt";
    std::ofstream(good) << "tempo 120\nlead pulse 0.2 0 : C5 1 E5 1\n";
    auto clip = SoundBank::from_score_file("Good", good.string(), error);
    ASSERT_TRUE(clip);
    // This has to be asked first: once the length and frame count below have been read, the
    // samples exist. Two beats at tempo 120 last 1 s, hence exactly kRate frames.
    EXPECT_FALSE(clip->is_rendered());  // made when it first plays
    EXPECT_FLOAT_EQ(clip->length(), 1.0f);
    EXPECT_EQ(clip->frame_count(), static_cast<std::size_t>(MusicScore::kRate));
    EXPECT_TRUE(clip->is_rendered());

    // An unknown name gives a silent clip of the length passed in, so code that times itself by
    // the clip still gets a usable value.
    auto none = SoundBank::clip("NoSuchSound", 2.0f);
    ASSERT_TRUE(none);
    EXPECT_FALSE(none->has_samples());
    EXPECT_FLOAT_EQ(none->length(), 2.0f);
    EXPECT_TRUE(log().contains("Sound \"NoSuchSound\" plays silent: the sound bank has no sound of that name"));
}

} // namespace
