// Jumps to an item, position tweens with their eases, and snapping after a
// drag with the centre item reported by DragEndEvent.

#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/UiTestDriver.h"
#include "tests/ui/scroll/ScrollerFixture.h"

namespace scroll_test {
namespace {

TEST(OlvexScrollerEase, ValuesOfTheEases) {
    struct Case {
        TweenType type;
        float t;
        float expected;
    };
    const Case cases[] = {
        {TweenType::immediate, 0.0f, 1.0f},       {TweenType::linear, 0.3f, 0.3f},
        {TweenType::spring, 0.0f, 0.0f},          {TweenType::spring, 0.5f, 1.0510158f},
        {TweenType::spring, 1.0f, 1.0f},          {TweenType::easeInQuad, 0.5f, 0.25f},
        {TweenType::easeOutQuad, 0.5f, 0.75f},    {TweenType::easeInOutQuad, 0.25f, 0.125f},
        {TweenType::easeInOutQuad, 0.75f, 0.875f}, {TweenType::easeInCubic, 0.5f, 0.125f},
        {TweenType::easeOutCubic, 0.5f, 0.875f},  {TweenType::easeInOutCubic, 0.25f, 0.0625f},
        {TweenType::easeInQuart, 0.5f, 0.0625f},  {TweenType::easeOutQuart, 0.5f, 0.9375f},
        {TweenType::easeInOutQuart, 0.75f, 0.96875f}, {TweenType::easeInQuint, 0.5f, 0.03125f},
        {TweenType::easeOutQuint, 0.5f, 0.96875f}, {TweenType::easeInOutQuint, 0.75f, 0.984375f},
        {TweenType::easeInSine, 0.5f, 0.29289322f}, {TweenType::easeOutSine, 0.5f, 0.70710678f},
        {TweenType::easeInOutSine, 0.25f, 0.14644661f}, {TweenType::easeInExpo, 0.0f, 0.0009765625f},
        {TweenType::easeInExpo, 1.0f, 1.0f},      {TweenType::easeOutExpo, 1.0f, 1.0f - 0.0009765625f},
        {TweenType::easeInOutExpo, 0.5f, 0.5f},   {TweenType::easeInOutExpo, 0.0f, 0.00048828125f},
        {TweenType::easeInCirc, 0.6f, 0.2f},      {TweenType::easeOutCirc, 0.4f, 0.8f},
        {TweenType::easeInOutCirc, 0.25f, 0.0669873f}, {TweenType::easeInBounce, 0.5f, 0.234375f},
        {TweenType::easeOutBounce, 0.5f, 0.765625f}, {TweenType::easeOutBounce, 1.0f, 1.0f},
        {TweenType::easeInOutBounce, 0.5f, 0.5f}, {TweenType::easeInOutBounce, 1.0f, 1.0f},
        {TweenType::easeInBack, 0.5f, -0.0876975f}, {TweenType::easeOutBack, 0.5f, 1.0876975f},
        {TweenType::easeInOutBack, 0.25f, -0.0996818f}, {TweenType::easeInElastic, 0.0f, 0.0f},
        {TweenType::easeInElastic, 0.5f, -0.015625f}, {TweenType::easeInElastic, 1.0f, 1.0f},
        {TweenType::easeOutElastic, 0.1f, 1.25f}, {TweenType::easeOutElastic, 0.5f, 1.015625f},
        {TweenType::easeInOutElastic, 0.5f, 0.5f}, {TweenType::easeInOutElastic, 1.0f, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << static_cast<int>(c.type) << " at " << c.t);
        EXPECT_NEAR(Scroller::Ease(c.type, 0, 1, c.t), c.expected, 1e-5f);
        // The same shape between any two positions, downwards too.
        EXPECT_NEAR(Scroller::Ease(c.type, 100, 50, c.t), 100 - 50 * c.expected, 1e-3f);
    }
}

class JumpTest : public ScrollerTest {
protected:
    std::vector<bool> tweening;
    Scroller* ten_cells(bool looping = false, float spacing = 10) {
        Scroller* list = make_list([&](Scroller& s) {
            s.spacing = spacing;
            s.loop = looping;
        });
        list->scrollerTweeningChanged = [this](Scroller*, bool t) { tweening.push_back(t); };
        load(list, 10);
        return list;
    }
};

TEST_F(JumpTest, ImmediateJumpMovesAtOnce) {
    Scroller* list = ten_cells();
    int completed = 0;
    list->JumpToDataIndex(3, 0, 0, true, TweenType::immediate, 0, [&] { ++completed; });
    EXPECT_EQ(list->ScrollPosition(), 320);  // the start of item 3 (330) less the spacing
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(list->IsTweening());
    EXPECT_EQ(tweening, std::vector<bool>{false});
    step();
    EXPECT_NEAR(list->ScrollPosition(), 320, 0.05f);
    EXPECT_EQ(list->StartDataIndex(), 2);  // cell 2 ends at the view's top
}

TEST_F(JumpTest, OffsetsInsideTheViewAndTheCell) {
    struct Case {
        int item;
        float scroller_offset, cell_offset;
        bool use_spacing;
        float expected;
    };
    const Case cases[] = {
        {3, 0.5f, 0.5f, false, 330 + 50 - 150},        // the middle of item 3 in the middle of the view
        {3, 0.5f, 0.5f, true, 330 + 60 - 150 - 10},   // inner items count the spacing on both sides
        {0, 0.5f, 0.5f, true, 0},                     // held at the start
        {9, 0.0f, 0.0f, false, 990},                  // the last item's start is the end of the range
        {9, 1.0f, 1.0f, false, 990 + 100 - 300},      // its end at the view's end
    };
    Scroller* list = ten_cells();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        list->JumpToDataIndex(c.item, c.scroller_offset, c.cell_offset, c.use_spacing);
        EXPECT_NEAR(list->ScrollPosition(), c.expected, 0.01f);
    }
    // The edge form: the start edge less the spacing, or the end edge plus it.
    list->JumpToDataIndex(4, Position::Before);
    EXPECT_EQ(list->ScrollPosition(), 440 - 10);
    list->JumpToDataIndex(4, Position::After, false);
    EXPECT_EQ(list->ScrollPosition(), 540);
    list->JumpToDataIndex(4, Position::After);
    EXPECT_EQ(list->ScrollPosition(), 550);
}

TEST_F(JumpTest, LoopJumpTakesTheNearestCopy) {
    Scroller* list = ten_cells(true, 0);  // copies of item 3 at 300, 1300 and 2300
    struct Case {
        float from, expected;
    };
    for (Case c : {Case{1000, 1300}, Case{1900, 2300}, Case{1800, 2300}, Case{700, 300}, Case{800, 1300}}) {
        SCOPED_TRACE(c.from);
        list->set_ScrollPosition(c.from);
        list->JumpToDataIndex(3);
        EXPECT_EQ(list->ScrollPosition(), c.expected);  // 1800 and 800 lie halfway: the later copy
    }
    EXPECT_EQ(list->GetScrollPositionForDataIndex(3, Position::Before), 1300);
}

// A short looping list repeats its data before the three copies: the item's
// place is in the home copy, and a jump goes to the copy nearest to the view.
TEST_F(JumpTest, ShortLoopJumpsStayNearTheView) {
    Scroller* list = make_list([](Scroller& s) { s.loop = true; });
    load(list, 2);  // 200 units in a 300 view: three copies of the data make the home copy of 6 cells
    ASSERT_EQ(list->loopFirstCellIndex(), 6);
    EXPECT_EQ(list->GetScrollPositionForDataIndex(1, Position::Before), 700);
    EXPECT_NEAR(list->ScrollPosition(), 600, 0.01f);
    list->JumpToDataIndex(1);
    EXPECT_EQ(list->ScrollPosition(), 700);  // 500 and 700 are as near: the later one
    // Item 0 lies at 600 and 800 around it: one cell on, not across the table.
    list->JumpToDataIndex(0, 0, 0, true, TweenType::linear, 0.5f);
    for (int i = 0; i < 40; ++i) {
        step();
        EXPECT_GE(list->ScrollPosition(), 699.9f);
        EXPECT_LE(list->ScrollPosition(), 800.1f);
    }
    EXPECT_NEAR(list->ScrollPosition(), 800, 0.05f);
}

// Every ease ends on the first frame at which the unscaled time run reaches
// the tween's time, exactly at the target, with the tweening state around it.
TEST_F(JumpTest, EveryTweenTypeEndsExactlyAtTheTarget) {
    Scroller* list = make_list();
    load(list, 30);
    for (int type = 1; type <= static_cast<int>(TweenType::easeInOutElastic); ++type) {
        SCOPED_TRACE(type);
        list->JumpToDataIndex(4);
        step(0.125);
        tweening.clear();
        list->scrollerTweeningChanged = [this](Scroller*, bool t) { tweening.push_back(t); };
        int completed = 0;
        list->JumpToDataIndex(12, 0, 0, false, static_cast<TweenType>(type), 0.5f, [&] { ++completed; });
        EXPECT_TRUE(list->IsTweening());
        for (int frame = 1; frame <= 3; ++frame) {
            step(0.125);
            EXPECT_EQ(completed, 0);
        }
        step(0.125);
        EXPECT_EQ(completed, 1);
        EXPECT_FALSE(list->IsTweening());
        EXPECT_EQ(list->ScrollPosition(), 1200);
        EXPECT_EQ(tweening, (std::vector<bool>{true, false}));
        step(0.125);
        EXPECT_NEAR(list->ScrollPosition(), 1200, 0.05f);
    }
}

TEST_F(JumpTest, TweenFollowsItsEaseAndRunsWhileTheGameIsPaused) {
    Scroller* list = make_list();
    load(list, 30);
    engine().time().set_time_scale(0);
    step(0.25);
    // The first step counts the frame it starts in (a quarter of the time).
    list->JumpToDataIndex(10, 0, 0, false, TweenType::easeOutQuad, 1.0f);
    EXPECT_EQ(list->ScrollPosition(), 0);  // the ease at 0: it starts moving in the next frame
    step(0.25);
    EXPECT_NEAR(list->ScrollPosition(), 1000 * 0.4375f, 0.05f);
    step(0.25);
    EXPECT_NEAR(list->ScrollPosition(), 1000 * 0.75f, 0.05f);
    run_frames(3, 0.25);
    EXPECT_EQ(list->ScrollPosition(), 1000);
    EXPECT_FALSE(list->IsTweening());
}

TEST_F(JumpTest, LoopTweenWrapsThroughTheCopies) {
    Scroller* list = ten_cells(true, 0);
    list->set_ScrollPosition(1900);
    step();
    // Item 9 nearest at 1900 is at 1900 itself; item 4 (2400) lies past the end trigger (2000).
    list->JumpToDataIndex(4, 0, 0, true, TweenType::linear, 0.5f);
    float last = list->ScrollPosition();
    int wraps = 0;
    for (int i = 0; i < 40 && list->IsTweening(); ++i) {
        step();
        if (list->ScrollPosition() < last) ++wraps;
        last = list->ScrollPosition();
        EXPECT_LE(list->ScrollPosition(), list->loopLastJumpTrigger());
    }
    EXPECT_EQ(wraps, 1);
    step();
    EXPECT_NEAR(std::fmod(list->ScrollPosition(), 1000), 400, 0.05f);
    EXPECT_EQ(list->StartDataIndex() , 3);  // cell 3 ends at the view's top
}

TEST_F(JumpTest, ANewJumpTakesOverARunningTween) {
    Scroller* list = make_list();
    load(list, 30);
    std::vector<int> done;
    list->JumpToDataIndex(10, 0, 0, false, TweenType::linear, 1.0f, [&] { done.push_back(1); });
    run_frames(3);
    float stopped = list->ScrollPosition();
    EXPECT_GT(stopped, 0);
    list->JumpToDataIndex(20, 0, 0, false, TweenType::immediate, 0, [&] { done.push_back(2); });
    EXPECT_EQ(done, (std::vector<int>{1, 2}));
    EXPECT_EQ(list->ScrollPosition(), 2000);
    run_for(1.5);
    EXPECT_NEAR(list->ScrollPosition(), 2000, 0.05f);
    EXPECT_EQ(done.size(), 2u);
    EXPECT_FALSE(list->IsTweening());
}

// --- snapping -----------------------------------------------------------------------

class SnapTest : public ScrollerTest {
protected:
    std::vector<int> events;
    std::vector<int> snapped_cells;
    Scroller* garage_list(TweenType tween = TweenType::easeOutQuad, float time = 0.2f) {
        Scroller* list = make_list([&](Scroller& s) {
            s.loop = true;
            s.snapping = true;
            s.snapVelocityThreshold = 200;
            s.snapWatchOffset = 0.5f;
            s.snapJumpToOffset = 0.5f;
            s.snapCellCenterOffset = 0.5f;
            s.snapTweenType = tween;
            s.snapTweenTime = time;
        });
        list->DragEndEvent.add_listener([this](int n) { events.push_back(n); });
        list->scrollerSnapped = [this](Scroller*, int cell, int data) {
            snapped_cells.push_back(cell);
            EXPECT_EQ(data, cell % 50);
        };
        load(list, 50);  // ten items repeated five times
        return list;
    }
    // The cell under the middle of the view has its middle there.
    static void expect_centred(Scroller* list) {
        float middle = list->ScrollPosition() + 150;
        int cell = list->GetCellViewIndexAtPosition(middle);
        EXPECT_NEAR(list->GetScrollPositionForCellViewIndex(cell, Position::Before) + 50, middle, 0.05f);
    }
};

TEST_F(SnapTest, DragEndSnapsToTheCellAtTheWatchPointAndReportsTheCentreItem) {
    Scroller* list = garage_list();
    float start = list->ScrollPosition();
    // A quick upward drag in the middle of the list: a fling down the list.
    UiTestDriver::drag({400, 300}, {400, 460}, 5);
    EXPECT_GT(list->LinearVelocity(), 200);
    EXPECT_TRUE(events.empty());
    ASSERT_TRUE(engine().run_until([&] { return !events.empty(); }, 5));
    EXPECT_GT(list->ScrollPosition(), start + 150);
    ASSERT_EQ(snapped_cells.size(), 1u);
    EXPECT_EQ(events, std::vector<int>{(2 + snapped_cells[0]) % 10});
    EXPECT_FALSE(list->IsTweening());
    EXPECT_FALSE(list->snapJumping());
    EXPECT_TRUE(list->ScrollRect()->inertia());
    EXPECT_EQ(list->LinearVelocity(), 0);
    step();
    expect_centred(list);
    // The cell the player sees in the middle is the snapped item.
    for (NumberCell* cell : visible(list)) {
        auto [top, bottom] = span(list, cell->transform());
        if (top < 150 && bottom > 150) EXPECT_EQ(cell->dataIndex, snapped_cells[0] % 50);
    }
    run_for(1);
    EXPECT_EQ(events.size(), 1u);
}

TEST_F(SnapTest, DraggingBackAcrossTheLoopStartStillSnaps) {
    Scroller* list = garage_list();
    // Down the screen by more than the view: the list passes its first jump trigger under the finger.
    UiTestDriver::drag({400, 440}, {400, 40}, 40);
    // The jump under the finger is no fling: the list goes on at the finger's 600 units a second.
    EXPECT_LT(list->LinearVelocity(), 0);
    EXPECT_GT(list->LinearVelocity(), -700);
    ASSERT_TRUE(engine().run_until([&] { return !events.empty(); }, 5));
    EXPECT_EQ(events.size(), 1u);
    step();
    expect_centred(list);
    EXPECT_GE(list->ScrollPosition(), list->loopFirstJumpTrigger());
    EXPECT_LE(list->ScrollPosition(), list->loopLastJumpTrigger());
}

TEST_F(SnapTest, ASecondDragEndWhileWaitingLeavesOneWait) {
    Scroller* list = garage_list();
    PointerEventData data;
    list->set_LinearVelocity(3000);
    list->OnEndDrag(data);
    step();
    list->OnEndDrag(data);
    ASSERT_TRUE(engine().run_until([&] { return !events.empty(); }, 5));
    run_for(1);
    EXPECT_EQ(events.size(), 1u);
    EXPECT_EQ(snapped_cells.size(), 1u);
}

TEST_F(SnapTest, DragEndsDuringTheSnapJumpAreIgnored) {
    Scroller* list = garage_list(TweenType::linear, 0.5f);
    PointerEventData data;
    list->set_ScrollPosition(list->ScrollPosition() + 30);
    list->OnEndDrag(data);  // slow enough: snaps at once
    EXPECT_TRUE(list->snapJumping());
    EXPECT_FALSE(list->ScrollRect()->inertia());
    step();
    list->OnEndDrag(data);
    run_for(1);
    EXPECT_EQ(events.size(), 1u);
    EXPECT_TRUE(list->ScrollRect()->inertia());
}

TEST_F(SnapTest, NoSnapWithoutSnappingOrWithoutCells) {
    Scroller* list = garage_list();
    list->snapping = false;
    PointerEventData data;
    list->OnEndDrag(data);
    run_for(0.5);
    EXPECT_TRUE(events.empty());

    source.count = 0;
    list->ReloadData();
    list->Snap();
    EXPECT_FALSE(list->snapJumping());
    EXPECT_TRUE(events.empty());
}

TEST_F(SnapTest, CentreNumberOfTheSnappedCell) {
    struct Case {
        int data_muti, count;
        float watch;
        int expected;
    };
    const Case cases[] = {
        {5, 50, 0.0f, 0},    // cell 48 at the view's start: (2 + 48) mod 10
        {0, 50, 0.0f, 50},   // no repeat count: not reduced
        {100, 50, 0.0f, 50}, // fewer cells than repeats: not reduced
        {5, 50, 3.0f, 0},    // a watch point past the end is the view's end: cell 48 again
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.data_muti << " " << c.watch);
        renew();
        events.clear();
        Scroller* list = make_list([&](Scroller& s) {
            s.dataNumberMuti = c.data_muti;
            s.snapWatchOffset = c.watch;
        });
        list->DragEndEvent.add_listener([this](int n) { events.push_back(n); });
        load(list, c.count);
        list->set_ScrollPosition(c.watch > 1 ? 4550 : 4850);  // the view from 4550 ends at 4850: cell 48
        list->RefreshActive();
        list->Snap();
        EXPECT_EQ(list->centerDestNumber(), c.expected);
        EXPECT_EQ(events, std::vector<int>{c.expected});
    }
}

TEST_F(SnapTest, StartByNameSnapsOneSecondLater) {
    Scroller* list = garage_list(TweenType::immediate, 0);
    int scrolled = 0;
    list->scrollerScrolled = [&](Scroller*, Vector2 val, float) {
        if (val == Vector2(1, 1)) ++scrolled;
    };
    list->game_object()->send_message("start");
    run_for(0.9);
    EXPECT_EQ(scrolled, 0);
    EXPECT_TRUE(events.empty());
    run_for(0.2);
    EXPECT_EQ(scrolled, 1);
    ASSERT_EQ(events.size(), 1u);
}

} // namespace
} // namespace scroll_test
