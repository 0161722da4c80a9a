/*
 * Checks where layout groups place their children, how a fitter sizes its container and how text
 * estimates its size. A test makes a container with make_group, adds children to it with
 * add_child, then calls layout for an immediate rebuild, or step where the frame's own pass is
 * under test. Setters are followed by a rebuild before any place is compared. Expected places
 * count from the container's upper-left corner with y going down, and cell_of converts to that
 * from the y-up local space.
 */
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "tests/engine/ui/UiTest.h"

namespace ui_test {
namespace {

// A child's place measured from its parent's upper-left corner.
struct Cell {
    float left, top, width, height;
};

// Takes the child's pivot position plus its own rectangle, and flips y. In a 200 x 500 parent with
// a centred pivot, a 170 x 50 child centred at (-5, 195) has left -5 - 85 + 100 = 10 and top 250 -
// (195 + 25) = 30.
Cell cell_of(const RectTransform& child) {
    Rect parent = child.parent_rect();
    Rect r = child.rect();
    Vector3 p = child.local_position();
    return {p.x + r.x - parent.x, parent.y_max() - (p.y + r.y_max()), r.width, r.height};
}

void expect_cell(const RectTransform& child, Cell expected) {
    Cell c = cell_of(child);
    SCOPED_TRACE(child.name());
    EXPECT_NEAR(c.left, expected.left, 1e-3f);
    EXPECT_NEAR(c.top, expected.top, 1e-3f);
    EXPECT_NEAR(c.width, expected.width, 1e-3f);
    EXPECT_NEAR(c.height, expected.height, 1e-3f);
}

class LayoutTest : public UiTest {
protected:
    GameObject* canvas_ = nullptr;
    RectTransform* container_ = nullptr;
    void SetUp() override { canvas_ = make_canvas(); }

    // Has to run before add_child and layout, since both use the container it stores.
    template <class Group>
    Group* make_group(Vector2 size) {
        container_ = make_rect("Container", canvas_, {0, 0}, size);
        return container_->game_object()->add_component<Group>();
    }
    // A negative preferred size leaves that axis unset on the element. The 10 x 10 start size
    // differs from the sizes the tests expect, so a child that was not laid out shows up.
    RectTransform* add_child(const std::string& name, float pref_w, float pref_h) {
        RectTransform* rt = make_rect(name, container_->game_object(), {0, 0}, {10, 10});
        auto* le = rt->game_object()->add_component<LayoutElement>();
        if (pref_w >= 0) le->set_preferred_width(pref_w);
        if (pref_h >= 0) le->set_preferred_height(pref_h);
        return rt;
    }
    void layout() { LayoutRebuilder::force_rebuild_layout_immediate(*container_); }
};

TEST_F(LayoutTest, VerticalGroupWithPaddingSpacingAlignmentAndExpansion) {
    auto* group = make_group<VerticalLayoutGroup>({200, 500});
    // The order is left, right, top, bottom. That leaves an inner width of 200 - 10 - 20 = 170,
    // with the first child starting at 30.
    group->set_padding({10, 20, 30, 40});
    group->set_spacing(5);
    group->set_child_force_expand_height(false);
    std::vector<RectTransform*> kids{add_child("A", 100, 50), add_child("B", 100, 60), add_child("C", 100, 70)};

    layout();  // upper left; widths stretch (force expand), heights preferred
    expect_cell(*kids[0], {10, 30, 170, 50});
    expect_cell(*kids[1], {10, 85, 170, 60});
    expect_cell(*kids[2], {10, 150, 170, 70});
    // The children's 180, two gaps of 5 and the vertical padding of 70 make 260.
    EXPECT_FLOAT_EQ(group->preferred_height(), 260);

    // 500 - 260 leaves 240 spare units, all above the children now: the first top is 30 + 240 =
    // 270. The left edge is 200 - 20 - 100 = 80.
    group->set_child_alignment(TextAnchor::LowerRight);
    group->set_child_force_expand_width(false);
    layout();
    expect_cell(*kids[0], {80, 270, 100, 50});
    expect_cell(*kids[2], {80, 390, 100, 70});  // ends at the bottom padding: 500 - 40

    // Each child gets 80 on top of its preferred height. No slack is left, so the lower alignment
    // no longer shifts anything and the first child is back at 30.
    group->set_child_force_expand_height(true);  // the 240 spare units shared out
    layout();
    expect_cell(*kids[0], {80, 30, 100, 130});
    expect_cell(*kids[1], {80, 165, 100, 140});
    expect_cell(*kids[2], {80, 310, 100, 150});

    // Inactive children and ignorers are left out.
    kids[1]->game_object()->set_active(false);
    kids[2]->game_object()->get_component<LayoutElement>()->set_ignore_layout(true);
    group->set_child_force_expand_height(false);
    group->set_child_alignment(TextAnchor::UpperLeft);
    layout();
    EXPECT_EQ(group->rect_children().size(), 1u);
    expect_cell(*kids[0], {10, 30, 100, 50});
}

TEST_F(LayoutTest, HorizontalGroupCentresAndWithoutControlKeepsSizes) {
    auto* group = make_group<HorizontalLayoutGroup>({400, 100});
    group->set_padding({10, 20, 5, 5});
    group->set_spacing(10);
    group->set_child_force_expand_width(false);
    group->set_child_force_expand_height(false);
    group->set_child_alignment(TextAnchor::MiddleCenter);
    RectTransform* a = add_child("A", 50, 40);
    RectTransform* b = add_child("B", 100, 40);
    // The inner area is 370 x 90. The run of 50 + 10 + 100 = 160 starts at 10 + 105 = 115, and a
    // height of 40 is centred at 5 + 25 = 30.
    layout();
    expect_cell(*a, {115, 30, 50, 40});
    expect_cell(*b, {175, 30, 100, 40});

    // Without control the preferred sizes are ignored and the group just positions the children by
    // their own size deltas.
    group->set_child_control_width(false);
    group->set_child_control_height(false);
    a->set_size_delta({30, 20});
    b->set_size_delta({60, 80});
    layout();  // sizes kept; the run of 30 + 10 + 60 centred in the inner width
    expect_cell(*a, {10 + (370 - 100) * 0.5f, 40, 30, 20});
    expect_cell(*b, {10 + (370 - 100) * 0.5f + 40, 10, 60, 80});
}

TEST_F(LayoutTest, GridFillsRowsFromTheStartCorner) {
    auto* grid = make_group<GridLayoutGroup>({330, 300});
    grid->set_padding({10, 10, 10, 10});
    grid->set_cell_size({100, 50});
    grid->set_spacing({5, 5});
    std::vector<RectTransform*> kids;
    // The children have no preferred size; the grid's cell size decides.
    for (int i = 0; i < 5; ++i) kids.push_back(add_child("Cell" + std::to_string(i), -1, -1));

    // Three columns need 3 * 100 + 2 * 5 = 310, exactly the inner width, so changing the padding
    // or spacing slightly would change the column count.
    layout();  // three columns fit
    for (int i = 0; i < 5; ++i) expect_cell(*kids[static_cast<std::size_t>(i)], {10.0f + 105 * (i % 3), 10.0f + 55 * (i / 3), 100, 50});

    grid->set_constraint(GridLayoutGroup::Constraint::FixedColumnCount);
    grid->set_constraint_count(2);
    layout();
    // With two columns, index 4 falls in the third row: 10 + 2 * 55 = 120.
    expect_cell(*kids[4], {10, 120, 100, 50});

    grid->set_constraint(GridLayoutGroup::Constraint::Flexible);
    grid->set_start_corner(GridLayoutGroup::Corner::UpperRight);
    layout();
    // Filling starts in the third column, at 10 + 2 * 105 = 220.
    expect_cell(*kids[0], {220, 10, 100, 50});

    grid->set_start_corner(GridLayoutGroup::Corner::UpperLeft);
    grid->set_start_axis(GridLayoutGroup::Axis::Vertical);
    grid->set_child_alignment(TextAnchor::MiddleCenter);
    // Five rows take 5 * 50 + 4 * 5 = 270 of the inner 280; a sixth would need 325. The lone
    // column is centred at 10 + (310 - 100) / 2 = 115.
    layout();  // columns of five rows fit: one column, centred
    expect_cell(*kids[0], {115, 10 + (280 - 270) * 0.5f, 100, 50});
    expect_cell(*kids[4], {115, 10 + 5 + 220, 100, 50});
}

TEST_F(LayoutTest, ContentSizeFitterTakesTheGroupsPreferredSizeEveryFrame) {
    auto* group = make_group<VerticalLayoutGroup>({200, 10});
    group->set_spacing(10);
    // Anchored and pivoted at its top edge, the container grows downwards.
    container_->set_anchors({0.5f, 1}, {0.5f, 1});
    container_->set_pivot({0.5f, 1});
    auto* fitter = container_->game_object()->add_component<ContentSizeFitter>();
    fitter->set_vertical_fit(ContentSizeFitter::FitMode::PreferredSize);
    for (int i = 0; i < 3; ++i) add_child("Row" + std::to_string(i), -1, 40);
    step();  // the frame's layout pass
    // Three rows of 40 with two gaps of 10.
    EXPECT_FLOAT_EQ(container_->rect().height, 140);
    RectTransform* text_row = make_rect("Text", container_->game_object(), {0, 0}, {10, 10});
    auto* text = text_row->game_object()->add_component<Text>();
    text->set_font_size(20);
    text->set_text("one\ntwo");
    // The text has no layout element and reports its own height: two lines at font size 20 make
    // 40, plus one more gap.
    step();
    EXPECT_FLOAT_EQ(container_->rect().height, 140 + 10 + 40);
}

TEST_F(LayoutTest, TextSizeEstimateSkipsRichTagsAndWraps) {
    RectTransform* rt = make_rect("Label", canvas_, {0, 0}, {50, 10});
    auto* text = rt->game_object()->add_component<Text>();
    text->set_font_size(20);
    text->set_text("<color=#FF0000FF><b>Hello</b></color> \xE4\xB8\x96\xE7\x95\x8C");  // "Hello 世界"
    EXPECT_EQ(text->displayed_text(), "Hello \xE4\xB8\x96\xE7\x95\x8C");
    // Tags count for nothing, Latin letters and the space take half the font size, and each
    // ideograph takes a full one although it is three bytes long. The width ignores wrapping.
    EXPECT_FLOAT_EQ(text->preferred_width(), 6 * 10 + 2 * 20);
    EXPECT_FLOAT_EQ(text->preferred_height(), 2 * 20);  // "Hello" fills the 50 units, the ideographs wrap
    text->set_horizontal_overflow(Text::HorizontalWrapMode::Overflow);
    EXPECT_FLOAT_EQ(text->preferred_height(), 20);
    text->set_support_rich_text(false);
    EXPECT_EQ(text->displayed_text(), text->text());
}

} // namespace
} // namespace ui_test
