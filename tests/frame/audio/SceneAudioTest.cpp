// Scene music, ambient sounds, the audio-source switch and the small settings
// panel.

#include <memory>

#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/PersistentAudioSettings.h"
#include "engine/audio/PlaylistController.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/notify/NotificationCenter.h"
#include "engine/ui/RectTransform.h"
#include "frame/audio/BGMStayCtrl.h"
#include "frame/audio/EasySetting.h"
#include "frame/audio/SceneSoundPlay.h"
#include "frame/audio/SoundOpenClose.h"
#include "support/EngineTest.h"
#include "ui/tween/UITween.h"

namespace {

using engine::GameObject;
using engine::PersistentAudioSettings;

// A scene with one AudioManager, holding the playlists Cover and City and the group
// Water_OceanLoop, and one PlaylistController. The names matter: the tests add BGMStayCtrl and
// SceneSoundPlay with their default settings and expect them to reach Cover and Water_OceanLoop.
class SceneAudioTest : public testing_support::EngineTest {
protected:
    SceneAudioTest() {
        GameObject* audio = GameObject::create("AudioManager");
        manager = audio->add_component<engine::AudioManager>();
        manager->music_playlists.push_back({"Cover", {std::make_shared<engine::AudioClip>("Theme", 60.0f)}});
        manager->music_playlists.push_back({"City", {std::make_shared<engine::AudioClip>("Street", 60.0f)}});
        manager->create_sound_group("Water_OceanLoop", {{std::make_shared<engine::AudioClip>("Ocean", 20.0f)}});
        controller = GameObject::create(engine::PlaylistController::kObjectName)
                         ->add_component<engine::PlaylistController>();
        // Cleared before the first frame runs, so that the controller is idle until a test's own
        // component starts a playlist.
        controller->start_playlist_on_awake = false;
        step();
    }
    engine::AudioManager* manager = nullptr;
    engine::PlaylistController* controller = nullptr;
};

TEST_F(SceneAudioTest, SceneMusicStartsItsPlaylistAfterATenthOfASecondAndLeavesItPlaying) {
    GameObject::create("Music")->add_component<BGMStayCtrl>();
    // The checks stand on both sides of the delay: 0.05 s is too early and 0.15 s is past it, so
    // the exact frame of the start does not matter.
    run_for(0.05);
    EXPECT_FALSE(controller->is_playing());
    run_for(0.1);
    ASSERT_TRUE(controller->is_playing());
    EXPECT_EQ(controller->current_playlist_name(), "Cover");
    run_for(1);
    // Taken after more than a second of play. Had the second component restarted the playlist, its
    // time 0.3 s later could be at most 0.3 s, well below this position.
    float position = controller->audio_source()->time();

    // A second scene with the same music: it goes on.
    GameObject::create("Music2")->add_component<BGMStayCtrl>();
    run_for(0.3);
    EXPECT_GT(controller->audio_source()->time(), position);

    // Another scene's music replaces it.
    GameObject::create("Music3")->add_component<BGMStayCtrl>()->MusicName = "City";
    // MusicName was set after add_component returned, so the component must read it later than
    // that; 0.3 s leaves room for its delay.
    run_for(0.3);
    EXPECT_EQ(controller->current_playlist_name(), "City");
}

TEST_F(SceneAudioTest, AmbientSoundPlaysOnceAndStopsWhenDisabled) {
    // The record of played sounds is kept by the class, not by this manager, so it is emptied
    // first to make the exact counts below hold.
    engine::AudioManager::clear_played();
    auto* ambient = GameObject::create("Sea")->add_component<SceneSoundPlay>();
    step();
    ASSERT_EQ(engine::AudioManager::played().size(), 1u);
    EXPECT_EQ(engine::AudioManager::played()[0].group, "Water_OceanLoop");
    EXPECT_TRUE(engine::AudioManager::is_sound_group_playing("Water_OceanLoop"));
    // Disabling stops the loop at once, with no frame in between. Enabling it again must not play
    // it anew, hence the count that stays at 1.
    ambient->set_enabled(false);
    EXPECT_FALSE(engine::AudioManager::is_sound_group_playing("Water_OceanLoop"));
    ambient->set_enabled(true);
    step();
    EXPECT_EQ(engine::AudioManager::played().size(), 1u);
}

TEST_F(SceneAudioTest, AudioSourceSwitchFollowsTheStoredEffectsSwitchAndTheNotifications) {
    // The first round stores an effects volume of 0. The second empties the store, which counts as
    // effects on.
    for (bool stored_off : {true, false}) {
        if (stored_off) PersistentAudioSettings::set_sfx_volume(0);
        else store().clear();
        GameObject* bus = GameObject::create("Bus");
        auto* horn = bus->add_component<engine::AudioSource>();
        bus->add_component<SoundOpenClose>();
        // The stored switch is applied about a second after the component starts: at 0.9 s the
        // horn is still enabled in both rounds, at 1.1 s it follows the setting.
        run_for(0.9);
        EXPECT_TRUE(horn->enabled());
        run_for(0.2);
        EXPECT_EQ(horn->enabled(), !stored_off);
        engine::destroy(bus);
        step();
    }

    GameObject* bus = GameObject::create("Bus");
    auto* horn = bus->add_component<engine::AudioSource>();
    bus->add_component<SoundOpenClose>();
    run_for(1.2);
    // Added after the start-up delay has passed, so the notification has to reach sources that
    // were not there when the component started.
    auto* wiper = GameObject::create("Wiper", bus->transform())->add_component<engine::AudioSource>();
    engine::notifications().post("CloseAudioSource");
    EXPECT_FALSE(horn->enabled());
    EXPECT_FALSE(wiper->enabled());
    // This source is created after the close and disabled by the test itself. Opening gives back
    // horn and wiper, which the close had switched off, but must not enable a source that was off
    // for another reason.
    auto* late = GameObject::create("Late", bus->transform())->add_component<engine::AudioSource>();
    late->set_enabled(false);
    engine::notifications().post("OpenAudioSource");
    EXPECT_TRUE(horn->enabled());
    EXPECT_TRUE(wiper->enabled());
    EXPECT_FALSE(late->enabled());
}

TEST_F(SceneAudioTest, SettingsPanelShowsAndWritesTheSwitches) {
    // Only the effects volume is stored, so the panel has to show effects off and music on.
    PersistentAudioSettings::set_sfx_volume(0);
    GameObject* panel = GameObject::create("Panel");
    // The panel stays inactive while its fields are filled in, so that its first frame finds them
    // all set.
    panel->set_active(false);
    auto* setting = panel->add_component<EasySetting>();
    GameObject* sound_on = GameObject::create("SoundOn");
    GameObject* sound_off = GameObject::create("SoundOff");
    GameObject* music_on = GameObject::create("MusicOn");
    GameObject* music_off = GameObject::create("MusicOff");
    setting->sound.On = {sound_on};
    setting->sound.Off = {sound_off};
    setting->music.On = {music_on};
    setting->music.Off = {music_off};
    auto* arrow = GameObject::create("Arrow")->add_component<engine::RectTransform>();
    setting->buttonShowState = arrow;
    auto* tween = GameObject::create("SettingWindow")->add_component<UITween>();
    tween->tweenType = UITween::UITweenType::uiScale;
    tween->tweenName = "Setting";
    // Both directions take 0.1 s, so each run of 0.3 s below lets the scaling finish and exact end
    // values can be compared.
    tween->showTime = tween->hideTime = 0.1f;
    tween->showStartScale = {0, 0, 0};
    tween->showTargetScale = {1, 1, 1};
    tween->hideScale = {0, 0, 0};
    panel->set_active(true);
    step();
    EXPECT_FALSE(sound_on->active_self());
    EXPECT_TRUE(sound_off->active_self());
    EXPECT_TRUE(music_on->active_self());
    EXPECT_FALSE(music_off->active_self());

    // Each call flips its switch and takes effect without a frame: effects go from 0 to 1, music
    // from on to 0, which also reaches the manager's playlist volume.
    setting->OnSound();
    EXPECT_EQ(PersistentAudioSettings::sfx_volume(), 1.0f);
    EXPECT_TRUE(sound_on->active_self());
    EXPECT_FALSE(sound_off->active_self());
    setting->OnMusic();
    EXPECT_EQ(PersistentAudioSettings::music_volume(), 0.0f);
    EXPECT_FLOAT_EQ(manager->playlist_master_volume(), 0.0f);
    EXPECT_TRUE(music_off->active_self());

    setting->OpenSetting();
    run_for(0.3);
    EXPECT_EQ(tween->transform()->local_scale(), (engine::Vector3{1, 1, 1}));
    EXPECT_EQ(arrow->local_scale(), (engine::Vector3{1, 1, 1}));
    // The same call closes the window again: it shrinks to 0 and the arrow is mirrored by an x
    // scale of -1.
    setting->OpenSetting();
    run_for(0.3);
    EXPECT_EQ(tween->transform()->local_scale(), (engine::Vector3{0, 0, 0}));
    EXPECT_EQ(arrow->local_scale(), (engine::Vector3{-1, 1, 1}));
}

} // namespace
