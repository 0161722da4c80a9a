// The level list of the scene "LevelSelect" over a game-data file of 23
// levels: pages, looks, taps, the free-ride progress and the next-level hint.

#include <gtest/gtest.h>

#include <string>

#include "content/Content.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/notify/NotificationCenter.h"
#include "engine/os/Screen.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTestDriver.h"
#include "frame/data/LevelDataData.h"
#include "frame/scenes/Loading.h"
#include "missions/selection/LevelIcon.h"
#include "missions/selection/LevelListMaker.h"
#include "missions/selection/LevelSelect.h"
#include "missions/selection/ModeInfo.h"
#include "missions/selection/UnlockStarShow.h"
#include "support/EngineTest.h"
#include "ui/controls/PagePoint1.h"
#include "ui/controls/SelectType1.h"
#include "ui/window/FreeModHit.h"

namespace {

using engine::GameObject;
using engine::UiTestDriver;

// Runs the level list on game data built in memory and reads the result back from the scene's
// components, the prefs, the report and the log. open() registers the data and then loads the
// scene; the tests go on from there with taps, notifications or direct calls. A value in the prefs
// under a level's key takes the place of the one in its data row, so tests set up progress by
// writing prefs, before open() or before the call that refreshes the view. Objects are found by
// path, and this prefix leads to the level icons.
constexpr const char* kLevels = "Canvas/LevelPage/Levels/";

class LevelSelectTest : public testing_support::EngineTest {
protected:
    // The list is not opened here, so a test can still write prefs or pick its current level
    // before the scene reads them.
    LevelSelectTest() {
        content::register_content(engine());
        engine().screen().set_size(1280, 720);
    }

    // 23 levels: 1 won with three stars, 2 unlocked without stars, the rest
    // locked; level 22 has no time. Level 1 pays two coin packs, the first sold
    // out; level 3 pays one, whose icon is twice as wide as it is high.
    static std::string game_data(int nowlevel) {
        // Only the current level varies. The raw string is closed around the number and opened
        // again, and the last pack ends without a comma because each level row brings its own.
        std::string data = R"({ "UserData": { "_schema": "UserData", "money": 100, "nowScene": "scene1", "nowlevel": )" +
                           std::to_string(nowlevel) + R"( },
  "Cash": { "_schema": "ItemType", "TypeName": "CashPack" },
  "Pack1": { "_schema": "UnLockItem", "goodCount": 0, "coin": 50, "info": "50", "itemType": "Cash" },
  "Pack2": { "_schema": "UnLockItem", "goodCount": -1, "coin": 80, "info": "80", "itemType": "Cash",
             "firstPurchaseIcon": "Icon/Test/Wide" },
  "Backup": { "_schema": "UnLockItem", "goodCount": -1, "coin": 20, "info": "20", "itemType": "Cash" })";
        for (int n = 1; n <= 23; ++n) {
            // The comma leads the row instead of ending it, so the last level leaves none before
            // the closing brace.
            data += ",\n  \"level" + std::to_string(n) + "\": { \"_schema\": \"LevelData\", \"Time\": " +
                    (n == 22 ? "0" : "60") + ", \"isunlock\": " + (n <= 2 ? "true" : "false");
            if (n == 1)
                data += R"(, "nowStars": 3, "isLevelCompleted": true, "backupRewardItemKey": "Backup",
                           "levelRewardItems": ["Pack1", "Pack2"])";
            if (n == 3) data += R"(, "levelRewardItems": ["Pack2"])";
            data += " }";
        }
        return data + "\n}";
    }

    // The assets and the data must be registered before the load, as the icons are filled while
    // the scene opens. ASSERT_TRUE needs a function returning void, so a failed load can't be
    // handed back to the caller.
    void open(int nowlevel = 1) {
        engine().resources().register_asset("Icon/Test/Wide", std::make_shared<engine::Sprite>("Wide", engine::Vector2(48, 24)));
        engine().resources().register_text("game_data", game_data(nowlevel));
        ASSERT_TRUE(engine().scenes().load_scene("LevelSelect"));
        run_frames(3);
    }
    // Looks the icon up by object name, with levels counted from 1, and gives null when there is
    // no such object. The inner parentheses are needed: they make a std::string first, as two
    // character pointers can't be added.
    static LevelIcon* icon(int n) {
        GameObject* go = UiTestDriver::find(kLevels + ("level" + std::to_string(n)));
        return go ? go->get_component<LevelIcon>() : nullptr;
    }
    static engine::Vector2 position_of(GameObject* go) {
        return go->get_component<engine::RectTransform>()->anchored_position();
    }
    // Anchors are counted from 0, unlike levels: level 1 sits at Anchor0.
    static engine::Vector2 anchor(int i) {
        return position_of(UiTestDriver::find("Canvas/LevelPage/Anchors/Anchor" + std::to_string(i)));
    }
    static SelectType1* pager() { return UiTestDriver::find("Canvas/LevelPage")->get_component<SelectType1>(); }
    static LevelSelect* list() { return UiTestDriver::find("Canvas/LevelPage")->get_component<LevelSelect>(); }
};

TEST_F(LevelSelectTest, TwentyThreeLevelsMakeThreePagesOfTenAndTheListOpensOnTheCurrentLevelsPage) {
    // Level 21 has index 20, and 20 / 10 gives page 2. nowPage counts from 0 while maxPage is the
    // number of pages, so page 2 of 3 is the last one.
    open(21);
    EXPECT_EQ(list()->levelList.size(), 23u);
    for (int n = 1; n <= 23; ++n) ASSERT_NE(icon(n), nullptr) << n;
    EXPECT_EQ(icon(23)->level, 23);
    // The template is gone; icon i sits at anchor i mod 10, shifted a page distance per page.
    EXPECT_EQ(UiTestDriver::find(std::string(kLevels) + "LevelIcon(Clone)"), nullptr);
    // The first and last icon of page 0, the first of page 1 and the last of all. Level 23 has i =
    // 22, so it takes anchor 2 and is shifted by two page distances.
    for (int n : {1, 10, 11, 23}) {
        const int i = n - 1;
        engine::Vector2 at = position_of(icon(n)->game_object());
        EXPECT_FLOAT_EQ(at.x, anchor(i % 10).x + pager()->pageDistance * static_cast<float>(i / 10)) << n;
        EXPECT_FLOAT_EQ(at.y, anchor(i % 10).y) << n;
    }
    EXPECT_EQ(pager()->maxPage, 3);
    EXPECT_EQ(pager()->nowPage, 2);

    // The arrows stay within the pages.
    ASSERT_TRUE(UiTestDriver::click("Canvas/LevelPage/Next"));
    EXPECT_EQ(pager()->nowPage, 2);
    // Two steps lead from page 2 to page 0; the third tries to go below it.
    for (int i = 0; i < 3; ++i) list()->PageStep(-1);
    EXPECT_EQ(pager()->nowPage, 0);
    ASSERT_TRUE(UiTestDriver::click("Canvas/LevelPage/Next"));
    EXPECT_EQ(pager()->nowPage, 1);

    // One dot a page, the current page's marked and following the arrows.
    run_for(0.2);
    auto* dots = UiTestDriver::find("Canvas/LevelPage/PageDots")->get_component<PagePoint1>();
    ASSERT_EQ(dots->points.size(), 3u);
    EXPECT_EQ(UiTestDriver::find("Canvas/LevelPage/PageDots/point3"), nullptr);
    // Draws the dots as text, X for the one with the chosen sprite, so one comparison shows both
    // which dot is marked and that no other is.
    auto marked = [&] {
        std::string look;
        for (const auto& dot : dots->points) look += dot->sprite() == dots->choosePoint ? 'X' : 'o';
        return look;
    };
    EXPECT_EQ(marked(), "oXo");
    ASSERT_TRUE(UiTestDriver::click("Canvas/LevelPage/Next"));
    // The pager's number changes with the click itself, but the dots are given a frame to follow
    // it.
    step();
    EXPECT_EQ(marked(), "ooX");
    EXPECT_GT(dots->points[1]->get_component<engine::RectTransform>()->anchored_position().x,
              dots->points[0]->get_component<engine::RectTransform>()->anchored_position().x);
}

TEST_F(LevelSelectTest, IconsShowLockBestStarsAndRewardSlots) {
    open();
    LevelIcon* won = icon(1);
    LevelIcon* open_level = icon(2);
    LevelIcon* locked = icon(3);
    ASSERT_TRUE(won && open_level && locked);

    EXPECT_FALSE(won->islock);
    EXPECT_EQ(won->levelText->text(), "1");
    EXPECT_FALSE(won->lockimage->enabled());
    EXPECT_FALSE(won->nostarImg->game_object()->active_self());
    for (const auto& star : won->stars) EXPECT_TRUE(star->game_object()->active_self());

    EXPECT_FALSE(open_level->islock);
    EXPECT_TRUE(open_level->nostarImg->game_object()->active_self());
    // An unlocked level without stars keeps the star group on and shows the empty-star image in
    // it, while a locked level turns the whole group off.
    EXPECT_TRUE(open_level->star->active_self());
    for (const auto& star : open_level->stars) EXPECT_FALSE(star->game_object()->active_self());
    EXPECT_FALSE(open_level->levelRewardRoot->active_self());

    EXPECT_TRUE(locked->islock);
    EXPECT_TRUE(locked->lockimage->enabled());
    EXPECT_FALSE(locked->star->active_self());
    EXPECT_EQ(locked->levelText->text(), "3");

    // The sold-out pack pays the backup item; the list paid the won level's
    // reward as it opened, so its slots stay but hide their contents.
    EXPECT_EQ(won->levelReward[0].rewardText->text(), "20");
    // The second pack has a goodCount of -1 and still pays its own 80; the first has 0 and was
    // replaced by the backup's 20.
    EXPECT_EQ(won->levelReward[1].rewardText->text(), "80");
    // The payment is marked in the prefs under the level's own key. The texts checked above stay
    // filled in even though their objects are now hidden.
    EXPECT_EQ(engine().prefs().get_int("level1_hadRewarded"), 1);
    EXPECT_TRUE(won->levelReward[0].rewardRoot->active_self());
    EXPECT_FALSE(won->levelReward[0].rewardText->game_object()->active_self());
    EXPECT_FALSE(won->levelReward[0].rewardImg->game_object()->active_self());
}

TEST_F(LevelSelectTest, RewardIconsAreLaidOutForTheirNumberAndKeepTheirShape) {
    open();
    LevelIcon* two = icon(1);
    LevelIcon* one = icon(3);
    ASSERT_TRUE(two && one);
    // One layout for each number of rewards, the one for a single reward first; the test of the
    // missing layout relies on that order.
    ASSERT_EQ(one->itemLayout.size(), 2u);
    // One reward: its line filled, the second line hidden.
    EXPECT_TRUE(one->levelRewardRoot->active_self());
    EXPECT_EQ(one->levelReward[0].rewardText->text(), "80");
    EXPECT_TRUE(one->levelReward[0].rewardImg->game_object()->active_self());
    EXPECT_FALSE(one->levelReward[1].rewardRoot->active_self());
    // The wide icon is shrunk into its 24 px box with its shape kept.
    const engine::Vector2 size = one->levelReward[0].rewardImg->rect_transform()->rect().size();
    // The sprite is 48 by 24, so fitting its width into 24 halves both sides: 24 by 12.
    EXPECT_FLOAT_EQ(size.x, 24.0f);
    EXPECT_FLOAT_EQ(size.y, 12.0f);
    EXPECT_EQ(one->levelReward[0].rewardImg->sprite()->name(), "Wide");
    // Two rewards: both lines are laid out.
    EXPECT_TRUE(two->levelRewardRoot->active_self());
    EXPECT_TRUE(two->levelReward[1].rewardRoot->active_self());
    EXPECT_EQ(two->levelReward[1].rewardText->text(), "80");
}

TEST_F(LevelSelectTest, ARewardListNoLayoutFitsHidesTheRewardsAndSaysSo) {
    open();
    LevelIcon* one = icon(3);
    ASSERT_TRUE(one);
    one->itemLayout.erase(one->itemLayout.begin());  // no layout for one reward left
    // Only entries logged after this point count, so a message from opening the scene can't
    // satisfy the check.
    const std::size_t mark = log().entries().size();
    one->FreshLevelState(true);
    EXPECT_FALSE(one->levelRewardRoot->active_self());
    bool said = false;
    for (std::size_t i = mark; i < log().entries().size(); ++i)
        said = said || log().entries()[i].text.find("SetItemLayout null layout : item count1") != std::string::npos;
    EXPECT_TRUE(said);
}

TEST_F(LevelSelectTest, OnlyAnUnlockedIconStoresTheLevelAndOpensTheLevelScene) {
    open();
    ASSERT_TRUE(UiTestDriver::click(std::string(kLevels) + "level3"));
    // Longer than the 2.5 seconds in which the unlocked level below changes the scene, so a late
    // load would be noticed.
    run_for(3);
    // The locked level answers the tap with why, and opens nothing.
    EXPECT_TRUE(engine().report().contains("hint Level 3 is locked: win level 2 to unlock it"));
    // The default of 1 lets this pass whether level 1 was stored or nothing was; the check after
    // the second tap has no such default, so there the level must have been written.
    EXPECT_EQ(engine().prefs().get_int("UserData_nowlevel", 1), 1);
    EXPECT_EQ(Loading::loadName, "");
    EXPECT_EQ(engine().scenes().active_scene()->name(), "LevelSelect");

    ASSERT_TRUE(UiTestDriver::click(std::string(kLevels) + "level2"));
    EXPECT_EQ(engine().prefs().get_int("UserData_nowlevel"), 2);
    // The target is set by the tap at once, while the scene changes only later, and first to the
    // loading scene.
    EXPECT_EQ(Loading::loadName, "ingame");
    run_for(2.5);
    EXPECT_EQ(engine().scenes().active_scene()->name(), "Loading");
}

TEST_F(LevelSelectTest, UnlockAllLevelsRefreshesEveryIconFromTheStore) {
    open();
    // Writing the pref alone leaves the icon as it was; the notification makes the icons read the
    // store again. Level 4 has no such pref and stays locked, so the notification itself unlocks
    // nothing.
    engine().prefs().set_int("level3_isunlock", 1);
    engine().notifications().post("UnlockAllLevels");
    EXPECT_TRUE(log().has(engine::LogLevel::Error, "unlock all levels"));
    EXPECT_FALSE(icon(3)->islock);
    EXPECT_TRUE(icon(4)->islock);
}

TEST_F(LevelSelectTest, FreeRideProgressCountsTheStarsOfUnlockedLevels) {
    open();
    auto* show = UiTestDriver::find("Canvas/FreeRideProgress")->get_component<UnlockStarShow>();
    EXPECT_EQ(show->nowNum->text(), "3/");
    EXPECT_EQ(show->needNum->text(), "36");
    EXPECT_EQ(show->ShowHintInfo->text(), "Free Run Mode won't be unlocked until you get 36 stars");
    EXPECT_TRUE(show->starShow->game_object()->active_self());

    // 12 stars on unlocked levels (stars on a locked level do not count).
    for (int n = 2; n <= 4; ++n) {
        // Three more levels with 3 stars each join the 3 of level 1, which makes 12. Level 5 gets
        // stars but stays locked; counting it would give 15.
        engine().prefs().set_int("level" + std::to_string(n) + "_isunlock", 1);
        engine().prefs().set_int("level" + std::to_string(n) + "_nowStars", 3);
    }
    engine().prefs().set_int("level5_nowStars", 3);
    // The bar and the combined text are attached by the test, so that CalculateStar has them to
    // fill: 12 of 36 is a third of the bar.
    auto* image = show->game_object()->add_component<engine::Image>();
    show->scheduleImage = image;
    show->starInfo = GameObject::create("StarInfo", show->transform())->add_component<engine::Text>();
    show->CalculateStar();
    EXPECT_EQ(show->starInfo->text(), "12/36");
    EXPECT_EQ(show->nowNum->text(), "12/");
    EXPECT_NEAR(image->fill_amount(), 1.0f / 3.0f, 1e-6f);
}

TEST_F(LevelSelectTest, TheProgressShowsTheUnlockedStateAtThirtySixStarsAndHidesOnceTheModeIsUnlocked) {
    // Twelve levels of 3 stars make exactly 36, the lowest count that unlocks the mode. They are
    // stored before open() because the progress is worked out as the scene loads.
    for (int n = 1; n <= 12; ++n) {
        engine().prefs().set_int("level" + std::to_string(n) + "_isunlock", 1);
        engine().prefs().set_int("level" + std::to_string(n) + "_nowStars", 3);
    }
    open();
    auto* show = UiTestDriver::find("Canvas/FreeRideProgress")->get_component<UnlockStarShow>();
    EXPECT_EQ(show->ShowHintInfo->text(), "");
    EXPECT_FALSE(show->starShow->game_object()->active_self());

    // The scene is loaded again because the progress display looks at this flag when it opens.
    engine().prefs().set_int("modeunlock", 1);
    ASSERT_TRUE(engine().scenes().load_scene("LevelSelect"));
    run_frames(3);
    EXPECT_EQ(UiTestDriver::find("Canvas/FreeRideProgress"), nullptr);
}

TEST_F(LevelSelectTest, TheNextLevelHintShowsOnlyWhileTheNextCareerLevelIsLockedAndTimed) {
    struct Case {
        // The hint is about the level after this one: 1 looks at level 2, which is open, 2 at
        // level 3, which is locked and has 60 seconds, 21 at level 22 with a time of 0, and 23
        // finds no next level.
        int nowlevel;
        bool free;
        bool shown;
    };
    // Level 2 is unlocked, 3 locked, 22 has no time, 23 is the last.
    for (const Case& c : {Case{1, false, false}, Case{2, false, true}, Case{2, true, false}, Case{21, false, false},
                          Case{23, false, false}}) {
        // Each case gets a fresh engine, so no stored level or mode carries over. The content and
        // the screen size must then be set again, as the fixture's constructor did that only for
        // the first engine.
        restart_engine();
        content::register_content(engine());
        engine().screen().set_size(1280, 720);
        // The mode has to be chosen before the scene loads, because the hint is decided while it
        // opens.
        ModeInfo::GetSington()->set_nowModeType(c.free ? ModeTypes::Free : ModeTypes::Mission);
        open(c.nowlevel);
        GameObject* hint = UiTestDriver::find("Canvas/NextLevelHint");
        EXPECT_EQ(hint != nullptr, c.shown) << "level " << c.nowlevel << (c.free ? " free ride" : "");
    }
}

TEST_F(LevelSelectTest, TheMakerMakesAtLeastOneCopy) {
    open();
    GameObject* parent = GameObject::create("Grid");
    GameObject* templ = GameObject::create("Cell", parent->transform());
    templ->add_component<engine::RectTransform>()->set_anchored_position({5, 7});
    auto* maker = parent->add_component<LevelListMaker>();
    maker->copyLevel = templ;
    maker->positionOffset = {5, 7};
    maker->tileX = 2;
    maker->tileY = 1;
    auto made = maker->MakeList(0);
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(made[0]->name(), "Cell_0");
    // A second call returns its own three copies, without the one made before.
    made = maker->MakeList(3);
    ASSERT_EQ(made.size(), 3u);
    // Two columns and one row hold two cells a page, so 3 falls on page 1, counted from 0.
    EXPECT_EQ(maker->GetLevelPage(3), 1);
    EXPECT_EQ(position_of(made[1].get()), (engine::Vector2{15, 7}));
    // The third cell opens the next page: the template's x of 5 plus 1280, the same as the screen
    // width set by the fixture.
    EXPECT_EQ(position_of(made[2].get()), (engine::Vector2{1285, 7}));
}

} // namespace

namespace {

TEST_F(LevelSelectTest, TheListReadsTheLevelRowsOfTheChosenMap) {
    std::string data = game_data(1);
    // The quoted name is 8 characters long, quotes included. With the quotes in the search, only
    // the value of nowScene can match.
    data.replace(data.find("\"scene1\""), 8, "\"scene2\"");
    // The last brace closes the whole object, so the new rows go in just before it and start with
    // the comma that parts them from level23.
    data.insert(data.rfind('}'), R"(, "scene2level1": { "_schema": "LevelData", "isunlock": true },
  "scene2level2": { "_schema": "LevelData" } )");
    // open() is not used here, as it would register the standard data over this one.
    engine().resources().register_text("game_data", data);
    ASSERT_TRUE(engine().scenes().load_scene("LevelSelect"));
    run_frames(3);
    EXPECT_EQ(list()->levelList.size(), 2u);
    LevelIcon* second = UiTestDriver::find(std::string(kLevels) + "scene2level2")->get_component<LevelIcon>();
    // The map's own digit is not taken into the number: scene2level2 gives 2.
    EXPECT_EQ(second->level, 2);
    // The second row says nothing of isunlock, and a level without it counts as locked.
    EXPECT_TRUE(second->islock);
    EXPECT_EQ(pager()->maxPage, 1);
}

TEST_F(LevelSelectTest, TheStarHintSaysWhatFreeRideStillNeeds) {
    open();
    // The hints are kept in a static list that outlives a single test, so it is emptied first;
    // otherwise an older hint could pass for this one.
    FreeModHit::ClearHit();
    UiTestDriver::find("Canvas/FreeRideProgress")->get_component<UnlockStarShow>()->ShowHint();
    ASSERT_FALSE(FreeModHit::showinfos.empty());
    EXPECT_EQ(FreeModHit::showinfos.back(), "Free Run Mode won't be unlocked until you get 36 stars");
}

} // namespace
