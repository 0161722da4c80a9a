// Skipping a level for a rewarded video: the next level is unlocked and made
// current only after the video has paid, once per click, and the scene reloads
// through the loading scene with the game running again.

#include <string>

#include <gtest/gtest.h>

#include "content/templates/ServiceTemplates.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioManager.h"
#include "engine/audio/PlaylistController.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/sdk/AdMediationSdk.h"
#include "frame/data/LevelDataData.h"
#include "frame/data/Main.h"
#include "frame/data/UserDataData.h"
#include "frame/scenes/Loading.h"
#include "frame/sdk/SDKManager.h"
#include "frame/time/TimeManager.h"
#include "services/ads/RewardWatchAdButton.h"
#include "engine/core/Report.h"
#include "services/ads/SkipLevelButton.h"
#include "services/ads/WatchADsToSkipLevel.h"
#include "support/EngineTest.h"

namespace {

const char* const kLevels = R"({
  "UserData": { "_schema": "UserData", "money": 0, "nowlevel": 5, "nowcar": "car1", "nowScene": "scene1" },
  "level5": { "_schema": "LevelData", "isunlock": true },
  "level6": { "_schema": "LevelData", "isunlock": false },
  "scene2level5": { "_schema": "LevelData", "isunlock": true },
  "scene2level6": { "_schema": "LevelData", "isunlock": false }
})";

class SkipLevelTest : public testing_support::EngineTest {
protected:
    SkipLevelTest() {
        engine().resources().register_text("game_data", kLevels);
        content::register_service_templates(engine());
        ads().reward_time = 0.5;
        ads().ready_delay = 30;
        Loading::loadName.clear();
    }
    engine::AdMediationSdk& ads() { return engine().service<engine::AdMediationSdk>(); }
    UserDataData& user() { return *Main::Sington()->GetUserData(); }
    bool next_unlocked() { return Main::Sington()->GetNowLevelData(6)->isunlock(); }
    std::string scene_name() { return engine().scenes().active_scene()->name(); }
    // Level music that plays until something stops it.
    engine::PlaylistController* Music() {
        auto* audio = engine::GameObject::create("AudioManager")->add_component<engine::AudioManager>();
        audio->music_playlists.push_back({"Level", {std::make_shared<engine::AudioClip>("Drive", 600.0f)}});
        auto* music = engine::GameObject::create(engine::PlaylistController::kObjectName)
                          ->add_component<engine::PlaylistController>();
        music->start_playlist_name = "Level";
        step();
        return music;
    }
    void PlayVideo() { run_for(ads().reward_time + 0.2); }
};

TEST_F(SkipLevelTest, TheButtonShowsOnlyWhileAVideoIsReady) {
    auto* button = engine::GameObject::create("Skip")->add_component<SkipLevelButton>();
    step();
    EXPECT_EQ(button->transform()->local_scale().x, 0.0f);
    ads().set_rewarded_video_available(true);
    step();
    EXPECT_EQ(button->transform()->local_scale().x, 1.0f);
}

TEST_F(SkipLevelTest, APaidVideoSkipsToTheNextLevelOfTheChosenMap) {
    for (const char* map : {"scene1", "scene2"}) {
        SCOPED_TRACE(map);
        user().set_nowScene(map);
        user().set_nowlevel(5);
        auto* button = engine::GameObject::create("Skip")->add_component<SkipLevelButton>();
        engine::PlaylistController* music = Music();
        ASSERT_TRUE(music->is_playing());
        TimeManager::set_scale(0);  // paused
        ads().set_rewarded_video_available(true);
        step();
        button->OnClick();
        EXPECT_EQ(user().nowlevel(), 5) << "nothing is paid before the video";
        EXPECT_FALSE(next_unlocked());
        // The video shows itself over everything while it plays, and says what it gave.
        step();
        EXPECT_NE(engine::GameObject::find("AdvertVideoCard"), nullptr);
        PlayVideo();
        EXPECT_EQ(engine::GameObject::find("AdvertVideoCard"), nullptr);
        EXPECT_TRUE(engine().report().contains("skip level: Level skipped: level 6 is open"));
        EXPECT_EQ(user().nowlevel(), 6);
        EXPECT_TRUE(next_unlocked());
        EXPECT_EQ(TimeManager::scale(), 1.0f);
        EXPECT_EQ(Loading::loadName, scene_name());
        EXPECT_FALSE(music->is_playing()) << "every sound stops";
        engine::destroy(music->game_object());
        // A second report of the same video pays nothing more.
        button->OnRewardAdCompleted();
        EXPECT_EQ(user().nowlevel(), 6);
        engine::destroy(button->game_object());
        step();
    }
}

TEST_F(SkipLevelTest, OnTheLastLevelTheButtonPlaysNoVideoAndSaysSoAndTheWiredButtonGoesToTheTitle) {
    user().set_nowlevel(6);
    auto* button = engine::GameObject::create("Skip")->add_component<SkipLevelButton>();
    ads().set_rewarded_video_available(true);
    step();
    button->OnClick();
    // No video plays for nothing: the player is told there is no next level.
    EXPECT_FALSE(ads().showing_rewarded_video());
    EXPECT_TRUE(engine().report().contains("skip level: There is no next level to skip to: nothing was given"));
    PlayVideo();
    EXPECT_EQ(engine::GameObject::find("AdvertVideoCard"), nullptr);
    EXPECT_EQ(user().nowlevel(), 6);
    EXPECT_EQ(Loading::loadName, "");

    auto* go = engine::GameObject::create("WatchToSkip");
    auto* watch = go->add_component<RewardWatchAdButton>();
    watch->showNoVailableAdDialog = false;
    go->add_component<WatchADsToSkipLevel>()->watchADToSkipLevel = watch;
    ads().set_rewarded_video_available(true);
    step();
    watch->OnClickWatchVideo();
    PlayVideo();
    EXPECT_EQ(user().nowlevel(), 6);
    EXPECT_EQ(Loading::loadName, "Cover");
}

TEST_F(SkipLevelTest, TheWiredButtonSkipsAfterItsVideoOnly) {
    auto* go = engine::GameObject::create("WatchToSkip");
    auto* watch = go->add_component<RewardWatchAdButton>();
    watch->showNoVailableAdDialog = false;
    go->add_component<WatchADsToSkipLevel>()->watchADToSkipLevel = watch;
    step();
    // No video ready: the click asks for none and nothing changes.
    watch->OnClickWatchVideo();
    EXPECT_FALSE(ads().showing_rewarded_video());
    // A completion that no click asked for pays nothing.
    watch->OnRewardAdCompleted();
    EXPECT_EQ(user().nowlevel(), 5);

    engine::PlaylistController* music = Music();
    TimeManager::set_scale(0);
    ads().set_rewarded_video_available(true);
    step();
    watch->OnClickWatchVideo();
    EXPECT_TRUE(ads().showing_rewarded_video());
    PlayVideo();
    EXPECT_EQ(user().nowlevel(), 6);
    EXPECT_TRUE(next_unlocked());
    EXPECT_EQ(TimeManager::scale(), 1.0f);
    EXPECT_EQ(Loading::loadName, scene_name());
    EXPECT_TRUE(music->is_playing()) << "this one leaves the sounds alone";
}

} // namespace
