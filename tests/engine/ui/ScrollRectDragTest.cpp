// A scroll view moved by code while the pointer drags it: the drag goes on
// from the new place and the move does not fling the content.

#include <cmath>

#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/ui/ScrollRect.h"
#include "tests/engine/ui/UiTest.h"

namespace ui_test {
namespace {

class ScrollRectDragTest : public UiTest {
protected:
    ScrollRect* scroll_ = nullptr;
    RectTransform* content_ = nullptr;
    void SetUp() override {
        GameObject* canvas = make_canvas();
        Image* view = make_image("Scroll", canvas, {0, 0}, {200, 300});
        scroll_ = view->game_object()->add_component<ScrollRect>();
        content_ = make_rect("Content", view->game_object(), {0, 0}, {0, 3000});
        content_->set_anchors({0, 1}, {1, 1});
        content_->set_pivot({0.5f, 1});
        scroll_->set_content(content_);
        scroll_->set_horizontal(false);
        scroll_->set_movement_type(ScrollRect::MovementType::Unrestricted);
    }
    float y() const { return content_->anchored_position().y; }
    void pointer(float screen_y) {
        engine().input().set_pointer_position({400, screen_y});
        step();
    }
};

TEST_F(ScrollRectDragTest, CodeMoveDuringADragCarriesTheDragAlong) {
    engine().input().set_pointer_position({400, 200});
    engine().input().set_mouse_button(0, true);
    step();
    for (float p = 220; p <= 300; p += 20) pointer(p);  // past the threshold: dragging
    ASSERT_TRUE(scroll_->dragging());
    float before = y();

    // Code puts the content 1000 units further down the list.
    float hidden = 3000 - 300;
    float normalized = scroll_->vertical_normalized_position();
    scroll_->set_vertical_normalized_position(normalized - 1000 / hidden);
    EXPECT_NEAR(y(), before + 1000, 0.01f);

    // The next pointer step moves the content by the step from there, and the
    // estimated speed is the pointer's (20 units a frame), not the jump's.
    pointer(320);
    EXPECT_NEAR(y(), before + 1020, 0.01f);
    pointer(340);
    EXPECT_NEAR(y(), before + 1040, 0.01f);
    EXPECT_LT(std::fabs(scroll_->velocity().y), 20 * 60 + 1);
    EXPECT_GT(scroll_->velocity().y, 0);

    engine().input().set_mouse_button(0, false);
    step();
    EXPECT_FALSE(scroll_->dragging());
}

} // namespace
} // namespace ui_test
