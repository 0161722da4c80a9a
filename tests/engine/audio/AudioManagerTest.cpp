/*
 * Exercises the audio layer in simulated time: sound groups, playlists, stored volumes and sounds
 * triggered by UI messages. Most tests build a manager with the same small set of groups and
 * playlists, act through AudioManager's static calls or a PlaylistController, then step frames and
 * look at the audio sources, the log and the list of recorded plays. Timing checks depend on the
 * clip lengths given in make_manager and on frames of 1/60 second. Stored volumes go through the
 * preference store, which is why they can be tested across an engine restart.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioManager.h"
#include "engine/audio/EventSounds.h"
#include "engine/audio/PersistentAudioSettings.h"
#include "engine/audio/PlaylistController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/SceneManager.h"
#include "support/EngineTest.h"

namespace {

using engine::AudioManager;
using engine::PersistentAudioSettings;
using engine::PlaylistController;

// Makes a clip from a name and a length in seconds; the name identifies it in checks and the
// length decides when playback ends.
std::shared_ptr<engine::AudioClip> clip(const std::string& name, float length) {
    return std::make_shared<engine::AudioClip>(name, length);
}

class AudioManagerTest : public testing_support::EngineTest {
protected:
    // The numbers here are used throughout the tests. "Buy" has a single variation, so a second
    // play finds it busy; "door" has two at full level, so two plays can overlap. The "Cover"
    // clips last one second and the "InGame" clips three, which sets how long the playlist tests
    // must run.
    AudioManager* make_manager() {
        auto* go = engine::GameObject::create("AudioManager");
        auto* m = go->add_component<AudioManager>();
        m->create_sound_group("Buy", {{clip("buy", 1.0f), 0.5f}}, 0.8f);
        m->create_sound_group("door", {{clip("door1", 2.0f)}, {clip("door2", 2.0f)}});
        m->music_playlists.push_back({"Cover", {clip("menu1", 1.0f), clip("menu2", 1.0f)}});
        m->music_playlists.push_back({"InGame", {clip("drive1", 3.0f), clip("drive2", 3.0f), clip("drive3", 3.0f)}});
        return m;
    }
    // The object takes the controller's own name constant. No playlist is chosen here, so the
    // controller stays silent until a test starts one or sets a start playlist.
    PlaylistController* make_controller() {
        auto* go = engine::GameObject::create(PlaylistController::kObjectName);
        return go->add_component<PlaylistController>();
    }
};

TEST_F(AudioManagerTest, PlayingAGroupReturnsTheActingVariationAndRecordsTheCall) {
    auto* m = make_manager();
    m->set_master_volume(0.5f);
    step();
    auto result = AudioManager::play_sound("Buy", 0.5f, 1.2f);
    ASSERT_TRUE(result.sound_played);
    ASSERT_TRUE(result.audio_source);
    EXPECT_EQ(result.audio_source->clip->name(), "buy");
    EXPECT_TRUE(result.audio_source->is_playing());
    // variation 0.5 x group 0.8 x asked 0.5 x master 0.5
    EXPECT_NEAR(result.audio_source->volume, 0.1f, 1e-6);
    EXPECT_EQ(result.audio_source->pitch, 1.2f);
    EXPECT_EQ(result.acting_variation->name(), "buy");
    EXPECT_TRUE(AudioManager::is_sound_group_playing("Buy"));

    ASSERT_EQ(AudioManager::played().size(), 1u);
    const auto& r = AudioManager::played()[0];
    EXPECT_EQ(r.group, "Buy");
    // The record keeps the volume the caller asked for, 0.5, and not the mixed level of 0.1 that
    // the source plays at.
    EXPECT_EQ(r.volume, 0.5f);
    // One step ran before the play, so the recorded time is one frame, 1/60 second.
    EXPECT_NEAR(r.time, 1.0 / 60.0, 1e-9);
    EXPECT_TRUE(r.played);
    EXPECT_EQ(r.variation, "buy");

    // The clip is one second long at normal pitch, so this run is long enough for it to end and
    // free its variation.
    run_for(1.0);
    EXPECT_FALSE(AudioManager::is_sound_group_playing("Buy"));
}

// Every request leaves a record, whether it plays or not: one before the manager exists, then one
// that plays, one busy, one unknown and one with an empty name, five in all. The first record
// outlives the creation of the manager.
TEST_F(AudioManagerTest, BusyUnknownAndMissingManagerPlayNothingButAreRecorded) {
    AudioManager::play_sound("Buy");
    EXPECT_TRUE(log().has(engine::LogLevel::Warning, "There is no audio manager: sound group \"Buy\" was not played"));
    make_manager();
    auto first = AudioManager::play_sound("Buy");
    auto busy = AudioManager::play_sound("Buy");  // its only variation plays
    auto unknown = AudioManager::play_sound("Nope");
    auto empty = AudioManager::play_sound("");
    EXPECT_TRUE(first.sound_played);
    EXPECT_FALSE(busy.sound_played);
    EXPECT_FALSE(busy.audio_source);
    EXPECT_FALSE(unknown.sound_played);
    EXPECT_FALSE(empty.sound_played);
    EXPECT_TRUE(log().has(engine::LogLevel::Warning, "There is no sound group named \"Nope\""));
    ASSERT_EQ(AudioManager::played().size(), 5u);
    EXPECT_FALSE(AudioManager::played()[0].played);
    EXPECT_TRUE(AudioManager::played()[1].played);
    EXPECT_FALSE(AudioManager::played()[2].played);
}

// No frame passes between the three plays, so both two-second variations are still busy when the
// third is asked for. Stopping the group then acts on the sources at once, without a step.
TEST_F(AudioManagerTest, GroupVariationsPlayTogetherUntilAllAreBusy) {
    make_manager();
    auto a = AudioManager::play_sound("door");
    auto b = AudioManager::play_sound("door");
    auto c = AudioManager::play_sound("door");
    ASSERT_TRUE(a.sound_played);
    ASSERT_TRUE(b.sound_played);
    EXPECT_NE(a.audio_source.get(), b.audio_source.get());
    EXPECT_FALSE(c.sound_played);
    AudioManager::stop_all_of_sound("door");
    EXPECT_FALSE(a.audio_source->is_playing());
    EXPECT_FALSE(b.audio_source->is_playing());
    EXPECT_FALSE(AudioManager::is_sound_group_playing("door"));
}

TEST_F(AudioManagerTest, FadeOutLowersTheLevelOverTheTimeThenStops) {
    make_manager();
    step();
    auto a = AudioManager::play_sound("door");
    auto b = AudioManager::play_sound("door");
    engine().time().set_time_scale(0.0f);  // fades run on real time
    AudioManager::fade_out_all_of_sound("door", 1.0f);
    // Thirty frames are half of the one-second fade, so the level should be 1 - 0.5 = 0.5. The
    // tolerance of 0.02 leaves room for one frame's change, about 0.017.
    run_frames(30);
    EXPECT_NEAR(a.audio_source->volume, 0.5f, 0.02f);
    EXPECT_NEAR(b.audio_source->volume, 0.5f, 0.02f);
    EXPECT_TRUE(AudioManager::is_sound_group_playing("door"));
    // This makes 61 frames in all, one past the end of the fade. The clips last two seconds, so it
    // is the fade that stopped them and not their own end.
    run_frames(31);
    EXPECT_FALSE(AudioManager::is_sound_group_playing("door"));
    // The next play starts at the full level again.
    auto again = AudioManager::play_sound("door");
    EXPECT_EQ(again.audio_source->volume, 1.0f);
}

TEST_F(AudioManagerTest, ThreeDimensionalPlaysPlaceOrFollow) {
    make_manager();
    auto* bus = engine::GameObject::create("Bus");
    step();
    // A play at a position is placed immediately, while a followed transform is copied as frames
    // run, hence the step after the bus moves.
    auto at = AudioManager::play_sound_3d_at_position("door", {1, 2, 3});
    auto follow = AudioManager::play_sound_3d_follow_transform("door", bus->transform());
    EXPECT_EQ(at.audio_source->transform()->position(), engine::Vector3(1, 2, 3));
    EXPECT_EQ(at.audio_source->spatial_blend, 1.0f);
    bus->transform()->set_position({10, 0, 5});
    step();
    EXPECT_EQ(follow.audio_source->transform()->position(), engine::Vector3(10, 0, 5));
    EXPECT_EQ(AudioManager::played().back().followed, "Bus");
}

TEST_F(AudioManagerTest, DelayedPlayIsScheduled) {
    make_manager();
    // An absent pitch means normal pitch, 1.0, and the last argument is the delay in seconds.
    auto r = AudioManager::play_sound("Buy", 1.0f, std::nullopt, 0.5f);
    EXPECT_TRUE(r.sound_scheduled);
    EXPECT_EQ(r.audio_source->pitch, 1.0f);
    // 29 frames are about 0.483 seconds, just short of the 0.5 second delay, so the clip has not
    // moved. Six more make 35 frames, about 0.583 seconds, and it is running.
    run_frames(29);
    EXPECT_EQ(r.audio_source->time(), 0.0f);
    run_frames(6);
    EXPECT_GT(r.audio_source->time(), 0.0f);
}

TEST_F(AudioManagerTest, MasterVolumeAppliesToWhatPlays) {
    auto* m = make_manager();
    auto r = AudioManager::play_sound("door");
    // A change of master volume reaches a source that is already playing, without waiting for a
    // step or a new play. Values above 1 are clamped, so 4 becomes 1.
    m->set_master_volume(0.25f);
    EXPECT_EQ(r.audio_source->volume, 0.25f);
    m->set_master_volume(4.0f);
    EXPECT_EQ(m->master_volume(), 1.0f);
}

TEST_F(AudioManagerTest, TheFirstManagerPersistsAndLaterCopiesRemoveThemselves) {
    auto& scenes = engine().scenes();
    // Each scene makes its own manager. The first moves to the kept scene and so survives loading
    // "B", where the second one finds it and goes away.
    scenes.add_to_build_list("A", [&](engine::Scene&) { make_manager(); });
    scenes.add_to_build_list("B", [&](engine::Scene&) { make_manager(); });
    scenes.load_scene("A");
    step();
    AudioManager* first = AudioManager::instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->game_object()->scene(), scenes.kept_scene());
    scenes.load_scene("B");
    // A few frames let the duplicate's removal take effect before the managers are counted.
    run_frames(3);
    EXPECT_EQ(AudioManager::instance(), first);
    EXPECT_EQ(engine().find_objects_of_type<AudioManager>().size(), 1u);
    // Still two groups: the duplicate has not added its own to the surviving manager.
    EXPECT_EQ(first->sound_groups().size(), 2u);
    // Once the manager is destroyed, the instance must read as null and not as a stale pointer.
    engine().destroy(first->game_object());
    step();
    EXPECT_EQ(AudioManager::instance(), nullptr);
}

TEST_F(AudioManagerTest, DuplicateGroupNamesAreRefused) {
    auto* m = make_manager();
    // A refused group comes back as null, so callers must check the result; the existing group
    // keeps its single variation.
    EXPECT_EQ(m->create_sound_group("Buy", {{clip("x", 1)}}), nullptr);
    EXPECT_TRUE(log().has(engine::LogLevel::Error, "There is already a sound group named \"Buy\""));
    EXPECT_EQ(m->find_sound_group("Buy")->variations().size(), 1u);
}

// --- playlists

TEST_F(AudioManagerTest, PlaylistStartsPlaysThroughItsClipsAndLoops) {
    make_manager();
    auto* pc = make_controller();
    EXPECT_FALSE(pc->is_playing());
    EXPECT_EQ(pc->current_playlist_name(), "");
    pc->start_playlist("Cover");
    EXPECT_TRUE(pc->is_playing());
    EXPECT_EQ(pc->current_playlist_name(), "Cover");
    EXPECT_EQ(pc->current_clip()->name(), "menu1");
    // Each run equals one clip's length: after the first the second clip plays, and after the next
    // the list wraps to its start.
    run_for(1.0);
    EXPECT_EQ(pc->current_clip()->name(), "menu2");
    run_for(1.0);
    EXPECT_EQ(pc->current_clip()->name(), "menu1");
    EXPECT_TRUE(pc->is_playing());
    EXPECT_EQ(AudioManager::playlist_controller(), pc);
}

TEST_F(AudioManagerTest, PlaylistsPauseUnpauseAndStopTogether) {
    make_manager();
    auto* pc = make_controller();
    pc->start_playlist("InGame");
    pc->play_song("drive3");
    EXPECT_EQ(pc->current_clip()->name(), "drive3");
    AudioManager::pause_all_playlists();
    EXPECT_FALSE(pc->is_playing());
    EXPECT_TRUE(pc->is_paused());
    // Five seconds is longer than the three-second clip, so finding "drive3" still current
    // afterwards shows that a pause holds the playback position.
    run_for(5.0);
    AudioManager::unpause_all_playlists();
    EXPECT_TRUE(pc->is_playing());
    EXPECT_EQ(pc->current_clip()->name(), "drive3");
    AudioManager::stop_all_playlists();
    EXPECT_FALSE(pc->is_playing());
    // Stopping keeps the playlist's name, so the name alone does not tell whether music is
    // playing.
    EXPECT_EQ(pc->current_playlist_name(), "InGame");
    // Longer than one clip, to show that a stopped playlist does not move on to its next clip by
    // itself.
    run_for(4.0);
    EXPECT_FALSE(pc->is_playing());
}

TEST_F(AudioManagerTest, UnknownPlaylistOrClipLeavesTheMusicAlone) {
    make_manager();
    auto* pc = make_controller();
    pc->start_playlist("Cover");
    pc->start_playlist("free");
    // "drive1" exists, but in "InGame"; songs are looked for in the current playlist alone.
    pc->play_song("drive1");
    EXPECT_EQ(pc->current_playlist_name(), "Cover");
    EXPECT_EQ(pc->current_clip()->name(), "menu1");
    EXPECT_TRUE(pc->is_playing());
    EXPECT_TRUE(log().has(engine::LogLevel::Warning, "There is no playlist named \"free\""));
    EXPECT_TRUE(log().has(engine::LogLevel::Warning, "The playlist \"Cover\" has no clip named \"drive1\""));
}

TEST_F(AudioManagerTest, ConfiguredStartPlaylistStartsWhenTheControllerFirstRuns) {
    make_manager();
    auto* pc = make_controller();
    // Must be set before the first step, since the controller reads it when it first runs.
    pc->start_playlist_name = "Cover";
    step();
    EXPECT_EQ(pc->current_playlist_name(), "Cover");
    EXPECT_TRUE(pc->is_playing());
}

TEST_F(AudioManagerTest, PlaylistMasterVolumeScalesTheControllers) {
    auto* m = make_manager();
    auto* pc = make_controller();
    pc->playlist_volume = 0.5f;
    pc->start_playlist("Cover");
    m->set_playlist_master_volume(0.3f);
    // The source's level is the controller's volume times the playlist master: 0.5 x 0.3 = 0.15.
    EXPECT_NEAR(pc->audio_source()->volume, 0.15f, 1e-6);
    run_for(1.0);  // the next clip keeps the level
    EXPECT_NEAR(pc->audio_source()->volume, 0.15f, 1e-6);
}

TEST_F(AudioManagerTest, StopEverythingSilencesGroupsAndPlaylists) {
    make_manager();
    auto* pc = make_controller();
    pc->start_playlist("Cover");
    AudioManager::play_sound("door");
    AudioManager::stop_everything();
    EXPECT_FALSE(pc->is_playing());
    EXPECT_FALSE(AudioManager::is_sound_group_playing("door"));
}

// --- persisted volumes

TEST_F(AudioManagerTest, PersistedVolumesReadNothingUntilWrittenAndApplyAtOnce) {
    // The getters return an optional, so a volume never written can be told apart from a stored 0,
    // which means silence.
    EXPECT_FALSE(PersistentAudioSettings::sfx_volume().has_value());
    EXPECT_FALSE(PersistentAudioSettings::music_volume().has_value());
    PersistentAudioSettings::set_sfx_volume(0.0f);  // no manager yet: stored only
    auto* m = make_manager();
    EXPECT_EQ(m->master_volume(), 0.0f);  // taken when it woke
    PersistentAudioSettings::set_sfx_volume(1.0f);
    PersistentAudioSettings::set_music_volume(0.0f);
    EXPECT_EQ(m->master_volume(), 1.0f);
    EXPECT_EQ(m->playlist_master_volume(), 0.0f);
    EXPECT_EQ(PersistentAudioSettings::sfx_volume(), 1.0f);
    EXPECT_EQ(PersistentAudioSettings::music_volume(), 0.0f);
    EXPECT_EQ(store().get(PersistentAudioSettings::kSfxVolumeKey)->kind, engine::PrefValue::Kind::Float);
}

TEST_F(AudioManagerTest, PersistedVolumesSurviveARestart) {
    PersistentAudioSettings::set_sfx_volume(0.0f);
    PersistentAudioSettings::set_music_volume(1.0f);
    // The manager is created after the restart, so the levels it wakes with can come from the
    // stored preferences and not from earlier objects.
    restart_engine();
    EXPECT_EQ(PersistentAudioSettings::sfx_volume(), 0.0f);
    EXPECT_EQ(PersistentAudioSettings::music_volume(), 1.0f);
    auto* m = make_manager();
    EXPECT_EQ(m->master_volume(), 0.0f);
    EXPECT_EQ(m->playlist_master_volume(), 1.0f);
}

TEST_F(AudioManagerTest, NonNumberVolumeIsRefused) {
    PersistentAudioSettings::set_music_volume(0.5f);
    // A NaN is turned away with one logged error and the stored 0.5 stays. It has to be caught
    // explicitly, because range comparisons with NaN are false.
    PersistentAudioSettings::set_music_volume(std::nanf(""));
    EXPECT_EQ(PersistentAudioSettings::music_volume(), 0.5f);
    EXPECT_EQ(log().count(engine::LogLevel::Error), 1);
}

// --- event sounds

TEST_F(AudioManagerTest, EventSoundsAnswerTheUiMessagesWhenTheirSwitchIsOn) {
    make_manager();
    auto* panel = engine::GameObject::create("Panel");
    auto* es = panel->add_component<engine::EventSounds>();
    // Both groups are named but just the hide switch is on, so a group name alone is not enough to
    // make a sound.
    es->ui_show_sound_group = "Buy";
    es->ui_hide_sound_group = "door";
    es->use_ui_hide_sound = true;

    // The result of 1 counts the component that received the message, even though it plays and
    // records nothing while its switch is off.
    EXPECT_EQ(panel->send_message("TAVOUIShow"), 1);  // switch off: silent
    EXPECT_TRUE(AudioManager::played().empty());
    panel->send_message("TAVOUIHide");
    ASSERT_EQ(AudioManager::played().size(), 1u);
    EXPECT_EQ(AudioManager::played()[0].group, "door");
    EXPECT_EQ(AudioManager::played()[0].volume, 1.0f);
    es->use_ui_show_sound = true;
    panel->send_message("TAVOUIShow");
    ASSERT_EQ(AudioManager::played().size(), 2u);
    EXPECT_EQ(AudioManager::played()[1].group, "Buy");
}

} // namespace
