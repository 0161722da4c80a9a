// The task detectors: each watches one counter of the task record (or the
// level timer) and reports its task once, completed or failed, at the first
// frame past its limit, then switches its object off.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "tests/missions/detectors/RuleFixture.h"
#include "engine/core/GameObject.h"
#include "frame/data/CarData.h"
#include "frame/data/DataExtensions.h"
#include "frame/data/ItemData.h"
#include "missions/detectors/CarDistanceDetect.h"
#include "missions/detectors/CarHitDetect.h"
#include "missions/detectors/CarNeedDetect.h"
#include "missions/detectors/CtrlDetect.h"
#include "missions/detectors/DoubleFlashDetect.h"
#include "missions/detectors/FirstCameraDetect.h"
#include "missions/detectors/FlashLightDetect.h"
#include "missions/detectors/InGameTimeDetect.h"
#include "missions/detectors/KeepMaxSpeedDetect.h"
#include "missions/detectors/LowSpeedDetect.h"
#include "missions/detectors/ParkFaildetect.h"
#include "missions/detectors/swperDetect.h"

namespace {

using engine::GameObject;

// Each test makes a detector for task 2, changes the task record or the rule's timer by hand and
// counts the report lines that follow. The fixture's rule is disabled and no level runs, so a
// value stays as the test set it until the test changes it. Make configures the detector before it
// becomes active, Mark sets the point from which Reported counts, and the frames run after that
// let the detector compare. Most of the detectors are covered by one table of cases; those that
// keep their own time or check only once have tests of their own.
class DetectorsTest : public rules_test::RuleFixture {
public:
    // Public because the case lambdas call it through a DetectorsTest reference, which a test
    // class derived from the fixture may not do with a protected member. The object stays inactive
    // until setup has run, so the detector first wakes with its final limits. The task number is
    // set before setup, which can therefore replace it.
    template <class D>
    D* Make(const std::function<void(D&)>& setup) {
        GameObject* go = GameObject::create("Detector");
        go->set_active(false);
        auto* d = go->add_component<D>();
        d->missionId = 2;
        setup(*d);
        go->set_active(true);
        return d;
    }
    // All cases of the table share one record. What a case leaves behind, such as a wheel time of
    // 5.1, would already be past the limit for a later detector.
    void ZeroCounters() {
        InGameMission& r = *record;
        r.totalRunDistance = r.openLeftFlashTime = r.openRightFlashTime = r.doubleFlashKeepTime = 0;
        r.swperKeepTime = r.firstCameraKeepTime = r.maxSpeedKeepTime = r.nowCarspeed = 0;
        r.arrowCtrlKeeptime = r.wheelCtrlKeepTime = r.gravityCtrlKeepTime = 0;
        r.npcHitTimes = r.totalHitTimes = r.parkFailTimes = 0;
    }
};

// One row of the table: a detector and the values on both sides of its limit.
struct Case {
    const char* name;
    // Builds the detector (task 2).
    std::function<EasyTemplateExData*(DetectorsTest&)> make;
    // The counters at the limit (nothing reported) and just past it.
    std::function<void(InGameMission&, CarParkGameRule&)> atLimit;
    // Changes only what has to cross the limit; the other values stay as atLimit left them.
    std::function<void(InGameMission&, CarParkGameRule&)> past;
    const char* outcome;  // "completed" or "failed"
    // Two only where wheel and tilt are both asked for: each control is checked by itself, so both
    // passing in one frame give two reports.
    int reports = 1;
};

TEST_F(DetectorsTest, EachDetectorReportsOnceAtTheFirstFramePastItsLimitAndStops) {
    using R = InGameMission;
    using G = CarParkGameRule;
    // Times and distance must exceed their limit: 100 is silent, 100.5 reports. Hits fail on
    // reaching it: with maxTime 2, one hit is silent and the second fails. The level timer runs
    // the other way, silent at 3 and failed at 2.9. An empty setup tests the detector's default
    // limit, and with onlyNpc five hits in total count for nothing while one traffic hit fails.
    const Case cases[] = {
        {"distance", [](DetectorsTest& t) { return t.Make<CarDistanceDetect>([](auto& d) { d.distance = 100; }); },
         [](R& r, G&) { r.totalRunDistance = 100; }, [](R& r, G&) { r.totalRunDistance = 100.5f; }, "completed"},
        {"hits", [](DetectorsTest& t) { return t.Make<CarHitDetect>([](auto& d) { d.maxTime = 2; }); },
         [](R& r, G&) { r.totalHitTimes = 1; }, [](R& r, G&) { r.totalHitTimes = 2; }, "failed"},
        {"traffic hits only",
         [](DetectorsTest& t) { return t.Make<CarHitDetect>([](auto& d) { d.onlyNpc = true; }); },
         [](R& r, G&) { r.totalHitTimes = 5; }, [](R& r, G&) { r.npcHitTimes = 1; }, "failed"},
        {"wheel", [](DetectorsTest& t) { return t.Make<CtrlDetect>([](auto&) {}); },
         [](R& r, G&) { r.wheelCtrlKeepTime = 5; r.arrowCtrlKeeptime = 50; }, [](R& r, G&) { r.wheelCtrlKeepTime = 5.1f; },
         "completed"},
        {"wheel and tilt at once",
         [](DetectorsTest& t) { return t.Make<CtrlDetect>([](auto& d) { d.gravityCtrl = true; }); },
         [](R& r, G&) { r.wheelCtrlKeepTime = 5; r.gravityCtrlKeepTime = 5; },
         [](R& r, G&) { r.wheelCtrlKeepTime = 6; r.gravityCtrlKeepTime = 6; }, "completed", 2},
        {"hazard", [](DetectorsTest& t) { return t.Make<DoubleFlashDetect>([](auto&) {}); },
         [](R& r, G&) { r.doubleFlashKeepTime = 1; }, [](R& r, G&) { r.doubleFlashKeepTime = 1.05f; }, "completed"},
        {"driver's seat", [](DetectorsTest& t) { return t.Make<FirstCameraDetect>([](auto&) {}); },
         [](R& r, G&) { r.firstCameraKeepTime = 5; }, [](R& r, G&) { r.firstCameraKeepTime = 5.2f; }, "completed"},
        {"indicators", [](DetectorsTest& t) { return t.Make<FlashLightDetect>([](auto& d) { d.rightKeepTime = 2; }); },
         [](R& r, G&) { r.openLeftFlashTime = 9; r.openRightFlashTime = 2; },
         [](R& r, G&) { r.openRightFlashTime = 2.1f; }, "completed"},
        {"level timer", [](DetectorsTest& t) { return t.Make<InGameTimeDetect>([](auto& d) { d.maxTime = 3; }); },
         [](R&, G& g) { g.time = 3; }, [](R&, G& g) { g.time = 2.9f; }, "failed"},
        {"top speed", [](DetectorsTest& t) { return t.Make<KeepMaxSpeedDetect>([](auto&) {}); },
         [](R& r, G&) { r.maxSpeedKeepTime = 5; }, [](R& r, G&) { r.maxSpeedKeepTime = 5.01f; }, "completed"},
        {"bay left", [](DetectorsTest& t) { return t.Make<ParkFaildetect>([](auto&) {}); },
         [](R& r, G&) { r.parkFailTimes = 0; }, [](R& r, G&) { r.parkFailTimes = 1; }, "failed"},
        {"wipers", [](DetectorsTest& t) { return t.Make<swperDetect>([](auto&) {}); },
         [](R& r, G&) { r.swperKeepTime = 5; }, [](R& r, G&) { r.swperKeepTime = 6; }, "completed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ZeroCounters();
        // Well above the timer limit of 3, and set again for each case because the level timer
        // case leaves it at 2.9.
        rule->time = 10;
        EasyTemplateExData* d = c.make(*this);
        // Marked after the detector is made, so that only lines written from here on are counted.
        Mark();
        c.atLimit(*record, *rule);
        // Several frames, so a detector that fires late at the limit is caught too.
        run_frames(3);
        EXPECT_EQ(Reported("task 2 "), 0);
        EXPECT_TRUE(d->game_object()->active_self());
        c.past(*record, *rule);
        // A single frame has to be enough for both the report and the switching off.
        step();
        EXPECT_EQ(Reported(std::string("task 2 ") + c.outcome + ": TASK2 Drive 100 m"), c.reports);
        EXPECT_FALSE(d->game_object()->active_self());
        run_frames(3);
        EXPECT_EQ(Reported("task 2 "), c.reports);  // once, then no more checks
        engine::destroy(d->game_object());
    }
}

// The top speed detector keeps no time itself, it only reads maxSpeedKeepTime. With that left
// alone, 30 s pass its limit of 5 without a completion or a failure.
TEST_F(DetectorsTest, ADetectorWhoseCounterIsNeverFedLeavesItsTaskUnreported) {
    auto* d = Make<KeepMaxSpeedDetect>([](auto&) {});
    run_for(30);
    EXPECT_EQ(Reported("task 2 "), 0);
    EXPECT_TRUE(d->game_object()->active_self());
}

// Unlike the detectors that read a ready-made time, this one adds up the slow time itself from
// nowCarspeed. A faster stretch in between pauses the sum but does not clear it.
TEST_F(DetectorsTest, SlowStretchesAddUpUntilTheLowSpeedTaskFails) {
    auto* d = Make<LowSpeedDetect>([](auto& s) { s.keepTime = 1.0f; });
    record->nowCarspeed = 2;
    run_for(0.6);
    record->nowCarspeed = 5;  // at the limit: not slow
    // If a speed of exactly 5 counted as slow, these 5 s would fail the task at once.
    run_for(5);
    EXPECT_EQ(Reported("task 2 failed"), 0);
    record->nowCarspeed = 0;
    // 0.6 + 0.3 = 0.9 s of slow driving, still under the limit of 1.
    run_for(0.3);
    EXPECT_EQ(Reported("task 2 failed"), 0);
    // Now 1.1 s in all. Had the sum started again after the fast stretch, it would be only 0.5 s
    // and nothing would be reported.
    run_for(0.2);
    EXPECT_EQ(Reported("task 2 failed"), 1);
    EXPECT_FALSE(d->game_object()->active_self());
}

TEST_F(DetectorsTest, TheRequiredVehicleIsCheckedOnceTwoSecondsAfterTheStart) {
    auto user = Main::Sington()->GetUserData();
    // The expected results below hold for car1 only, so another current vehicle stops the test
    // here.
    ASSERT_EQ(user->nowcar(), "car1");
    auto car = DataExtensions::TryGetCustom<CarData>("car1");
    ASSERT_TRUE(car);
    // The paint is chosen explicitly, so the two paint cases do not depend on what the user data
    // starts with.
    car->set_nowpaint(DataExtensions::TryGetCustom<ItemData>("car1_Paint1"));

    struct NeedCase {
        const char* name;
        std::function<void(CarNeedDetect&)> setup;
        // False means that nothing is reported; an unmet need does not fail the task.
        bool completes;
    };
    // A need is looked at only when its flag is set, so the case that asks for nothing completes.
    const NeedCase cases[] = {
        {"the named bus", [](CarNeedDetect& d) { d.needCar = true; d.CarName = "car1"; }, true},
        {"another bus", [](CarNeedDetect& d) { d.needCar = true; d.CarName = "car2"; }, false},
        {"its paint", [](CarNeedDetect& d) { d.needPaint = true; d.paintId = 1; }, true},
        {"another paint", [](CarNeedDetect& d) { d.needPaint = true; d.paintId = 3; }, false},
        {"fully upgraded", [](CarNeedDetect& d) { d.needFullLevel = true; }, false},
        {"nothing asked", [](CarNeedDetect&) {}, true},
    };
    for (const NeedCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto* d = Make<CarNeedDetect>(c.setup);
        Mark();
        // 1.9 s is just before the check and the next 0.2 s carry the time across the two seconds.
        run_for(1.9);
        EXPECT_EQ(Reported("task 2 "), 0);
        run_for(0.2);
        EXPECT_EQ(Reported("task 2 completed"), c.completes ? 1 : 0);
        run_for(5);
        EXPECT_EQ(Reported("task 2 "), c.completes ? 1 : 0);  // no second check, no failure
        // This detector leaves its object on after the check, whether the need was met or not.
        EXPECT_TRUE(d->game_object()->active_self());
        // Still active, so it is removed before the next case makes its own detector for the same
        // task.
        engine::destroy(d->game_object());
    }
}

// Covers both directions: fields written out as named text entries, and such entries read back
// into fields.
TEST_F(DetectorsTest, LevelDataGivesEachDetectorItsEntriesInRegistrationOrder) {
    // The setup runs after Make has put in task 2, so the detector ends up with task 1.
    auto* d = Make<FlashLightDetect>([](auto& s) { s.leftKeepTime = 3; s.missionId = 1; });
    d->GetExData();
    ASSERT_EQ(d->dataList.size(), 3u);
    // The detector's own fields come first and missionId last. Values are plain text, so a float
    // of 3 is written as "3".
    EXPECT_EQ(d->dataList[0].Name, "leftKeepTime");
    EXPECT_EQ(d->dataList[0].value, "3");
    EXPECT_EQ(d->dataList[2].Name, "missionId");
    auto* low = Make<LowSpeedDetect>([](auto&) {});
    // Here missionId stands first, yet each value reaches the field of its name and is converted
    // from text to that field's type.
    low->SetExData({{"missionId", "System.Int32", "3"}, {"lowSpeed", "System.Single", "8"}, {"keepTime", "System.Single", "4.5"}});
    EXPECT_EQ(low->missionId, 3);
    EXPECT_FLOAT_EQ(low->lowSpeed, 8);
    EXPECT_FLOAT_EQ(low->keepTime, 4.5f);
}

} // namespace
