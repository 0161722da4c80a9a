/*
 * Runs the message bar through its whole cycle: slide in, stay, slide out, then the next waiting
 * message. ShowInfo() starts at once when isCanUse is true and otherwise puts the message into
 * infoList, where it waits until the bar is out again. The tests step fixed frames to chosen
 * moments and read position, text and icons there. Further tests cover the width worked out from
 * the text, the pause and the two stored positions.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "content/scenes/MissionInfoBar.h"
#include "engine/core/GameObject.h"
#include "engine/time/TimeState.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "frame/data/LevelDataData.h"
#include "missions/tasks/InGameMission.h"
#include "missions/tasks/MissionInfoUI.h"
#include "support/EngineTest.h"

namespace {

using engine::GameObject;
using engine::Vector2;

// The level scene's message bar on a canvas, driven in frames of 0.05 s.
class MissionInfoBarTest : public testing_support::EngineTest {
protected:
    static constexpr double kFrame = 0.05;

    MissionInfoBarTest() {
        GameObject* canvas = GameObject::create("Canvas");
        canvas->add_component<engine::RectTransform>();
        canvas->add_component<engine::Canvas>();
        bar = content::build_mission_info_bar(*canvas);
        rect = bar->get_component<engine::RectTransform>();
    }

    // Runs until `seconds` of game time have passed since the start of the test.
    void RunTo(double seconds) {
        // The time is counted from the start of the test, not from the last call. The half frame
        // absorbs rounding in the sum of 0.05 steps, so RunTo(0.25) takes 5 frames and not 6.
        while (elapsed_ + kFrame / 2 < seconds) {
            step(kFrame);
            elapsed_ += kFrame;
        }
    }
    float Y() const { return rect->anchored_position().y; }
    std::string Text() const { return bar->infoText->text(); }
    bool SuccessShown() const { return bar->SuccessImage->game_object()->active_self(); }
    bool FailShown() const { return bar->FailImage->game_object()->active_self(); }

    MissionInfoUI* bar = nullptr;
    engine::RectTransform* rect = nullptr;
    // Adds up the frames stepped, also those at time scale 0, so after a pause it runs ahead of
    // game time.
    double elapsed_ = 0;
};

TEST_F(MissionInfoBarTest, WaitsHiddenAboveTheTopEdge) {
    EXPECT_EQ(bar->game_object()->name(), "MissionInfoBar");
    EXPECT_EQ(rect->anchored_position(), bar->hidePosition);
    // The anchor lies on the top edge, so a positive y is above the canvas and a negative one is
    // inside it.
    EXPECT_GT(bar->hidePosition.y, 0.0f);
    EXPECT_LT(bar->showPosition.y, 0.0f);
    EXPECT_EQ(rect->anchor_min(), Vector2(0.5f, 1));
    EXPECT_TRUE(bar->isCanUse);
    EXPECT_FLOAT_EQ(bar->keepTime, 2.0f);
    EXPECT_EQ(bar->infoText->game_object()->name(), "Text");
    EXPECT_EQ(bar->SuccessImage->game_object()->name(), "Success");
    EXPECT_EQ(bar->FailImage->game_object()->name(), "Fail");
}

TEST_F(MissionInfoBarTest, TwoReportsInOneFrameShowOneAfterTheOther) {
    bar->ShowInfo("TASK1 first", true);
    bar->ShowInfo("TASK2 second", false);
    EXPECT_EQ(Text(), "TASK1 first");
    EXPECT_FALSE(bar->isCanUse);
    ASSERT_EQ(bar->infoList.size(), 1u);
    EXPECT_EQ(bar->infoList[0].info, "TASK2 second");

    RunTo(0.25);
    EXPECT_LT(Y(), bar->hidePosition.y);
    EXPECT_GT(Y(), bar->showPosition.y);
    RunTo(0.6);
    EXPECT_FLOAT_EQ(Y(), bar->showPosition.y);
    RunTo(1.95);  // still shown until keepTime has passed
    EXPECT_FLOAT_EQ(Y(), bar->showPosition.y);
    RunTo(2.25);  // moving out
    // keepTime runs from the start of the message and not from its arrival: the bar was still
    // moving at 0.25, so 2 s after arrival would be later than 2.25.
    EXPECT_GT(Y(), bar->showPosition.y);
    EXPECT_LT(Y(), bar->hidePosition.y);
    RunTo(2.35);
    EXPECT_EQ(Text(), "TASK1 first");

    RunTo(2.55);  // out, and the second one has started moving in
    EXPECT_EQ(Text(), "TASK2 second");
    // The message leaves the queue as it starts to show, and brings its own icon.
    EXPECT_TRUE(bar->infoList.empty());
    EXPECT_FALSE(SuccessShown());
    EXPECT_TRUE(FailShown());
    EXPECT_LT(Y(), bar->hidePosition.y);
    RunTo(3.1);
    EXPECT_FLOAT_EQ(Y(), bar->showPosition.y);

    RunTo(5.1);  // the second one has gone and nothing follows
    EXPECT_FLOAT_EQ(Y(), bar->hidePosition.y);
    // Free again, so the next ShowInfo() would start without waiting; the old text stays in the
    // hidden bar.
    EXPECT_TRUE(bar->isCanUse);
    RunTo(6.0);
    EXPECT_FLOAT_EQ(Y(), bar->hidePosition.y);
    EXPECT_EQ(Text(), "TASK2 second");
}

TEST_F(MissionInfoBarTest, ReportsShowTheTaskTextAndTheirIcon) {
    auto row = std::make_shared<LevelDataData>("level2");
    row->set_mission2("Keep the wipers on");
    InGameMission* mission = GameObject::create("InGameMission")->add_component<InGameMission>();
    mission->InitData(row);

    bar->ShowInfo(mission->SucceedInfo(2), true);
    EXPECT_EQ(Text(), "TASK2 Keep the wipers on");
    EXPECT_TRUE(SuccessShown());
    EXPECT_FALSE(FailShown());

    bar->ShowInfo(mission->FailInfo(2), false);
    RunTo(2.6);
    EXPECT_EQ(Text(), "TASK2 Keep the wipers on");
    EXPECT_FALSE(SuccessShown());
    EXPECT_TRUE(FailShown());
}

struct SizeCase {
    const char* name;
    std::string text;
    float width;
};

class BarSizeTest : public MissionInfoBarTest, public ::testing::WithParamInterface<SizeCase> {};

TEST_P(BarSizeTest, WidthFollowsTheUtf16Length) {
    bar->ShowInfo(GetParam().text, true);
    // The cases follow 50 plus 6.5 for each UTF-16 unit: 20 units give 50 + 130 = 180, and the
    // emoji text has 3 + 2 = 5 units and gives 82.5. Counting bytes would give 128 for the 4
    // Chinese characters instead of 76.
    EXPECT_FLOAT_EQ(rect->size_delta().x, GetParam().width);
    EXPECT_FLOAT_EQ(rect->size_delta().y, 32.5f);
    EXPECT_FLOAT_EQ(rect->rect().width, GetParam().width);
}

INSTANTIATE_TEST_SUITE_P(Cases, BarSizeTest,
                         ::testing::Values(SizeCase{"Ascii20", "TASK2 Do not hit car", 180.0f},
                                           SizeCase{"Empty", "", 50.0f},
                                           // 4 characters in 12 bytes of UTF-8
                                           SizeCase{"Chinese", "\xE4\xBB\xBB\xE5\x8A\xA1\xE5\xAE\x8C\xE6\x88\x90", 76.0f},
                                           // one character outside the basic plane: two UTF-16 units
                                           SizeCase{"Emoji", "OK \xF0\x9F\x9A\x8C", 82.5f}),
                         [](const ::testing::TestParamInfo<SizeCase>& info) { return std::string(info.param.name); });

TEST_F(MissionInfoBarTest, FreezesWhileTheGameIsPaused) {
    bar->ShowInfo("TASK1 first", true);
    bar->ShowInfo("TASK3 third", true);
    RunTo(0.25);
    const float moving = Y();
    engine::Time::set_time_scale(0.0f);
    // Steps 9.75 s of frames with game time stopped; neither the slide nor the keep time may
    // advance.
    RunTo(10.0);
    EXPECT_FLOAT_EQ(Y(), moving);
    EXPECT_EQ(Text(), "TASK1 first");
    EXPECT_FALSE(bar->isCanUse);

    engine::Time::set_time_scale(1.0f);
    // The 0.25 s before the pause count too: game time is 0.55 s here and 2.6 s at the last check,
    // when the queued message has taken over.
    RunTo(10.0 + 0.3);
    EXPECT_FLOAT_EQ(Y(), bar->showPosition.y);
    RunTo(10.0 + 2.1);  // 2.35 s of game time: still the first message
    EXPECT_EQ(Text(), "TASK1 first");
    RunTo(10.0 + 2.35);
    EXPECT_EQ(Text(), "TASK3 third");
}

TEST_F(MissionInfoBarTest, AuthoringActionsTakeTheCurrentPosition) {
    rect->set_anchored_position({12, -30});
    // Takes the whole anchored position, x included, as it is at the time of the call.
    bar->SetShowPosition();
    rect->set_anchored_position({12, 60});
    bar->SetHidePosition();
    EXPECT_EQ(bar->showPosition, Vector2(12, -30));
    EXPECT_EQ(bar->hidePosition, Vector2(12, 60));
}

} // namespace
