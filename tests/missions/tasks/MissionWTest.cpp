/*
 * Follows the mission panel from Push to its own removal from the widget stack. SetInfo() writes
 * the labels at once, waits for its delay, shows the background tween, flies the reward and time
 * labels to their targets, and then calls back and closes the panel. The delay and the flight use
 * different clocks, so the first test stops game time to tell them apart. The tweens are objects
 * outside the panel, matched by their tweenName.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "engine/time/TimeState.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "missions/tasks/MissionW.h"
#include "support/EngineTest.h"
#include "ui/tween/UITween.h"
#include "ui/widget/WidgetDatabase.h"
#include "ui/widget/WidgetManager.h"

namespace {

using engine::GameObject;
using engine::Vector3;
using Orvane::Widget::WidgetManager;
using Orvane::Widget::WidgetName;

// A widget stack with the mission panel (a pooled widget, so that it stays
// to be looked at once popped), its two target places and the tweens it shows
// and hides by id.
class MissionWTest : public testing_support::EngineTest {
protected:
    MissionWTest() {
        auto database = std::make_shared<WidgetDatabase>();
        database->Add({WidgetName::MissionPanel, "Widgets/MissionPanel", true, false});
        engine().resources().register_asset("WidgetDatabase", database);
        // The name has to match the path in the database entry above, which ties the widget to its
        // template.
        engine().resources().register_template("Widgets/MissionPanel", [](GameObject& root) {
            root.add_component<engine::RectTransform>();
            auto* w = root.add_component<MissionW>();
            for (const char* name : {"Reward", "Time"}) {
                GameObject* label = GameObject::create(name, root.transform());
                label->add_component<engine::RectTransform>();
                auto* text = label->add_component<engine::Text>();
                if (std::string(name) == "Reward") w->missionReward = text;
                else w->missionTime = text;
            }
            w->missionRoot = w->missionReward->transform();
            w->missionTimeRoot = w->missionTime->transform();
            w->animationTime = 1.0f;
            w->uiTweenName = "MissionTitle";
        });
        GameObject* canvas = GameObject::create("Canvas");
        canvas->add_component<engine::RectTransform>();
        canvas->add_component<engine::Canvas>();
        canvas->set_tag("Parent");
        manager = GameObject::create("UI")->add_component<WidgetManager>();
        background = Tween("MissionBg");
        title = Tween("MissionTitle");
        rewardPlace = GameObject::create("CoinCounter");
        rewardPlace->transform()->set_position({300, 500, 0});
        timePlace = GameObject::create("TimeCounter");
        timePlace->transform()->set_position({-300, 500, 0});
        step();
    }

    // The id goes into tweenName, while the object gets a longer name, so a lookup by id has to go
    // by tweenName.
    UITween* Tween(const std::string& id) {
        GameObject* go = GameObject::create(id + "Tween");
        go->add_component<engine::RectTransform>();
        auto* tween = go->add_component<UITween>();
        tween->tweenName = id;
        return tween;
    }

    MissionW* Push() {
        auto* w = dynamic_cast<MissionW*>(manager->Push(WidgetName::MissionPanel));
        if (w) {
            // The targets are objects outside the template, so they are filled in after each push
            // and before SetInfo().
            w->targetReward = rewardPlace->transform();
            w->targetTime = timePlace->transform();
        }
        return w;
    }

    WidgetManager* manager = nullptr;
    UITween* background = nullptr;
    UITween* title = nullptr;
    GameObject* rewardPlace = nullptr;
    GameObject* timePlace = nullptr;
};

TEST_F(MissionWTest, ShowsTheValuesThenFliesThemAwayAndCloses) {
    MissionW* w = Push();
    ASSERT_NE(w, nullptr);
    run_for(0.6);
    const Vector3 start = w->missionTimeRoot->position();
    int calls = 0;
    w->SetInfo(250, 12.5f, 1.0f, 3.0f, [&] { ++calls; });
    EXPECT_EQ(w->missionReward->text(), "250");
    EXPECT_EQ(w->missionTime->text(), "12.5");

    // The delay runs on real time, the flight on game time.
    engine::Time::set_time_scale(0.0f);
    // With a delay of 1 s, 0.9 s of real time is too short and 1.1 s is enough, although game time
    // stands still.
    run_for(0.9);
    EXPECT_FALSE(background->isShow);
    run_for(0.2);
    EXPECT_TRUE(background->isShow);
    EXPECT_EQ(w->missionTimeRoot->position(), start);
    engine::Time::set_time_scale(1.0f);
    // Half of the animationTime of 1 s: the label is between start and target, and neither the
    // callback nor the closing may have happened.
    run_for(0.5);
    EXPECT_NE(w->missionTimeRoot->position(), start);
    EXPECT_NE(w->missionTimeRoot->position(), timePlace->transform()->position());
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(manager->nowStackSize(), 1);

    run_for(0.6);
    // 0.5 + 0.6 = 1.1 s of flight is past the end, and the callback has come exactly once.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(w->missionRoot->position(), rewardPlace->transform()->position());
    EXPECT_EQ(w->missionTimeRoot->position(), timePlace->transform()->position());
    EXPECT_EQ(manager->nowStackSize(), 0);
    EXPECT_TRUE(title->isHide);
    // Closing hides the tween named in uiTweenName but not the background.
    EXPECT_FALSE(background->isHide);
}

TEST_F(MissionWTest, TimeLabelsUseSevenSignificantDigits) {
    MissionW* w = Push();
    ASSERT_NE(w, nullptr);
    struct Case {
        float time;
        const char* text;
    };
    // Trailing zeros are dropped, so 12 has no decimal point. A third gets seven digits after the
    // point, and 123.4567 keeps four because three digits stand before it.
    for (const Case& c : {Case{12.0f, "12"}, Case{1.0f / 3.0f, "0.3333333"}, Case{0.25f, "0.25"},
                          Case{123.4567f, "123.4567"}}) {
        w->SetInfo(0, c.time, 100.0f, 0.0f, {});
        EXPECT_EQ(w->missionTime->text(), c.text) << c.time;
    }
}

TEST_F(MissionWTest, AMissingTimeTargetClosesAtOnce) {
    MissionW* w = Push();
    ASSERT_NE(w, nullptr);
    w->targetTime = nullptr;
    bool called = false;
    w->SetInfo(5, 1.0f, 0.0f, 0.0f, [&] { called = true; });
    // 0.1 s is far less than the 1 s flight, so the panel has to close without it; the background
    // is still shown and the callback still made.
    run_for(0.1);
    EXPECT_TRUE(called);
    EXPECT_TRUE(background->isShow);
    EXPECT_EQ(manager->nowStackSize(), 0);
}

} // namespace
