// The title scene of the game's content: switches, settings, career and free
// ride, the back key's exit dialog and the title music.

#include <string>

#include <gtest/gtest.h>

#include "content/Content.h"
#include "engine/audio/AudioManager.h"
#include "engine/audio/PersistentAudioSettings.h"
#include "engine/audio/PlaylistController.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/os/Application.h"
#include "engine/prefs/Prefs.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/os/Screen.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiTestDriver.h"
#include "frame/data/Main.h"
#include "frame/data/UserDataData.h"
#include "support/EngineTest.h"
#include "ui/title/CheckExitGame.h"
#include "ui/title/Cover.h"
#include "ui/title/ExitGame.h"
#include "ui/tween/UITween.h"

namespace {

using engine::PersistentAudioSettings;
using engine::UiTestDriver;

// Unlocked levels worth 11 x 3 + 2 = 35 stars, and a last level with more
// that is locked unless asked.
std::string game_data(int last_level_stars, bool last_unlocked) {
    // Builds the stored game data as JSON text. Levels 1 to 11 give 3 stars and level 12 gives 2,
    // which makes 35; level 13 is the variable one. With (3, false) its stars don't count and the
    // sum stays 35, with (1, true) the sum is 36.
    std::string out = R"({
  "UserData": { "_schema": "UserData", "money": 100, "nowlevel": 3, "nowcar": "car1", "nowScene": "scene1" },
)";
    for (int n = 1; n <= 12; ++n)
        out += "  \"level" + std::to_string(n) + "\": { \"_schema\": \"LevelData\", \"isunlock\": true, \"nowStars\": " +
               (n == 12 ? "2" : "3") + " },\n";
    // Level 13 is written apart from the loop because it closes the object: it has no trailing
    // comma, and both its lock and its stars come from the arguments.
    return out + R"(  "level13": { "_schema": "LevelData", "isunlock": )" + (last_unlocked ? "true" : "false") +
           R"(, "nowStars": )" + std::to_string(last_level_stars) + "}\n}";
}

// Runs the real content on a fresh engine and drives it by object paths, as a player would. The
// helpers click or press and then let time pass, so the checks after them see the settled result.
class TitleSceneTest : public testing_support::EngineTest {
protected:
    TitleSceneTest() {
        engine().screen().set_size(1280, 720);
        content::register_content(engine());
        // The 35 star data is in place before a scene is loaded, because the title scene reads it
        // when it opens.
        engine().resources().register_text("game_data", game_data(3, false));
        engine().scenes().add_to_build_list("Garage", [](engine::Scene&) { engine::GameObject::create("Garage"); });
    }
    void open_title() {
        engine().scenes().load_scene("Cover");
        run_for(0.5);
    }
    std::string active() {
        engine::Scene* s = engine().scenes().active_scene();
        return s ? s->name() : std::string();
    }
    Cover* cover() { return engine().find_object_of_type<Cover>(); }
    // Answers whether the click reached its target, but runs half a second in either case so that
    // tweens and panels settle.
    bool click(const char* path) {
        bool ok = UiTestDriver::click(path);
        run_for(0.5);
        return ok;
    }
    // Steps only three frames, enough for the key to be seen and the dialog to be created or
    // removed, without letting a second press slip in.
    void press_back() {
        engine().input().press_key(engine::KeyCode::Escape);
        run_frames(3);
    }
    // Where a scene change through the loading scene ends.
    std::string after_change() {
        // Six seconds cover the whole stay in the loading scene, so the name returned is the
        // destination and not "Loading".
        run_for(6);
        return active();
    }
};

// The first career click sets the stored FristTime flag and goes straight into level one. The
// second visit finds that flag and goes to the garage instead.
TEST_F(TitleSceneTest, FirstCareerStartOpensLevelOneThenTheGarage) {
    open_title();
    ASSERT_EQ(active(), "Cover");
    ASSERT_TRUE(click("Canvas/Menu/Career"));
    EXPECT_EQ(engine::prefs().get_int("FristTime", 0), 1);
    // The data started with nowlevel 3, so the 1 proves that the first start sets the level and
    // does not just keep it.
    EXPECT_EQ(Main::Sington()->GetUserData()->nowlevel(), 1);
    EXPECT_EQ(after_change(), "ingame");

    engine().scenes().load_scene("Cover");
    run_for(0.5);
    ASSERT_TRUE(click("Canvas/Menu/Career"));
    EXPECT_EQ(after_change(), "Garage");
}

// Three engine starts share the stored preferences but get different star sums: 35 is locked, 36
// unlocks, and 35 again stays open because the unlock was stored.
TEST_F(TitleSceneTest, FreeRideIsLockedBelowThirtySixStarsAndStaysUnlockedOnceReached) {
    open_title();
    engine::GameObject* lock = UiTestDriver::find("Canvas/Menu/FreeRide/Lock");
    ASSERT_NE(lock, nullptr);
    // The search finds nothing for Open while the ride is locked, and nothing for Lock once it is
    // open, so the pair shows which state the menu is in.
    EXPECT_EQ(UiTestDriver::find("Canvas/Menu/FreeRide/Open"), nullptr);
    EXPECT_EQ(UiTestDriver::find("Canvas/Menu/FreeRide/NowStar")->get_component<engine::Text>()->text(), "35");
    EXPECT_EQ(UiTestDriver::find("Canvas/Menu/FreeRide/DestStar")->get_component<engine::Text>()->text(), "/36");
    EXPECT_EQ(UiTestDriver::find("Canvas/FreeModePanel/Need")->get_component<engine::Text>()->text(), "36");

    ASSERT_TRUE(click("Canvas/Menu/FreeRide"));
    // The default of -1 tells a stored 0 from a missing value: the locked state has to be written,
    // not just left unset.
    EXPECT_EQ(engine::prefs().get_int("FreeModeIsUnLock", -1), 0);
    EXPECT_TRUE(UiTestDriver::can_press(*UiTestDriver::find("Canvas/FreeModePanel/Close")));
    // Waits long enough for a wrongly started scene change to show before checking that the title
    // is still active.
    run_for(2);
    EXPECT_EQ(active(), "Cover");

    // A sixth star on an unlocked level: 36.
    restart_engine();
    // A restarted engine has none of the constructor's set-up, so screen, content, data and the
    // Garage scene are registered again before the title opens.
    engine().screen().set_size(1280, 720);
    content::register_content(engine());
    engine().resources().register_text("game_data", game_data(1, true));
    engine().scenes().add_to_build_list("Garage", [](engine::Scene&) { engine::GameObject::create("Garage"); });
    open_title();
    EXPECT_NE(UiTestDriver::find("Canvas/Menu/FreeRide/Open"), nullptr);
    EXPECT_EQ(UiTestDriver::find("Canvas/Menu/FreeRide/Lock"), nullptr);
    EXPECT_EQ(engine::prefs().get_int("FreeModeIsUnLock", 0), 1);

    // Fewer stars later: the unlock stays.
    restart_engine();
    engine().screen().set_size(1280, 720);
    content::register_content(engine());
    // Level 13 is locked with 0 stars, which brings the sum back to 35, below the limit. Only the
    // stored flag can keep the ride open.
    engine().resources().register_text("game_data", game_data(0, false));
    engine().scenes().add_to_build_list("Garage", [](engine::Scene&) { engine::GameObject::create("Garage"); });
    open_title();
    EXPECT_NE(UiTestDriver::find("Canvas/Menu/FreeRide/Open"), nullptr);
    ASSERT_TRUE(click("Canvas/Menu/FreeRide"));
    EXPECT_EQ(after_change(), "Garage");
}

TEST_F(TitleSceneTest, StoredZeroVolumesStartTheTogglesOffAndTheTogglesStoreTheirState) {
    // Both volumes are stored before the scene opens, since the toggles take their first state
    // from them: 0 starts a toggle off, and a value above 0 such as 0.5 starts it on.
    PersistentAudioSettings::set_sfx_volume(0);
    PersistentAudioSettings::set_music_volume(0.5f);
    open_title();
    auto* sound = UiTestDriver::find("Canvas/Menu/Sound")->get_component<engine::Toggle>();
    auto* music = UiTestDriver::find("Canvas/Menu/Music")->get_component<engine::Toggle>();
    EXPECT_FALSE(sound->is_on());
    EXPECT_TRUE(music->is_on());

    ASSERT_TRUE(click("Canvas/Menu/Music"));
    EXPECT_FALSE(music->is_on());
    EXPECT_EQ(PersistentAudioSettings::music_volume(), 0.0f);
    // Switching the music off has to reach the running audio manager as well as the stored
    // setting.
    EXPECT_FLOAT_EQ(engine::AudioManager::instance()->playlist_master_volume(), 0.0f);
    ASSERT_TRUE(click("Canvas/Menu/Sound"));
    // Sound started at 0, so this click turns it on, and the stored volume becomes the full 1.
    EXPECT_EQ(PersistentAudioSettings::sfx_volume(), 1.0f);
}

// The close button serves as the probe for the panel: it can be pressed only while the panel is
// open. The second opening shows that closing leaves the panel in a state it can open from again.
TEST_F(TitleSceneTest, SettingsOpenCloseAndOpenAgain) {
    open_title();
    engine::GameObject* close = UiTestDriver::find("Canvas/SettingPanel/Close");
    EXPECT_FALSE(UiTestDriver::can_press(*close));
    ASSERT_TRUE(click("Canvas/Menu/Setting"));
    EXPECT_TRUE(cover()->isSettingOpen);
    EXPECT_TRUE(UiTestDriver::can_press(*close));
    ASSERT_TRUE(click("Canvas/SettingPanel/Close"));
    EXPECT_FALSE(cover()->isSettingOpen);
    EXPECT_FALSE(UiTestDriver::can_press(*close));
    ASSERT_TRUE(click("Canvas/Menu/Setting"));
    EXPECT_TRUE(UiTestDriver::can_press(*close));
}

TEST_F(TitleSceneTest, TitleMusicStartsOnceAndKeepsPlayingIntoHelpAndBack) {
    open_title();
    // The controller is remembered here and compared after two scene changes. The same pointer
    // with a later play position means that the music ran on and was not restarted.
    engine::PlaylistController* controller = engine::AudioManager::playlist_controller();
    ASSERT_NE(controller, nullptr);
    EXPECT_TRUE(controller->is_playing());
    EXPECT_EQ(controller->current_playlist_name(), "Cover");

    ASSERT_TRUE(click("Canvas/Menu/Help"));
    run_for(2);
    ASSERT_EQ(active(), "Help");
    float position = controller->audio_source()->time();
    ASSERT_TRUE(click("Canvas/HelpPanel/Back"));
    run_for(2);
    ASSERT_EQ(active(), "Cover");
    EXPECT_EQ(engine::AudioManager::playlist_controller(), controller);
    // A restart on returning to the title would put the position back near zero, below the one
    // noted in Help.
    EXPECT_GT(controller->audio_source()->time(), position);

    ASSERT_TRUE(click("Canvas/Menu/Help"));
    run_for(2);
    ASSERT_TRUE(click("Canvas/HelpPanel/Play"));
    run_for(2);
    EXPECT_EQ(active(), "LevelSelect");
}

// Each press either opens the dialog or answers it with No, never both. Three presses therefore
// give open, closed, open.
TEST_F(TitleSceneTest, BackKeyOpensOneExitDialogClosesItAndOpensItAgainAfterNo) {
    open_title();
    press_back();
    engine::GameObject* dialog = engine::GameObject::find("ExitGame");
    ASSERT_NE(dialog, nullptr);
    // Counts components as well as finding the object by name, because a name search would not
    // show a second dialog.
    EXPECT_EQ(engine().find_objects_of_type<ExitGame>().size(), 1u);
    // The dialog's back is its No: closed, and not opened again in the same press.
    press_back();
    EXPECT_EQ(engine::GameObject::find("ExitGame"), nullptr);
    EXPECT_TRUE(engine().find_objects_of_type<ExitGame>().empty());
    press_back();
    ASSERT_NE(engine::GameObject::find("ExitGame"), nullptr);

    ASSERT_TRUE(click("ExitGame/Panel/No"));
    EXPECT_EQ(engine::GameObject::find("ExitGame"), nullptr);
    press_back();
    ASSERT_NE(engine::GameObject::find("ExitGame"), nullptr);
    ASSERT_TRUE(click("ExitGame/Panel/Yes"));
    // The quit is only requested on the application object, so the test process goes on and can
    // check the request and its log line.
    EXPECT_TRUE(engine().application().quit_requested());
    EXPECT_TRUE(log().contains("Application.Quit ();"));
}

TEST_F(TitleSceneTest, BackKeyDoesNothingDuringTheLoadingScene) {
    open_title();
    ASSERT_TRUE(click("Canvas/Menu/Career"));
    // One second after the click the loading scene is still active, while six seconds would have
    // left it behind.
    run_for(1);
    ASSERT_EQ(active(), "Loading");
    // A watcher with a valid template is added by hand, so that a missing component or template
    // can't be the reason why no dialog opens.
    auto* watcher = engine::GameObject::create("BackKey")->add_component<CheckExitGame>();
    watcher->exitGameTemplate = engine().resources().load_template("ExitGame");
    press_back();
    EXPECT_EQ(engine::GameObject::find("ExitGame"), nullptr);
}

TEST_F(TitleSceneTest, MissingExitTemplateIsLoggedAndTheKeyOpensNothing) {
    open_title();
    // Dropping the template after the scene has opened leaves the watcher running, and the key
    // press then takes its logging path.
    engine().find_object_of_type<CheckExitGame>()->exitGameTemplate.reset();
    press_back();
    EXPECT_TRUE(log().contains("BackKey --> Null ExitGame Template"));
    EXPECT_EQ(engine::GameObject::find("ExitGame"), nullptr);
}

} // namespace
