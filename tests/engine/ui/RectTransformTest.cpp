/*
 * Pins down the arithmetic that links anchors, pivot, size and offsets to a rectangle and to local
 * and world positions. Tests hang children under a parent of known size, write one form of the
 * placement and read back the others. Anchored values are the ones that last: when the parent's
 * rectangle or the parent itself changes, local positions are worked out again from them. A write
 * to a local or world position goes the other way, into the anchored position.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/engine/ui/UiTest.h"

namespace ui_test {
namespace {

// Lets through small float errors from the anchor fractions; many other checks here compare
// exactly, as their numbers come out even.
void expect_near(Vector2 a, Vector2 b, const char* what) {
    EXPECT_NEAR(a.x, b.x, 1e-4f) << what;
    EXPECT_NEAR(a.y, b.y, 1e-4f) << what;
}

class RectTransformTest : public UiTest {
protected:
    // A 200 x 100 parent with its pivot in the middle: its rectangle is (-100, -50) to (100, 50).
    RectTransform* parent_ = nullptr;
    // The root has no parent. Only its size is set, so the other tests count on the default
    // centred pivot for where its corners lie.
    void SetUp() override {
        GameObject* root = GameObject::create("Root");
        parent_ = root->add_component<RectTransform>();
        parent_->set_size_delta({200, 100});
    }
    RectTransform* child(const std::string& name = "Child") {
        return GameObject::create(name, parent_->transform())->add_component<RectTransform>();
    }
};

// One row of input and everything that follows from it. The size is the anchor span times the
// parent's size plus the size delta, and the rectangle starts at minus pivot times size.
struct RectCase {
    const char* name;
    Vector2 anchor_min, anchor_max, pivot, anchored, size_delta;
    Rect rect;            // expected, in the child's own space
    Vector2 local;        // expected local position
    // From the anchored position, the lower offset goes back by size delta times pivot, and the
    // upper one goes on by size delta times what remains of the pivot.
    Vector2 offset_min, offset_max;
};

TEST_F(RectTransformTest, RectAndLocalPositionFromAnchorsPivotAndSize) {
    // The last row traced: the anchors span half of 200, plus 10 gives a width of 110, and pivot x
    // of 1 puts the left edge at -110. The pivot's reference point is the right anchor, -100 + 150
    // = 50, and the bottom, -50. The lower offset is 0 - 10 * 1 = -10 and the upper is 0.
    const RectCase cases[] = {
        {"point anchors in the middle", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 20}, {50, 40},
         {-25, -20, 50, 40}, {10, 20}, {-15, 0}, {35, 40}},
        {"top-left corner", {0, 1}, {0, 1}, {0, 1}, {5, -5}, {30, 20}, {0, -20, 30, 20}, {-95, 45}, {5, -25},
         {35, -5}},
        {"stretched both ways with a margin", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -10},
         {-90, -45, 180, 90}, {0, 0}, {10, 5}, {-10, -5}},
        {"stretched across, pivot at the left", {0, 0.5f}, {1, 0.5f}, {0, 0.5f}, {10, 0}, {0, 30},
         {0, -15, 200, 30}, {-90, 0}, {10, -15}, {10, 15}},
        {"middle half, pivot lower-right", {0.25f, 0}, {0.75f, 1}, {1, 0}, {0, 0}, {10, 0}, {-110, 0, 110, 100},
         {50, -50}, {-10, 0}, {0, 0}},
    };
    for (const RectCase& c : cases) {
        SCOPED_TRACE(c.name);
        RectTransform* rt = child();
        rt->set_anchors(c.anchor_min, c.anchor_max);
        rt->set_pivot(c.pivot);
        rt->set_size_delta(c.size_delta);
        rt->set_anchored_position(c.anchored);
        Rect r = rt->rect();
        expect_near(r.position(), c.rect.position(), "rect position");
        expect_near(r.size(), c.rect.size(), "rect size");
        expect_near({rt->local_position().x, rt->local_position().y}, c.local, "local position");
        expect_near(rt->offset_min(), c.offset_min, "offset min");
        expect_near(rt->offset_max(), c.offset_max, "offset max");

        // Offsets written back give the same rectangle.
        RectTransform* again = child("Again");
        // Anchors and pivot go first, since the offsets are turned into position and size through
        // them. For the top-left row the offsets differ by (30, 20), which is the size delta, and
        // the anchored y is -25 + 20 * 1 = -5.
        again->set_anchors(c.anchor_min, c.anchor_max);
        again->set_pivot(c.pivot);
        again->set_offset_min(c.offset_min);
        again->set_offset_max(c.offset_max);
        expect_near(again->anchored_position(), c.anchored, "anchored from offsets");
        expect_near(again->size_delta(), c.size_delta, "size delta from offsets");
    }
}

TEST_F(RectTransformTest, SizeWithCurrentAnchorsAndParentEdges) {
    RectTransform* rt = child();
    rt->set_anchors({0.25f, 0}, {0.75f, 1});
    // The wanted size is reached through the size delta: the anchors already give 100 across and
    // 100 up, so 160 needs 60 more and 40 needs 60 less.
    rt->set_size_with_current_anchors(RectTransform::Axis::Horizontal, 160);
    rt->set_size_with_current_anchors(RectTransform::Axis::Vertical, 40);
    EXPECT_FLOAT_EQ(rt->rect().width, 160);
    EXPECT_FLOAT_EQ(rt->rect().height, 40);
    EXPECT_EQ(rt->size_delta(), Vector2(60, -60));

    RectTransform* edge = child("Edge");
    edge->set_pivot({0.5f, 0.5f});
    // Each call settles one axis, so the second must leave the vertical place and size of the
    // first alone.
    edge->set_inset_and_size_from_parent_edge(RectTransform::Edge::Top, 10, 30);
    edge->set_inset_and_size_from_parent_edge(RectTransform::Edge::Right, 5, 20);
    // 10 below the parent's top edge (50), 5 left of its right edge (100).
    Rect r = edge->rect();
    Vector3 p = edge->local_position();
    EXPECT_FLOAT_EQ(p.y + r.y_max(), 40);
    EXPECT_FLOAT_EQ(p.y + r.y, 10);
    EXPECT_FLOAT_EQ(p.x + r.x_max(), 95);
    EXPECT_FLOAT_EQ(p.x + r.x, 75);
}

TEST_F(RectTransformTest, ChildrenKeepTheirAnchoredPlaceWhenTheParentRectChanges) {
    RectTransform* corner = child("Corner");
    corner->set_anchors({0, 1}, {0, 1});
    corner->set_pivot({0, 1});
    corner->set_anchored_position({5, -5});
    RectTransform* band = child("Band");
    band->set_anchors({0, 0}, {1, 1});
    band->set_size_delta({-20, -20});
    GameObject* inner_go = GameObject::create("Inner", band->transform());
    RectTransform* inner = inner_go->add_component<RectTransform>();
    inner->set_anchors({1, 0}, {1, 0});
    inner->set_pivot({1, 0});

    // The parent now reaches from (-200, -150) to (200, 150). Nothing is written to the children,
    // yet their local positions and sizes must follow, down to the grandchild.
    parent_->set_size_delta({400, 300});

    EXPECT_EQ(corner->anchored_position(), Vector2(5, -5));
    // The upper-left corner (-200, 150) plus the anchored (5, -5).
    EXPECT_EQ(corner->local_position(), Vector3(-195, 145, 0));
    EXPECT_FLOAT_EQ(band->rect().width, 380);
    EXPECT_FLOAT_EQ(band->rect().height, 280);
    // The grandchild sits in the band's lower-right corner: (190, -140) in the band.
    EXPECT_EQ(inner->local_position(), Vector3(190, -140, 0));

    parent_->set_pivot({0, 0});  // the parent's rectangle is now (0, 0) to (400, 300)
    // Moving the pivot moves the origin that local positions are measured from. The upper-left
    // corner is now (0, 300), which gives (5, 295), while the anchored value keeps its meaning.
    EXPECT_EQ(corner->local_position(), Vector3(5, 295, 0));
}

TEST_F(RectTransformTest, LocalAndWorldPositionWritesMoveTheAnchoredPosition) {
    RectTransform* rt = child();
    rt->set_anchors({0, 0}, {0, 0});
    // The anchors lie on the parent's lower-left corner, (-100, -50), so the anchored position is
    // (-60 + 100, -30 + 50). The z value has no anchor and passes straight through.
    rt->set_local_position({-60, -30, 7});
    EXPECT_EQ(rt->anchored_position(), Vector2(40, 20));
    EXPECT_EQ(rt->anchored_position_3d(), Vector3(40, 20, 7));
    parent_->transform()->set_position({1000, 0, 0});
    // At the parent's pivot the local position is zero, which is 100 and 50 away from the
    // lower-left anchor.
    rt->set_position({1000, 0, 0});  // the parent's pivot
    EXPECT_EQ(rt->anchored_position(), Vector2(100, 50));
}

TEST_F(RectTransformTest, ReparentKeepsAnchoredValuesOrTheWorldPosition) {
    GameObject* other_go = GameObject::create("Other");
    RectTransform* other = other_go->add_component<RectTransform>();
    other->set_size_delta({400, 200});
    other->set_position({500, 0, 0});

    RectTransform* kept = child("Kept");
    kept->set_anchors({0, 1}, {0, 1});
    kept->set_anchored_position({5, -5});
    // With false the anchored values are kept and the object moves: the new parent's upper-left
    // corner is (-200, 100), which gives (-195, 95).
    kept->set_parent(other, false);
    EXPECT_EQ(kept->anchored_position(), Vector2(5, -5));
    EXPECT_EQ(kept->local_position(), Vector3(-195, 95, 0));

    RectTransform* world = child("World");
    world->set_anchored_position({10, 0});
    Vector3 before = world->position();
    // With true the object stays where it is in the world and the anchored value pays for it:
    // world x of 10 against a parent at 500 gives -490.
    world->set_parent(other, true);
    EXPECT_EQ(world->position(), before);
    EXPECT_EQ(world->anchored_position(), Vector2(-490, 0));
}

TEST_F(RectTransformTest, InstantiatedCopyTakesItsPlaceInTheNewParent) {
    RectTransform* original = child("Item");
    original->set_anchors({0, 1}, {0, 1});
    original->set_pivot({0, 1});
    original->set_anchored_position({5, -5});
    GameObject* other_go = GameObject::create("Other");
    RectTransform* other = other_go->add_component<RectTransform>();
    other->set_size_delta({400, 200});

    GameObject* copy = engine().instantiate(*original->game_object(), other);
    // The cast checks that the copy has a rect transform and not a plain one. The anchored values
    // are copied, and the local position is worked out for the larger parent; in the first parent
    // it was (-95, 45).
    auto* rt = dynamic_cast<RectTransform*>(copy->transform());
    ASSERT_NE(rt, nullptr);
    EXPECT_EQ(rt->anchored_position(), Vector2(5, -5));
    EXPECT_EQ(rt->local_position(), Vector3(-195, 95, 0));
}

TEST_F(RectTransformTest, AddedOverAPlainTransformKeepsTheLocalPose) {
    GameObject* go = GameObject::create("Plain", parent_->transform());
    go->transform()->set_local_position({7, 8, 9});
    auto* image = go->add_component<Image>();  // a UI component brings its rect transform
    // The transform is asked for again, because adding the image put a rect transform in place of
    // the plain one. A transform pointer taken before the add must not be relied on here.
    auto* rt = dynamic_cast<RectTransform*>(go->transform());
    ASSERT_NE(rt, nullptr);
    EXPECT_EQ(go->get_component<Image>(), image);
    EXPECT_EQ(rt->local_position(), Vector3(7, 8, 9));
    // The default anchors lie in the parent's middle, which is also its pivot, so the anchored and
    // local positions agree.
    EXPECT_EQ(rt->anchored_position_3d(), Vector3(7, 8, 9));
}

TEST_F(RectTransformTest, WorldCornersFollowPositionScaleAndRotation) {
    RectTransform* rt = child();
    rt->set_size_delta({20, 10});
    parent_->set_position({100, 200, 0});
    parent_->set_local_scale({2, 2, 1});
    // Doubled by the parent's scale, the 20 x 10 child reaches 20 across and 10 up from (100,
    // 200).
    auto corners = rt->world_corners();
    EXPECT_EQ(corners[0], Vector3(80, 190, 0));   // lower-left
    EXPECT_EQ(corners[1], Vector3(80, 210, 0));   // upper-left
    EXPECT_EQ(corners[2], Vector3(120, 210, 0));  // upper-right
    EXPECT_EQ(corners[3], Vector3(120, 190, 0));  // lower-right
    rt->set_local_euler_angles({0, 0, 90});
    corners = rt->world_corners();
    // The order follows the object's own corners, not the screen. The lower-left (-10, -5) turned
    // by 90 degrees is (5, -10), doubled (10, -20), hence (110, 180). The rotation brings in
    // rounding, so the check has a tolerance.
    EXPECT_NEAR(corners[0].x, 110, 1e-3f);
    EXPECT_NEAR(corners[0].y, 180, 1e-3f);
}

} // namespace
} // namespace ui_test
