/*
 * Runs tweens on UI components and checks the property each one drives at half time and after the
 * end, then the ways a tween stops early. Every test gets a fresh canvas and moves time on in
 * steps of 0.1 seconds. A tween belongs to the component it was made for, which decides what kill
 * and destruction reach.
 */
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "tests/engine/ui/UiTest.h"

namespace ui_test {
namespace {

namespace tw = engine::tween;

class UiTweensTest : public UiTest {
protected:
    GameObject* canvas_ = nullptr;
    void SetUp() override { canvas_ = make_canvas(); }
    void run(double seconds) { run_for(seconds, 0.1); }
};

TEST_F(UiTweensTest, EachShortcutMovesItsPropertyHalfwayThenToTheEnd) {
    RectTransform* rt = make_rect("Panel", canvas_, {0, 0}, {100, 100});
    Image* image = rt->game_object()->add_component<Image>();
    Text* label = make_rect("Label", canvas_, {0, 0}, {50, 20})->game_object()->add_component<Text>();
    label->set_color({1, 1, 1, 1});
    auto* group = rt->game_object()->add_component<CanvasGroup>();

    struct Case {
        const char* name;
        // A function and not a finished tween, so each tween starts when its case runs and not
        // while the table is built.
        std::function<tw::Tween()> make;
        std::function<float()> read;
        float half, end;
    };
    // The first case reads x + y, so one number covers both axes: 100 - 40 = 60 at the end and 30
    // halfway. The group's alpha goes from 1 to 0.2 and passes 0.6.
    const Case cases[] = {
        {"anchored position", [&] { return tw::anchor_move(rt, {100, -40}, 1); },
         [&] { return rt->anchored_position().x + rt->anchored_position().y; }, 30, 60},
        {"anchored position 3D", [&] { return tw::anchor_move_3d(rt, {0, 0, 10}, 1); },
         [&] { return rt->local_position().z; }, 5, 10},
        {"size delta", [&] { return tw::size_delta(rt, {300, 100}, 1); }, [&] { return rt->rect().width; }, 200, 300},
        {"image colour", [&] { return tw::color(image, {0, 0, 0, 1}, 1); }, [&] { return image->color().r; }, 0.5f, 0},
        {"text alpha", [&] { return tw::fade(label, 0, 1); }, [&] { return label->color().a; }, 0.5f, 0},
        {"canvas group alpha", [&] { return tw::fade(group, 0.2f, 1); }, [&] { return group->alpha(); }, 0.6f, 0.2f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // With linear easing half the time gives half the change.
        tw::Tween t = c.make().set_ease(tw::Ease::Linear);
        EXPECT_TRUE(t.is_active());
        run(0.5);
        EXPECT_NEAR(c.read(), c.half, 1e-4f);
        // The total is now 1.1 seconds, safely past the one-second end.
        run(0.6);
        EXPECT_NEAR(c.read(), c.end, 1e-4f);
        EXPECT_FALSE(t.is_active());
    }
    EXPECT_EQ(label->color().r, 1);  // a fade leaves the colour alone
}

TEST_F(UiTweensTest, TweensStopWithTheirComponentAndByKill) {
    RectTransform* rt = make_rect("Panel", canvas_, {0, 0}, {100, 100});
    Image* image = rt->game_object()->add_component<Image>();
    tw::Tween move = tw::anchor_move(rt, {100, 0}, 1);
    tw::Tween fade = tw::fade(image, 0, 1);
    run(0.2);
    // Both tweens act on one game object, but kill goes by component, so the move survives.
    EXPECT_EQ(tw::kill(image), 1);
    EXPECT_FALSE(fade.is_active());
    EXPECT_TRUE(move.is_active());
    engine().destroy(rt->game_object());
    // Only 0.5 of the move's one second has passed, so it is inactive because its object is gone
    // and not because it finished.
    run(0.3);
    EXPECT_FALSE(move.is_active());

    // The cast picks the overload, as a bare nullptr has no component type.
    tw::Tween none = tw::fade(static_cast<CanvasGroup*>(nullptr), 0, 1);
    EXPECT_FALSE(none.is_active());
    EXPECT_TRUE(log().contains("needs a component"));
}

} // namespace
} // namespace ui_test
