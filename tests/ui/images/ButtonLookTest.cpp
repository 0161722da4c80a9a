// The one look put on built controls: a plain button becomes the nine-sliced
// button picture in its own colour with its icon (beside a wide caption,
// above a square one), a symbol caption gives way to the icon, the pedals are
// drawn as pedals, marks as their pictures, and dressing twice changes nothing.

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "support/EngineTest.h"
#include "ui/images/ButtonLook.h"
#include "ui/images/PictureBank.h"

namespace {

using engine::GameObject;
using engine::Vector2;

// Each test builds a small tree of controls under one root, calls ButtonLook::dress once on that
// root and then inspects the children. Dressing works from object names, parent names, sizes and
// captions, so the names given here are inputs and not mere labels. Pictures are compared with the
// sprites PictureBank returns for a key.
class ButtonLookTest : public testing_support::EngineTest {
protected:
    // This initializer already creates an engine object. It can do so because the base class,
    // which sets up the engine, is constructed before the members.
    GameObject* root = make("Root", nullptr, {1280, 720});

    GameObject* make(const char* name, GameObject* parent, Vector2 size) {
        GameObject* go = GameObject::create(name, parent ? parent->transform() : nullptr);
        auto* rt = go->add_component<engine::RectTransform>();
        rt->set_size_delta(size);
        return go;
    }
    // The image gets a colour but no sprite, which is what marks it as a plain button still to be
    // dressed. The caption is a child as large as the button, so any room for an icon has to be
    // taken from it.
    GameObject* button(const char* name, GameObject* parent, Vector2 size, const char* caption) {
        GameObject* go = make(name, parent, size);
        go->add_component<engine::Image>()->set_color({0.9f, 0.7f, 0.2f, 1});
        go->add_component<engine::Button>();
        GameObject* label = make("Label", go, size);
        label->add_component<engine::Text>()->set_text(caption);
        return go;
    }
    // Dressing adds the icon as a child named "Icon". A null result means that none was added, so
    // tests check it before reading the sprite.
    static engine::Image* icon_of(GameObject* go) {
        engine::Transform* icon = go->transform()->find("Icon");
        return icon ? icon->game_object()->get_component<engine::Image>() : nullptr;
    }
};

TEST_F(ButtonLookTest, IconsAreChosenByNameAndByParentWhereTheNameMeansTwoThings) {
    struct Case {
        const char* parent;
        const char* name;
        const char* icon;
    };
    // "Left" appears under two parents: under "Buttons" it is a steering control, under "Menu" it
    // has no icon. An empty string is the answer for no icon, also for unknown names.
    for (const Case& c : {Case{"TruckUi", "LeftFlash", "UI/IndicatorLeft"}, Case{"Buttons", "Left", "UI/SteerLeft"},
                          Case{"Tabs", "Paint", "UI/Paint"}, Case{"Menu", "Help", "UI/Info"},
                          Case{"Pause", "Garage", "UI/Garage"}, Case{"Menu", "Left", ""}, Case{"Menu", "Frobnicate", ""}}) {
        EXPECT_EQ(ButtonLook::icon_for(c.parent, c.name), c.icon) << c.parent << "/" << c.name;
        // A chosen key must also exist in the bank. Empty answers are skipped because they name no
        // picture.
        if (*c.icon) EXPECT_TRUE(PictureBank::has(c.icon)) << c.icon;
    }
}

TEST_F(ButtonLookTest, AWideButtonShowsItsIconBesideItsCaptionInItsOwnColour) {
    GameObject* play = button("Play", root, {300, 100}, "Play");
    ButtonLook::dress(*root);
    auto* image = play->get_component<engine::Image>();
    ASSERT_TRUE(image->sprite());
    EXPECT_EQ(image->sprite(), PictureBank::sprite("UI/Button"));
    EXPECT_EQ(image->type(), engine::Image::Type::Sliced);
    EXPECT_FLOAT_EQ(image->color().r, 0.9f);
    engine::Image* icon = icon_of(play);
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon->sprite(), PictureBank::sprite("UI/Play"));
    // The icon lies over the button, so it must not catch the pointer itself.
    EXPECT_FALSE(icon->raycast_target());
    auto* irt = icon->game_object()->get_component<engine::RectTransform>();
    auto* crt = play->transform()->find("Label")->game_object()->get_component<engine::RectTransform>();
    // The icon on the left, the caption in what is left, neither past the button.
    EXPECT_LT(irt->anchored_position().x, 0);
    // Positions are measured from the button's centre. It is 300 wide, so its edges are at -150
    // and 150, and the icon's left edge may not pass the first.
    EXPECT_GE(irt->anchored_position().x - irt->size_delta().x / 2, -150);
    EXPECT_GT(crt->anchored_position().x, 0);
    // The half unit above 150 leaves room for rounding.
    EXPECT_LE(crt->anchored_position().x + crt->size_delta().x / 2, 150.5f);
    EXPECT_GE(crt->anchored_position().x - crt->size_delta().x / 2, irt->anchored_position().x + irt->size_delta().x / 2);

    // Dressed again (a copy of a dressed template): no second icon, nothing moves.
    const Vector2 at = crt->anchored_position();
    ButtonLook::dress(*root);
    int icons = 0;
    // Counting by name is necessary because a lookup by name returns a single child and would not
    // reveal a duplicate.
    for (engine::Transform* child : play->transform()->children()) icons += child->game_object()->name() == "Icon";
    EXPECT_EQ(icons, 1);
    EXPECT_EQ(crt->anchored_position(), at);
}

TEST_F(ButtonLookTest, ASymbolCaptionGivesWayToTheIconAndASquareButtonKeepsItsWordBelow) {
    GameObject* bar = make("Buttons", root, {400, 200});
    // The parent must be named "Buttons", or "Left" would get no icon and its "<" would have
    // nothing to give way to.
    GameObject* left = button("Left", bar, {160, 160}, "<");
    GameObject* pause = button("Pause", root, {90, 90}, "II");
    GameObject* horn = button("Horn", root, {90, 90}, "Horn");
    ButtonLook::dress(*root);
    for (GameObject* go : {left, pause}) {
        EXPECT_TRUE(icon_of(go)) << go->name();
        // The caption is disabled and not removed, so the label object can still be found.
        EXPECT_FALSE(go->transform()->find("Label")->game_object()->get_component<engine::Text>()->enabled()) << go->name();
    }
    EXPECT_EQ(icon_of(left)->sprite(), PictureBank::sprite("UI/SteerLeft"));
    auto* label = horn->transform()->find("Label")->game_object();
    EXPECT_TRUE(label->get_component<engine::Text>()->enabled());
    auto* irt = icon_of(horn)->game_object()->get_component<engine::RectTransform>();
    auto* crt = label->get_component<engine::RectTransform>();
    EXPECT_GT(irt->anchored_position().y, crt->anchored_position().y) << "the icon stands above the caption";
    // The caption's top edge must lie below the icon's bottom edge, with one unit of tolerance.
    // Height is positive upwards.
    EXPECT_LE(crt->anchored_position().y + crt->size_delta().y / 2, irt->anchored_position().y - irt->size_delta().y / 2 + 1);
}

TEST_F(ButtonLookTest, PedalsAndMarksAreDrawnAsThemselvesAndPicturedImagesAreLeftAlone) {
    // The pedal has an image but no button component, so it is recognised by its name alone.
    GameObject* gas = make("Throttle", root, {130, 240});
    gas->add_component<engine::Image>()->set_color({1, 1, 1, 0.6f});
    GameObject* lives = make("Lives", root, {300, 50});
    GameObject* life = make("Life1", lives, {30, 30});
    // An image's colour is multiplied into its picture. The red that stood for a heart would tint
    // the heart picture, so dressing has to reset it; green goes from 0.25 to 1.
    life->add_component<engine::Image>()->set_color({0.9f, 0.25f, 0.35f, 1});
    GameObject* own = button("Close", root, {60, 60}, "X");
    // The sprite borrows the coin's texture but is an object of its own, so the comparison at the
    // end can tell it from anything the bank supplies. It has to be set before dressing.
    auto mine = std::make_shared<engine::Sprite>("Mine", Vector2(60, 60), PictureBank::sprite("UI/Coin")->texture());
    own->get_component<engine::Image>()->set_sprite(mine);
    ButtonLook::dress(*root);
    EXPECT_EQ(gas->get_component<engine::Image>()->sprite(), PictureBank::sprite("UI/Gas"));
    EXPECT_EQ(life->get_component<engine::Image>()->sprite(), PictureBank::sprite("UI/Lives"));
    EXPECT_FLOAT_EQ(life->get_component<engine::Image>()->color().g, 1.0f) << "the heart keeps its own colours";
    EXPECT_EQ(own->get_component<engine::Image>()->sprite(), mine) << "a control's own picture stays";
}

} // namespace
