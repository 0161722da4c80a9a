// The developer test scenes: each panel's buttons reach the service they test,
// and the path logger copies into the cache folder and nowhere else.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "content/Content.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/os/Application.h"
#include "engine/os/Screen.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/SceneManager.h"
#include "engine/sdk/AdMediationSdk.h"
#include "engine/sdk/AnalyticsSdk.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiPressCheck.h"
#include "engine/ui/UiTestDriver.h"
#include "frame/time/TimeManager.h"
#include "garage/DailyBonusControl.h"
#include "frame/data/Main.h"
#include "frame/data/UserDataData.h"
#include "tools/debug/ColorSlot.h"
#include "content/scenes/ScreenPickArm.h"
#include "engine/input/Input.h"
#include "tools/console/DeveloperTools.h"
#include "support/EngineTest.h"
#include "engine/ui/RectTransform.h"
#include "tools/authoring/ObjectSet.h"
#include "tools/debug/DailyBonusExample.h"
#include "tools/debug/SDKDemoScene.h"
#include "services/promotion/PromotCache.h"
#include "tools/debug/LogApplicationPath.h"
#include "tools/debug/VantorSoundErrorTest.h"
#include "ui/dialogs/MessageBox.h"
#include "ui/hints/HintInfo.h"
#include "ui/hints/HintInfoManage.h"

namespace {

// Opens the developer scenes, presses their buttons by path and checks the effect where it lands:
// the fake SDK records, the preferences, the log, the hints, the time scale or the disk. Where a
// button is not needed, a component is put on a fresh object and its methods are called directly.
// The time scale is shared state that several tests set to 0, and they set it back to 1 before
// checking anything that has to move or appear. Scenes, dialogs and routines need frames to do
// their work, so most presses are followed by a short run.
class TestPanelsTest : public testing_support::EngineTest {
protected:
    TestPanelsTest() {
        engine().screen().set_size(1280, 720);
        content::register_content(engine());
    }
    // The frames after loading let the scene's components start before anything is pressed. A
    // failed ASSERT here ends only this helper.
    void open(const std::string& scene) {
        ASSERT_TRUE(engine().scenes().load_scene(scene));
        run_frames(3);
    }
    // Checks that the control can really be pressed at this moment, so one hidden under a dialog
    // fails with a reason.
    void click(const std::string& path) {
        const auto answer = engine::UiPressCheck::check(path);
        ASSERT_TRUE(answer.ok()) << answer.describe(path);
        ASSERT_TRUE(engine::UiTestDriver::click(path));
    }
    int calls(const std::string& call) { return engine().service<engine::AdMediationSdk>().count_calls(call); }
    // Looks through the hints now in the list for an exact text, passing over dead entries and
    // those without a text component.
    static bool hinted(const std::string& text) {
        for (auto& h : KeshHintInfo::HintInfoManage::showhintList)
            if (h && h->showinfo && h->showinfo->text() == text) return true;
        return false;
    }
    template <typename T>
    T* panel() { return engine().find_object_of_type<T>(); }
};

TEST_F(TestPanelsTest, TheServicePanelReachesTheAdvertsAnalyticsTimeAndPreferences) {
    open("TestServices");
    auto& analytics = engine().service<engine::AnalyticsSdk>();
    const auto sent = analytics.event_names_sent();
    EXPECT_NE(std::find(sent.begin(), sent.end(), "Change_Scene"), sent.end()) << "the start event";
    // Loads and shows are added together because a press may show an advert that is ready or ask
    // for one that is not. Either proves that the button reached the SDK.
    const int before = calls("show_interstitial") + calls("load_interstitial");
    click("Canvas/Interstitial");
    run_frames(2);
    EXPECT_GT(calls("show_interstitial") + calls("load_interstitial"), before);
    click("Canvas/ShowBanner");
    EXPECT_TRUE(log().contains("ShowBanner : "));  // the hub was asked
    click("Canvas/HideBanner");
    EXPECT_TRUE(log().contains("HideBannerAd : "));
    click("Canvas/Freeze");
    EXPECT_FLOAT_EQ(TimeManager::scale(), 0.0f);
    click("Canvas/Normal");
    EXPECT_FLOAT_EQ(TimeManager::scale(), 1.0f);
    // The count is taken just before the press, so the check below demands exactly one new event.
    const std::size_t events = analytics.events().size();
    engine::GameObject::find("Canvas/EventName")->get_component<engine::InputField>()->set_text("Probe");
    click("Canvas/Analytics");
    ASSERT_EQ(analytics.events().size(), events + 1);
    EXPECT_NE(analytics.events().back().name.find("Probe"), std::string::npos);
    click("Canvas/MoreGames");
    EXPECT_FALSE(engine().application().opened_urls().empty());
    // The panel knows nothing of this key, so its disappearance shows that the button clears the
    // preferences as a whole.
    engine().prefs().set_int("Probe", 3);
    click("Canvas/DeletePrefs");
    EXPECT_FALSE(engine().prefs().has_key("Probe"));
}

TEST_F(TestPanelsTest, TheDemoAsksForTheHouseAdOnCountOneAndItsMarkerStopsWithTheGame) {
    // The counter is static and shared by all instances, so it is set before each call instead of
    // relying on what was left there.
    SDKDemoScene::count = 1;
    auto* demo = engine::GameObject::create("Demo")->add_component<SDKDemoScene>();
    demo->gameScenName = "never";
    demo->ShowAd();
    EXPECT_TRUE(log().contains("ad type :InterstitialHouseAd"));
    SDKDemoScene::count = 2;
    demo->ShowAd();
    // The comma closes the name, so a longer advert type beginning the same way would not match.
    EXPECT_TRUE(log().contains("ad type :InterstitialAd,"));
    auto* dot = engine::GameObject::create("Dot")->add_component<engine::RectTransform>();
    demo->dot = dot;
    step();  // it starts where the marker is
    // Set only after the first frame, since that frame takes the marker's own position as the
    // starting point.
    demo->targetPosition = {300, 0, 0};
    TimeManager::set_scale(0.0f);
    // A whole second at scale 0 must not move the marker, which shows that it moves on scaled
    // time.
    run_for(1);
    EXPECT_EQ(dot->position().x, 0.0f);
    TimeManager::set_scale(1.0f);
    run_for(1);
    // One second at 30 units covers 30 of the 300 units to the target. The tolerance allows for
    // the length of a frame.
    EXPECT_NEAR(dot->position().x, 30.0f, 1.0f);  // 30 units a second
}

TEST_F(TestPanelsTest, ObjectSetTogglesAndDestroysItsObjectAndGivesTheTimeBack) {
    int started = 0;
    auto* set = engine::GameObject::create("Set")->add_component<ObjectSet>();
    // Assigned before the first frame, because the events run when the component starts.
    set->startEvents = [&] { ++started; };
    step();
    EXPECT_EQ(started, 1);
    set->ToggleActive();
    EXPECT_FALSE(set->game_object()->active_self());
    // Held through a Ref, which turns false once the object is destroyed; a raw pointer could not
    // show that.
    engine::Ref<engine::GameObject> later(engine::GameObject::create("Later"));
    later->add_component<ObjectSet>()->Destroy(0.5f);
    // The delay is 0.5 seconds, so the object must still live at 0.4 and be gone at 0.6.
    run_for(0.4);
    EXPECT_TRUE(later);
    run_for(0.2);
    EXPECT_FALSE(later);
    // Time is frozen first, so the check at the end can tell a restored scale from one that was
    // never changed.
    TimeManager::set_scale(0.0f);
    engine::Ref<engine::GameObject> last(engine::GameObject::create("Last"));
    last->add_component<ObjectSet>()->DestroyRecovyTime();
    step();
    EXPECT_FALSE(last);
    EXPECT_FLOAT_EQ(TimeManager::scale(), 1.0f);
}

TEST_F(TestPanelsTest, TheDialogPanelShowsHintsMessageBoxesAndRewindsTheBonusDay) {
    // The first of January makes the step back cross a year boundary. The clock is set before the
    // scene opens, so the panel sees this date from the start.
    engine().clock().set(2027, 1, 1, 9, 0, 0);
    open("TestDialogs");
    click("Canvas/Money");
    EXPECT_TRUE(hinted("获得金钱100"));
    click("Canvas/YesNo");
    // The message box gets a few frames to appear before its instance is read.
    run_frames(5);
    ASSERT_TRUE(MessageBox::Instance());
    EXPECT_TRUE(MessageBox::Instance()->game_object()->active_in_hierarchy());
    auto* bonus = panel<DailyBonusExample>();
    ASSERT_TRUE(bonus);
    // Marked as claimed beforehand, so the reset to 0 is a visible change.
    engine().prefs().set_int("HasGotReward", 1);
    // The first call stores today's day of the year, 1. The second goes back one day to 31
    // December 2026, which is day 365 because 2026 is not a leap year.
    bonus->OneDayLater();
    EXPECT_EQ(engine().prefs().get_int("NowDay"), 1);  // today first
    // The default of 5 tells a stored 0 from a missing key, which a default of 0 would hide.
    EXPECT_EQ(engine().prefs().get_int("HasGotReward", 5), 0);
    bonus->OneDayLater();
    EXPECT_EQ(engine().prefs().get_int("NowDay"), 365);  // the last day of 2026
    EXPECT_TRUE(log().has("OneDayLater"));
    // The scheduled hints run on scaled time.
    TimeManager::set_scale(0.0f);
    // Longer than the 1.2 seconds that are enough at normal speed, so the missing hint means the
    // delay stood still.
    run_for(2);
    EXPECT_FALSE(hinted("第一句话特别特别特别特别特别特别特别特别特别长"));
    TimeManager::set_scale(1.0f);
    run_for(1.2);
    EXPECT_TRUE(hinted("第一句话特别特别特别特别特别特别特别特别特别长"));
}

TEST_F(TestPanelsTest, TheBonusButtonOpensTheDailyBonusDialogWhoseClaimPaysAndWhoseCloseRemovesIt) {
    open("TestDialogs");
    const int before = Main::Sington()->GetUserData()->money();
    click("Canvas/DailyBonus");
    run_frames(2);
    // The dialog is an instance of a prefab and carries the suffix such copies get, so it is
    // looked up under that name.
    engine::GameObject* dialog = engine::GameObject::find("DailyBonusCanvas(Clone)");
    ASSERT_NE(dialog, nullptr);
    ASSERT_NE(dialog->get_component_in_children<DailyBonusControl>(), nullptr);
    // The dialog covers the panel: its buttons take no press meanwhile.
    EXPECT_FALSE(engine::UiPressCheck::check("Canvas/OneDayLater").ok());
    click("DailyBonusCanvas(Clone)/DailyPanel/Claim");
    // The payment is given time to arrive. Its size is not fixed here; the balance only has to be
    // higher than before.
    run_for(2);
    EXPECT_GT(Main::Sington()->GetUserData()->money(), before);
    click("DailyBonusCanvas(Clone)/DailyPanel/Close");
    // Removal takes effect by the end of a frame, so the lookup waits. The press check after it
    // shows that the cover over the panel has gone as well.
    run_frames(2);
    EXPECT_EQ(engine::GameObject::find("DailyBonusCanvas(Clone)"), nullptr);
    EXPECT_TRUE(engine::UiPressCheck::check("Canvas/OneDayLater").ok());
}

TEST_F(TestPanelsTest, TheColourPickersArrowDotAndScreenPickFollowThePointer) {
    open("TestColorPicker");
    auto* slot = panel<ColorSlot>();
    // The pointers are tested from left to right, so the arrow and the dot are not read when no
    // picker was found.
    ASSERT_TRUE(slot && slot->hArrowTransform && slot->svDotTransform);
    // Red at start: the arrow at the strip's foot, the dot at the square's top right.
    EXPECT_EQ(slot->hArrowTransform->anchored_position(), engine::Vector2(25, -180));
    EXPECT_EQ(slot->svDotTransform->anchored_position(), engine::Vector2(128, 128));
    // Holding the strip's middle drags the hue to about half way.
    engine::GameObject* strip = engine::UiTestDriver::find("Canvas/HueStrip");
    // A press keeps the button down, unlike a click, so the picker goes through its dragging
    // state.
    ASSERT_TRUE(strip && engine::UiTestDriver::press(*strip));
    run_frames(2);
    // The release is sent separately, and the frames after it let the picker notice it and clear
    // its dragging flag.
    engine().input().set_mouse_button(0, false);
    run_frames(2);
    // Half of 360 is 180; the tolerance covers the degree lost when the hue is read back from an
    // 8-bit colour.
    EXPECT_NEAR(slot->_h, 179, 2);
    EXPECT_NEAR(slot->hArrowTransform->anchored_position().y, 0, 1);
    EXPECT_FALSE(slot->_inChangeSlotFlag);
    // A press on the square's middle puts the dot there: half saturation, half brightness.
    click("Canvas/Square");
    EXPECT_NEAR(slot->_s, 50, 1);
    EXPECT_NEAR(slot->_v, 50, 1);
    EXPECT_NEAR(slot->svDotTransform->anchored_position().x, 0, 1);
    // The screen pick takes the next press's pixel.
    click("Canvas/ScreenPick");
    auto* arm = panel<ScreenPickArm>();
    // Still armed after the click, so the press on the button itself does not count as the pick.
    ASSERT_TRUE(arm && arm->armed);
    // Any visible spot would do as the pick; this press uses up the armed state.
    click("Canvas/H");
    run_frames(2);
    EXPECT_FALSE(arm->armed);
    // Only the beginning is compared, because the colour depends on what was rendered there.
    EXPECT_TRUE(arm->status->text().starts_with("Picked ")) << arm->status->text();
}

TEST_F(TestPanelsTest, TheEngineSoundPanelIsInTheLevelUnderDevAndShowsAndSwapsTheBusSound) {
    // Has to come before the level is loaded, as the sound panel is part of the level only with
    // the developer tools on.
    tools::DeveloperTools::Enable();
    open("TestEngineSound");
    click("Canvas/Level");
    // There may be no active scene while one replaces another, so the pointer is tested before its
    // name is read.
    ASSERT_TRUE(engine().run_until([] { return engine::Engine::current().scenes().active_scene() && engine::Engine::current().scenes().active_scene()->name() == "ingame"; }, 20));
    // Gives the level time to bring up the bus, whose sounds the panel looks at.
    run_for(1);
    click("DevEngineSound/Sound");
    auto* sound = panel<VantorSoundErrorTest>();
    ASSERT_TRUE(sound && sound->audioInfoText);
    ASSERT_TRUE(sound->vehicle) << "the level's bus";
    EXPECT_TRUE(sound->audioInfoText->text().starts_with("Name: ")) << sound->audioInfoText->text();
    // Chooses the engine-on sound for display. The clip swap below acts on the source being shown,
    // so this press must come first.
    click("DevEngineSound/Panel/EngineOn");
    EXPECT_TRUE(sound->displayEngineOnSound);
    click("DevEngineSound/Panel/TestClip");
    ASSERT_TRUE(sound->targetDisplayAudio());
    EXPECT_EQ(sound->targetDisplayAudio()->clip, sound->engineOnTestClip);
    // Its own source plays a clip for comparison.
    click("DevEngineSound/Panel/PlayTest");
    // The comparison clip plays on a source of the panel's own, apart from the bus, so both can be
    // heard independently.
    ASSERT_TRUE(sound->normalAudioSound);
    EXPECT_EQ(sound->normalAudioSound->clip, sound->engineOnTestClip);
    EXPECT_TRUE(sound->normalAudioSound->is_playing());
    // A new source has known defaults and no clip, so the complete text can be compared, including
    // how a missing clip is written.
    auto* probe = engine::GameObject::create("Engine")->add_component<engine::AudioSource>();
    sound->FreshDisplayInfo(probe);
    EXPECT_EQ(sound->audioInfoText->text(),
              "Name: Engine\nClip: None\nisPlaying: False\nmute: False\npitch: 1.00\nvolume: 1.00\nreverbZoneMix: 1.00");
    click("DevEngineSound/Panel/Close");
    // Closing only deactivates the panel, which is why the component can still be read here.
    EXPECT_FALSE(sound->game_object()->active_self());
}

TEST_F(TestPanelsTest, ThePathLoggerListsTheFoldersAndCopiesIntoTheCacheOnly) {
    open("TestPathLog");
    auto* paths = panel<LogApplicationPath>();
    ASSERT_TRUE(paths);
    click("Canvas/Paths");
    ASSERT_TRUE(paths->infoText);
    EXPECT_NE(paths->infoText->text().find(" Caculate CachesDir:             " + LogApplicationPath::CachesDir()),
              std::string::npos);
    // One file that exists, one path climbing out of the folder, one absolute path and one missing
    // file. Only the first may end up in the cache.
    paths->ItemPaths = {"resources/AdMediationSettings.json", "../CMakeLists.txt", "/etc/hostname", "missing.txt"};
    click("Canvas/CopyToCache");
    // The copying is spread over frames, so it gets enough of them to reach its closing line.
    run_frames(12);
    const std::string text = paths->infoText->text();
    EXPECT_NE(text.find("Start ToCache Item Count:4"), std::string::npos);
    // The closing count is still 4, so a refused or missing item does not stop the run.
    EXPECT_NE(text.find("End ToCache Item Count:4"), std::string::npos);
    const std::filesystem::path cache = LogApplicationPath::CachesDir();
    // Compared as paths, to show that the logger and the promotion cache use the same folder.
    EXPECT_EQ(cache, std::filesystem::path(Quenvo::PromotCache::CachesDir()));
    EXPECT_TRUE(std::filesystem::exists(cache / "AdMediationSettings.json")) << text;
    EXPECT_FALSE(std::filesystem::exists(cache.parent_path().parent_path() / "CMakeLists.txt"));
    EXPECT_FALSE(std::filesystem::exists(cache / "etc"));
    // Nothing is overwritten; names that leave the folder are refused.
    std::ofstream(cache / "kept.txt") << "mine";
    // The file already exists, so its path is returned but the new byte is not written. The stream
    // above was a temporary, so its text was flushed and closed before this call.
    EXPECT_EQ(LogApplicationPath::SaveFileToCachesDir("kept.txt", {'x'}), (cache / "kept.txt").string());
    std::ifstream in(cache / "kept.txt");
    std::string kept;
    in >> kept;
    EXPECT_EQ(kept, "mine");
    // The names cover climbing out, an absolute path, a subfolder and no name at all. An empty
    // return value means refused.
    for (const char* name : {"../escape.txt", "/tmp/escape.txt", "sub/escape.txt", ""})
        EXPECT_EQ(LogApplicationPath::SaveFileToCachesDir(name, {'x'}), "") << name;
    EXPECT_FALSE(std::filesystem::exists(cache.parent_path().parent_path() / "escape.txt"));
    // Without a text box the line must still reach the log, and the call must cope with the null
    // pointer.
    paths->infoText = nullptr;
    paths->AsppendInfo("no box");
    EXPECT_TRUE(log().contains("no box ->Time  "));
}

} // namespace
