#include <cmath>

#include <gtest/gtest.h>

#include "engine/ui/Scrollbar.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiTestDriver.h"
#include "tests/engine/ui/UiTest.h"

namespace ui_test {
namespace {

// A 200 x 300 view in the middle of the screen over a 200 x 1000 content
// hanging from the view's top edge; it scrolls vertically.
class ScrollRectTest : public UiTest {
protected:
    ScrollRect* scroll_ = nullptr;
    RectTransform* content_ = nullptr;
    void SetUp() override {
        GameObject* canvas = make_canvas();
        Image* view = make_image("Scroll", canvas, {0, 0}, {200, 300});
        scroll_ = view->game_object()->add_component<ScrollRect>();
        content_ = make_rect("Content", view->game_object(), {0, 0}, {0, 1000});
        content_->set_anchors({0, 1}, {1, 1});
        content_->set_pivot({0.5f, 1});
        scroll_->set_content(content_);
        scroll_->set_horizontal(false);
    }
    float y() const { return content_->anchored_position().y; }
};

TEST_F(ScrollRectTest, NormalizedPositionMovesTheContent) {
    EXPECT_FLOAT_EQ(scroll_->vertical_normalized_position(), 1);  // top of the content in view
    scroll_->set_vertical_normalized_position(0);
    EXPECT_FLOAT_EQ(y(), 700);
    EXPECT_NEAR(scroll_->vertical_normalized_position(), 0, 1e-6f);
    scroll_->set_normalized_position({0, 0.25f});
    EXPECT_FLOAT_EQ(y(), 525);
    EXPECT_NEAR(scroll_->normalized_position().y, 0.25f, 1e-6f);
    // Content as wide as the view: nothing hidden across.
    EXPECT_FLOAT_EQ(scroll_->horizontal_normalized_position(), 0);

    scroll_->set_velocity({0, 300});
    scroll_->set_vertical_normalized_position(0.5f);
    EXPECT_EQ(scroll_->velocity(), Vector2(0, 0));
}

TEST_F(ScrollRectTest, AViewInsideAPanelScaledToNothingKeepsItsPlace) {
    // A hidden panel (scale 0) around the view: positions set meanwhile hold.
    GameObject* panel = scroll_->game_object()->transform()->parent()->game_object();
    GameObject* holder = GameObject::create("Panel", panel->transform());
    holder->add_component<RectTransform>();
    scroll_->transform()->set_parent(holder->transform(), false);
    holder->transform()->set_local_scale({0, 0, 0});
    scroll_->set_vertical_normalized_position(0.25f);
    EXPECT_FLOAT_EQ(y(), 525);
    EXPECT_NEAR(scroll_->vertical_normalized_position(), 0.25f, 1e-6f);
    step();
    EXPECT_FLOAT_EQ(y(), 525);
    holder->transform()->set_local_scale({1, 1, 1});
    step();
    EXPECT_FLOAT_EQ(y(), 525);
}

TEST_F(ScrollRectTest, InertiaDecaysTheVelocityUntilItStops) {
    scroll_->set_velocity({0, 1000});
    float last = y();
    run_for(0.5);
    float half = scroll_->velocity().y;
    EXPECT_NEAR(half, 1000 * std::pow(0.135f, 0.5f), 2.0f);
    EXPECT_GT(y(), last);
    run_for(0.5);
    EXPECT_NEAR(scroll_->velocity().y, 135, 2.0f);
    run_for(5);
    EXPECT_EQ(scroll_->velocity(), Vector2(0, 0));
    float rest = y();
    // Frame by frame the glide is v0 * dt * q / (1 - q) with q = rate^dt (491
    // units), less the tail below the stopping speed.
    float q = std::pow(0.135f, 1.0f / 60.0f);
    EXPECT_NEAR(rest, 1000.0f / 60.0f * q / (1 - q), 1.0f);
    step();
    EXPECT_FLOAT_EQ(y(), rest);
}

TEST_F(ScrollRectTest, ElasticContentSpringsBackInsideItsBounds) {
    for (float start : {-200.0f, 900.0f}) {
        SCOPED_TRACE(start);
        content_->set_anchored_position({0, start});
        run_for(0.5);
        EXPECT_LT(std::fabs(y() - (start < 0 ? 0.0f : 700.0f)), 2.0f);  // most of the way back at once
        run_for(1.5);
        float inside = start < 0 ? 0.0f : 700.0f;
        EXPECT_NEAR(y(), inside, 0.01f);
        EXPECT_EQ(scroll_->velocity(), Vector2(0, 0));
    }
}

TEST_F(ScrollRectTest, ClampedContentStopsAtItsEnd) {
    scroll_->set_movement_type(ScrollRect::MovementType::Clamped);
    scroll_->set_velocity({0, 5000});
    run_for(2);
    EXPECT_FLOAT_EQ(y(), 700);
}

TEST_F(ScrollRectTest, ScrollbarFollowsTheContentAndMovesIt) {
    GameObject* canvas = GameObject::find("Canvas");
    RectTransform* bar_rt = make_rect("Bar", canvas, {150, 0}, {20, 300});
    RectTransform* handle = make_rect("Handle", bar_rt->game_object(), {0, 0}, {0, 0});
    auto* bar = bar_rt->game_object()->add_component<Scrollbar>();
    bar->set_direction(Scrollbar::Direction::BottomToTop);
    bar->set_handle_rect(handle);
    scroll_->set_vertical_scrollbar(bar);
    int changes = 0;
    Vector2 last;
    scroll_->on_value_changed.add_listener([&](Vector2 v) {
        ++changes;
        last = v;
    });

    step();
    EXPECT_FLOAT_EQ(bar->value(), 1);
    EXPECT_FLOAT_EQ(bar->size(), 0.3f);
    EXPECT_FLOAT_EQ(handle->anchor_min().y, 0.7f);
    EXPECT_FLOAT_EQ(handle->anchor_max().y, 1.0f);
    EXPECT_EQ(changes, 1);

    bar->set_value(0.5f);
    EXPECT_FLOAT_EQ(y(), 350);
    step();
    EXPECT_EQ(changes, 2);
    EXPECT_NEAR(last.y, 0.5f, 1e-6f);
    step();
    EXPECT_EQ(changes, 2);  // nothing moved

    scroll_->set_vertical_normalized_position(0);
    step();
    EXPECT_NEAR(bar->value(), 0, 1e-6f);
}

TEST_F(ScrollRectTest, DraggingMovesTheContentAndFlingsIt) {
    // From the middle of the screen 100 pixels up in 10 frames; the drag starts
    // after the 10-pixel threshold, so the content follows the last 90.
    UiTestDriver::drag({400, 300}, {400, 400}, 10);
    EXPECT_GT(y(), 90);
    EXPECT_GT(scroll_->velocity().y, 100);
    EXPECT_FALSE(scroll_->dragging());
    run_for(4);
    EXPECT_EQ(scroll_->velocity(), Vector2(0, 0));

    // Dragged past the top, it comes back.
    content_->set_anchored_position({0, 0});
    UiTestDriver::drag({400, 300}, {400, 100}, 10);
    EXPECT_LT(y(), 0);
    EXPECT_GT(y(), -190);  // the rubber band gives less than the pointer moved
    run_for(2);
    EXPECT_NEAR(y(), 0, 0.01f);
}

TEST_F(ScrollRectTest, ScrollEventsMoveTheContent) {
    PointerEventData data;
    data.scroll_delta = {0, -30};  // towards the user: the content moves up
    EXPECT_TRUE(UiTestDriver::send(*scroll_->game_object(), EventTriggerType::Scroll, data));
    EXPECT_FLOAT_EQ(y(), 30);
}

} // namespace
} // namespace ui_test
