// The running level scene "ingame" of the game's content: the timer, the win
// with its stars and coins, failures, the buttons that leave the level, and
// the task reports.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "content/Content.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Report.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/notify/NotificationCenter.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/SceneManager.h"
#include "engine/sdk/AdMediationSdk.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTestDriver.h"
#include "frame/data/LevelDataData.h"
#include "frame/data/Main.h"
#include "frame/data/UserDataData.h"
#include "frame/scenes/Loading.h"
#include "frame/time/TimeManager.h"
#include "ui/dialogs/InfoWindowsCtrl.h"
#include "ui/tween/UITween.h"
#include "missions/rule/CarParkGameRule.h"
#include "missions/selection/ModeInfo.h"
#include "missions/tasks/InGameMission.h"
#include "missions/tasks/MissionInfoUI.h"
#include "missions/ui/CarParkUICtrl.h"
#include "support/EngineTest.h"
#include "vehicle/camera/SmoothFollow.h"
#include "vehicle/controller/VantorCarControllerV2.h"

namespace {

using engine::GameObject;

class LevelOutcomeTest : public testing_support::EngineTest {
protected:
    LevelOutcomeTest() { Boot(); }

    // The content on this engine, as the game starts it.
    void Boot() {
        content::register_content(engine());
        ModeInfo::GetSington();
        step();
    }

    std::shared_ptr<UserDataData> User() { return Main::Sington()->GetUserData(); }
    // The level row as stored now (a row object is a snapshot: read it anew after a change).
    std::shared_ptr<LevelDataData> Row(int n) { return Main::Sington()->GetNowLevelData(n); }

    // Opens level n with the engine started and its tip read; the timer runs.
    CarParkGameRule* PlayLevel(int n) {
        User()->set_nowlevel(n);
        TimeManager::set_scale(1.0f);  // as the loading scene does
        engine().scenes().load_scene("ingame");
        step();
        step();
        CarParkGameRule* rule = CarParkGameRule::single.get();
        if (!rule) return nullptr;
        EXPECT_TRUE(engine::UiTestDriver::click("Canvas/EnginButton"));
        run_for(2.5);
        if (engine::UiTestDriver::find("Tip/Panel")) EXPECT_TRUE(engine::UiTestDriver::click("Tip/Panel"));
        step();
        EXPECT_TRUE(rule->decreaseTime);
        mark_ = engine().report().lines().size();
        return rule;
    }

    // Report lines since the level started playing that hold the text.
    int Reported(const std::string& text) {
        const auto& lines = engine().report().lines();
        return static_cast<int>(std::count_if(lines.begin() + static_cast<std::ptrdiff_t>(mark_), lines.end(),
                                              [&](const std::string& l) { return l.find(text) != std::string::npos; }));
    }

    // Wins at the timer value t (through the notification the end zone posts),
    // waits out the 2 s of slow motion before the win panel and takes the base
    // reward when the panel offers the choice (a rewarded advert is ready).
    void WinAt(CarParkGameRule* rule, float t) {
        rule->time = t;
        engine::notifications().post("MissionComplete", nullptr);
        run_for(2.1);
        TakeBaseReward();
    }
    void TakeBaseReward() {
        run_for(2.0);  // the reward tables come in
        if (GameObject* take = engine::UiTestDriver::find("Canvas/Win/Reward/Compare/TakeBase"))
            EXPECT_TRUE(engine::UiTestDriver::click(*take));
    }

    // Lets a scene change that a button started play out.
    void Settle() { run_for(5.0); }

    std::size_t mark_ = 0;
};

struct StarCase {
    float t;  // timer at the win
    int stars;
};

TEST_F(LevelOutcomeTest, StarsComeFromTheTimeAloneWithStrictThresholds) {
    auto row = Row(2);
    ASSERT_TRUE(row);
    const float g3 = row->g3st(), g2 = row->g2st(), g1 = row->g1st();
    ASSERT_LT(g3, g2);
    ASSERT_LT(g2, g1);
    const StarCase cases[] = {
        // Below, at and above each of level 2's thresholds.
        {g3 - 0.5f, 3}, {g3, 2}, {g3 + 0.5f, 2}, {g2 - 0.5f, 2}, {g2, 1},
        {g2 + 0.5f, 1}, {g1 - 0.5f, 1}, {g1, 0}, {g1 + 30.0f, 0},
    };
    for (const StarCase& c : cases) {
        SCOPED_TRACE(c.t);
        // A level never played before.
        Row(2)->set_nowStars(0);
        Row(2)->set_mission1Completed(false);
        Row(2)->set_mission2Completed(false);
        Row(2)->set_mission3Completed(false);
        const int coins = User()->money();

        CarParkGameRule* rule = PlayLevel(2);
        ASSERT_NE(rule, nullptr);
        WinAt(rule, c.t);
        EXPECT_EQ(Reported("level 2 won at "), 1);
        EXPECT_EQ(Reported(" stars " + std::to_string(c.stars) + " coins " + std::to_string(c.stars * row->money())),
                  1);
        auto after = Row(2);
        EXPECT_EQ(after->nowStars(), c.stars);
        EXPECT_EQ(rule->getnewstart, c.stars);
        EXPECT_EQ(rule->bonue, c.stars * row->money());
        EXPECT_EQ(after->mission1Completed(), c.stars >= 1);
        EXPECT_EQ(after->mission2Completed(), c.stars >= 2);
        EXPECT_EQ(after->mission3Completed(), c.stars >= 3);
        EXPECT_EQ(User()->money(), coins + c.stars * row->money());
        EXPECT_TRUE(after->isLevelCompleted());
        EXPECT_TRUE(Row(3)->isunlock());
    }
}

// The reward tables come in later the more stars there are to show: 1 s, and
// 0.3 s more for each star.
TEST_F(LevelOutcomeTest, TheRewardTablesComeInAfterTheStars) {
    struct Case {
        float t;
        float delay;  // real time from the win panel
    };
    auto row = Row(2);
    const Case cases[] = {
        {row->g3st() - 1, 1.9f}, {row->g2st() - 1, 1.6f}, {row->g1st() - 1, 1.3f}, {row->g1st() + 1, 1.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.t);
        Row(2)->set_nowStars(0);
        CarParkGameRule* rule = PlayLevel(2);
        ASSERT_NE(rule, nullptr);
        rule->time = c.t;
        engine::notifications().post("MissionComplete", nullptr);
        run_for(2.0);
        while (!rule->uiCtrl->win->active_self()) step();
        UITween* reward = nullptr;
        for (UITween* tween : engine::find_objects_of_type<UITween>())
            if (tween->tweenName == "winReward") reward = tween;
        ASSERT_NE(reward, nullptr);
        run_for(c.delay - 0.1);
        EXPECT_FALSE(reward->isShow);
        run_for(0.2);
        EXPECT_TRUE(reward->isShow);
    }
}

TEST_F(LevelOutcomeTest, AReplayPaysOnlyForStarsBeyondTheBestAndFlagsAreNeverCleared) {
    auto row = Row(2);
    CarParkGameRule* rule = PlayLevel(2);
    WinAt(rule, row->g2st() - 1);  // 2 stars
    const int coins = User()->money();

    rule = PlayLevel(2);
    WinAt(rule, row->g1st() - 1);  // 1 star: nothing new
    EXPECT_EQ(User()->money(), coins);
    EXPECT_EQ(Reported("stars 1 coins 0"), 1);
    EXPECT_EQ(Row(2)->nowStars(), 2);
    EXPECT_TRUE(Row(2)->mission2Completed());

    rule = PlayLevel(2);
    WinAt(rule, row->g3st() - 1);  // 3 stars: one more
    EXPECT_EQ(User()->money(), coins + row->money());
    EXPECT_EQ(Row(2)->nowStars(), 3);
}

TEST_F(LevelOutcomeTest, ProgressIsKeptOverARestartAndTheSameStarsPayNothingTheSecondTime) {
    const int coins = User()->money();
    CarParkGameRule* rule = PlayLevel(1);
    ASSERT_NE(rule, nullptr);
    WinAt(rule, 5.0f);
    EXPECT_EQ(Reported("level 1 won at "), 1);
    EXPECT_EQ(Reported("stars 3 coins " + std::to_string(3 * Row(1)->money())), 1);

    restart_engine();
    Boot();
    auto row = Row(1);
    EXPECT_TRUE(row->isLevelCompleted());
    EXPECT_EQ(row->nowStars(), 3);
    EXPECT_TRUE(row->mission1Completed() && row->mission2Completed() && row->mission3Completed());
    EXPECT_TRUE(Row(2)->isunlock());
    EXPECT_EQ(User()->money(), coins + 3 * row->money());

    rule = PlayLevel(1);
    ASSERT_NE(rule, nullptr);
    WinAt(rule, 5.0f);
    EXPECT_EQ(Reported("stars 3 coins 0"), 1);
    EXPECT_EQ(User()->money(), coins + 3 * row->money());
    EXPECT_EQ(content::summary_details().find(" level 1 coins " + std::to_string(User()->money())) !=
                  std::string::npos,
              true);
}

TEST_F(LevelOutcomeTest, ALevelIsWonOnceWhateverComesAfter) {
    auto row = Row(2);
    const int coins = User()->money();
    CarParkGameRule* rule = PlayLevel(2);
    rule->time = 5;
    // Two posts in one frame, and one more after the win panel.
    engine::notifications().post("MissionComplete", nullptr);
    engine::notifications().post("MissionComplete", nullptr);
    run_for(2.1);
    TakeBaseReward();
    engine::notifications().post("MissionComplete", nullptr);
    run_for(2.1);
    EXPECT_EQ(Reported("level 2 won at "), 1);
    EXPECT_EQ(User()->money(), coins + 3 * row->money());
    EXPECT_EQ(log().count("MissionComplete ignored: the level has already been won"), 2);

    // Won after an accident: nothing.
    Row(2)->set_nowStars(0);
    rule = PlayLevel(2);
    rule->time = 5;
    rule->CarDead();
    run_for(3.2);  // 1 s of game time to the crash, 2 s of real time to the fail panel
    ASSERT_TRUE(rule->isFail);
    engine::notifications().post("MissionComplete", nullptr);
    run_for(2.1);
    EXPECT_EQ(Reported("level 2 won at "), 0);
    EXPECT_EQ(Reported("level 2 failed at "), 1);
    EXPECT_EQ(log().count("MissionComplete ignored: the level has already failed"), 1);
    EXPECT_EQ(Row(2)->nowStars(), 0);
    EXPECT_EQ(User()->money(), coins + 3 * row->money());
}

TEST_F(LevelOutcomeTest, TheTimeScaleSlowsForTheWinAndTheAccidentAndStopsUnderTheirPanels) {
    CarParkGameRule* rule = PlayLevel(2);
    ASSERT_NE(rule, nullptr);
    EXPECT_EQ(TimeManager::scale(), 1.0f);
    const float before = rule->time;
    run_for(1.0);
    EXPECT_NEAR(rule->time, before + 1.0f, 0.05f);  // the timer counts up

    engine::notifications().post("MissionComplete", nullptr);
    EXPECT_EQ(TimeManager::scale(), 0.5f);
    EXPECT_FALSE(rule->CarControl());
    run_for(1.9);
    EXPECT_EQ(TimeManager::scale(), 0.5f);
    EXPECT_FALSE(rule->uiCtrl->win->active_self());
    const float won = rule->time;
    run_for(0.2);  // 2 s of real time
    EXPECT_EQ(TimeManager::scale(), 0.0f);
    EXPECT_TRUE(rule->uiCtrl->win->active_self());
    EXPECT_EQ(rule->time, won);  // stopped for good

    // Leaving puts the time back to normal.
    TakeBaseReward();
    ASSERT_TRUE(engine::UiTestDriver::click("Canvas/Win/Buttons/Retry"));
    EXPECT_EQ(TimeManager::scale(), 1.0f);
    Settle();

    // An accident: 1 s of game time, then slow motion for 2 s of real time, then the fail panel.
    rule = PlayLevel(2);
    ASSERT_NE(rule, nullptr);
    rule->CarDead();
    run_for(0.9);
    EXPECT_EQ(TimeManager::scale(), 1.0f);
    run_for(0.2);
    EXPECT_EQ(TimeManager::scale(), 0.5f);
    EXPECT_EQ(rule->uiCtrl->infoText->text(), "Accident!");
    ASSERT_TRUE(rule->followCamera->target);
    EXPECT_NE(rule->followCamera->target.get(), rule->userCar->game_object());  // the camera stays at the crash
    EXPECT_FALSE(rule->isFail);
    run_for(2.0);
    EXPECT_TRUE(rule->isFail);
    EXPECT_EQ(TimeManager::scale(), 0.0f);
    EXPECT_TRUE(rule->uiCtrl->fail->active_self());
    ASSERT_TRUE(engine::UiTestDriver::click("Canvas/Fail/Retry"));
    EXPECT_EQ(TimeManager::scale(), 1.0f);
}

TEST_F(LevelOutcomeTest, AnAccidentFailsTheLevelOnceAndDropsTheFreeRideResumePose) {
    engine().prefs().set_int("HaveFreeModeStartPosition", 1);
    CarParkGameRule* rule = PlayLevel(2);
    // A dead zone calls on entry and on exit.
    rule->CarDead();
    run_for(0.5);
    rule->CarDead();
    run_for(6.0);
    EXPECT_EQ(Reported("level 2 failed at "), 1);
    EXPECT_TRUE(rule->uiCtrl->isShowFail);
    EXPECT_EQ(engine().prefs().get_int("HaveFreeModeStartPosition", -1), 0);
    EXPECT_FALSE(rule->isWin);
}

TEST_F(LevelOutcomeTest, TheTestHookWithoutTimeLeftWinsThenTimesOut) {
    CarParkGameRule* rule = PlayLevel(2);
    rule->testtime = 0;
    rule->TestMissionComplete();
    EXPECT_TRUE(rule->uiCtrl->win->active_self());
    EXPECT_EQ(TimeManager::scale(), 0.0f);
    step();
    EXPECT_TRUE(rule->isFail);
    EXPECT_EQ(rule->uiCtrl->infoText->text(), "Time Out!");
    EXPECT_FALSE(rule->uiCtrl->isShowFail);
    run_for(1.1);
    EXPECT_TRUE(rule->uiCtrl->isShowFail);
    EXPECT_EQ(Reported("level 2 failed at "), 1);
}

TEST_F(LevelOutcomeTest, ThePausePanelStopsTheTimeAndResumingStartsItAgain) {
    CarParkGameRule* rule = PlayLevel(2);
    ASSERT_NE(rule, nullptr);
    ASSERT_TRUE(engine::UiTestDriver::click("Canvas/HUD/Pause"));
    EXPECT_EQ(TimeManager::scale(), 0.0f);
    const float paused = rule->time;
    run_for(1.0);  // the panel slides in on real time
    EXPECT_EQ(rule->time, paused);
    ASSERT_TRUE(engine::UiTestDriver::click("Canvas/Pause/Resume"));
    EXPECT_EQ(TimeManager::scale(), 1.0f);
    run_for(0.5);
    EXPECT_GT(rule->time, paused);
}

TEST_F(LevelOutcomeTest, TheBestTimeLabelShowsTheNextStarTimeAndTheDriversSeatTimeIsCounted) {
    CarParkGameRule* rule = PlayLevel(2);
    ASSERT_NE(rule, nullptr);
    auto row = Row(2);
    EXPECT_EQ(rule->s3Time, row->g3st());
    EXPECT_EQ(rule->uiCtrl->bestTime->text(), CarParkUICtrl::GetTimeString(row->g3st()));
    // Past the three-star time at once: the hint of star 3 goes and the label shows the two-star time.
    rule->time = row->g3st() + 0.1f;
    step();
    EXPECT_EQ(rule->uiCtrl->bestTime->text(), CarParkUICtrl::GetTimeString(row->g2st()));
    // Past both others in one frame.
    rule->time = row->g1st() + 0.1f;
    step();
    EXPECT_EQ(rule->uiCtrl->bestTime->text(), CarParkUICtrl::GetTimeString(row->g1st()));

    // Time in the driver's-seat view counts for the tasks.
    EXPECT_EQ(rule->ingameMission->firstCameraKeepTime, 0.0f);
    rule->followCamera->ChangeCameraByName(rule->firstCameraViewName, false);
    run_for(1.0);
    EXPECT_NEAR(rule->ingameMission->firstCameraKeepTime, 1.0f, 0.05f);
}

TEST_F(LevelOutcomeTest, TheBonusVideoPaysTheBonusAndTheExtraRewardShowsTheWinFigures) {
    CarParkGameRule* rule = PlayLevel(2);
    WinAt(rule, 5.0f);
    const int coins = User()->money();
    GameObject* extra = engine::UiTestDriver::find("Canvas/Win/Buttons/Extra");
    ASSERT_NE(extra, nullptr);
    auto& ads = engine().service<engine::AdMediationSdk>();
    ads.set_rewarded_video_available(true);
    step();
    ASSERT_TRUE(engine::UiTestDriver::click("Canvas/Win/Buttons/Extra/Watch"));
    EXPECT_EQ(User()->money(), coins);  // paid once the bonus video has been watched
    run_for(ads.reward_time + 0.1);
    EXPECT_EQ(User()->money(), coins + rule->bonusReward);
    run_for(2.5);
    EXPECT_FALSE(extra->active_self());  // used up

    // A scene's extra-reward control asks the rule itself: it pays the bonus and shows the figures.
    extra->set_active(true);
    rule->SuccessGetAdditionRewoard(extra);
    EXPECT_EQ(User()->money(), coins + 2 * rule->bonusReward);
    EXPECT_FALSE(extra->active_self());
    auto row = Row(2);
    EXPECT_EQ(rule->uiCtrl->starBonue->text(), std::to_string(rule->bonue));
    EXPECT_EQ(rule->uiCtrl->timeBonus->text(), std::to_string(row->exmoney() * 5));
    EXPECT_EQ(rule->uiCtrl->starInfo->text(), "x3");
    EXPECT_EQ(rule->uiCtrl->nowGameGetMoney, row->exmoney() * 5);
    EXPECT_TRUE(rule->RewordText->game_object()->active_self());
    // The passengers seated at the start are the ones carried.
    ASSERT_GT(row->initPeopleCount(), 0);
    EXPECT_EQ(rule->PassengersCarried(), row->initPeopleCount());
    EXPECT_EQ(rule->RewordText->text(), std::to_string(row->initPeopleCount() * rule->peopleRewardOnePeople));
}

TEST_F(LevelOutcomeTest, TheBonusVideoGivesThreeViewsThenWaitsTenMinutesAcrossLevels) {
    auto& ads = engine().service<engine::AdMediationSdk>();
    engine::Prefs& prefs = engine().prefs();
    // Plays level 2 to its win panel with a video ready; gives the bonus video's object.
    auto win = [&](CarParkGameRule*& rule) -> GameObject* {
        rule = PlayLevel(2);
        if (!rule) return nullptr;
        WinAt(rule, 5.0f);
        ads.set_rewarded_video_available(true);
        step();
        return engine::UiTestDriver::find("Canvas/Win/Buttons/Extra");
    };
    auto look = [](GameObject* extra, const char* name) {
        engine::Transform* t = extra->transform()->find(name);
        return t ? t->game_object() : nullptr;
    };

    // Three wins with a view each: each pays once and uses the button up; the
    // first two leave it open at the next win, the third starts the cooldown
    // and counts again from nothing.
    for (int view = 1; view <= 3; ++view) {
        SCOPED_TRACE("view " + std::to_string(view));
        CarParkGameRule* rule = nullptr;
        GameObject* extra = win(rule);
        ASSERT_NE(extra, nullptr);
        EXPECT_FALSE(look(extra, "Wait")->active_self());
        const int coins = User()->money();
        ASSERT_TRUE(engine::UiTestDriver::click(*look(extra, "Watch")));
        run_for(ads.reward_time + 0.1);
        EXPECT_EQ(User()->money(), coins + rule->bonusReward);
        run_for(2.5);
        EXPECT_FALSE(extra->active_self());
        EXPECT_EQ(prefs.get_int("WinBonusCanWatch", 1), view < 3 ? 1 : 0);  // 1 when never written
        EXPECT_EQ(prefs.get_int("WinBonusCanWatchTimes", -1), view < 3 ? view : 0);
    }

    // The next win shows the wait look with the time left, and a press there asks for nothing.
    CarParkGameRule* rule = nullptr;
    GameObject* extra = win(rule);
    ASSERT_NE(extra, nullptr);
    GameObject* wait = look(extra, "Wait");
    EXPECT_TRUE(wait->active_self());
    EXPECT_FALSE(look(extra, "Watch")->active_self());
    EXPECT_FALSE(look(extra, "NoAd")->active_self());
    const std::string left = look(wait, "Text")->get_component<engine::Text>()->text();
    EXPECT_EQ(left.substr(0, 3), "09:") << left;  // the win took some seconds of the ten minutes
    const int coins = User()->money();
    ASSERT_TRUE(engine::UiTestDriver::click(*wait));
    EXPECT_FALSE(ads.showing_rewarded_video());

    // Ten minutes on, the video is offered again and pays.
    engine().clock().advance(600);
    step();
    EXPECT_FALSE(wait->active_self());
    ASSERT_TRUE(look(extra, "Watch")->active_self());
    EXPECT_EQ(prefs.get_int("WinBonusCanWatch", 0), 1);
    ASSERT_TRUE(engine::UiTestDriver::click(*look(extra, "Watch")));
    run_for(ads.reward_time + 0.1);
    EXPECT_EQ(User()->money(), coins + rule->bonusReward);
    EXPECT_EQ(prefs.get_int("WinBonusCanWatchTimes", 0), 1);
}

TEST_F(LevelOutcomeTest, AFreeRideEndsWithItsCheckPointCountAndPaysOnlyThroughTheResultPanel) {
    ModeInfo::GetSington()->set_nowModeType(ModeTypes::Free);
    CarParkGameRule* rule = PlayLevel(1);
    ASSERT_NE(rule, nullptr);
    ASSERT_TRUE(rule->isFreeMode);
    EXPECT_GE(rule->time, 1000.0f);  // a ride's clock counts up from 1000
    const int coins = User()->money();

    // The menu's quit asks first; yes quits in slow motion and shows the win panel.
    rule->QuitFreeModeWithConfirm();
    InfoWindowsCtrl* dialog = engine::find_object_of_type<InfoWindowsCtrl>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->info->text(), "Are you sure you want to exit this mode?");
    run_for(0.5);
    ASSERT_TRUE(engine::UiTestDriver::click(*dialog->yes));
    EXPECT_EQ(TimeManager::scale(), 0.5f);
    EXPECT_FALSE(rule->CarControl());
    run_for(2.1);
    EXPECT_EQ(TimeManager::scale(), 0.0f);
    EXPECT_TRUE(rule->uiCtrl->win->active_self());
    EXPECT_EQ(rule->uiCtrl->starInfo->text(), "x0");
    EXPECT_EQ(rule->uiCtrl->totalBonus->text(), "0");
    EXPECT_EQ(User()->money(), coins);
    EXPECT_EQ(Reported(" won at "), 0);

    // Leaving through the result panel pays the check points at once (none were driven through).
    rule->ExitMission();
    EXPECT_TRUE(rule->uiCtrl->result->active_self());
    EXPECT_EQ(User()->money(), coins);
    ModeInfo::GetSington()->set_nowModeType(ModeTypes::Mission);
}

struct ButtonCase {
    const char* path;
    const char* scene;  // loaded through "Loading"
    int nowlevel;       // afterwards
    int openMenu;       // preference "isOpenMenu" afterwards
};

TEST_F(LevelOutcomeTest, TheResultButtonsLeaveForTheirScenesThroughTheLoadingScene) {
    const ButtonCase cases[] = {
        {"Canvas/Win/Buttons/Next", "ingame", 3, 0},
        {"Canvas/Win/Buttons/Retry", "ingame", 2, 0},
        {"Canvas/Win/Buttons/Garage", "Garage", 2, 0},
        {"Canvas/Win/Buttons/Menu", "Cover", 2, 0},
        {"Canvas/Win/Buttons/LevelSelect", "Garage", 2, 1},
    };
    // Level 2's reward already claimed: the win panel offers every button.
    Row(2)->set_hadRewarded(true);
    for (const ButtonCase& c : cases) {
        SCOPED_TRACE(c.path);
        CarParkGameRule* rule = PlayLevel(2);
        ASSERT_NE(rule, nullptr);
        WinAt(rule, 5.0f);
        Loading::loadName.clear();
        ASSERT_TRUE(engine::UiTestDriver::click(c.path));
        EXPECT_EQ(Loading::loadName, c.scene);
        EXPECT_EQ(User()->nowlevel(), c.nowlevel);
        EXPECT_EQ(engine().prefs().get_int("isOpenMenu", -1), c.openMenu);
                EXPECT_TRUE(engine().run_until(
            [&] {
                auto* s = engine().scenes().active_scene();
                return s && s->name() == "Loading";
            },
            3.0));
        Settle();
        EXPECT_EQ(TimeManager::scale(), 1.0f);  // the loading scene sets it back
    }

    // After the last level "next" goes to the garage and keeps the level.
    int last = 1;
    while (Row(last + 1)) ++last;
    CarParkGameRule* rule = PlayLevel(2);
    WinAt(rule, 5.0f);
    User()->set_nowlevel(last);
    ASSERT_TRUE(engine::UiTestDriver::click("Canvas/Win/Buttons/Next"));
    EXPECT_EQ(Loading::loadName, "Garage");
    EXPECT_EQ(User()->nowlevel(), last);
}

TEST_F(LevelOutcomeTest, TaskReportsReachTheMessageBar) {
    CarParkGameRule* rule = PlayLevel(2);
    ASSERT_NE(rule, nullptr);
    ASSERT_TRUE(rule->uiCtrl->missionInfoUI);
    run_for(6.0);  // the level's own task reports have been shown
    MissionInfoUI* bar = rule->uiCtrl->missionInfoUI.get();
    ASSERT_TRUE(bar->isCanUse);
    rule->CompleteInGameMission(2);
    rule->FailInGameMission(3);
    EXPECT_EQ(bar->infoText->text(), "TASK2 " + Row(2)->mission2());
    ASSERT_EQ(bar->infoList.size(), 1u);
    EXPECT_EQ(bar->infoList[0].info, "TASK3 " + Row(2)->mission3());
    EXPECT_FALSE(bar->infoList[0].isSuccess);

    rule->CompleteInGameMission(4);
    EXPECT_EQ(log().count("CompleteInGameMission: no task 4 (tasks are 1 to 3)"), 1);
    EXPECT_EQ(bar->infoList.size(), 1u);
}

// The levels as the player drives them: the throttle pedal held down from the
// tip on takes the bus along the level's street into its end zone.
TEST_F(LevelOutcomeTest, EachLevelDrivenAtFullThrottleIsWonWithThreeStarsAndItsCoins) {
    for (int level = 1; level <= 5; ++level) {
        SCOPED_TRACE(level);
        auto row = Row(level);
        const int coins = User()->money();
        CarParkGameRule* rule = PlayLevel(level);
        ASSERT_NE(rule, nullptr);
        GameObject* pedal = engine::UiTestDriver::find("MobileCarControl/Throttle");
        ASSERT_NE(pedal, nullptr);
        engine::Vector2 at;
        ASSERT_TRUE(engine::UiTestDriver::screen_center(*pedal, at));
        engine().input().set_pointer_position(at);
        engine().input().set_mouse_button(0, true);
        EXPECT_TRUE(engine().run_until([&] { return rule->isWin; }, 40.0));
        engine().input().set_mouse_button(0, false);
        std::printf("level %d won with the timer at %.2f s (stars under %.0f / %.0f / %.0f)\n", level, rule->time,
                    row->g3st(), row->g2st(), row->g1st());
        run_for(2.1);
        TakeBaseReward();
        EXPECT_EQ(Reported("level " + std::to_string(level) + " won at "), 1);
        EXPECT_EQ(Row(level)->nowStars(), 3);
        // Levels 3 and 5 have a check point on the way.
        const int checkPoints = level == 3 || level == 5 ? 1 : 0;
        EXPECT_EQ(Reported("notification TriggerCheckPoint"), checkPoints);
        EXPECT_EQ(User()->money(), coins + 3 * row->money() + checkPoints * User()->normalCheckPointReward());
    }
}

} // namespace
