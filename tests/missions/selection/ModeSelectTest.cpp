// The mode selection panel of the garage: the choice remembered across
// showings, a locked free ride unlocked with coins (paid once), and play of
// the career mode swapping the panel for the level list.

#include <string>

#include <gtest/gtest.h>

#include "content/Content.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/os/Screen.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTestDriver.h"
#include "frame/data/Main.h"
#include "frame/data/UserDataData.h"
#include "garage/UnlockTypePanel.h"
#include "missions/selection/ModeInfo.h"
#include "missions/selection/ModeSelect.h"
#include "missions/selection/ModeSelectBaseButton.h"
#include "missions/selection/ModeSelectUISetter.h"
#include "missions/selection/ModeSelect_FreeRide.h"
#include "missions/selection/ModeSelect_Level.h"
#include "missions/selection/ModeUnlockStateItems.h"
#include "support/EngineTest.h"
#include "ui/widget/Widget.h"
#include "ui/widget/WidgetManager.h"

namespace {

using Orvane::Widget::WidgetName;

// Loads the garage scene with the registered content and drives the panel by pushing it and
// clicking objects by path. Clock and preferences are set before the load, so that the scene
// starts with them in place.
class ModeSelectTest : public testing_support::EngineTest {
protected:
    ModeSelectTest() {
        engine().screen().set_size(1280, 720);
        content::register_content(engine());
        engine().clock().set(2026, 4, 10, 9);
        // The 100 is the day of the year for the clock set above (31 + 28 + 31 + 10), so the two
        // have to be changed together.
        engine::prefs().set_int("IsFirstEnter_TodayData", 100);  // the daily bonus is done for today
        engine().scenes().load_scene("Garage");
        run_frames(20);
    }
    // Looks the panel up by type once its frames have run. The result belongs to the current
    // garage scene, so a test has to call this again after loading the scene anew.
    ModeSelect* Show() {
        auto* manager = Orvane::Widget::WidgetManager::Instance();
        manager->Push(WidgetName::ModesSelectPanel);
        run_frames(20);
        return engine::Engine::current().find_object_of_type<ModeSelect>();
    }
    void Hide() {
        Orvane::Widget::WidgetManager::Instance()->Pop();
        run_frames(20);
    }
    bool Click(const std::string& path) { return engine::UiTestDriver::click("Canvas/ModesSelectPanel(Clone)/" + path); }
    WidgetName Top() {
        auto* top = Orvane::Widget::WidgetManager::Instance()->GetTopWidget();
        return top ? top->Id() : WidgetName::None;
    }
};

TEST_F(ModeSelectTest, TheChosenModeIsRememberedForTheNextShowing) {
    ModeSelect* panel = Show();
    ASSERT_TRUE(panel);
    ASSERT_EQ(panel->modeList.size(), 2u);
    ASSERT_TRUE(Click("Modes/FreeRide"));
    // A click alone selects the button and stores its index, before any play or hiding: FreeRide
    // is entry 1, Career entry 0.
    EXPECT_EQ(panel->currentModeButton.get(), panel->modeList[1].get());
    EXPECT_EQ(engine::prefs().get_int("LastChooseModeIndex"), 1);
    ASSERT_TRUE(Click("Modes/Career"));
    EXPECT_EQ(engine::prefs().get_int("LastChooseModeIndex"), 0);
    ASSERT_TRUE(Click("Modes/FreeRide"));
    Hide();
    // A new garage visit builds the panel anew; it opens on the last choice.
    engine().scenes().load_scene("Garage");
    run_frames(20);
    panel = Show();
    EXPECT_EQ(panel->currentModeButton.get(), panel->modeList[1].get());
    // A stored index outside the list keeps the default choice.
    engine::prefs().set_int("LastChooseModeIndex", 7);
    engine().scenes().load_scene("Garage");
    run_frames(20);
    panel = Show();
    // 7 is past the two entries, so the panel stays on its default, the last entry in modeList.
    EXPECT_EQ(panel->currentModeButton.get(), panel->modeList.back().get());
}

TEST_F(ModeSelectTest, ALockedFreeRideIsUnlockedWithCoinsOnce) {
    auto user = Main::Sington()->GetUserData();
    user->set_money(4000);
    ModeSelect* panel = Show();
    ASSERT_TRUE(Click("Modes/FreeRide"));
    ModeSelectBaseButton* free = panel->modeList[1].get();
    EXPECT_FALSE(free->isUnlock());
    ASSERT_TRUE(free->unLockType);
    EXPECT_TRUE(free->lockStateItems[0]->active_self());
    EXPECT_TRUE(free->unLockType->Available());
    ASSERT_TRUE(Click("Unlock/Ways/Coin"));
    free->unLockType->UnLockByCashBuy();
    // 4000 less the price of 3000 leaves 1000: the click and the direct purchase call together
    // charge once.
    EXPECT_EQ(user->money(), 1000);
    EXPECT_EQ(engine::prefs().get_int("FreeModeIsUnLock"), 1);
    EXPECT_TRUE(free->isUnlock());
    EXPECT_FALSE(free->lockStateItems[0]->active_self());
    EXPECT_EQ(free->unlockStateDescribleText->text(), "FreeRide Unlocked");
}

TEST_F(ModeSelectTest, PlayingTheCareerModeStoresItAndOpensTheLevelList) {
    // Starts from the other mode, so that the Mission read back at the end has to come from this
    // play.
    ModeInfo::GetSington()->set_nowModeType(ModeTypes::Free);
    Show();
    ASSERT_TRUE(Click("Modes/Career"));
    ASSERT_TRUE(Click("Play"));
    run_frames(20);
    EXPECT_EQ(ModeInfo::GetSington()->nowModeType(), ModeTypes::Mission);
    EXPECT_EQ(Top(), WidgetName::LevelSelectPanel);
    // A size of 1 means the level list took the place of the mode panel instead of lying on top of
    // it.
    EXPECT_EQ(Orvane::Widget::WidgetManager::Instance()->nowStackSize(), 1);
    EXPECT_TRUE(engine::UiTestDriver::find("Canvas/LevelSelectPanel(Clone)/LevelPage/Levels/level1"));
}

} // namespace

namespace {

// Builds the mode components by hand, without the garage scene, so what is shown follows from the
// lists filled in the test.
class ModeUiTest : public testing_support::EngineTest {};

TEST_F(ModeUiTest, TheCurrentModesObjectsShowAndTheLastCurrentTweenSnaps) {
    auto* go = engine::GameObject::create("Modes");
    auto* level = engine::GameObject::create("Level", go->transform())->add_component<ModeSelect_Level>();
    auto* free = engine::GameObject::create("Free", go->transform())->add_component<ModeSelect_FreeRide>();
    auto* setter = go->add_component<ModeSelectUISetter>();
    std::vector<engine::GameObject*> objects;
    int inits = 0;
    // The level component is listed twice, so two entries are current at the same time. Each entry
    // gets its own object, and all raise the same counter.
    for (ModeSelectBaseButton* mode : {static_cast<ModeSelectBaseButton*>(level), static_cast<ModeSelectBaseButton*>(free),
                                       static_cast<ModeSelectBaseButton*>(level)}) {
        ModeSelectUISetter::ModeItems entry;
        entry.modeType = mode;
        objects.push_back(engine::GameObject::create("Item", go->transform()));
        entry.items.emplace_back(objects.back());
        entry.initAction.push_back([&] { ++inits; });
        setter->modeItems.push_back(entry);
    }
    ModeInfo::GetSington()->set_nowModeType(ModeTypes::Mission);
    step();
    EXPECT_TRUE(objects[0]->active_self());
    EXPECT_FALSE(objects[1]->active_self());
    EXPECT_TRUE(objects[2]->active_self());
    // Only entries of the current mode run their initAction: the two for level here, then one more
    // for free after the switch, which makes 3.
    EXPECT_EQ(inits, 2);
    // Saving another mode reaches every setter.
    free->SaveChangeMode();
    // No step comes between the save and these checks, so the setter has to react within
    // SaveChangeMode() itself.
    EXPECT_FALSE(objects[0]->active_self());
    EXPECT_TRUE(objects[1]->active_self());
    EXPECT_EQ(inits, 3);

    auto* states = go->add_component<ModeUnlockStateItems>();
    states->modeList = {level, free};
    auto* shared = engine::GameObject::create("Shared");
    // This object stands in the locked list of free and in the unlocked list of level. FreeOpen is
    // only in the unlocked list of free, so it stays hidden while free ride is locked.
    free->lockStateItems = {shared};
    level->hasUnLockStateItems = {shared};
    auto* freeOpen = engine::GameObject::create("FreeOpen");
    free->hasUnLockStateItems = {freeOpen};
    step();
    EXPECT_TRUE(shared->active_self());  // listed for both: shown
    EXPECT_FALSE(freeOpen->active_self());
    ModeInfo::GetSington()->set_FreeModeIsUnlock(true);
    // Nothing here calls the component: one step after the flag changes is enough for FreeOpen to
    // show.
    step();
    EXPECT_TRUE(freeOpen->active_self());
}

} // namespace
