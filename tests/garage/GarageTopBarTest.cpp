// The garage's top bar in the shipped scene: every panel it opens has its own
// content a player can press and closes again, and each of the bar's badges
// follows its own state on a fresh save and after the action it asks for.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/PersistentAudioSettings.h"
#include "engine/core/Transform.h"
#include "engine/notify/NotificationCenter.h"
#include "engine/prefs/Prefs.h"
#include "engine/sdk/AdMediationSdk.h"
#include "engine/ui/Text.h"
#include "frame/time/TimeManager.h"
#include "garage/DailyBonusControl.h"
#include "engine/core/Report.h"
#include "engine/resources/Resources.h"
#include "engine/os/Application.h"
#include "tests/garage/GarageFixture.h"
#include "ui/widget/WidgetManager.h"
#include "tools/screenshots/MobileScreenshotBrowerButton.h"
#include "ui/controls/ThreeStateButton.h"
#include "ui/dialogs/InfoWindowsCtrl.h"
#include "ui/topbar/TopBarW.h"

namespace {

using Orvane::Widget::WidgetName;

class GarageTopBarTest : public garage_test::GarageFixture {
protected:
    static bool Pressable(const std::string& path) {
        engine::GameObject* object = engine::UiTestDriver::find(path);
        return object && engine::UiTestDriver::can_press(*object);
    }
    static bool Lit(const std::string& button) {
        engine::GameObject* point = engine::UiTestDriver::find("Canvas/TopBar/" + button + "/RedPoint");
        return point && point->active_in_hierarchy();
    }
    static bool HasPoint(const std::string& button) {
        return engine::UiTestDriver::find("Canvas/TopBar/" + button + "/RedPoint") != nullptr;
    }
    static float PhotoBadgeScale() {
        return engine::UiTestDriver::find("Canvas/TopBar/Photos/Badge")->transform()->local_scale().x;
    }
};

struct PanelCase {
    const char* button;
    WidgetName id;
    const char* root;
    std::vector<const char*> pressable;
    const char* close;
};

TEST_F(GarageTopBarTest, EachBarButtonOpensItsOwnPanelWithItsControlsAndClosesIt) {
    const std::vector<PanelCase> cases = {
        {"Setting", WidgetName::SettingPanel, "Canvas/SettingPanel(Clone)",
         {"Panel/Sound", "Panel/Music", "Panel/Controls/Buttons", "Panel/Controls/Wheel", "Panel/Controls/Tilt",
          "Panel/Daily"},
         "Panel/Close"},
        {"Photos", WidgetName::PhotoPanel, "Canvas/PhotoPanel(Clone)", {"ScreenshotBrowser/Close"},
         "ScreenshotBrowser/Close"},
        {"News", WidgetName::NewsPanel, "Canvas/NewsPanel(Clone)", {"Panel/MoreGames"}, "Panel/Close"},
        {"Info", WidgetName::InfoContact, "Canvas/InfoContact(Clone)", {"Panel/Copy"}, "Panel/Close"},
        {"Cash", WidgetName::ShopPanle, "Canvas/ShopPanle(Clone)", {"Offers/WatchLook/Watch"}, "Close"},
        {"Gold", WidgetName::GoldShopPanel, "Canvas/GoldShopPanel(Clone)", {"Offers/WatchLook/Watch"}, "Close"},
    };
    Open();
    PopAll();
    for (const PanelCase& c : cases) {
        SCOPED_TRACE(c.button);
        ASSERT_TRUE(Click(std::string("Canvas/TopBar/") + c.button));
        run_for(1.0);
        EXPECT_EQ(Top(), c.id);
        for (const char* control : c.pressable) EXPECT_TRUE(Pressable(std::string(c.root) + "/" + control)) << control;
        ASSERT_TRUE(Click(std::string(c.root) + "/" + c.close));
        run_for(1.0);
        EXPECT_EQ(Top(), WidgetName::None);
        // Closing hands the game clock back and leaves no bar button chosen.
        EXPECT_FALSE(TimeManager::IsTimeFreeze());
        EXPECT_FALSE(TopBarW::instance->photosButton->selectedObj->active_self());
        EXPECT_FALSE(TopBarW::instance->settingButton->selectedObj->active_self());
    }
}

TEST_F(GarageTopBarTest, TheSettingsSwitchesStoreTheSoundAndTheSteering) {
    Open();
    PopAll();
    ASSERT_TRUE(Click("Canvas/TopBar/Setting"));
    run_for(1.0);
    const std::string panel = "Canvas/SettingPanel(Clone)/Panel/";
    // A switch's caption, found below its button (a hidden caption too).
    auto shows = [&](const std::string& path) {
        const auto slash = path.find('/');
        engine::GameObject* button = engine::UiTestDriver::find(panel + path.substr(0, slash));
        engine::Transform* label = button ? button->transform()->find(path.substr(slash + 1)) : nullptr;
        return label && label->game_object()->active_self();
    };
    EXPECT_TRUE(shows("Sound/Label"));
    EXPECT_FALSE(shows("Sound/LabelOff"));
    ASSERT_TRUE(Click(panel + "Sound"));
    EXPECT_EQ(engine::PersistentAudioSettings::sfx_volume().value_or(-1), 0.0f);
    EXPECT_FALSE(shows("Sound/Label"));
    EXPECT_TRUE(shows("Sound/LabelOff"));
    ASSERT_TRUE(Click(panel + "Sound"));
    EXPECT_EQ(engine::PersistentAudioSettings::sfx_volume().value_or(-1), 1.0f);
    ASSERT_TRUE(Click(panel + "Music"));
    EXPECT_EQ(engine::PersistentAudioSettings::music_volume().value_or(-1), 0.0f);
    EXPECT_TRUE(shows("Music/LabelOff"));
    ASSERT_TRUE(Click(panel + "Controls/Tilt"));
    EXPECT_EQ(engine::prefs().get_int("CtrlType", -1), 2);

    // A later visit shows the stored switches.
    ASSERT_TRUE(Click(panel + "Close"));
    run_for(1.0);
    ASSERT_TRUE(Click("Canvas/TopBar/Setting"));
    run_for(1.0);
    EXPECT_TRUE(shows("Music/LabelOff"));
    EXPECT_TRUE(shows("Sound/Label"));
}

// The settings panel's Daily button and the level list's Maps button open
// their panels a moment after the tap, on top of the panel they stand on.
TEST_F(GarageTopBarTest, TheSettingsDailyButtonAndTheLevelListsMapsButtonOpenTheirPanels) {
    Open();
    PopAll();
    ASSERT_TRUE(Click("Canvas/TopBar/Setting"));
    run_for(1.0);
    ASSERT_TRUE(Click("Canvas/SettingPanel(Clone)/Panel/Daily"));
    EXPECT_EQ(Top(), WidgetName::SettingPanel);  // not at once
    run_for(0.5);
    EXPECT_EQ(Top(), WidgetName::DailyPanel);
    PopAll();
    Orvane::Widget::WidgetManager::Instance()->Push(WidgetName::LevelSelectPanel);
    run_for(1.0);
    ASSERT_TRUE(Click("Canvas/LevelSelectPanel(Clone)/LevelPage/Maps"));
    run_for(0.5);
    EXPECT_EQ(Top(), WidgetName::ScenePanel);
}

// The contact panel leads to both social pages and to the rating page, the
// one way back to it after "Never" on the rate-me question.
TEST_F(GarageTopBarTest, TheContactPanelOpensTheSocialPagesAndTheRatingPage) {
    engine().resources().instantiate("SDKManager");  // the hub the splash makes
    Open();
    PopAll();
    engine::prefs().set_int("ratemeDisabled", 1);
    ASSERT_TRUE(Click("Canvas/TopBar/Info"));
    run_for(1.0);
    const std::string panel = "Canvas/InfoContact(Clone)/Panel/";
    auto opened = [&](const char* start) {
        int n = 0;
        for (const std::string& url : engine().application().opened_urls()) n += url.rfind(start, 0) == 0;
        return n;
    };
    for (const auto& [button, url] : {std::pair{"Twitter", "https://twitter.com/"},
                                      std::pair{"Facebook", "https://www.facebook.com/"},
                                      std::pair{"Rate", "market://details?id="}}) {
        SCOPED_TRACE(button);
        EXPECT_EQ(opened(url), 0);
        ASSERT_TRUE(Click(panel + button));
        EXPECT_EQ(opened(url), 1);
    }
}

// A tap on the garage's coin counter opens the coin shop window; its cross closes it.
TEST_F(GarageTopBarTest, TheCoinCounterOpensTheShopWindow) {
    Open();
    PopAll();
    EXPECT_EQ(engine::GameObject::find("ShopWindow(Clone)"), nullptr);
    ASSERT_TRUE(Click("Canvas/Screen/Coins"));
    run_frames(2);
    ASSERT_NE(engine::GameObject::find("ShopWindow(Clone)"), nullptr);
    EXPECT_NE(engine::UiTestDriver::find("ShopWindow(Clone)/Frame/Offers/WatchLook/Watch"), nullptr);
    ASSERT_TRUE(Click("ShopWindow(Clone)/Frame/Close"));
    run_for(1.0);
    EXPECT_EQ(engine::GameObject::find("ShopWindow(Clone)"), nullptr);
}

TEST_F(GarageTopBarTest, EachBadgeFollowsItsOwnStateFromAFreshSave) {
    Open();
    ASSERT_EQ(Top(), WidgetName::DailyPanel);
    // A fresh save: the day's bonus and the first free spin are still to take, no shot is unseen;
    // news, contact and settings have no state a badge could tell.
    EXPECT_TRUE(Lit("Daily"));
    EXPECT_TRUE(Lit("Spin"));
    EXPECT_EQ(PhotoBadgeScale(), 0.0f);
    for (const char* none : {"News", "Info", "Setting"}) EXPECT_FALSE(HasPoint(none)) << none;

    // The day's bonus and its advert extra taken: the daily badge goes out 3 s later.
    ASSERT_TRUE(Click("Canvas/DailyPanel(Clone)/Claim"));
    run_for(2.0);
    EXPECT_TRUE(Lit("Daily"));
    ASSERT_TRUE(Click("Canvas/DailyPanel(Clone)/Watch"));
    run_for(8.0);
    EXPECT_TRUE(DailyBonusControl::HasGotAdsReward());
    EXPECT_FALSE(Lit("Daily"));
    PopAll();

    // Two shots saved in a level: the photos badge counts them; opening the browser clears it.
    MobileScreenshot::MobileScreenshotBrowerButton::AddElementCount(2);
    run_for(1.0);
    EXPECT_EQ(PhotoBadgeScale(), 1.0f);
    EXPECT_EQ(engine::UiTestDriver::find("Canvas/TopBar/Photos/Badge/Label")->get_component<engine::Text>()->text(), "2");
    ASSERT_TRUE(Click("Canvas/TopBar/Photos"));
    run_for(1.0);
    EXPECT_EQ(PhotoBadgeScale(), 0.0f);
    ASSERT_TRUE(Click("Canvas/PhotoPanel(Clone)/ScreenshotBrowser/Close"));
    run_for(1.0);

    // The first free spin taken on the prize wheel puts the spin badge out.
    ASSERT_TRUE(Click("Canvas/TopBar/Spin"));
    run_for(0.5);
    ASSERT_TRUE(Click("Canvas/SpinPrizeWheelPanel(Clone)/Spin"));
    run_for(6.5);
    EXPECT_FALSE(Lit("Spin"));

}

// The daily bonus's advert button is the list-item kind: without a video its tip names the missing advert.
TEST_F(GarageTopBarTest, TheDailyAdvertButtonWithoutAVideoNamesTheMissingAdvert) {
    engine().service<engine::AdMediationSdk>().set_rewarded_video_available(false);
    Open();
    ASSERT_EQ(Top(), WidgetName::DailyPanel);
    ASSERT_TRUE(Click("Canvas/DailyPanel(Clone)/Watch"));
    run_for(0.5);
    ASSERT_TRUE(InfoWindowsCtrl::sington);
    EXPECT_EQ(InfoWindowsCtrl::sington->info->text(), "No Ad Available PLEASE CHECK YOUR INTERNET CONNECTION.");
    EXPECT_FALSE(DailyBonusControl::HasGotAdsReward());
}

} // namespace
