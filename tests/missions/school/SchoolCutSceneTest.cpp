// The school cut-scene of level 21, which opens with it: the intro black, the
// students placed and walking off, the camera flight with its skip button,
// and the end that hands the level back; played through, skipped during the
// flight, and skipped too early (during the intro black), which is ignored.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "content/Content.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiTestDriver.h"
#include "frame/data/Main.h"
#include "frame/data/UserDataData.h"
#include "frame/time/TimeManager.h"
#include "missions/rule/CarParkGameRule.h"
#include "missions/school/FinishSchool.h"
#include "missions/school/FinishSchoolAnimationPoint.h"
#include "missions/ui/CarParkUICtrl.h"
#include "missions/nodes/InitLevelDataNode.h"
#include "support/EngineTest.h"
#include "tests/missions/detectors/RuleFixture.h"
#include "vehicle/camera/KeshCameraTween.h"
#include "vehicle/controller/VantorCarControllerV2.h"
#include "vehicle/passengers/DancePeople.h"

namespace {

using engine::GameObject;

class SchoolCutSceneTest : public testing_support::EngineTest {
protected:
    SchoolCutSceneTest() {
        content::register_content(engine());
        Main::Sington()->GetUserData()->set_nowlevel(21);
        TimeManager::set_scale(1.0f);
        engine().scenes().load_scene("ingame");
        step();
        step();
        rule = CarParkGameRule::single.get();
    }
    int Reported(const std::string& text) const {
        const auto& lines = engine::Engine::current().report().lines();
        return static_cast<int>(std::count_if(lines.begin(), lines.end(),
                                              [&](const std::string& l) { return l.find(text) != std::string::npos; }));
    }
    bool Shown(const char* path) const {
        GameObject* go = engine::UiTestDriver::find(path);
        return go && go->active_in_hierarchy();
    }
    FinishSchoolAnimationPoint* Point() const { return FinishSchool::single->NowPoint(); }

    CarParkGameRule* rule = nullptr;
};

TEST_F(SchoolCutSceneTest, TheCutScenePlaysFromTheIntroBlackToTheEndOfItsFlight) {
    ASSERT_TRUE(rule);
    run_for(0.7);  // the screen is black
    ASSERT_TRUE(FinishSchool::single);
    EXPECT_EQ(Reported("school cut-scene SchoolPoint students 15"), 1);
    EXPECT_TRUE(FinishSchool::single->isPlay);
    EXPECT_TRUE(rule->isPasue);  // the level timer waits
    EXPECT_FALSE(rule->CarControl());
    EXPECT_FALSE(Shown("Canvas/EnginButton"));
    EXPECT_FALSE(Shown("Canvas/HUD/Timer"));
    EXPECT_EQ(FinishSchool::single->nowStudents.size(), 15u);
    // Under the black the cut-scene camera already waits at its flight's first pose.
    {
        KeshCameraTween* flight = Point()->cameraTween.get();
        ASSERT_TRUE(flight);
        ASSERT_GT(flight->nowAnimNum(), 0);
        const engine::Vector3 at = flight->transform()->local_position();
        const engine::Vector3 first = flight->animList[0]->GetPosition();
        EXPECT_LT(engine::math::magnitude(at - first), 1.0f) << at.x << " " << at.y << " " << at.z;
    }
    for (const auto& student : FinishSchool::single->nowStudents) {
        ASSERT_TRUE(student);
        EXPECT_EQ(student->walkingState, DancePeople::WalkingState::None);  // all wait for their start
    }
    run_for(1.6);  // the black has cleared: the flight plays and the skip is offered
    ASSERT_TRUE(Point()->cameraTween);
    EXPECT_TRUE(Point()->cameraTween->isPlaying);
    EXPECT_TRUE(Shown("Canvas/HUD/Skip"));
    int walking = 0;
    for (const auto& student : FinishSchool::single->nowStudents)
        walking += student && student->walkingState == DancePeople::WalkingState::WalkForward;
    EXPECT_GE(walking, 1);

    run_for(6.5);
    EXPECT_EQ(Reported("school cut-scene over"), 1);
    EXPECT_EQ(Reported("school cut-scene skipped"), 0);
    EXPECT_EQ(Reported("node SchoolIntro--Done"), 1);
    EXPECT_FALSE(FinishSchool::single->isPlay);
    EXPECT_TRUE(FinishSchool::single->nowStudents.empty());
    EXPECT_FALSE(rule->isPasue);
    EXPECT_TRUE(Shown("Canvas/EnginButton"));  // restored as it was
    EXPECT_TRUE(Shown("Canvas/HUD/Timer"));
    EXPECT_FALSE(Shown("Canvas/HUD/Skip"));
    EXPECT_FALSE(rule->userCar->canControl);  // the engine button still gates driving
}

TEST_F(SchoolCutSceneTest, TheSkipButtonEndsTheFlightAtItsBlack) {
    ASSERT_TRUE(rule);
    run_for(2.5);
    ASSERT_TRUE(Shown("Canvas/HUD/Skip"));
    ASSERT_TRUE(engine::UiTestDriver::click("Canvas/HUD/Skip"));
    run_for(0.45);
    EXPECT_EQ(Reported("school cut-scene over"), 0);  // not yet black
    run_for(0.2);
    EXPECT_EQ(Reported("school cut-scene skipped"), 1);
    EXPECT_EQ(Reported("school cut-scene over"), 1);
    EXPECT_EQ(Reported("node SchoolIntro--Done"), 1);
    EXPECT_FALSE(Point()->cameraTween->isPlaying);
    run_for(8);
    EXPECT_EQ(Reported("school cut-scene over"), 1);
    EXPECT_EQ(Reported("node SchoolIntro--Done"), 1);
}

TEST_F(SchoolCutSceneTest, ASkipDuringTheIntroBlackIsIgnoredAndTheCutScenePlaysOn) {
    ASSERT_TRUE(rule);
    run_for(0.8);
    ASSERT_TRUE(FinishSchool::single->isPlay);
    rule->SkipWalk();  // the skip's own black, during the intro's
    run_for(0.7);
    EXPECT_EQ(Reported("school cut-scene skipped"), 0);
    EXPECT_TRUE(FinishSchool::single->isPlay);
    run_for(7);
    EXPECT_EQ(Reported("school cut-scene over"), 1);
    EXPECT_EQ(Reported("node SchoolIntro--Done"), 1);
}

TEST_F(SchoolCutSceneTest, TheNearestSchoolOnTheGroundIsChosenAndTheFirstOfEquals) {
    GameObject* holder = GameObject::create("Director");
    auto* school = holder->add_component<FinishSchool>();
    for (float height : {0.0f, 50.0f}) {
        GameObject* p = GameObject::create("P" + std::to_string(static_cast<int>(height)), holder->transform());
        p->transform()->set_position({10, height, 0});
        school->schoolPoints.emplace_back(p->add_component<FinishSchoolAnimationPoint>());
    }
    school->schoolPoints[0]->transform()->set_position({0, 0, 10});  // 10 away too, on the ground
    school->animationStudentCount = 2;
    GameObject* from = GameObject::create("From");
    bool ended = false;
    school->PlayAnimation(from, [&] { ended = true; });
    EXPECT_EQ(school->nowPlayIndex, 0);
    EXPECT_TRUE(school->isPlay);
    school->PlayAnimation(1, {});  // a second start while it plays
    EXPECT_EQ(school->nowPlayIndex, 0);
    school->AnimationEnd();
    EXPECT_TRUE(ended);
}

// A level rule without a scene director: the school step does not hold the level.
class SchoolStepAloneTest : public rules_test::RuleFixture {};

TEST_F(SchoolStepAloneTest, WithoutASchoolInTheSceneTheStepCompletesAtTheBlack) {
    GameObject* level = GameObject::create("Level");
    GameObject* go = GameObject::create("SchoolIntro", level->transform());
    auto* node = go->add_component<InitLevelDataNode>();
    node->nodeName = "SchoolIntro";
    step();
    node->MissionStart();
    EXPECT_TRUE(node->isActive);
    run_for(1.0);
    EXPECT_FALSE(node->isActive);
    EXPECT_EQ(Reported("node SchoolIntro--Done"), 1);
    EXPECT_TRUE(log().contains("the scene has no school cut-scene"));
    EXPECT_FALSE(rule->isPasue);
}

} // namespace
