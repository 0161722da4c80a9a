/*
 * Checks the effects and music switches of SoundSetting, the stored volumes behind them and the
 * audio sources registered to follow them. An effect goes into one of two static lists, chosen by
 * the flag given at registration, and those in the freeze list also fall silent while TimeManager
 * holds a pause lock. Flipping a switch acts on the registered sources at once, so the tests check
 * right after it, whereas they run frames after taking or releasing a lock. The later tests cover
 * components that register sources by themselves, a viewer of playback progress and the bus
 * ambience that lowers the music.
 */
#include <memory>
#include <optional>

#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/PersistentAudioSettings.h"
#include "engine/audio/PlaylistController.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Toggle.h"
#include "frame/audio/SoundSetting.h"
#include "frame/time/TimeManager.h"
#include "support/EngineTest.h"
#include "vehicle/passengers/SoundsStmosphere.h"

namespace {

using engine::PersistentAudioSettings;

class SoundSettingTest : public testing_support::EngineTest {
protected:
    // Returns a source that is already playing. Its clip loops, so it cannot run out during a
    // test, and a source found not playing was stopped by the code under test.
    engine::AudioSource* playing_source(const char* name) {
        auto* source = engine::GameObject::create(name)->add_component<engine::AudioSource>();
        source->clip = std::make_shared<engine::AudioClip>(name, 30.0f);
        source->loop = true;
        source->play();
        return source;
    }
    // The two helpers are not opposites: a source that is muted but still running is neither
    // audible nor silent_paused. Checking mute and pause together catches a switch that changes
    // only one of them.
    static bool audible(engine::AudioSource* s) { return !s->mute && s->is_playing(); }
    static bool silent_paused(engine::AudioSource* s) { return s->mute && s->is_paused(); }
};

TEST_F(SoundSettingTest, SwitchIsOffExactlyWhenTheStoredVolumeIsZero) {
    struct Case {
        // Empty means that nothing was ever stored, which is different from a stored 0.
        std::optional<float> stored;
        bool off;
    };
    for (const Case& c : {Case{std::nullopt, false}, Case{0.0f, true}, Case{1.0f, false}, Case{0.5f, false}}) {
        // Without this, the first case would see whatever was stored before it, and its missing
        // value could not be tested.
        store().clear();
        if (c.stored) {
            PersistentAudioSettings::set_sfx_volume(*c.stored);
            PersistentAudioSettings::set_music_volume(*c.stored);
        }
        // The -1 appears only in the failure message, where it marks the case with nothing stored.
        EXPECT_EQ(SoundSetting::MixerMuted(), c.off) << (c.stored ? *c.stored : -1);
        EXPECT_EQ(SoundSetting::MusicMuted(), c.off) << (c.stored ? *c.stored : -1);
    }
    // A switch stores plain 0 or 1. The last case left 0.5 behind, which already counted as on,
    // yet switching music on still writes 1.
    SoundSetting::set_MixerMuted(true);
    SoundSetting::set_MusicMuted(false);
    EXPECT_EQ(PersistentAudioSettings::sfx_volume(), 0.0f);
    EXPECT_EQ(PersistentAudioSettings::music_volume(), 1.0f);
}

TEST_F(SoundSettingTest, FirstFrameOfACopyStoresOneForNeverStoredSwitchesAndSetsItsToggles) {
    engine::GameObject* panel = engine::GameObject::create("Panel");
    auto* sound = engine::GameObject::create("SoundToggle")->add_component<engine::Toggle>();
    auto* music = engine::GameObject::create("MusicToggle")->add_component<engine::Toggle>();
    // The two toggles start from different situations: effects have no stored value and a toggle
    // that is off, music has a stored 0. The first frame must store 1 for effects, keep the 0 of
    // music and turn both toggles to match.
    sound->set_is_on_without_notify(false);
    PersistentAudioSettings::set_music_volume(0);
    // Inactive until both toggles are assigned, so that the component's first frame already finds
    // them.
    panel->set_active(false);
    auto* setting = panel->add_component<SoundSetting>();
    setting->sound = sound;
    setting->music = music;
    panel->set_active(true);
    step();
    EXPECT_EQ(PersistentAudioSettings::sfx_volume(), 1.0f);
    EXPECT_EQ(PersistentAudioSettings::music_volume(), 0.0f);
    EXPECT_TRUE(sound->is_on());
    EXPECT_FALSE(music->is_on());
    ASSERT_TRUE(SoundSetting::TimeFreezeChecker);
    EXPECT_EQ(SoundSetting::TimeFreezeChecker->game_object()->name(), "SoundsTimeFreezeChecker");

    // The toggles drive the switches; with the debug lines on, each says when, in single precision.
    setting->debugLog = true;
    sound->set_is_on(false);
    // One frame has run, so the time is 1/60 s. As a float it prints as 0.016666668, where a
    // double would show a row of sixes.
    EXPECT_TRUE(log().has(engine::LogLevel::Error, "Panel -> OnSound set isOn False -> 0.016666668"))
        << (log().lines(engine::LogLevel::Error).empty() ? "" : log().lines(engine::LogLevel::Error).back());
    EXPECT_TRUE(SoundSetting::MixerMuted());
    music->set_is_on(true);
    EXPECT_FALSE(SoundSetting::MusicMuted());
}

TEST_F(SoundSettingTest, RegisteredSourcesFollowBothSwitches) {
    engine::AudioSource* effect = playing_source("Horn");
    engine::AudioSource* engine_sound = playing_source("Engine");
    engine::AudioSource* tune = playing_source("Radio");
    // One source for each route: the plain effects list, the freeze list through the overload
    // taking a vector, and the music list. The effects switch must reach the first two and leave
    // the third playing.
    SoundSetting::AdditionSoundAudio(effect, false);
    SoundSetting::AdditionSoundAudio(std::vector<engine::AudioSource*>{engine_sound}, true);
    SoundSetting::AdditionMusicAudio(tune);

    SoundSetting::set_MixerMuted(true);
    EXPECT_TRUE(silent_paused(effect));
    EXPECT_TRUE(silent_paused(engine_sound));
    EXPECT_TRUE(audible(tune));
    SoundSetting::set_MusicMuted(true);
    EXPECT_TRUE(silent_paused(tune));

    SoundSetting::set_MixerMuted(false);
    SoundSetting::set_MusicMuted(false);
    EXPECT_TRUE(audible(effect));
    EXPECT_TRUE(audible(engine_sound));
    EXPECT_TRUE(audible(tune));
}

TEST_F(SoundSettingTest, RegistrationWhileOffMutesASingleSourceAndPausesAList) {
    SoundSetting::set_MixerMuted(true);
    engine::AudioSource* single = playing_source("Single");
    engine::AudioSource* listed = playing_source("Listed");
    // Four registrations, the repeated one and the null included, must leave two entries: a source
    // is listed once and nulls are dropped. The single source is muted but keeps running, while
    // the one from the vector is paused as well.
    SoundSetting::AdditionSoundAudio(single, false);
    SoundSetting::AdditionSoundAudio(single, false);
    SoundSetting::AdditionSoundAudio(std::vector<engine::AudioSource*>{listed, nullptr}, false);
    EXPECT_TRUE(single->mute);
    EXPECT_TRUE(single->is_playing());
    EXPECT_TRUE(silent_paused(listed));
    EXPECT_EQ(SoundSetting::additionSoundList.size(), 2u);

    // Destroyed sources are dropped by the next registration and skipped meanwhile.
    engine().destroy_immediate(single->game_object());
    SoundSetting::set_MixerMuted(false);
    EXPECT_TRUE(audible(listed));
    SoundSetting::AdditionSoundAudio(playing_source("Late"), false);
    // Again 2, now made up of the listed source and the late one: registering removed the dead
    // entry before the count was taken.
    EXPECT_EQ(SoundSetting::additionSoundList.size(), 2u);
}

TEST_F(SoundSettingTest, FreezeRegistryFallsSilentWhileAPauseLockIsHeld) {
    engine::GameObject* pause_window = engine::GameObject::create("PauseWindow");
    engine::AudioSource* bus = playing_source("Bus");
    engine::AudioSource* menu = playing_source("Menu");
    SoundSetting::AdditionSoundAudio(std::vector<engine::AudioSource*>{bus}, true);
    SoundSetting::AdditionSoundAudio(menu, false);
    step();

    // The lock is taken in the name of this object, and the same object is passed again to release
    // it.
    TimeManager::FreezeTime(pause_window);
    step();
    EXPECT_TRUE(silent_paused(bus));
    EXPECT_TRUE(audible(menu));

    // Effects on again while frozen: the plain registry sounds, the freeze registry waits for the clock.
    SoundSetting::set_MixerMuted(true);
    SoundSetting::set_MixerMuted(false);
    EXPECT_TRUE(audible(menu));
    EXPECT_TRUE(silent_paused(bus));

    TimeManager::UnFreezeTime(pause_window);
    // The return is only required within three frames, so the test does not depend on the exact
    // frame in which the clock is seen running.
    run_frames(3);
    EXPECT_TRUE(audible(bus));
}

TEST_F(SoundSettingTest, EffectsOffWhileFrozenKeepTheFreezeRegistryMutedAfterTheClockRuns) {
    engine::GameObject* pause_window = engine::GameObject::create("PauseWindow");
    engine::AudioSource* bus = playing_source("Bus");
    SoundSetting::AdditionSoundAudio(std::vector<engine::AudioSource*>{bus}, true);
    TimeManager::FreezeTime(pause_window);
    step();
    // Now the bus has two reasons to be silent. Releasing the lock removes only one of them, so it
    // must stay muted until the switch is on again as well.
    SoundSetting::set_MixerMuted(true);
    TimeManager::UnFreezeTime(pause_window);
    run_frames(3);
    EXPECT_TRUE(silent_paused(bus));
    // With the clock already running, the switch alone brings the source back, without another
    // frame.
    SoundSetting::set_MixerMuted(false);
    EXPECT_TRUE(audible(bus));
}

TEST_F(SoundSettingTest, MusicSwitchPausesPlaylistsAndSetsTheBusAmbienceLevels) {
    engine::GameObject* audio = engine::GameObject::create("AudioManager");
    auto* manager = audio->add_component<engine::AudioManager>();
    manager->music_playlists.push_back({"Cover", {std::make_shared<engine::AudioClip>("Theme", 60.0f)}});
    auto* controller = engine::GameObject::create(engine::PlaylistController::kObjectName)
                           ->add_component<engine::PlaylistController>();
    controller->start_playlist_on_awake = false;
    auto* ambience = engine::GameObject::create("Bus")->add_component<SoundsStmosphere>();
    // A level that is neither 0 nor 1 shows what the switch does with it: off writes 0 and on
    // writes 1, so the earlier 0.4 is not restored.
    ambience->fadeOutMusicOldVolume = ambience->fadeOutMusicCurrentVolume = 0.4f;
    SoundSetting::PlayMusic("Cover", 0, false);
    step();
    // Required for the rest to mean anything: only a playlist that is running can show that the
    // switch pauses it and later resumes it.
    ASSERT_TRUE(controller->is_playing());

    SoundSetting::set_MusicMuted(true);
    EXPECT_TRUE(controller->is_paused());
    EXPECT_FLOAT_EQ(manager->playlist_master_volume(), 0.0f);
    EXPECT_FLOAT_EQ(ambience->fadeOutMusicOldVolume, 0.0f);
    EXPECT_FLOAT_EQ(ambience->fadeOutMusicCurrentVolume, 0.0f);
    SoundSetting::set_MusicMuted(false);
    EXPECT_TRUE(controller->is_playing());
    EXPECT_FLOAT_EQ(ambience->fadeOutMusicOldVolume, 1.0f);
    EXPECT_FLOAT_EQ(ambience->fadeOutMusicCurrentVolume, 1.0f);
}

} // namespace

#include "frame/audio/SoundSettingAudioInfoViewer.h"
#include "frame/audio/SoundSetting_AudioSource.h"
#include "frame/audio/SoundVolumeCheck.h"

namespace {

TEST_F(SoundSettingTest, CompanionsRegisterTheirSourcesAndNewChildrenOnce) {
    SoundSetting::set_MixerMuted(true);
    engine::GameObject* bus = engine::GameObject::create("Bus");
    engine::AudioSource* door = playing_source("Door");
    door->game_object()->transform()->set_parent(bus->transform());
    bus->set_active(false);
    auto* registrar = bus->add_component<SoundSetting_AudioSource>();
    // Door is already a child at this point, so it is collected while the bus is inactive.
    // Children that arrive later depend on the automatic detection turned on in the next line.
    registrar->CollectItems();
    registrar->autoDetectSelfChild = true;
    bus->set_active(true);
    step();
    EXPECT_TRUE(silent_paused(door));
    // The registrar puts its sources into the freeze list, so they fall silent under a pause lock
    // as well.
    EXPECT_EQ(SoundSetting::additionSoundMuteInTimeFreezeList.size(), 1u);

    engine::AudioSource* horn = playing_source("Horn");
    horn->game_object()->transform()->set_parent(bus->transform());
    // One frame is enough to notice the new child. The counts of 2 below also show that Door was
    // not registered a second time.
    step();
    EXPECT_TRUE(horn->mute);
    EXPECT_EQ(SoundSetting::additionSoundMuteInTimeFreezeList.size(), 2u);
    EXPECT_EQ(registrar->childTransforms.size(), 2u);

    auto* check = engine::GameObject::create("Beep")->add_component<engine::AudioSource>();
    check->game_object()->add_component<SoundVolumeCheck>();
    step();
    EXPECT_TRUE(check->mute);
    // This companion uses the plain list, where its source is the only entry, as those of the bus
    // went to the other one.
    EXPECT_EQ(SoundSetting::additionSoundList.size(), 1u);
}

TEST_F(SoundSettingTest, InfoViewerWithoutAClipShowsLengthMinusOne) {
    auto* source = engine::GameObject::create("Radio")->add_component<engine::AudioSource>();
    source->play_on_awake = false;
    auto* viewer = source->game_object()->add_component<SoundSettingAudioInfoViewer>();
    viewer->targetAudio = source;
    step();
    // A length of -1 tells a missing clip from an empty one, and the progress stays at 0 when
    // there is no length to divide by.
    EXPECT_FLOAT_EQ(viewer->length, -1.0f);
    EXPECT_FLOAT_EQ(viewer->process, 0.0f);

    source->clip = std::make_shared<engine::AudioClip>("Song", 10.0f);
    viewer->targetSartTime = 5;
    viewer->PlayBySetStart();
    step();
    EXPECT_TRUE(viewer->nowPlaying);
    EXPECT_FLOAT_EQ(viewer->length, 10.0f);
    // Started at 5 s of a 10 s clip, playback is half way through. The one frame since then adds
    // less than 0.002, which the tolerance covers.
    EXPECT_NEAR(viewer->process, 0.5f, 0.01f);
}

TEST_F(SoundSettingTest, BusAmbienceDipsTheMusicWhileTheDoorIsOpen) {
    auto* manager = engine::GameObject::create("AudioManager")->add_component<engine::AudioManager>();
    auto* ambience = engine::GameObject::create("Bus")->add_component<SoundsStmosphere>();
    ambience->soundVolumeLerpSpeed = 60;  // the whole way in one frame of 1/60 s
    // The static reference is set as soon as the component is added, before any frame has run.
    EXPECT_EQ(SoundsStmosphere::Instance.get(), ambience);
    ambience->OpenBusDoor();
    step();
    // An open door lowers the music to a quarter, reached in the frame after the call. Closing it
    // restores full volume at once, with no frame before the check.
    EXPECT_FLOAT_EQ(manager->playlist_master_volume(), 0.25f);
    ambience->CloseBusDoor();
    EXPECT_FLOAT_EQ(manager->playlist_master_volume(), 1.0f);
    engine::destroy(ambience->game_object());
    step();
    // The static reference turns false when its component is destroyed, so it can be tested before
    // use and does not keep pointing at the old bus.
    EXPECT_FALSE(SoundsStmosphere::Instance);
}

} // namespace
