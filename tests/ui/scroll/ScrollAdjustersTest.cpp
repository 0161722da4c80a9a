// The scrollbar fade and more-content request of scroll views, the thin
// scrollbar's grab area, and the scrolling message log.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTestDriver.h"
#include "tests/ui/UiFixture.h"
#include "ui/scroll/ScrollRectAdjust.h"
#include "ui/scroll/ScrollableText.h"
#include "ui/scroll/ScrollbarAdjust.h"

namespace ui_tests {
namespace {

// Drives the scroll view adjuster, the scrollbar adjuster and the message log through an engine
// and reads back their public state. List builds a list with its adjuster, Log a text with its
// message log, and the scrollbar test puts its own hierarchy together. The expected values take
// one frame as 0.1 s, so the frame counts passed to frames stand for durations. Positions and
// pointer input are set first and picked up by a following frame, so a frame runs before the
// check. The range calculation and the log's splitting and appending are checked straight after
// the call.
class ScrollAdjustersTest : public UiFixture {
protected:
    // A vertical list 300 x 400 whose 1000 high content hangs from its top.
    ScrollRectAdjust* List() {
        engine::RectTransform* window = Rect("List");
        window->set_size_delta({300, 400});
        view = window->game_object()->add_component<engine::ScrollRect>();
        content = Rect("Content", window->game_object());
        // With anchors and pivot at the top edge, y = 0 shows the start of the content and y =
        // 1000 - 400 = 600 shows its end.
        content->set_anchors({0.5f, 1}, {0.5f, 1});
        content->set_pivot({0.5f, 1});
        content->set_size_delta({300, 1000});
        view->set_content(content);
        view->set_horizontal(false);
        // Unrestricted movement leaves the content where a test puts it; an elastic or clamped
        // view would pull it back from the over-scrolled positions used here.
        view->set_movement_type(engine::ScrollRect::MovementType::Unrestricted);
        auto* adjust = window->game_object()->add_component<ScrollRectAdjust>();
        adjust->GetItems();
        adjust->requestMoreContensEvent.add_listener([this] { ++requests; });
        return adjust;
    }
    engine::ScrollRect* view = nullptr;
    engine::RectTransform* content = nullptr;
    // Raised by the listener that List adds, so a test can tell one request from a repeated one.
    int requests = 0;
};

TEST_F(ScrollAdjustersTest, TheScrollbarStaysForItsIntervalThenFadesOutOverItsLastSecond) {
    ScrollRectAdjust* adjust = List();
    auto* group = Rect("Bar")->game_object()->add_component<engine::CanvasGroup>();
    // An alpha that is neither 0 nor 1 shows whether the adjuster writes to the group before the
    // first reset.
    group->set_alpha(0.3f);
    adjust->autoHideScrollbarCanvasGroup = group;
    frames(5);
    EXPECT_FLOAT_EQ(group->alpha(), 0.3f);  // until the first reset it keeps its alpha
    adjust->ResetAutoHideTimeLeft();
    // With a time scale of 0 the scaled frame time is 0, so a countdown based on it would never
    // reach the fade.
    engine().time().set_time_scale(0);  // counted on real time
    // 40 frames are 4 s of a 5 s interval, so the fade is just about to begin. At 4.5 s half a
    // second is left and alpha is 0.5; at 5 s it is 0.
    frames(40);
    EXPECT_FLOAT_EQ(group->alpha(), 1.0f);
    frames(5);
    EXPECT_NEAR(group->alpha(), 0.5f, 1e-3);
    frames(5);
    EXPECT_NEAR(group->alpha(), 0.0f, 1e-4);
    // Running on past the end must leave alpha at 0 rather than carry it below.
    frames(5);
    EXPECT_FLOAT_EQ(group->alpha(), 0.0f);
    adjust->ResetAutoHideTimeLeft();
    frames(1);
    EXPECT_FLOAT_EQ(group->alpha(), 1.0f);
}

TEST_F(ScrollAdjustersTest, AnOverScrollHeldPastItsMinimumAsksForMoreOnce) {
    ScrollRectAdjust* adjust = List();
    frames(1);
    EXPECT_EQ(adjust->contentVerticalPositionRange, engine::Vector2(0, 600));
    // The free range ends at 600 and the offset is 10, so 608 does not count as over-scrolled
    // however long it is held, while 615 does.
    content->set_anchored_position({0, 608});  // past the end, within the offset
    frames(10);
    EXPECT_EQ(requests, 0);
    content->set_anchored_position({0, 615});
    frames(5);
    EXPECT_EQ(requests, 0);  // 0.5 s is not yet more than the minimum
    frames(1);
    EXPECT_EQ(requests, 1);
    // Holding the same over-scroll for 2 s more sends nothing, because hasSendEvent stays set
    // until the content is back inside its range.
    frames(20);
    EXPECT_EQ(requests, 1);
    content->set_anchored_position({0, 300});
    frames(1);
    EXPECT_FALSE(adjust->hasSendEvent);
    content->set_anchored_position({0, 700});
    // 0.7 s is past the 0.5 s minimum, so the second over-scroll sends its own request.
    frames(7);
    EXPECT_EQ(requests, 2);
    // Past the top is no request for more.
    content->set_anchored_position({0, -100});
    frames(10);
    EXPECT_EQ(requests, 2);
}

TEST_F(ScrollAdjustersTest, TheAxisRangeFollowsTheContentsAnchorsAndPivot) {
    struct Case {
        float anchorMin, anchorMax, pivot, low, high;
    };
    // Window 400, content 1000: 600 of free movement, shifted by the anchors and pivot.
    for (Case c : {Case{0.5f, 0.5f, 0.5f, -300, 300}, Case{1, 1, 1, 0, 600}, Case{0, 0, 0, -600, 0},
                   Case{0, 1, 0.5f, -300, 300}}) {
        // The range is always 600 long and the anchors and pivot move it. Centred it is -300 to
        // 300; at the top it shifts up by 300 to 0 to 600; at the bottom it shifts down to -600 to
        // 0. Stretched anchors with a middle pivot give the centred range again.
        engine::Vector2 range;
        float free = 0, a = 0, p = 0;
        // The position lies 11 past the high end, one more than the offset of 10. The flag is
        // false for this end and true for the low end below, where 11 past counts and 9 past does
        // not.
        bool past = ScrollRectAdjust::CheckAnchorPositionRange(range, free, a, p, c.high + 11, 10, false, 400, 1000,
                                                               c.anchorMin, c.anchorMax, c.pivot);
        EXPECT_FLOAT_EQ(free, 600);
        EXPECT_FLOAT_EQ(range.x, c.low);
        EXPECT_FLOAT_EQ(range.y, c.high);
        EXPECT_TRUE(past);
        EXPECT_TRUE(ScrollRectAdjust::CheckAnchorPositionRange(range, free, a, p, c.low - 11, 10, true, 400, 1000,
                                                               c.anchorMin, c.anchorMax, c.pivot));
        EXPECT_FALSE(ScrollRectAdjust::CheckAnchorPositionRange(range, free, a, p, c.low - 9, 10, true, 400, 1000,
                                                                c.anchorMin, c.anchorMax, c.pivot));
    }
    // Content shorter than the window: no free movement.
    engine::Vector2 range;
    // Starts at 1 so that the 0 expected below must have been written by the call; 400 - 100 would
    // otherwise leave a negative movement.
    float free = 1, a = 0, p = 0;
    ScrollRectAdjust::CheckAnchorPositionRange(range, free, a, p, 0, 10, false, 400, 100, 0.5f, 0.5f, 0.5f);
    EXPECT_FLOAT_EQ(free, 0);
}

TEST_F(ScrollAdjustersTest, AThinScrollbarIsGrabbedOnItsWideAreaAndTheHandleDrivesTheValue) {
    engine::RectTransform* barRect = Rect("Scrollbar");
    barRect->set_size_delta({10, 400});
    barRect->game_object()->add_component<engine::Image>();
    engine::RectTransform* sliding = Rect("Sliding Area", barRect->game_object());
    sliding->set_anchors({0, 0}, {1, 1});
    sliding->set_size_delta({0, 0});
    engine::RectTransform* handle = Rect("Handle", sliding->game_object());
    handle->game_object()->add_component<engine::Image>();
    auto* bar = barRect->game_object()->add_component<engine::Scrollbar>();
    bar->set_handle_rect(handle);
    bar->set_direction(engine::Scrollbar::Direction::BottomToTop);
    bar->set_size(0.25f);
    bar->set_value(1);
    auto* adjust = barRect->game_object()->add_component<ScrollbarAdjust>();
    adjust->Reset();
    adjust->expandScrollBarAreaValue = 4;
    frames(1);

    // The original handle stops drawing because a clone takes over as the visible handle and as
    // the bar's target graphic.
    EXPECT_FALSE(handle->get_component<engine::Image>()->enabled());
    ASSERT_TRUE(adjust->expandArea);
    EXPECT_EQ(adjust->expandArea->game_object()->name(), "ExpandScrollArea");
    // The grab area is the 10 px bar width times the factor 4, with the length unchanged. The
    // handle clone keeps the bar's width and takes a quarter of its length, 100 px.
    EXPECT_EQ(adjust->expandArea->size_delta(), engine::Vector2(40, 400));
    EXPECT_EQ(adjust->targetCloneHandle->size_delta(), engine::Vector2(10, 100));
    EXPECT_EQ(bar->target_graphic(), adjust->targetCloneHandle->get_component<engine::Image>());
    // Value 1 with a quarter-size handle: 0.5 x 0.75 x 400 above the middle.
    EXPECT_FLOAT_EQ(adjust->targetCloneHandle->anchored_position().y, 150.0f);

    // 15 px beside the 10 px bar still lands on the wide area.
    engine::Vector2 centre;
    ASSERT_TRUE(engine::UiTestDriver::screen_center(*barRect->game_object(), centre));
    engine::Input& in = engine::input();
    // The wide area reaches 20 px to either side of the centre, so 15 is inside it and 25, used
    // further down, is not. At y = -100 the pointer is also off the handle, which covers 100 to
    // 200, so the press has to bring the handle to the pointer.
    in.set_pointer_position(centre + engine::Vector2(15, -100));
    in.set_mouse_button(0, true);
    frames(1);
    EXPECT_TRUE(adjust->drag);
    EXPECT_FLOAT_EQ(adjust->targetCloneHandle->anchored_position().x, 0.0f);  // held on the bar
    EXPECT_NEAR(adjust->targetCloneHandle->anchored_position().y, -100.0f, 1e-3);
    // The bar's value is checked one frame after the handle has moved. The handle centre travels
    // 400 x 0.75 = 300 px, so -100 gives -100 / 300 + 0.5, about 0.167.
    frames(1);
    EXPECT_NEAR(bar->value(), -100.0f / 400 / 0.75f + 0.5f, 1e-4);
    // Pulled far beyond the end: held at the limit, value 1.
    for (int y : {0, 300, 900}) {
        in.set_pointer_position(centre + engine::Vector2(0, static_cast<float>(y)));
        frames(1);
    }
    EXPECT_FLOAT_EQ(adjust->targetCloneHandle->anchored_position().y, 150.0f);
    in.set_mouse_button(0, false);
    // Letting go must keep both the value and the handle position that the drag ended with.
    frames(2);
    EXPECT_FALSE(adjust->drag);
    EXPECT_NEAR(bar->value(), 1.0f, 1e-4);
    EXPECT_FLOAT_EQ(adjust->targetCloneHandle->anchored_position().y, 150.0f);
    // Beside the wide area the pointer misses the bar.
    in.set_pointer_position(centre + engine::Vector2(25, 0));
    in.set_mouse_button(0, true);
    frames(1);
    EXPECT_FALSE(adjust->drag);
    in.set_mouse_button(0, false);
    frames(1);

    // Without its bar the component switches itself off.
    adjust->scrollBarRect = nullptr;
    frames(1);
    EXPECT_FALSE(adjust->enabled());
}

// Holds a message log on a text whose width is given in characters, so that the wrap points in the
// tests can be counted by hand.
class ScrollableTextTest : public UiFixture {
protected:
    ScrollableText* Log(int widthChars) {
        engine::RectTransform* rect = Rect("Log");
        // The font size is 10 and the limit works out at one character per 10 px, so a width of
        // 100 wraps after 10 characters.
        rect->set_size_delta({widthChars * 10.0f, 50});
        text = rect->game_object()->add_component<engine::Text>();
        text->set_font_size(10);
        auto* log = rect->game_object()->add_component<ScrollableText>();
        log->textCompoment = text;
        // The text is assigned before this frame runs, and the character and line limits are ready
        // for the tests once it has.
        frames(1);
        return log;
    }
    engine::Text* text = nullptr;
};

TEST_F(ScrollableTextTest, MessagesWrapAtTheWidthIndentTheirContinuationsAndDropEmptyLines) {
    ScrollableText* log = Log(10);
    EXPECT_EQ(log->widthCharLimit, 10);
    EXPECT_EQ(log->heightLineCountLimit, 10);  // the text is sized for a page
    const engine::Color white{1, 1, 1, 1};
    // 25 characters split into 10, 10 and 5. The four spaces before a continuation do not count
    // towards the limit, so the second line still carries ten letters.
    std::vector<std::string> lines = log->splitMessage("abcdefghijKLMNOPQRSTuvwxy", white);
    EXPECT_EQ(lines, (std::vector<std::string>{"<color=#FFFFFFFF>abcdefghij</color>",
                                               "<color=#FFFFFFFF>    KLMNOPQRST</color>",
                                               "<color=#FFFFFFFF>    uvwxy</color>"}));
    EXPECT_EQ(log->splitMessage("first  \n\nsecond", white).size(), 2u);
    EXPECT_TRUE(log->splitMessage("", white).empty());

    struct Case {
        engine::Color colour;
        const char* hex;
    };
    for (Case c : {Case{{1, 0, 0, 1}, "#FF0000FF"}, Case{{1, 1, 1, 1}, "#FFFFFFFF"}, Case{{0, 1, 0, 1}, "#00FF00FF"},
                   Case{{0, 0, 0, 0.5f}, "#00000080"}})
        EXPECT_EQ(log->GetColorHexString(c.colour), c.hex);
    // Two digits are kept, those of the low byte, so the leading 1 is lost.
    EXPECT_EQ(ScrollableText::TenToHex(0x1AB), "AB");
}

TEST_F(ScrollableTextTest, TheTextGrowsWithItsLinesAndClearingGoesBackToAPage) {
    ScrollableText* log = Log(20);
    auto height = [&] { return text->get_component<engine::RectTransform>()->size_delta().y; };
    EXPECT_FLOAT_EQ(height(), 100.0f);  // ten lines of the 10 px font
    log->Append("one");
    log->Append("red alert", {1, 0, 0, 1});
    // Each line is added with a line break in front of it, so the text starts with an empty line.
    // Without a colour argument the message is white.
    EXPECT_EQ(text->text(), "\n<color=#FFFFFFFF>one</color>\n<color=#FF0000FF>red alert</color>");
    for (int i = 0; i < 10; ++i) log->Append("line " + std::to_string(i));
    EXPECT_EQ(log->messages.size(), 12u);
    // Twelve lines of 10 px exceed the page of 100 px, so the height follows the line count; with
    // fewer than ten it stays at a page.
    EXPECT_FLOAT_EQ(height(), 120.0f);
    // An empty message splits into no lines, so nothing is stored.
    log->Append("");
    EXPECT_EQ(log->messages.size(), 12u);
    log->ClearMessage();
    EXPECT_TRUE(log->messages.empty());
    EXPECT_EQ(text->text(), "");
    EXPECT_FLOAT_EQ(height(), 100.0f);
}

} // namespace
} // namespace ui_tests
