// The hint queue panel and the tip that holds the game.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/ui/Text.h"
#include "frame/time/TimeManager.h"
#include "tests/ui/UiFixture.h"
#include "ui/tween/UITween.h"
#include "ui/window/FreeModHit.h"
#include "ui/window/Tip.h"

namespace ui_tests {
namespace {

class NoticePanelsTest : public UiFixture {
protected:
    FreeModHit* HintPanel() {
        engine::RectTransform* panel = Rect("HintPanel");
        engine::RectTransform* label = Rect("Text", panel->game_object());
        text = label->game_object()->add_component<engine::Text>();
        auto* tween = label->game_object()->add_component<::UITween>();
        tween->tweenType = ::UITween::UITweenType::uiScale;
        tween->showStartScale = {0, 0, 0};
        tween->showTargetScale = {1, 1, 1};
        tween->hideScale = {0, 0, 0};
        tween->showTime = tween->hideTime = 0.2f;
        return panel->game_object()->add_component<FreeModHit>();
    }
    engine::Text* text = nullptr;
};

TEST_F(NoticePanelsTest, QueuedHintsShowOneAtATimeEachForItsOwnTime) {
    FreeModHit::ShowHit("left over from before");
    FreeModHit* panel = HintPanel();
    frames(1);  // the panel empties the queue when it starts
    EXPECT_TRUE(FreeModHit::showinfos.empty());
    EXPECT_FLOAT_EQ(text->transform()->local_scale().x, 0.0f);

    FreeModHit::ShowHit("New mode has been unlocked.", 2);
    FreeModHit::ShowHit("Collect 3 more stars", 1);
    FreeModHit::ShowHit("New mode has been unlocked.", 5);  // already queued: ignored
    EXPECT_EQ(FreeModHit::showtime, (std::vector<float>{2, 1}));

    // The game clock's pause does not stretch a hint's time once it shows.
    std::vector<std::pair<double, std::string>> shown;
    std::string last;
    for (int i = 0; i < 60; ++i) {
        frames(1);
        std::string now = panel->isShowing ? text->text() : "";
        if (now != last) shown.emplace_back(engine::Time::unscaled_time(), now);
        last = now;
    }
    ASSERT_EQ(shown.size(), 4u);
    EXPECT_EQ(shown[0].second, "New mode has been unlocked.");
    EXPECT_EQ(shown[2].second, "Collect 3 more stars");
    // Each for its time plus the half second of hiding.
    EXPECT_NEAR(shown[1].first - shown[0].first, 2.5, 0.21);
    EXPECT_NEAR(shown[3].first - shown[2].first, 1.5, 0.21);
    EXPECT_TRUE(FreeModHit::showinfos.empty());
    EXPECT_FLOAT_EQ(text->transform()->local_scale().x, 0.0f);  // hidden again
}

TEST_F(NoticePanelsTest, ATipHoldsTheGameThroughALockAndIgnoresTapsForASecondOfRealTime) {
    TimeManager::GetInstance();
    engine::GameObject* tip = GameObject("Tip");
    engine::Ref<engine::GameObject> alive(tip);
    tip->add_component<Tip>();
    frames(2);
    EXPECT_TRUE(TimeManager::IsTimeFreeze());
    EXPECT_FLOAT_EQ(engine::Time::time_scale(), 0.0f);

    engine::input().set_mouse_button(0, true);  // down within the first second
    frames(2);
    engine::input().set_mouse_button(0, false);
    frames(8);
    EXPECT_TRUE(alive);

    // Someone else pauses the game over the tip: tapping the tip away keeps it paused.
    engine::GameObject* pause = GameObject("Pause");
    TimeManager::FreezeTime(pause);
    engine::input().set_mouse_button(0, true);
    frames(2);
    engine::input().set_mouse_button(0, false);
    EXPECT_FALSE(alive);
    frames(2);
    EXPECT_FLOAT_EQ(engine::Time::time_scale(), 0.0f);
    TimeManager::UnFreezeTime(pause);
    frames(2);
    EXPECT_FLOAT_EQ(engine::Time::time_scale(), 1.0f);
}

TEST_F(NoticePanelsTest, ATipDestroyedWithoutATapLetsTheGameGo) {
    TimeManager::GetInstance();
    engine::GameObject* tip = GameObject("Tip");
    tip->add_component<Tip>();
    frames(2);
    engine::destroy(tip);
    frames(3);
    EXPECT_FLOAT_EQ(engine::Time::time_scale(), 1.0f);
}

} // namespace
} // namespace ui_tests
