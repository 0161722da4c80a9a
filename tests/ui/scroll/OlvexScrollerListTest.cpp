// The recycling list: size and offset tables, the visible range with its
// padders and pool, loop mode, the scroll position rules and the scrollbar.

#include <cmath>
#include <set>

#include <gtest/gtest.h>

#include "engine/ui/LayoutElement.h"
#include "engine/ui/Scrollbar.h"
#include "tests/ui/scroll/ScrollerFixture.h"

namespace scroll_test {
namespace {

using Visibility = Scroller::ScrollbarVisibilityEnum;

// Checks what the player would see: the visible cells are the computed range
// in order, each showing its own item, laid out one after the other so that
// together they cover the whole view.
void expect_cells_cover_the_view(Scroller* list, const ListSource& source, float spacing) {
    SCOPED_TRACE(testing::Message() << "at " << list->ScrollPosition());
    auto cells = ScrollerTest::visible(list);
    // The checks below take front() and back(), which need at least one cell.
    ASSERT_FALSE(cells.empty());
    ASSERT_EQ(static_cast<int>(cells.size()), list->EndCellViewIndex() - list->StartCellViewIndex() + 1);
    for (std::size_t i = 0; i < cells.size(); ++i) {
        NumberCell* cell = cells[i];
        EXPECT_EQ(cell->cellIndex, list->StartCellViewIndex() + static_cast<int>(i));
        // A looping table repeats the data, so cell 12 of a ten-item list shows item 2. Without a
        // loop the remainder changes nothing, since the cell index is below the count.
        EXPECT_EQ(cell->dataIndex, cell->cellIndex % source.count);
        // The item the view has really drawn, which would differ if a reused cell kept its old
        // content.
        EXPECT_EQ(cell->shown, cell->dataIndex);
        EXPECT_TRUE(cell->active);
        auto [top, bottom] = ScrollerTest::span(list, cell->transform());
        EXPECT_NEAR(bottom - top, source.size, 0.01f);
        if (i > 0) {
            auto [prev_top, prev_bottom] = ScrollerTest::span(list, cells[i - 1]->transform());
            EXPECT_NEAR(top - prev_bottom, spacing, 0.01f);
        }
    }
    // Only the spacing between two cells may show at an edge.
    EXPECT_LE(ScrollerTest::span(list, cells.front()->transform()).first, spacing + 0.01f);
    // With a 300 view and a spacing of 10, the first cell may start as low as 10 and the last may
    // end as high as 290.
    EXPECT_GE(ScrollerTest::span(list, cells.back()->transform()).second, list->ScrollRectSize() - spacing - 0.01f);
}

TEST_F(ScrollerTest, CreationBuildsTheContainerPaddersAndPool) {
    Scroller* list = make_list();
    RectTransform* container = list->container();
    ASSERT_NE(container, nullptr);
    EXPECT_EQ(container->game_object()->name(), "Container");
    EXPECT_EQ(container->parent(), list->transform());
    // The scroll view now scrolls the container built by the list, in place of the content it was
    // set up with.
    EXPECT_EQ(list->ScrollRect()->content(), container);
    EXPECT_EQ(container->find("Placeholder"), nullptr);
    // The two padders stand in for the cells outside the view; with no data there is nothing
    // between them.
    ASSERT_EQ(container->child_count(), 2);
    EXPECT_EQ(container->get_child(0)->game_object()->name(), "First Padder");
    EXPECT_EQ(container->get_child(1)->game_object()->name(), "Last Padder");
    Transform* pool = list->transform()->find("Recycled Cells");
    ASSERT_NE(pool, nullptr);
    // The pool's parent is inactive, so the cells kept under it are neither drawn nor updated.
    EXPECT_FALSE(pool->game_object()->active_self());
    EXPECT_TRUE(list->ScrollRect()->vertical());
    EXPECT_FALSE(list->ScrollRect()->horizontal());

    // Without a data source nothing is there and every position is 0.
    step();
    // A frame without a data source must leave the tables empty, and an index such as 3 must not
    // be looked up in them.
    EXPECT_EQ(list->NumberOfCells(), 0);
    EXPECT_EQ(list->GetScrollPositionForCellViewIndex(3, Position::After), 0);
    EXPECT_EQ(list->activeCellViews().Count, 0);
}

TEST_F(ScrollerTest, AListWithoutContentLogsAndStaysEmpty) {
    GameObject* list = GameObject::create("Bare");
    list->add_component<RectTransform>();
    list->add_component<ScrollRect>();
    auto* scroller = list->add_component<Scroller>();
    EXPECT_TRUE(log().has(LogLevel::Error, "OlvexScroller: the scroll view of \"Bare\" has no content; the list stays empty"));
    // A data source arrives although there is nowhere to put cells. Each of the calls that follow
    // must return without effect, and the position stays 0.
    scroller->set_Delegate(&source);
    source.count = 5;
    step();
    scroller->set_ScrollPosition(100);
    scroller->JumpToDataIndex(3);
    scroller->Snap();
    EXPECT_EQ(scroller->ScrollPosition(), 0);
}

TEST_F(ScrollerTest, SizeAndOffsetTables) {
    Scroller* list = make_list([](Scroller& s) { s.spacing = 10; });
    load(list, 3);
    const auto& sizes = list->cellViewSizeArray();
    const auto& offsets = list->cellViewOffsetArray();
    ASSERT_EQ(sizes.Count, 3);
    // Every size but the first includes the spacing in front of the cell, so the offsets are
    // simply running sums that mark where each cell ends: 100, 210, 320.
    EXPECT_EQ(sizes[0], 100);
    EXPECT_EQ(sizes[1], 110);
    EXPECT_EQ(sizes[2], 110);
    EXPECT_EQ(offsets[0], 100);
    EXPECT_EQ(offsets[1], 210);
    EXPECT_EQ(offsets[2], 320);
    EXPECT_FLOAT_EQ(list->container()->rect().height, 320);
    // The start of a cell is the end of the one before plus the spacing: 210 + 10 = 220. Its end
    // is its own offset.
    EXPECT_EQ(list->GetScrollPositionForCellViewIndex(2, Position::Before), 220);
    EXPECT_EQ(list->GetScrollPositionForCellViewIndex(2, Position::After), 320);
    EXPECT_EQ(list->GetScrollPositionForCellViewIndex(0, Position::Before), 0);
    EXPECT_EQ(list->GetScrollPositionForCellViewIndex(7, Position::Before), 210);  // beyond: offsets[count - 2]
    EXPECT_EQ(list->GetCellViewIndexAtPosition(0), 0);
    EXPECT_EQ(list->GetCellViewIndexAtPosition(100), 0);  // the first cell whose end reaches it
    EXPECT_EQ(list->GetCellViewIndexAtPosition(101), 1);
    // A position past the content gives the last cell, so the result is a valid index whenever
    // there are cells.
    EXPECT_EQ(list->GetCellViewIndexAtPosition(5000), 2);
}

TEST_F(ScrollerTest, PaddingMovesEveryCellAndLengthensTheContent) {
    Scroller* list = make_list([](Scroller& s) {
        s.spacing = 10;
        // Left, right, top and bottom: 20 + 30 lengthen the content, and 3 + 4 narrow the cells.
        s.padding = {3, 4, 20, 30};
    });
    load(list, 3);
    EXPECT_FLOAT_EQ(list->container()->rect().height, 320 + 50);
    // The top padding is added to the table value: 220 + 20 = 240. The end of cell 1 moves
    // likewise, from 210 to 230.
    EXPECT_EQ(list->GetScrollPositionForCellViewIndex(2, Position::Before), 240);
    EXPECT_EQ(list->GetScrollPositionForCellViewIndex(1, Position::After), 230);
    // The layout places the cells there: cell 2 starts 240 below the content's top.
    auto cells = visible(list);
    // The content is 370 long in a 300 view, but cell 2 starts at 240, so all three cells are
    // visible.
    ASSERT_EQ(cells.size(), 3u);
    EXPECT_NEAR(span(list, cells[2]->transform()).first, 240, 0.01f);
    auto* cell_rect = cells[0]->get_component<RectTransform>();
    EXPECT_NEAR(cell_rect->rect().width, 200 - 7, 0.01f);  // stretched across, less the side padding
}

TEST_F(ScrollerTest, HorizontalListRunsAlongX) {
    Scroller* list = make_list(
        [](Scroller& s) {
            s.scrollDirection = Scroller::ScrollDirectionEnum::Horizontal;
            s.padding = {7, 0, 0, 0};
        },
        {300, 120});
    load(list, 20, 80);
    RectTransform* container = list->container();
    // The container hangs on the left edge and stretches over the full height, so only its width
    // grows with the number of cells.
    EXPECT_EQ(container->anchor_min(), Vector2(0, 0));
    EXPECT_EQ(container->anchor_max(), Vector2(0, 1));
    EXPECT_EQ(container->pivot(), Vector2(0, 0.5f));
    EXPECT_FLOAT_EQ(container->rect().width, 20 * 80 + 7);
    EXPECT_TRUE(list->ScrollRect()->horizontal());
    EXPECT_FALSE(list->ScrollRect()->vertical());
    EXPECT_FLOAT_EQ(list->ScrollRectSize(), 300);

    list->set_ScrollPosition(400);
    step();
    // The normalized position is measured against the range that can be scrolled, content less
    // view: 1607 - 300 = 1307.
    EXPECT_NEAR(list->ScrollRect()->horizontal_normalized_position(), 400.0f / (1607 - 300), 1e-4f);
    EXPECT_NEAR(list->ScrollPosition(), 400, 0.01f);
    auto cells = visible(list);
    ASSERT_FALSE(cells.empty());
    EXPECT_EQ(list->StartCellViewIndex(), 4);  // cell 4 spans 327..407 of the content
    // Cell 4 starts at 7 + 4 * 80 = 327, which is 73 to the left of the view's edge.
    EXPECT_NEAR(span(list, cells[0]->transform()).first, 7 + 320 - 400, 0.01f);
}

TEST_F(ScrollerTest, ThousandItemsKeepOnlyTheVisibleCellsAndThePool) {
    Scroller* list = make_list();
    int recycled = 0, shown_changes = 0;
    list->cellViewWillRecycle = [&](OlvexScrollerCellView* cell) {
        ++recycled;
        // The callback runs before the cell is put away, so a listener still finds it marked
        // active and with its old state.
        EXPECT_TRUE(cell->active);
    };
    list->cellViewVisibilityChanged = [&](OlvexScrollerCellView*) { ++shown_changes; };
    load(list, 1000);
    EXPECT_EQ(list->StartCellViewIndex(), 0);
    // Cells 0 to 2 fill the 300 view exactly; cell 3 would only touch its lower edge and is not
    // created.
    EXPECT_EQ(list->EndCellViewIndex(), 2);
    expect_cells_cover_the_view(list, source, 0);

    // Flung down the list and back up, frame by frame.
    int most_objects = 0;
    std::set<int> seen;
    for (float speed : {4000.0f, -4000.0f}) {
        list->set_LinearVelocity(speed);
        // The loop also ends when the fling has come to rest, as happens at the start of the list
        // on the way back.
        for (int frame = 0; frame < 120 && list->LinearVelocity() != 0; ++frame) {
            step();
            expect_cells_cover_the_view(list, source, 0);
            most_objects = std::max(most_objects, cell_objects());
            for (NumberCell* cell : visible(list)) seen.insert(cell->dataIndex);
        }
    }
    // Makes sure the fling got well past the first view; otherwise the bound on the number of
    // objects would prove little.
    EXPECT_GT(seen.size(), 15u);
    EXPECT_LE(most_objects, 5);  // four visible at most, and the pool
    EXPECT_GT(recycled, 10);
    // A cell reports a change when it is shown and another when it is recycled, so there are about
    // two for each recycling. The 5 leaves room for cells that are still in view.
    EXPECT_GT(shown_changes, 2 * recycled - 5);
    EXPECT_LT(list->ScrollPosition(), 1000);

    // A far jump refills the view from the pool.
    list->set_ScrollPosition(70050);
    // No cell in view before the jump is still needed after it, so all of them go through the
    // pool. Position 70050 lies in the middle of cell 700.
    step();
    expect_cells_cover_the_view(list, source, 0);
    EXPECT_EQ(visible(list).front()->dataIndex, 700);
    EXPECT_LE(cell_objects(), 5);
    const auto& pool = list->recycledCellViews();
    for (int i = 0; i < pool.Count; ++i) {
        // A pooled cell must not keep its last place: it is marked inactive, its index goes back
        // to 0, and it is moved under the pool object.
        EXPECT_FALSE(pool[i]->active);
        EXPECT_EQ(pool[i]->cellIndex, 0);
        EXPECT_EQ(pool[i]->transform()->parent()->game_object()->name(), "Recycled Cells");
    }
}

TEST_F(ScrollerTest, PoolIsSharedByIdentifierOnly) {
    Scroller* list = make_list();
    load(list, 50);
    // From 50 to 350 the view cuts cells 0 and 3 and holds 1 and 2 whole.
    list->set_ScrollPosition(50);  // four cells in view
    step();
    list->set_ScrollPosition(0);   // three: one goes to the pool
    step();
    ASSERT_EQ(list->recycledCellViews().Count, 1);
    int pooled = list->recycledCellViews().Count;

    // A template of another kind gets a new copy, placed in the container.
    GameObject* other = GameObject::create("Other");
    other->add_component<RectTransform>();
    auto* other_cell = other->add_component<NumberCell>();
    other_cell->cellIdentifier = "Other";
    // An offset on the template shows that the copy is set to the container's origin and does not
    // take over the template's position.
    other->transform()->set_local_position({55, 66, 0});
    OlvexScrollerCellView* copy = list->GetCellView(other_cell);
    ASSERT_NE(copy, other_cell);
    EXPECT_EQ(copy->cellIdentifier, "Other");
    EXPECT_EQ(copy->transform()->parent(), list->container());
    EXPECT_EQ(copy->transform()->local_position(), Vector3(0, 0, 0));
    // The pooled "Number" cell does not match the identifier "Other" and stays where it is.
    EXPECT_EQ(list->recycledCellViews().Count, pooled);

    GameObject* prefab = engine().resources().load_template("Cells/Number");
    OlvexScrollerCellView* reused = list->GetCellView(prefab->get_component<NumberCell>());
    EXPECT_EQ(reused->cellIdentifier, "Number");
    // The identifier matches this time, so the view comes out of the pool and no new object is
    // made.
    EXPECT_EQ(list->recycledCellViews().Count, pooled - 1);

    list->ClearAll();
    EXPECT_EQ(list->activeCellViews().Count, 0);
    EXPECT_EQ(list->recycledCellViews().Count, 0);
    // Views handed out by GetCellView directly are in neither list, so ClearAll does not reach
    // them; the caller has to place or destroy them.
    EXPECT_EQ(cell_objects(), 3);  // the other template, its copy and the view taken out of the pool
}

TEST_F(ScrollerTest, ReloadAfterTheDataChanges) {
    Scroller* list = make_list();
    load(list, 10);
    list->set_ScrollPosition(500);
    step();
    // The list does not watch its source. Until ReloadData is called, its tables still describe
    // ten items.
    source.count = 4;
    list->ReloadData();
    step();
    EXPECT_EQ(list->cellViewSizeArray().Count, 4);
    // A reload without an argument goes back to the start and does not try to keep the old 500.
    EXPECT_FLOAT_EQ(list->ScrollPosition(), 0);
    expect_cells_cover_the_view(list, source, 0);
    EXPECT_EQ(visible(list).size(), 3u);

    list->RefreshActiveCellViews();
    // Exactly 1 means that the refresh reached each visible cell once and that the reload had not
    // refreshed any of them.
    for (NumberCell* cell : visible(list)) EXPECT_EQ(cell->refreshed, 1);
}

TEST_F(ScrollerTest, ScrollPositionIsHeldToTheLastCellsStart) {
    Scroller* list = make_list([](Scroller& s) { s.spacing = 10; });
    load(list, 10);
    list->set_ScrollPosition(1e9f);
    EXPECT_EQ(list->ScrollPosition(), list->GetScrollPositionForCellViewIndex(9, Position::Before));
    // The limit is the start of cell 9, 9 * 110 = 990, and not the 790 at which the 1090 long
    // content would end flush with the view.
    EXPECT_EQ(list->ScrollPosition(), 990);
    list->set_ScrollPosition(-50);
    EXPECT_EQ(list->ScrollPosition(), 0);
}

TEST_F(ScrollerTest, ContentShorterThanTheViewStaysAtTheStart) {
    Scroller* list = make_list();
    load(list, 2);
    list->set_ScrollPosition(50);
    EXPECT_EQ(list->ScrollPosition(), 0);
    // A reload can ask for a place as a fraction of the range, but 200 units of content in a 300
    // view leave no range, so half of it is still 0.
    list->ReloadData(0.5f);
    EXPECT_EQ(list->ScrollPosition(), 0);
    // Pulled past its end it springs back; the position never leaves 0.
    list->set_LinearVelocity(2000);
    for (int i = 0; i < 60; ++i) {
        step();
        // The range here is 200 - 300, which is not positive. A position derived by dividing by
        // such a range could become infinite or NaN, so this is checked before the comparison.
        ASSERT_TRUE(std::isfinite(list->ScrollPosition()));
        EXPECT_EQ(list->ScrollPosition(), 0);
    }
    // Gives the content time to spring back, since the reported position is 0 even while it is
    // pulled away. The cells' places show that it has returned.
    run_for(2);
    auto cells = visible(list);
    ASSERT_EQ(cells.size(), 2u);
    EXPECT_NEAR(span(list, cells[0]->transform()).first, 0, 0.01f);
}

TEST_F(ScrollerTest, LoopTableHoldsThreeCopiesWithTheHomeCopyInTheMiddle) {
    Scroller* list = make_list([](Scroller& s) { s.loop = true; });
    load(list, 10);
    // Ten items of 100 make a copy 1000 long. The home copy takes cells 10 to 19 and the positions
    // from 1000 to 2000.
    EXPECT_EQ(list->cellViewSizeArray().Count, 30);
    EXPECT_EQ(list->loopFirstCellIndex(), 10);
    EXPECT_EQ(list->loopLastCellIndex(), 19);
    EXPECT_FLOAT_EQ(list->loopFirstScrollPosition(), 1000);
    // The last position at which the view still lies wholly inside the home copy: 2000 - 300.
    EXPECT_FLOAT_EQ(list->loopLastScrollPosition(), 1700);
    // Each trigger lies one view length outside the home positions: 1000 - 300 = 700 and 1700 +
    // 300 = 2000. A jump by one copy then lands where the neighbouring cells look the same.
    EXPECT_FLOAT_EQ(list->loopFirstJumpTrigger(), 700);
    EXPECT_FLOAT_EQ(list->loopLastJumpTrigger(), 2000);
    // After the reload the list stands at the start of the home copy (the
    // range starts with the cell whose end touches the view's top).
    EXPECT_NEAR(list->ScrollPosition(), 1000, 0.01f);
    EXPECT_EQ(list->StartCellViewIndex(), 9);
    EXPECT_EQ(list->EndCellViewIndex(), 12);
    expect_cells_cover_the_view(list, source, 0);
    EXPECT_EQ(list->StartDataIndex(), 9);
    // The view runs over the seam: cell 12 shows item 2, so the end data index is smaller than the
    // start one. Code that walks from start to end must allow for this.
    EXPECT_EQ(list->EndDataIndex(), 2);
}

TEST_F(ScrollerTest, ShortLoopRepeatsItsDataUntilItFillsTheView) {
    Scroller* list = make_list([](Scroller& s) { s.loop = true; }, {200, 600});
    load(list, 5, 50);  // 250 units of data in a 600 view: three more copies first
    // Four copies of the data make 20 cells or 1000 units, enough for the 600 view. This enlarged
    // set is then tripled like any other, giving 60 cells with 20 to 39 as the home copy.
    EXPECT_EQ(list->cellViewSizeArray().Count, 12 * 5);
    EXPECT_EQ(list->loopFirstCellIndex(), 20);
    EXPECT_EQ(list->loopLastCellIndex(), 39);
    expect_cells_cover_the_view(list, source, 0);
}

TEST_F(ScrollerTest, CopiesGainTheSpacingOnTheirFirstCell) {
    Scroller* list = make_list([](Scroller& s) {
        s.loop = true;
        s.spacing = 10;
    });
    load(list, 4);
    const auto& sizes = list->cellViewSizeArray();
    ASSERT_EQ(sizes.Count, 12);
    // Only the very first cell has no spacing in front. Cells 4 and 8 begin a copy and need it, or
    // the seams would close up and each copy would be 10 shorter than the distance of a jump.
    for (int i = 0; i < 12; ++i) EXPECT_EQ(sizes[i], i == 0 ? 100 : 110) << i;
}

// Flung through the copies, a looping list never ends: each jump moves the
// position by one copy, and frame after frame the view moves on by the
// distance the fling covers, showing the same items in the same places as
// before the jump.
TEST_F(ScrollerTest, LoopWrapsSeamlesslyBothWays) {
    for (float spacing : {0.0f, 10.0f}) {
        SCOPED_TRACE(spacing);
        // Each spacing starts from a fresh scene, so no list or cell of the round before is
        // counted.
        renew();
        Scroller* list = make_list([&](Scroller& s) {
            s.loop = true;
            s.spacing = spacing;
        });
        load(list, 10);
        // The length of one copy with all its spacings, 1000 or 1100, which is also the distance
        // of a jump.
        float copy = 10 * (100 + spacing);
        for (float speed : {6000.0f, -6000.0f}) {
            list->set_LinearVelocity(speed);
            int jumps = 0;
            float last = list->ScrollPosition();
            for (int frame = 0; frame < 90; ++frame) {
                // Read before the step, because the step itself slows the fling.
                float velocity = list->LinearVelocity();
                step();
                float moved = list->ScrollPosition() - last;
                last = list->ScrollPosition();
                // The distance a free fling covers in one frame of 1/60 s: the velocity first
                // falls to 0.135 of itself per second, then moves the content. At 6000 this is
                // about 97 units.
                float glide = velocity * std::pow(0.135f, 1 / 60.0f) / 60;
                // Any larger difference can only be a jump, and it must then be one whole copy.
                if (std::fabs(moved - glide) > 1) {
                    ++jumps;
                    EXPECT_NEAR(std::fabs(moved - glide), copy, 0.1f);
                    EXPECT_NE(list->LinearVelocity(), 0);  // the fling goes on
                }
                EXPECT_GE(list->ScrollPosition(), list->loopFirstJumpTrigger());
                EXPECT_LE(list->ScrollPosition(), list->loopLastJumpTrigger());
                expect_cells_cover_the_view(list, source, spacing);
                // Cell k stands at k slots of 100 plus spacing, whichever copy it is in.
                float slot = 100 + spacing, position = list->ScrollPosition();
                // For example, with spacing 10 and position 1250, slot is 110, k is 11 and into is
                // 40, so the front cell shows item 1. An into of 105 falls in the gap behind cell
                // k, and cell k + 1 is the first visible one.
                int k = static_cast<int>(std::floor(position / slot));
                float into = position - static_cast<float>(k) * slot;
                // Within half a unit of an edge, rounding may decide which cell counts as the
                // first, so those frames are left out.
                if (std::fabs(into) > 0.5f && std::fabs(into - 100) > 0.5f && std::fabs(into - slot) > 0.5f)
                    EXPECT_EQ(visible(list).front()->dataIndex, (into < 100 ? k : k + 1) % 10);
            }
            // Ninety frames of this fling cover about 2800 units, more than two copies, so at
            // least two wraps are due each way.
            EXPECT_GE(jumps, 2);
        }
    }
}

TEST_F(ScrollerTest, LoopJumpKeepsTheVelocityAndMovesByOneCopy) {
    Scroller* list = make_list([](Scroller& s) {
        s.loop = true;
        s.spacing = 10;
    });
    load(list, 10);
    // Just before the end trigger, then over it.
    list->set_ScrollPosition(list->loopLastJumpTrigger() - 1);
    step();
    // Set on the scroll view itself, past the list's own setter. A positive y moves the content up
    // and the position forward.
    list->ScrollRect()->set_velocity({0, 600});
    step();
    float after = list->ScrollPosition();
    // The frame's glide of about 9.7 units is kept in full and only then is one copy of 10 * 110
    // taken off, so the view does not stutter at the wrap.
    EXPECT_NEAR(after, list->loopLastJumpTrigger() - 1 + 600 * std::pow(0.135f, 1 / 60.0f) / 60 - 1100, 0.05f);
    // The velocity has lost just one frame's slowing, from 600 to about 580. The jump by 1100
    // units must not be taken for movement.
    EXPECT_NEAR(list->LinearVelocity(), 600 * std::pow(0.135f, 1 / 60.0f), 0.5f);
}

TEST_F(ScrollerTest, TurningLoopOnAndOffShiftsThePosition) {
    Scroller* list = make_list();
    load(list, 10);
    list->set_ScrollPosition(250);
    step();
    list->set_Loop(true);
    EXPECT_TRUE(list->loop);
    EXPECT_FLOAT_EQ(list->loopFirstScrollPosition(), 1000);
    // The same items stay in view: the old 250 is now counted from the start of the home copy,
    // 1000 + 250.
    EXPECT_NEAR(list->ScrollPosition(), 1250, 0.01f);
    step();
    EXPECT_NEAR(list->ScrollPosition(), 1250, 0.05f);
    list->ToggleLoop();
    EXPECT_FALSE(list->loop);
    // Turning the loop off takes the 1000 away again, and the table shrinks back to a single copy.
    EXPECT_NEAR(list->ScrollPosition(), 250, 0.05f);
    EXPECT_EQ(list->cellViewSizeArray().Count, 10);
    step();
    expect_cells_cover_the_view(list, source, 0);
}

TEST_F(ScrollerTest, ScrollbarFollowsItsRule) {
    struct Case {
        int count;
        bool loop;
        Visibility rule;
        bool shown;
    };
    // Two cells are 200 long and fit the 300 view; twenty do not. A loop has no ends for a bar to
    // show, so OnlyIfNeeded hides it there however long the content is, while Always still shows
    // it.
    const Case cases[] = {
        {2, false, Visibility::OnlyIfNeeded, false}, {2, false, Visibility::Always, true},
        {20, false, Visibility::OnlyIfNeeded, true}, {20, false, Visibility::Never, false},
        {20, true, Visibility::OnlyIfNeeded, false}, {20, true, Visibility::Always, true},
        {20, true, Visibility::Never, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.count << " cells, loop " << c.loop << ", rule "
                                        << static_cast<int>(c.rule));
        renew();
        GameObject* bar_object = nullptr;
        Scroller* list = make_list([&](Scroller& s) {
            // The bar is attached while the list is being configured, so it is known by the time
            // load applies the rule.
            bar_object = GameObject::create("Bar", s.transform());
            bar_object->add_component<RectTransform>();
            s.get_component<ScrollRect>()->set_vertical_scrollbar(bar_object->add_component<Scrollbar>());
            s.loop = c.loop;
            s.scrollbarVisibility = c.rule;
        });
        load(list, c.count);
        EXPECT_EQ(bar_object->active_self(), c.shown);
    }
    // A rule changed on the field is applied in the next frame.
    Scroller* list = Engine::current().find_object_of_type<Scroller>();
    list->scrollbarVisibility = Visibility::Always;
    step();
    EXPECT_TRUE(list->get_component<ScrollRect>()->vertical_scrollbar()->game_object()->active_self());
}

TEST_F(ScrollerTest, ScrollingStateFollowsTheVelocity) {
    Scroller* list = make_list();
    load(list, 100);
    std::vector<bool> changes;
    // Called on a change of state only, not in each frame: the whole fling must leave one true and
    // one false.
    list->scrollerScrollingChanged = [&](Scroller*, bool scrolling) { changes.push_back(scrolling); };
    list->set_LinearVelocity(500);
    step();
    EXPECT_TRUE(list->IsScrolling());
    // At 0.135 a second, 500 units fall to about 0.02 in 5 s. The fling covers roughly 250 of the
    // 10000 units, so it dies out by itself and never meets the end of the list.
    run_for(5);
    EXPECT_FALSE(list->IsScrolling());
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));
}

} // namespace
} // namespace scroll_test
