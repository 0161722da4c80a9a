// A level-1 win saved on a store that stops at each of the win's writes in
// turn, as a killed or closed app would, or that refuses one of them: after
// a restart the coins are always the old ones plus the win's, paid once.

#include <gtest/gtest.h>

#include "content/Content.h"
#include "engine/core/Engine.h"
#include "engine/notify/NotificationCenter.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/SceneManager.h"
#include "engine/sdk/AdMediationSdk.h"
#include "engine/ui/UiTestDriver.h"
#include "frame/data/LevelDataData.h"
#include "frame/data/Main.h"
#include "frame/data/PendingReward.h"
#include "frame/data/UserDataData.h"
#include "frame/time/TimeManager.h"
#include "missions/rule/CarParkGameRule.h"
#include "missions/selection/ModeInfo.h"
#include "support/EngineTest.h"

namespace {

class WinSaveTest : public testing_support::EngineTest {
protected:
    void Boot() {
        content::register_content(engine());
        ModeInfo::GetSington();
        step();
    }
    std::shared_ptr<UserDataData> User() { return Main::Sington()->GetUserData(); }

    // A fresh save and a restart on it.
    void FreshStart() {
        store().fail_after = -1;
        store().fail_once_at = -1;
        store().clear();
        restart_engine();
        Boot();
    }
    // A restart on what the store holds.
    void Restart() {
        restart_engine();
        store().fail_after = -1;
        store().fail_once_at = -1;
        Boot();
    }

    CarParkGameRule* PlayLevelOne() {
        User()->set_nowlevel(1);
        TimeManager::set_scale(1.0f);
        engine().scenes().load_scene("ingame");
        step();
        step();
        CarParkGameRule* rule = CarParkGameRule::single.get();
        if (!rule) return nullptr;
        engine::UiTestDriver::click("Canvas/EnginButton");
        run_for(2.5);
        if (engine::UiTestDriver::find("Tip/Panel")) engine::UiTestDriver::click("Tip/Panel");
        step();
        return rule;
    }

    // Wins with three stars; `choose` takes the base reward when the panel offers the choice.
    void Win(CarParkGameRule* rule, bool choose) {
        engine().service<engine::AdMediationSdk>().set_rewarded_video_available(advert_);
        rule->time = 5.0f;
        engine::notifications().post("MissionComplete", nullptr);
        run_for(4.1);
        if (!choose) return;
        if (advert_) EXPECT_TRUE(engine::UiTestDriver::click("Canvas/Win/Reward/Compare/TakeBase"));
        run_for(0.5);
    }

    bool advert_ = false;
};

TEST_F(WinSaveTest, AWinsCoinsArePaidExactlyOnceWheneverTheStoreStops) {
    for (bool advert : {false, true}) {
        SCOPED_TRACE(advert ? "the panel offers the advert choice" : "the base reward is paid at once");
        advert_ = advert;
        // A full run first: how many writes the win makes, and what it pays.
        FreshStart();
        const int old_coins = User()->money();
        CarParkGameRule* rule = PlayLevelOne();
        ASSERT_NE(rule, nullptr);
        const int first = store().writes;
        Win(rule, true);
        const int win_writes = store().writes - first;
        const int earned = User()->money() - old_coins;
        ASSERT_GT(earned, 0);
        ASSERT_GT(win_writes, 1);
        EXPECT_FALSE(PendingReward::Waiting());

        for (int n = 0; n <= win_writes; ++n) {
            for (bool dies : {true, false}) {
                SCOPED_TRACE(testing::Message() << (dies ? "stops after " : "refuses write ") << n);
                FreshStart();
                rule = PlayLevelOne();
                ASSERT_NE(rule, nullptr);
                if (dies) store().fail_after = store().writes + n;
                else store().fail_once_at = store().writes + n;
                // A dying app never reaches the choice when the store stopped before the win panel.
                Win(rule, !dies || n >= 1);
                Restart();
                auto row = Main::Sington()->GetNowLevelData(1);
                EXPECT_EQ(User()->money(), old_coins + (row->nowStars() == 3 ? earned : 0));
                if (row->nowStars() == 0) {
                    // Nothing of the win was kept: playing it again pays it.
                    rule = PlayLevelOne();
                    ASSERT_NE(rule, nullptr);
                    Win(rule, true);
                    EXPECT_EQ(User()->money(), old_coins + earned);
                }
                EXPECT_FALSE(PendingReward::Waiting());
                EXPECT_EQ(Main::Sington()->GetNowLevelData(1)->nowStars(), 3);
            }
        }
    }
}

} // namespace
