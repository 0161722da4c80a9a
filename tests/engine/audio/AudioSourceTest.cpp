/*
 * Checks the playback state of a source rather than its sound: the clips carry just a length, and
 * the tests read the position, the playing flags and the counters. The fixture makes a speaker
 * with such a clip; a test then plays, pauses, stops, disables or destroys it and runs frames, in
 * which the position moves on. A frame is a sixtieth of a second, so 30 frames are half a second
 * of clip at pitch 1. The pause set through AudioListener acts on the sources from outside and has
 * to be lifted before their positions move again.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "support/EngineTest.h"

namespace {

class AudioSourceTest : public testing_support::EngineTest {
protected:
    engine::AudioSource* make_source(float clip_length, bool loop = false) {
        auto* go = engine::GameObject::create("Speaker");
        auto* s = go->add_component<engine::AudioSource>();
        s->clip = std::make_shared<engine::AudioClip>("hum", clip_length);
        s->loop = loop;
        return s;
    }
};

TEST_F(AudioSourceTest, NonLoopingClipStopsAtItsEndWithThePositionBackAtZero) {
    auto* s = make_source(1.0f);
    s->play();
    EXPECT_TRUE(s->is_playing());
    run_frames(30);
    EXPECT_TRUE(s->is_playing());
    EXPECT_NEAR(s->time(), 0.5f, 1e-4);
    run_frames(30);
    EXPECT_FALSE(s->is_playing());
    EXPECT_EQ(s->time(), 0.0f);
    EXPECT_EQ(s->completed_count(), 1);
    // A source that has reached its end is let go by the audio system, without a call to stop().
    EXPECT_EQ(engine().service<engine::AudioSystem>().tracked_count(), 0);
}

TEST_F(AudioSourceTest, LoopingClipWrapsAndKeepsPlaying) {
    auto* s = make_source(1.0f, true);
    s->play();
    // 90 frames are 1.5 s, which wraps once to 0.5. A wrap is not a completion, so the count below
    // stays at zero.
    run_frames(90);
    EXPECT_TRUE(s->is_playing());
    EXPECT_NEAR(s->time(), 0.5f, 1e-4);
    EXPECT_EQ(s->completed_count(), 0);
}

TEST_F(AudioSourceTest, PauseHoldsThePositionUnpauseResumesStopRewinds) {
    auto* s = make_source(2.0f);
    s->play();
    run_frames(30);
    s->pause();
    EXPECT_FALSE(s->is_playing());
    EXPECT_TRUE(s->is_paused());
    run_frames(60);
    EXPECT_NEAR(s->time(), 0.5f, 1e-4);
    s->unpause();
    EXPECT_TRUE(s->is_playing());
    run_frames(30);
    EXPECT_NEAR(s->time(), 1.0f, 1e-4);
    s->stop();
    EXPECT_FALSE(s->is_playing());
    EXPECT_EQ(s->time(), 0.0f);
    s->unpause();  // a stopped source does not come back
    EXPECT_FALSE(s->is_playing());
}

TEST_F(AudioSourceTest, PlayRestartsFromTheBeginning) {
    auto* s = make_source(2.0f);
    s->play();
    run_frames(30);
    s->play();
    EXPECT_EQ(s->time(), 0.0f);
    EXPECT_EQ(s->play_count(), 2);
}

TEST_F(AudioSourceTest, RunsOnUnscaledTimeAtThePitchRate) {
    auto* s = make_source(10.0f);
    s->pitch = 2.0f;
    // With scaled time at a standstill the position still moves: 60 frames are one real second,
    // times a pitch of 2 makes 2 s.
    engine().time().set_time_scale(0.0f);
    s->play();
    run_frames(60);
    EXPECT_NEAR(s->time(), 2.0f, 1e-4);
    s->pitch = 0.0f;  // a stalled engine sound holds its place
    run_frames(60);
    EXPECT_NEAR(s->time(), 2.0f, 1e-4);
}

TEST_F(AudioSourceTest, SetTimeIsClampedToTheClip) {
    auto* s = make_source(3.0f);
    s->set_time(5.0f);
    EXPECT_EQ(s->time(), 3.0f);
    s->set_time(-1.0f);
    EXPECT_EQ(s->time(), 0.0f);
    s->set_time(1.5f);
    EXPECT_EQ(s->time(), 1.5f);
    // Without a clip there is no length to clamp to, and the call leaves the position at 1.5.
    s->clip = nullptr;
    s->set_time(1.0f);
    EXPECT_EQ(s->time(), 1.5f);
}

TEST_F(AudioSourceTest, WithoutAClipNothingPlays) {
    auto* s = make_source(1.0f);
    s->clip = nullptr;
    s->play();
    EXPECT_FALSE(s->is_playing());
    EXPECT_EQ(log().count(engine::LogLevel::Warning), 0);
}

TEST_F(AudioSourceTest, DisablingStopsItAndEnablingReplaysOnlyWithPlayOnAwake) {
    auto* s = make_source(5.0f);
    s->play();
    run_frames(10);
    s->set_enabled(false);
    EXPECT_FALSE(s->is_playing());
    EXPECT_EQ(s->time(), 0.0f);
    s->play_on_awake = false;
    s->set_enabled(true);
    EXPECT_FALSE(s->is_playing());
    s->set_enabled(false);
    s->play_on_awake = true;
    s->set_enabled(true);
    EXPECT_TRUE(s->is_playing());

    // Switching the object off stops the sound just as disabling the component does, and play() is
    // then refused with a warning.
    s->game_object()->set_active(false);
    EXPECT_FALSE(s->is_playing());
    s->play();
    EXPECT_FALSE(s->is_playing());
    EXPECT_TRUE(log().has(engine::LogLevel::Warning, "Can not play a disabled audio source"));
}

TEST_F(AudioSourceTest, PlayOnAwakeStartsAnInstantiatedTemplateCopy) {
    auto* s = make_source(1.0f);
    // The template is disabled before it is copied, so the copy starts out disabled too and
    // enabling it is what sets off play_on_awake.
    s->set_enabled(false);
    s->play_on_awake = true;
    s->volume = 0.25f;
    auto* copy = engine().instantiate(*s->game_object())->get_component<engine::AudioSource>();
    copy->set_enabled(true);
    EXPECT_TRUE(copy->is_playing());
    EXPECT_EQ(copy->volume, 0.25f);
    EXPECT_EQ(copy->clip, s->clip);
}

TEST_F(AudioSourceTest, OneShotsSoundOnTopWithoutTouchingTheClip) {
    auto* s = make_source(4.0f);
    auto bang = std::make_shared<engine::AudioClip>("bang", 0.5f);
    s->play_one_shot(bang, 0.5f);
    EXPECT_TRUE(s->is_playing());
    EXPECT_EQ(s->time(), 0.0f);
    ASSERT_EQ(s->one_shots().size(), 1u);
    EXPECT_EQ(s->one_shots()[0].volume_scale, 0.5f);
    // 30 frames would end exactly on the shot's 0.5 s; one more takes it clear of rounding.
    run_frames(31);
    EXPECT_FALSE(s->is_playing());
    EXPECT_TRUE(s->one_shots().empty());
}

TEST_F(AudioSourceTest, ListenerPauseFreezesEverySource) {
    auto* s = make_source(1.0f);
    s->play();
    engine::AudioListener::set_pause(true);
    run_frames(120);
    // Unlike the source's own pause(), the listener's pause leaves is_playing() true while the
    // position stands still.
    EXPECT_TRUE(s->is_playing());
    EXPECT_EQ(s->time(), 0.0f);
    engine::AudioListener::set_pause(false);
    run_frames(30);
    EXPECT_NEAR(s->time(), 0.5f, 1e-4);
    engine::AudioListener::set_volume(3.0f);
    EXPECT_EQ(engine::AudioListener::volume(), 1.0f);
}

TEST_F(AudioSourceTest, DelayedPlayStartsTheClipLater) {
    auto* s = make_source(1.0f);
    s->play_delayed(0.5f);
    EXPECT_TRUE(s->is_playing());
    // 29 frames are about 0.483 s, just short of the delay. The 31 that follow make one second in
    // all, of which 0.5 s belongs to the clip.
    run_frames(29);
    EXPECT_EQ(s->time(), 0.0f);
    run_frames(31);
    EXPECT_NEAR(s->time(), 0.5f, 1e-4);
}

TEST_F(AudioSourceTest, DestroyedSourceIsDroppedFromTheAudioStep) {
    auto* s = make_source(1.0f);
    s->play();
    engine().destroy(s->game_object());
    run_frames(3);
    EXPECT_EQ(engine().service<engine::AudioSystem>().tracked_count(), 0);
}

} // namespace
