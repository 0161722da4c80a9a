/*
 * Runs the more-games list through its life in game time: a wait for readiness bounded by a
 * time-out, the shown state under a pause lock, and a close that reports through one of two
 * actions. The tests call InitWithCheckTimeout first, which starts the check, and then hand over
 * the success and failure actions with a request. The fixture counts the calls of both actions, so
 * a test can tell a missing call from a repeated one. The list is reached through a static
 * Instance(), which depends on the templates registered in the fixture's constructor.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "content/templates/ServiceTemplates.h"
#include "engine/core/Engine.h"
#include "engine/scene/Scene.h"
#include "frame/time/TimeManager.h"
#include "services/promotion/PromotMoreGamesList.h"
#include "support/EngineTest.h"
#include "support/UnreachablePromotionService.h"

namespace {

using Quenvo::PromotMoreGamesList;

class PromotMoreGamesListTest : public testing_support::EngineTest {
protected:
    PromotMoreGamesListTest() {
        content::register_service_templates(engine());
        testing_support::configure_unreachable_promotion_service();
    }
    // Asks Instance() anew on each call, so after the old list has been destroyed it yields a
    // newly made one.
    PromotMoreGamesList* list() { return PromotMoreGamesList::Instance(); }
    int ok = 0, fail = 0;
    std::function<void()> on_ok() { return [this] { ++ok; }; }
    std::function<void()> on_fail() { return [this] { ++fail; }; }
    bool active() { return list()->game_object()->active_self(); }
};

TEST_F(PromotMoreGamesListTest, ListNotReadyGivesUpInTheFirstFrameAfterItsTimeOut) {
    PromotMoreGamesList* l = list();
    EXPECT_EQ(l->game_object()->name(), "PromotMoreGamesList");
    EXPECT_TRUE(l->game_object()->scene()->is_kept_scene());
    l->InitWithCheckTimeout();
    EXPECT_TRUE(active());
    EXPECT_FALSE(l->InShowingPromotMoregameList());
    // The time-out runs from InitWithCheckTimeout, not from the request: asked at 3.0 s, the list
    // still fails just after 10.0 s and not at 13.0 s. The two runs add up to 9.9 s, just short of
    // it.
    run_for(3.0);
    l->ShowAndCheckAfterTimeout(on_ok(), on_fail());
    // Waiting hidden holds no pause lock: scaled time runs on.
    run_for(6.9);
    EXPECT_EQ(fail, 0);
    EXPECT_FALSE(TimeManager::IsTimeFreeze());
    EXPECT_GT(engine().time().time(), 9.8);
    engine().run_until([this] { return fail > 0; }, 1.0);
    EXPECT_EQ(fail, 1);
    EXPECT_EQ(ok, 0);
    EXPECT_GT(engine().time().realtime_since_startup(), 10.0);
    EXPECT_LT(engine().time().realtime_since_startup(), 10.05);
    EXPECT_FALSE(active());
    EXPECT_TRUE(l->waitForOtherAction);
    run_for(1.0);
    EXPECT_EQ(fail, 1);
}

TEST_F(PromotMoreGamesListTest, WithoutARunningCheckARequestFailsAtOnce) {
    PromotMoreGamesList* l = list();
    l->InitWithCheckTimeout(0);
    EXPECT_FALSE(active());
    EXPECT_FALSE(l->inCheckShowTimeoutCondition);
    l->ShowAndCheckAfterTimeout(on_ok(), on_fail());
    EXPECT_EQ(fail, 1);

    // A forced time-out gives up at once even inside a running check.
    l->InitWithCheckTimeout(10);
    // The third argument forces the time-out, so the count rises to 2 without a frame being run,
    // although the new check has 10 s left.
    l->ShowAndCheck(on_ok(), on_fail(), true);
    EXPECT_EQ(fail, 2);
    EXPECT_FALSE(active());
}

TEST_F(PromotMoreGamesListTest, WithoutAServiceTheListFailsAtOnceInsteadOfWaiting) {
    Quenvo::PromotServiceSettings::Set(Quenvo::PromotServiceSettings());
    PromotMoreGamesList* l = list();
    l->InitWithCheckTimeout();
    EXPECT_FALSE(l->inCheckShowTimeoutCondition);
    EXPECT_FALSE(active());
    run_for(0.5);
    l->ShowAndCheckAfterTimeout(on_ok(), on_fail());
    EXPECT_EQ(fail, 1);
    EXPECT_EQ(ok, 0);
    EXPECT_FALSE(active());
    EXPECT_LT(engine().time().realtime_since_startup(), 1.0);
}

TEST_F(PromotMoreGamesListTest, ASecondRequestReplacesBothActions) {
    PromotMoreGamesList* l = list();
    l->InitWithCheckTimeout(1.0f);
    // The second request overwrites the waiting actions, so at 1.0 s only the newer failure action
    // runs and old_fail stays 0.
    int old_fail = 0;
    l->ShowAndCheckAfterTimeout(nullptr, [&] { ++old_fail; });
    l->ShowAndCheckAfterTimeout(on_ok(), on_fail());
    run_for(1.2);
    EXPECT_EQ(old_fail, 0);
    EXPECT_EQ(fail, 1);
}

TEST_F(PromotMoreGamesListTest, ReadyListIsShownUnderAPauseLockAndClosedWithSuccess) {
    PromotMoreGamesList* l = list();
    l->InitWithCheckTimeout();
    // Set by hand, so the list has something to show without any reply from the service.
    l->readyToShow = true;
    l->ShowAndCheckAfterTimeout(on_ok(), on_fail());
    step();
    EXPECT_TRUE(l->InShowingPromotMoregameList());
    EXPECT_TRUE(TimeManager::IsTimeFreeze());
    step();
    EXPECT_FLOAT_EQ(engine().time().time_scale(), 0.0f);

    // The reference turns false once the object is destroyed, whereas the plain pointer l would
    // dangle. After the second run below, l must not be used.
    engine::Ref<engine::GameObject> shown = l->game_object();
    l->CloseGameList();
    EXPECT_EQ(ok, 1);
    EXPECT_EQ(fail, 0);
    EXPECT_FALSE(TimeManager::IsTimeFreeze());
    // It hides after its delay on real time (the game clock was stopped), then goes.
    run_for(0.4);
    EXPECT_TRUE(l->InShowingPromotMoregameList());
    // The two runs straddle the hide delay of 0.5 s: still showing at 0.4 s, gone at 0.6 s.
    run_for(0.2);
    EXPECT_FALSE(shown);
    PromotMoreGamesList* fresh = list();
    EXPECT_FALSE(fresh->readyToShow);
    EXPECT_EQ(fresh->hideItemDelay, 0.5f);
}

TEST_F(PromotMoreGamesListTest, FailingActionIsLoggedAndTheListStillCloses) {
    PromotMoreGamesList* l = list();
    l->InitWithCheckTimeout(0);
    // The exception has to be caught inside the list: it must not reach this call, and the closing
    // steps after the action must still be carried out.
    l->ShowAndCheckAfterTimeout(on_ok(), [] { throw std::runtime_error("boom"); });
    EXPECT_TRUE(log().has(engine::LogLevel::Error, " Close Game List Fail  Callback Exception : boom"));
    EXPECT_TRUE(l->waitForOtherAction);
    EXPECT_FALSE(active());
}

TEST_F(PromotMoreGamesListTest, MissingTemplateGivesNoList) {
    // The new engine lacks the templates that the fixture's constructor registered with the first
    // one.
    restart_engine();
    EXPECT_EQ(PromotMoreGamesList::Instance(), nullptr);
    EXPECT_TRUE(log().contains("PromotMoreGamesList cannot be created"));
}

} // namespace
