// Sprite fitting, moving a parent without its children, and placing active items.

#include <memory>

#include <gtest/gtest.h>

#include "engine/render/Sprite.h"
#include "tests/ui/UiFixture.h"
#include "ui/images/AnchorLocalPosition.h"
#include "ui/images/ApplyLayout.h"
#include "ui/images/ImageSpriteSizeSetter.h"

namespace ui_tests {
namespace {

// Covers three layout helpers that write sizes and positions of other objects. The sprite fitter
// and the item placer do their work in frame updates, so a change made from outside shows its
// effect only after frames(1), while the anchor mover acts within its call. The fitter corrects a
// foreign resize in each tested frame, whereas the placer acts only when the number of active
// items differs from the last count.
class LayoutComponentsTest : public UiFixture {};

TEST_F(LayoutComponentsTest, ASpriteIsShrunkIntoTheBoxWithItsProportionsAndNeverEnlarged) {
    engine::Image* image = ImageAt("Icon", {0, 0});
    // The size must be set before the fitter is added: it takes its box from the rect at that
    // moment, as the viewSize check shows.
    image->rect_transform()->set_size_delta({96, 96});
    auto* fitter = image->game_object()->add_component<ImageSpriteSizeSetter>();
    fitter->setNativeSize = false;
    EXPECT_EQ(fitter->view(), image);
    EXPECT_EQ(fitter->viewSize, engine::Vector2(96, 96));

    fitter->SetSprite(std::make_shared<engine::Sprite>("Wide", engine::Vector2(200, 100)));
    // The smaller ratio decides: 96 / 200 = 0.48 and 96 / 100 = 0.96, so both sides are multiplied
    // by 0.48.
    EXPECT_EQ(image->rect_transform()->size_delta(), engine::Vector2(96, 48));
    EXPECT_FLOAT_EQ(fitter->sizeScale.z, 0.48f);
    fitter->SetSprite(std::make_shared<engine::Sprite>("Small", engine::Vector2(50, 40)));
    // Both ratios are above 1 here (1.92 and 2.4), and the sprite keeps its own size.
    EXPECT_EQ(image->rect_transform()->size_delta(), engine::Vector2(50, 40));

    // A sprite swapped behind its back is fitted in the next frame; a resize is undone.
    image->set_sprite(std::make_shared<engine::Sprite>("Tall", engine::Vector2(30, 300)));
    frames(1);
    // 96 / 300 = 0.32 gives 9.6 by 96, and the width comes out as the whole number 10. The height
    // of 96 also shows that the box is still the original one, not the 50 by 40 rect of the last
    // fit.
    EXPECT_EQ(image->rect_transform()->size_delta(), engine::Vector2(10, 96));
    image->rect_transform()->set_size_delta({70, 70});
    frames(1);
    EXPECT_EQ(image->rect_transform()->size_delta(), engine::Vector2(10, 96));

    // In this mode the box is ignored and the rect takes the sprite's full size, even beyond 96.
    fitter->setNativeSize = true;
    fitter->SetSprite(std::make_shared<engine::Sprite>("Big", engine::Vector2(300, 200)));
    EXPECT_EQ(image->rect_transform()->size_delta(), engine::Vector2(300, 200));
}

TEST_F(LayoutComponentsTest, AnAnchorMoveLeavesTheChildrenWhereTheyWere) {
    engine::GameObject* parent = GameObject("Parent");
    parent->transform()->set_local_position({10, 20, 0});
    engine::GameObject* child = GameObject("Child", parent);
    child->transform()->set_local_position({5, 5, 0});
    auto* mover = parent->add_component<AnchorLocalPosition>();
    // The local position is multiplied by this, axis by axis: (10, 20, 0) becomes (0, 20, 0).
    mover->anchorValue = {0, 1, 1};
    mover->SetToAnchorPositionWithoutChangeChildren();
    EXPECT_EQ(parent->transform()->local_position(), engine::Vector3(0, 20, 0));
    // The child stood at 10 + 5 and 20 + 5 in the world. With the parent now at x = 0, its local x
    // has to grow from 5 to 15 to keep it there.
    EXPECT_EQ(child->transform()->position(), engine::Vector3(15, 25, 0));
}

TEST_F(LayoutComponentsTest, ActiveItemsTakeThePlaceholdersInOrderWhenTheirNumberChanges) {
    auto* layout = GameObject("Layout")->add_component<ApplyLayout>();
    for (int i = 0; i < 3; ++i) {
        engine::RectTransform* slot = Rect("Slot" + std::to_string(i));
        slot->set_anchored_position({100.0f * i, 0});
        // The placeholders get a pivot of their own, so the test can tell that the pivot is copied
        // along with the position.
        slot->set_pivot({0, 1});
        layout->layouts.emplace_back(slot);
        layout->items.emplace_back(Rect("Item" + std::to_string(i))->game_object());
    }
    // With item 0 off, the others move up: item 1 takes placeholder 0 and item 2 takes placeholder
    // 1.
    layout->items[0]->set_active(false);
    frames(1);
    // The index is that of the item, not of the placeholder it sits on.
    auto at = [&](int i) { return layout->items[i]->get_component<engine::RectTransform>()->anchored_position(); };
    EXPECT_EQ(at(1), engine::Vector2(0, 0));
    EXPECT_EQ(at(2), engine::Vector2(100, 0));
    EXPECT_EQ(layout->items[1]->get_component<engine::RectTransform>()->pivot(), engine::Vector2(0, 1));
    // The active count of the last placement is kept here and compared with the current one to
    // decide whether to place again.
    EXPECT_EQ(layout->preactiveNum, 2);

    layout->items[2]->get_component<engine::RectTransform>()->set_anchored_position({7, 7});
    frames(1);  // no change in the active count: left alone
    EXPECT_EQ(at(2), engine::Vector2(7, 7));
    layout->items[0]->set_active(true);
    frames(1);
    EXPECT_EQ(at(0), engine::Vector2(0, 0));
    EXPECT_EQ(at(1), engine::Vector2(100, 0));
    // The count went from 2 to 3, so every active item is placed anew, and the position set by
    // hand is overwritten.
    EXPECT_EQ(at(2), engine::Vector2(200, 0));
}

} // namespace
} // namespace ui_tests
