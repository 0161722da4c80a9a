// Whether a player could press a UI object, and why not: the object itself
// must take the press, show, and not lie under another object's graphic.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Transform.h"
#include "engine/input/DPadAxis.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiPressCheck.h"
#include "engine/ui/UiTest.h"

namespace {

using namespace ui_test;
using Result = engine::UiPressCheck::Result;

// Positions are offsets from the canvas centre with y upwards, and each object in the scene is
// placed to give one kind of answer. Both tests start from this scene, so an object added here may
// also change the list that the second test expects.
class UiPressCheckTest : public UiTest {
protected:
    // The image gives the button a graphic for the pointer to hit; the button component goes on
    // the same object.
    Button* make_button(const std::string& name, GameObject* parent, Vector2 at, Vector2 size) {
        Image* image = make_image(name, parent, at, size);
        return image->game_object()->add_component<Button>();
    }

    void SetUp() override {
        GameObject* canvas = make_canvas();
        // A button with its own label.
        Button* ok = make_button("Ok", canvas, {-200, 0}, {120, 60});
        // The label lies over the middle of the button. With its raycast target off it leaves the
        // press to the button and takes none itself.
        make_rect("Label", ok->game_object(), {0, 0}, {100, 40})->game_object()->add_component<Text>()->set_raycast_target(false);
        // A panel that takes no press, a button at its centre.
        GameObject* panel = make_image("Panel", canvas, {200, 0}, {300, 200})->game_object();
        make_button("Inner", panel, {0, 0}, {80, 40});
        // A button whose centre holds a button of its own.
        Button* outer = make_button("Outer", canvas, {0, 200}, {200, 100});
        // Inner leaves 60 units of Outer free at each side and 30 above and below, yet Outer
        // counts as covered: a free margin does not make it pressable.
        make_button("Inner", outer->game_object(), {0, 0}, {80, 40});
        // Shown and not: scaled to nothing, off the screen, switched off, not interactable, under a cover.
        make_button("Shrunk", canvas, {0, -200}, {80, 40})->transform()->set_local_scale({0, 0, 1});
        // The rectangle spans y 680 to 720, while the 600-unit screen ends 300 above its centre.
        make_button("Away", canvas, {0, 700}, {80, 40});
        make_button("Off", canvas, {-300, -200}, {80, 40})->game_object()->set_active(false);
        make_button("Dead", canvas, {300, -200}, {80, 40})->set_interactable(false);
        make_button("Under", canvas, {-300, 200}, {80, 40});
        // This must come after Under: of two siblings in one place the later one lies on top. At
        // 120 x 80 it hides the whole 80 x 40 button.
        make_image("Cover", canvas, {-300, 200}, {120, 80});
        // Only an image for now; the list test adds the components that make it take a press.
        make_rect("Pedal", canvas, {300, 200}, {80, 80})->game_object()->add_component<Image>();
        step();
    }
};

TEST_F(UiPressCheckTest, EachObjectIsPressableOrTellsWhyNot) {
    struct Case {
        const char* path;
        Result result;
        const char* says;
    };
    // Three reasons share Hidden and two share NotPressable, so the text is compared as well as
    // the result.
    const Case cases[] = {
        {"Canvas/Ok", Result::Pressable, "Canvas/Ok pressable"},
        {"Canvas/Ok/Label", Result::NotPressable, "Canvas/Ok/Label not pressable (it takes no press)"},
        {"Canvas/Panel", Result::NotPressable, "Canvas/Panel not pressable (it takes no press)"},
        {"Canvas/Panel/Inner", Result::Pressable, "Canvas/Panel/Inner pressable"},
        {"Canvas/Outer", Result::Covered, "Canvas/Outer covered by Canvas/Outer/Inner"},
        {"Canvas/Shrunk", Result::Hidden, "Canvas/Shrunk hidden (scaled to nothing)"},
        {"Canvas/Away", Result::Hidden, "Canvas/Away hidden (off the screen)"},
        {"Canvas/Off", Result::Hidden, "Canvas/Off hidden (switched off)"},
        {"Canvas/Dead", Result::NotPressable, "Canvas/Dead not pressable (switched off for presses)"},
        {"Canvas/Under", Result::Covered, "Canvas/Under covered by Canvas/Cover"},
        {"Canvas/Nothing", Result::NoObject, "no object Canvas/Nothing"},
    };
    for (const Case& c : cases) {
        auto answer = UiPressCheck::check(c.path);
        EXPECT_EQ(answer.result, c.result) << c.path;
        EXPECT_EQ(answer.describe(c.path), c.says);
    }
}

TEST_F(UiPressCheckTest, TheListHoldsWhatCanBePressedWithItsKind) {
    GameObject* canvas = GameObject::find("Canvas");
    make_image("Switch", canvas, {-100, -100}, {60, 60})->game_object()->add_component<Toggle>();
    GameObject* pedal = GameObject::find("Canvas/Pedal");
    pedal->add_component<DPadAxis>();
    // The listener does nothing; the entry itself is there so that the object handles a pointer
    // press.
    pedal->add_component<EventTrigger>()->add_entry(EventTriggerType::PointerDown).add_listener([](PointerEventData&) {});
    step();
    std::string listed;
    for (const auto& item : UiPressCheck::pressables()) listed += item.path + " " + item.kind + "\n";
    // The items come in the order of the hierarchy, with Switch last because it was added last.
    // Outer and Under are left out as covered, Dead as not interactable, and Shrunk, Away and Off
    // as hidden.
    EXPECT_EQ(listed,
              "Canvas/Ok button\n"
              "Canvas/Panel/Inner button\n"
              "Canvas/Outer/Inner button\n"
              "Canvas/Pedal pedal\n"
              "Canvas/Switch toggle\n");
    std::string under;
    // A path limits the list to that branch. Panel takes no press, so just its button remains.
    for (const auto& item : UiPressCheck::pressables("Canvas/Panel")) under += item.path + "\n";
    EXPECT_EQ(under, "Canvas/Panel/Inner\n");
}

} // namespace
