// The on-screen back button over a widget stack: pops, the double-press
// guard, going back to a scene, and hiding while nothing can be done.

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/notify/NotificationCenter.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTestDriver.h"
#include "frame/scenes/Loading.h"
#include "tests/ui/widget/WidgetFixture.h"
#include "ui/title/MainBackButton.h"

namespace ui_tests {
namespace {

// Counts "SetAllUnchoosed" and remembers who sent it.
class UnchooseListener : public engine::Behaviour {
    // Makes the class known to the engine's component system; the ENGINE_CLASS block further down
    // supplies its method table.
    ENGINE_COMPONENT(UnchooseListener)
public:
    int count = 0;
    engine::Object* sender = nullptr;
    void SetAllUnchoosed(const engine::Notification& n) {
        ++count;
        // Kept as a raw pointer and only compared for identity, so the tests never read through it
        // after the sender is gone.
        sender = n.sender.get();
    }
};

} // namespace
} // namespace ui_tests

// The observer is registered by method name, so the string here has to match the name given to
// add_observer and the notification the code posts.
ENGINE_CLASS(ui_tests::UnchooseListener, engine::Behaviour, "UnchooseListener") {
    c.method("SetAllUnchoosed", &ui_tests::UnchooseListener::SetAllUnchoosed);
}

namespace ui_tests {
namespace {

using W = WidgetName;

// Adds a back button and a listening component to the widget stack fixture. The tests then compare
// the stack, the listener's count and its sender.
class MainBackButtonTest : public WidgetFixture {
protected:
    MainBackButtonTest() {
        listener = GameObject("TopBar")->add_component<UnchooseListener>();
        engine::notifications().add_observer(listener, "SetAllUnchoosed");
    }
    // The object is switched off while MainBackButton is added and wired, and switched on last.
    // Start-up code that runs on activation therefore finds backButton and checkifNeedItem already
    // set; adding the component to an active object would let it start with empty fields.
    MainBackButton* BackButton(bool check_need = false) {
        engine::RectTransform* rt = Rect("Back");
        rt->set_size_delta({80, 80});
        rt->game_object()->add_component<engine::Image>();
        auto* button = rt->game_object()->add_component<engine::Button>();
        rt->game_object()->set_active(false);
        auto* back = rt->game_object()->add_component<MainBackButton>();
        back->backButton = button;
        back->checkifNeedItem = check_need;
        rt->game_object()->set_active(true);
        return back;
    }
    bool Tap(MainBackButton* back) { return engine::UiTestDriver::click(*back->game_object(), kFrame); }
    UnchooseListener* listener = nullptr;
};

// Two panels are stacked, so two accepted taps empty the stack. The tap between them falls inside
// the guard time and must leave the count at 1.
TEST_F(MainBackButtonTest, BackStepsPopWidgetsOneAtATimeAndIgnoreAQuickSecondTap) {
    AddWidget(W::LevelSelectPanel, true);
    AddWidget(W::DailyPanel, true);
    manager->Push(W::LevelSelectPanel);
    manager->Push(W::DailyPanel, true, true);
    // Gives the second push time to finish, so the first tap meets a settled stack of two.
    frames(10);
    ASSERT_EQ(manager->nowStackSize(), 2);
    MainBackButton* back = BackButton();
    frames(1);

    // With the time scale at 0, a delay counted in game time would never end, so the pops below
    // prove that real time is used.
    engine().time().set_time_scale(0);  // the delay and the guard use real time
    ASSERT_TRUE(Tap(back));
    frames(1);
    EXPECT_EQ(manager->nowStackSize(), 2);  // 0.3 s delay
    frames(2);
    EXPECT_EQ(Stack(), std::vector<W>{W::LevelSelectPanel});
    EXPECT_EQ(listener->count, 1);
    EXPECT_EQ(listener->sender, back);

    // 0.5 s after the first step: dropped.
    ASSERT_TRUE(Tap(back));
    frames(4);
    EXPECT_TRUE(log().contains("Ignore Double Click"));
    EXPECT_EQ(manager->nowStackSize(), 1);

    // Together with the four frames after the dropped tap this passes the guard time, so the next
    // tap counts as a new first press.
    frames(5);
    ASSERT_TRUE(Tap(back));
    frames(4);
    EXPECT_EQ(manager->nowStackSize(), 0);
}

// Calls the static step directly, without a button. The answer tells whether something was popped
// or a scene was opened, while the notification goes out in both cases with the given transform as
// its sender.
TEST_F(MainBackButtonTest, WithNothingToDoTheStepAnswersFalseAndStillPosts) {
    EXPECT_FALSE(MainBackButton::OnBackAction(canvas->transform(), ""));
    EXPECT_EQ(listener->count, 1);
    EXPECT_EQ(listener->sender, canvas->transform());
    EXPECT_FALSE(MainBackButton::NeedBackButton(""));
    // The stack is empty here too, so the scene name alone is enough to need the button.
    EXPECT_TRUE(MainBackButton::NeedBackButton("Cover"));
}

TEST_F(MainBackButtonTest, AnEmptyStackGoesBackToTheSceneThroughTheLoadingScene) {
    MainBackButton* back = BackButton();
    back->backSceneName = "Cover";
    // Calls the handler directly, and no frame is stepped afterwards: the target name and the
    // notification have to be there as soon as it returns, unlike the delayed pop of a tap.
    back->OnBackClick();
    EXPECT_EQ(Loading::loadName, "Cover");
    EXPECT_EQ(listener->count, 1);
}

TEST_F(MainBackButtonTest, TheButtonHidesWhileNothingIsOpenAndConflictingItemsShowInstead) {
    AddWidget(W::LevelSelectPanel, true);
    MainBackButton* back = BackButton(true);
    engine::GameObject* logo = GameObject("Logo", canvas);
    logo->set_active(false);
    back->conflitItems.emplace_back(logo);
    frames(1);
    // Hiding is done by scale, not by switching the object off, so the component stays active and
    // can bring the button back when a panel opens.
    EXPECT_EQ(back->game_object()->transform()->local_scale(), (engine::Vector3{0, 0, 0}));
    EXPECT_TRUE(logo->active_self());

    manager->Push(W::LevelSelectPanel);
    frames(1);
    EXPECT_EQ(back->game_object()->transform()->local_scale(), (engine::Vector3{1, 1, 1}));
    EXPECT_FALSE(logo->active_self());
}

} // namespace
} // namespace ui_tests
