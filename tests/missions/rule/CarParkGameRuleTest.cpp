/*
 * Loads the "ingame" scene and checks what CarParkGameRule makes of it: vehicle pose, level
 * template, preferences, panels and timer. The fixture registers the content and picks a vehicle.
 * A test then sets the mode, level or preferences it needs and calls EnterLevel, which opens the
 * scene and hands back the rule, so those settings must be in place before the call. Results are
 * read from the rule's fields, the preferences, the log and the report, with marks into the last
 * two where older lines must not count. Further tests cover the win in the end zone, the engine
 * button, the fade and the return to the title.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "content/Content.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Report.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/prefs/Prefs.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTestDriver.h"
#include "frame/data/Main.h"
#include "frame/data/UserDataData.h"
#include "missions/nodes/EasyTemplateNode.h"
#include "missions/nodes/SetCarPositionNode.h"
#include "missions/rule/CarParkGameRule.h"
#include "missions/selection/ModeInfo.h"
#include "support/EngineTest.h"
#include "vehicle/controller/VantorCarControllerV2.h"

namespace {

using engine::GameObject;
using engine::Vector3;

// The bus is a rigid body: one physics step may pass between its placing and
// the check, so its height is allowed that step's fall.
void ExpectNear(const Vector3& a, const Vector3& b) {
    EXPECT_NEAR(a.x, b.x, 1e-3f);
    EXPECT_NEAR(a.y, b.y, 1e-2f);
    EXPECT_NEAR(a.z, b.z, 1e-3f);
}

// The game's content with its first bus as the player's vehicle.
class CarParkGameRuleTest : public testing_support::EngineTest {
protected:
    CarParkGameRuleTest() {
        content::register_content(engine());
        Main::Sington()->GetUserData()->set_nowcar("car1");
        ModeInfo::GetSington();
        step();
        // Taken after the set-up step, so whatever registering the content logs stays out of
        // NewErrors.
        log_mark_ = log().entries().size();
    }
    // Errors logged since the fixture was set up.
    int NewErrors() {
        int n = 0;
        for (std::size_t i = log_mark_; i < log().entries().size(); ++i)
            if (log().entries()[i].level >= engine::LogLevel::Error) {
                ++n;
                // Every entry raises its own failure so that its text is shown, not just the
                // count. The mark stays put, so a second call would report the same entries again.
                ADD_FAILURE() << "logged: " << log().entries()[i].text;
            }
        return n;
    }
    std::size_t log_mark_ = 0;
    engine::Prefs& prefs() { return engine().prefs(); }

    // The pointer is for the scene just loaded; fetch it again after each load. It is null when no
    // rule exists, which callers check before using it.
    CarParkGameRule* EnterLevel() {
        engine().scenes().load_scene("ingame");
        step();  // the scene opens at the end of this frame
        step();  // and the rule builds the level when it starts
        return CarParkGameRule::single.get();
    }
    // A report line since mark_ holds the text.
    bool Reported(const std::string& text) {
        // The mark must not exceed the number of lines, or the search would start past the end.
        const auto& lines = engine().report().lines();
        return std::any_of(lines.begin() + static_cast<std::ptrdiff_t>(mark_), lines.end(),
                           [&](const std::string& l) { return l.find(text) != std::string::npos; });
    }
    // Index of the first report line that Reported searches. At 0 it covers the whole report; a
    // test that plays several levels moves it before each one.
    std::size_t mark_ = 0;
};

// One row of the mode test: the mode and preferences set before entering, then the state expected
// once the rule has started.
struct ModeCase {
    const char* name;
    ModeTypes mode;
    int firstRide, haveResume;  // preferences before entering; -1 absent
    Vector3 spawn;              // vehicle position right after start
    float spawnYaw;
    // With templateBuilt false the rule must hold no level at all, and templateActive is not
    // looked at.
    bool templateBuilt, templateActive;
    int firstRideAfter, haveResumeAfter;  // -1 absent
};

TEST_F(CarParkGameRuleTest, EachModeSpawnsTheVehicleBuildsOrSkipsTheTemplateAndWritesItsFlags) {
    const ModeCase cases[] = {
        // Level 1 starts at (-96, 0, -40) facing east; the free ride at (-40, 0, -40).
        {"career", ModeTypes::Mission, -1, -1, {-96, 3, -40}, 90, true, true, -1, -1},
        {"first free ride", ModeTypes::Free, -1, -1, {-40, 3, -40}, 0, true, true, 1, 1},
        {"free-ride resume", ModeTypes::Free, 1, 1, {10, 4, 5}, 90, false, false, 1, 1},
        {"free ride after a failure", ModeTypes::Free, 1, 0, {-40, 3, -40}, 0, true, false, 1, 1},
    };
    for (const ModeCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Leaves the previous row's level, so that the next load of "ingame" starts a new rule.
        engine().scenes().load_scene("Cover");
        step();
        // Both keys go first because an earlier row may have written them; a row with -1 then
        // really enters without the key.
        for (const char* key : {"FristTimeFreeModeEnterGame", "HaveFreeModeStartPosition"}) prefs().delete_key(key);
        if (c.firstRide >= 0) prefs().set_int("FristTimeFreeModeEnterGame", c.firstRide);
        if (c.haveResume >= 0) prefs().set_int("HaveFreeModeStartPosition", c.haveResume);
        // Both start at 1 so that the 0 expected below can only come from entering the level.
        prefs().set_int("isOpenMenu", 1);
        prefs().set_int("NowCamera", 1);
        // Stored for every row, but only the resume row may use it: height 1 plus the drop height
        // of 3 gives its spawn (10, 4, 5) with yaw 90. The other rows prove that the stored pose
        // is ignored.
        ModeInfo::GetSington()->StoreCarPosition(10, 1, 5, 0, 90, 0);
        ModeInfo::GetSington()->set_nowModeType(c.mode);

        CarParkGameRule* rule = EnterLevel();
        ASSERT_NE(rule, nullptr);
        ASSERT_TRUE(rule->userCar);
        EXPECT_EQ(rule->isFreeMode, c.mode == ModeTypes::Free);
        ASSERT_TRUE(rule->userCar->game_object()->get_component<engine::Rigidbody>());
        ExpectNear(rule->userCar->transform()->position(), c.spawn);
        EXPECT_NEAR(rule->userCar->transform()->euler_angles().y, c.spawnYaw, 1e-2f);
        EXPECT_EQ(static_cast<bool>(rule->levelCreator), c.templateBuilt);
        // A free ride after a failure builds the template but leaves it switched off, so being
        // built and being active are checked apart.
        if (rule->levelCreator) EXPECT_EQ(rule->levelCreator->game_object()->active_self(), c.templateActive);
        EXPECT_EQ(prefs().get_int("FristTimeFreeModeEnterGame", -1), c.firstRideAfter);
        EXPECT_EQ(prefs().get_int("HaveFreeModeStartPosition", -1), c.haveResumeAfter);
        EXPECT_EQ(prefs().get_int("isOpenMenu", -1), 0);
        EXPECT_EQ(prefs().get_int("NowCamera", -1), 0);
        // An exact comparison works because the timer is still held: a ride starts at 1000, a
        // career level at 1.
        EXPECT_EQ(rule->time, c.mode == ModeTypes::Free ? 1000.0f : 1.0f);
        EXPECT_FALSE(rule->decreaseTime);  // held until the engine button
        EXPECT_EQ(rule->freeModeShow->active_self(), c.mode == ModeTypes::Free);
        EXPECT_EQ(rule->proModeShow->active_self(), c.mode != ModeTypes::Free);
        auto user = Main::Sington()->GetUserData();
        EXPECT_EQ(rule->checkPointRewardRatioText->text(),
                  std::to_string(c.mode == ModeTypes::Free ? user->freeModeCheckPointReward()
                                                           : user->normalCheckPointReward()));
    }
    EXPECT_EQ(NewErrors(), 0);
}

TEST_F(CarParkGameRuleTest, EveryCareerLevelPlacesTheBusRunsItsStepsAndIsWonInItsEndZone) {
    for (int level = 1; level <= 5; ++level) {
        SCOPED_TRACE(level);
        engine().scenes().load_scene("Cover");
        step();
        // Moved before the level is entered, so that an earlier level's "MissionComplete" or node
        // lines cannot answer for this one.
        mark_ = engine().report().lines().size();
        Main::Sington()->GetUserData()->set_nowlevel(level);
        CarParkGameRule* rule = EnterLevel();
        ASSERT_NE(rule, nullptr);
        EXPECT_EQ(rule->level, level);
        ASSERT_TRUE(rule->carStartPosition);
        run_for(0.5);
        if (level == 1) {
            // Level 1 waits at its welcome tip until the player taps it.
            run_for(2.0);
            ASSERT_TRUE(engine::UiTestDriver::click("Tip/Panel"));
            step();
        }
        EXPECT_TRUE(Reported("node SetCarPosition--Running..."));
        EXPECT_TRUE(Reported("node SetCarPosition--Done"));
        // The start node put the bus above itself, with its angles; it has
        // settled on the road since.
        const Vector3 at = rule->userCar->transform()->position();
        const Vector3 start = rule->carStartPosition->transform()->position();
        EXPECT_NEAR(at.x, start.x, 0.1f);
        EXPECT_NEAR(at.z, start.z, 0.1f);
        // The bus is dropped from 3 above the start node, so being strictly lower shows that it
        // has fallen and is not still hanging there.
        EXPECT_LT(at.y, start.y + 3.0f);
        EXPECT_NEAR(rule->userCar->transform()->euler_angles().y,
                    rule->carStartPosition->transform()->euler_angles().y, 0.5f);
        // The steps have run; the level is won only in its end zone.
        EXPECT_FALSE(Reported("notification MissionComplete"));
        EXPECT_FALSE(rule->isWin);

        // Set the bus down in the end zone.
        GameObject* zone = rule->levelCreator->game_object()->transform()->find("EndZone")->game_object();
        ASSERT_NE(zone, nullptr);
        auto* body = rule->userCar->game_object()->get_component<engine::Rigidbody>();
        ASSERT_NE(body, nullptr);
        // Any speed left from settling could carry the bus out of the zone before the win is
        // noticed.
        body->set_velocity({0, 0, 0});
        rule->userCar->transform()->set_position(zone->transform()->position() + Vector3(0, 1, 0));
        // The win comes from the running simulation, not from the move itself, so some time has to
        // pass before the checks.
        run_for(0.2);
        EXPECT_TRUE(Reported("notification MissionComplete"));
        EXPECT_TRUE(rule->isWin);
    }
    EXPECT_EQ(NewErrors(), 0);
}

TEST_F(CarParkGameRuleTest, TheEngineButtonStartsTheTimerAndDrivingAfterItsTweenTime) {
    CarParkGameRule* rule = EnterLevel();
    ASSERT_NE(rule, nullptr);
    ASSERT_TRUE(rule->enginButton);
    EXPECT_TRUE(rule->enginButton->game_object()->active_self());
    EXPECT_TRUE(rule->npcRoot->active_self());
    EXPECT_FALSE(rule->controlRoot->active_self());
    EXPECT_FALSE(rule->openDoorButton->game_object()->active_self());

    ASSERT_TRUE(engine::UiTestDriver::click("Canvas/EnginButton"));
    EXPECT_TRUE(rule->enginIsStart);
    // A second press during the tween is shut out, while the timer and the controls wait for the
    // tween to end.
    EXPECT_FALSE(rule->enginButton->interactable());
    EXPECT_FALSE(rule->decreaseTime);
    run_for(1.1);  // enginTweenTime is 1 s
    EXPECT_TRUE(rule->decreaseTime);
    EXPECT_FALSE(rule->enginButton->game_object()->active_self());
    EXPECT_TRUE(rule->controlRoot->active_self());

    // After a win driving cannot be switched on again; switching off still works.
    rule->isWin = true;
    // Driving goes off first. With the controls still showing, a refused switch-on would look the
    // same as an accepted one.
    rule->set_CarControl(false);
    EXPECT_FALSE(rule->controlRoot->active_self());
    rule->set_CarControl(true);
    EXPECT_FALSE(rule->controlRoot->active_self());
}

TEST_F(CarParkGameRuleTest, ALevelLaidOutInTheSceneLoadsNoTemplateAndSpawnsAtTheVehiclesOwnPose) {
    // EnterLevel is spelled out here because the flag must be set between its two steps, when the
    // rule exists but has not started.
    engine().scenes().load_scene("ingame");
    step();
    ASSERT_TRUE(CarParkGameRule::single);
    CarParkGameRule::single->EditorLevel = true;  // before the rule starts
    step();
    CarParkGameRule* rule = CarParkGameRule::single.get();
    EXPECT_FALSE(rule->levelCreator);
    EXPECT_EQ(GameObject::find("Level1"), nullptr);
    EXPECT_EQ(rule->time, 1.0f);
    ASSERT_TRUE(rule->userCar);
    // The same drop height of 3 applies, here above the origin.
    ExpectNear(rule->userCar->transform()->position(), {0, 3, 0});
    EXPECT_EQ(NewErrors(), 0);
}

TEST_F(CarParkGameRuleTest, TheBlackCoverFadesOutOverThreeSecondsOfGameTime) {
    Main::Sington()->GetUserData()->set_nowlevel(2);  // level 1's tip would stop the game time
    CarParkGameRule* rule = EnterLevel();
    ASSERT_TRUE(rule->blackPanel);
    EXPECT_TRUE(rule->blackPanel->game_object()->active_self());
    // The 3 s fade plus a margin of 0.2 s.
    run_for(3.2);
    EXPECT_FALSE(rule->blackPanel->game_object()->active_self());
}

TEST_F(CarParkGameRuleTest, AMissingLevelOrVehicleTemplateLogsAndGoesBackToTheTitle) {
    // Each row names a level and a vehicle, and the log line expected for the one that cannot be
    // found.
    struct Case {
        const char* name;
        int level;
        const char* car;
        const char* line;
    } cases[] = {
        {"level", 99, "TestBus", "Level template Level/Level99 is missing; back to the title"},
        {"vehicle", 1, "NoSuchBus", "Vehicle template Bus/NoSuchBus is missing; back to the title"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Main::Sington()->GetUserData()->set_nowlevel(c.level);
        Main::Sington()->GetUserData()->set_nowcar(c.car);
        // The returned rule is ignored, since the level is already being given up.
        EnterLevel();
        // The count runs over the whole log; the rows expect different texts, so they do not
        // disturb each other.
        EXPECT_EQ(log().count(c.line), 1);
        // The missing level also lacks its data row, which logs an error of its own. Errors are
        // expected here, so this test does not end with NewErrors.
        if (c.level == 99)
            EXPECT_TRUE(log().has(engine::LogLevel::Error, "Game data has no level row \"level99\" for level 99"));
        // Back through the loading scene, with its fades.
        bool back = engine().run_until(
            [&] {
                // The null check lets the wait go on through a moment with no active scene.
                auto* s = engine().scenes().active_scene();
                return s && s->name() == "Cover";
            },
            6.0);
        EXPECT_TRUE(back);
        EXPECT_TRUE(engine().report().contains("scene Loading"));
        EXPECT_EQ(GameObject::find("ingame"), nullptr);
    }
}

} // namespace
