/*
 * Puts a drop-down built under a bare canvas through initialisation, folding, selection and its
 * enumeration forms, then checks the fields and scene objects it leaves behind. The fixture builds
 * the control before each test and records Value at every change event, so an empty record proves
 * a quiet selection. Clicks find their target by its path in the scene, and that path changes
 * while the list is open, because the mask and the list then hang directly under the canvas.
 * Simulated frames move the time on, so durations are exact to within a frame or two.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTestDriver.h"
#include "tests/engine/ui/UiTest.h"
#include "tests/ui/controls/DropDownBuilder.h"
#include "ui/controls/DropDownItem.h"

enum class Weather { Sunny, Rain, Fog };

// The specialization stands outside the unnamed namespace below because a template can only be
// specialized in a namespace that encloses it.
template <>
struct DropDownEnum<Weather> {
    // This text shows up in the parse error log as EnumType(Weather).
    static constexpr const char* name = "Weather";
    // The order here is the order in which GetEnumStringList returns the names.
    static std::vector<std::pair<std::string, Weather>> members() {
        return {{"Sunny", Weather::Sunny}, {"Rain", Weather::Rain}, {"Fog", Weather::Fog}};
    }
};

namespace {

using namespace ui_test;
using Strings = std::vector<std::string>;

// The drop-down of DropDownBuilder.h under a canvas of 800 x 600, 60 below its top.
class DropDownItemTest : public UiTest {
protected:
    GameObject* canvas = nullptr;
    DropDownItem* dd = nullptr;
    std::vector<std::string> events;  // Value at each ValueChangeEvent

    void SetUp() override {
        canvas = make_canvas();
        dd = drop_down_test::build(canvas, "DropDown", {0, -60});
        // The listener is attached before any Init, so changes raised by Init itself are recorded
        // too.
        dd->ValueChangeEvent.add_listener([this](DropDownItem* item) {
            EXPECT_EQ(item, dd);
            events.push_back(item->Value());
        });
    }

    // A destroyed element is listed as "<dead>", so a stale reference fails the comparison instead
    // of being dereferenced.
    std::vector<std::string> element_names() const {
        std::vector<std::string> names;
        for (auto& e : dd->itemButtons) names.push_back(e ? e->game_object()->name() : "<dead>");
        return names;
    }
    // True needs both the flag and the visible check mark. False can come from either one alone,
    // so the mark of an unselected element is also checked by itself.
    std::vector<bool> element_states() const {
        std::vector<bool> on;
        for (auto& e : dd->itemButtons) on.push_back(e->isOn() && e->checkImage->enabled());
        return on;
    }
    float list_scale_y() const { return dd->itemButtonRoot->local_scale().y; }
    // Seconds (frames of 1/60 s) until the list's y scale reaches the value.
    double seconds_until_scale(float y) {
        // Gives up after 120 frames, which is 2 s, and returns -1, a value no expected duration
        // comes near. Reaching the scale in frame 30 gives 0.5.
        for (int frame = 1; frame <= 120; ++frame) {
            step();
            if (std::abs(list_scale_y() - y) < 1e-4f) return frame / 60.0;
        }
        return -1;
    }
};

TEST_F(DropDownItemTest, InitBuildsNamedElementsSelectsQuietlyAndEndsFolded) {
    Strings texts{"A", "B", "C"};
    dd->Init(texts, "B");
    EXPECT_EQ(element_names(), (Strings{"A", "B", "C"}));
    EXPECT_EQ(dd->itemButtons[2]->text(), "C");
    EXPECT_EQ(element_states(), (std::vector<bool>{false, true, false}));
    EXPECT_FALSE(dd->itemButtons[0]->checkImage->enabled());
    EXPECT_EQ(dd->Value(), "B");
    EXPECT_EQ(dd->selectValue->text(), "B");
    // The header is an element of the same type as the list entries, but it takes only the
    // selected text and keeps its object name, which the click paths rely on.
    EXPECT_EQ(dd->selectValue->game_object()->name(), "Header");
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(dd->foldFlag);
    EXPECT_FALSE(dd->itemTemplate->game_object()->active_self());
    EXPECT_FALSE(dd->menuBgMask->game_object()->active_self());
    // No frame has run since Init, so the list is folded at once and not by the timed motion.
    EXPECT_FLOAT_EQ(list_scale_y(), 0.0f);
    // Elements take the header's width.
    EXPECT_FLOAT_EQ(dd->itemButtons[0]->size().x, 200.0f);
}

TEST_F(DropDownItemTest, SelectionMissingFromTheTextsIsLoggedAndEmptied) {
    Strings texts{"A", "B"};
    dd->Init(texts, "X");
    EXPECT_TRUE(log().has(engine::LogLevel::Error, "DropDown didn't have a selection of Value(X)"));
    // A selection that is not among the texts is replaced by the empty string, and unlike a valid
    // one it raises the event.
    EXPECT_EQ(dd->Value(), "");
    EXPECT_EQ(events, (Strings{""}));
    EXPECT_EQ(element_states(), (std::vector<bool>{false, false}));

    // Init(targetList) with the current value absent selects the first text.
    dd->Init(Strings{"P", "Q"});
    // The current value is still empty here and is not in the new list, so the first text is
    // taken.
    EXPECT_EQ(dd->Value(), "P");
    EXPECT_EQ(events, (Strings{""}));  // a quiet selection: P is one of the texts
    dd->Init(Strings{"Q", "P"});
    EXPECT_EQ(dd->Value(), "P");  // present: kept
}

// The list shrinks from four elements to two and then grows to three, to show which objects
// survive each Init.
TEST_F(DropDownItemTest, ReInitReusesElementsDestroysSurplusAndAddsMissing) {
    dd->Init(Strings{"A", "B", "C", "D"}, "A");
    engine::Ref<DropDownItemElement> first = dd->itemButtons[0];
    engine::Ref<DropDownItemElement> last = dd->itemButtons[3];
    dd->Init(Strings{"X", "Y"}, "Y");
    // A frame passes first so that the surplus elements are really gone when the reference and the
    // child count are checked.
    step();
    EXPECT_EQ(element_names(), (Strings{"X", "Y"}));
    EXPECT_EQ(dd->itemButtons[0], first);
    EXPECT_FALSE(last);
    EXPECT_EQ(dd->itemButtonRoot->child_count(), 3);  // the template and two elements
    dd->Init(Strings{"X", "Y", "Z"}, "Z");
    EXPECT_EQ(element_names(), (Strings{"X", "Y", "Z"}));
    EXPECT_EQ(element_states(), (std::vector<bool>{false, false, true}));
    // The template is hidden, so an element added later has to be switched on by itself.
    EXPECT_TRUE(dd->itemButtons[2]->game_object()->active_self());
}

TEST_F(DropDownItemTest, DownListLaysOutBelowTheHeader) {
    dd->selectValue->elementRect()->set_size_delta({200, 40});
    dd->Init(Strings{"1", "2", "3", "4"}, "1");
    // The list is as high as the header plus its elements: 40 + 4 * 30 = 160. With the pivot at
    // the top it grows downwards.
    EXPECT_FLOAT_EQ(dd->itemButtonRoot->rect().height, 160.0f);
    EXPECT_EQ(dd->itemButtonRoot->pivot(), Vector2(0.5f, 1.0f));
    std::vector<float> ys;
    for (auto& e : dd->itemButtons) ys.push_back(e->elementRect()->anchored_position().y);
    // The first element starts one header height down, at -40, and each next one is 30 lower.
    EXPECT_EQ(ys, (std::vector<float>{-40, -70, -100, -130}));

    dd->UpdateSizeInfo(DropDownItem::DropDownDirction::Right);
    // A list that opens sideways folds along x, so only the x scale goes to zero.
    EXPECT_EQ(dd->foldScale, Vector3(0, 1, 1));
    EXPECT_FLOAT_EQ(dd->itemButtonRoot->rect().width, 200.0f + 4 * 200.0f);
    // Element 1 lies past the header and element 0: 200 + 1 * 200 = 400.
    EXPECT_EQ(dd->itemButtons[1]->elementRect()->anchored_position(), Vector2(400, 0));
    EXPECT_EQ(dd->itemButtons[1]->elementRect()->anchor_min(), Vector2(0, 0.5f));
}

TEST_F(DropDownItemTest, OpenChooseAndCloseByPressingTheControls) {
    dd->Init(Strings{"Cover", "Garage", "ingame"}, "Cover");
    step();
    ASSERT_TRUE(UiTestDriver::click("Canvas/DropDown/Header"));
    // Open: the mask and then the list lie on top of the canvas.
    EXPECT_FALSE(dd->foldFlag);
    EXPECT_TRUE(dd->menuBgMask->game_object()->active_self());
    ASSERT_EQ(dd->itemButtonRoot->parent(), canvas->transform());
    // Later siblings are drawn over earlier ones and hit first. The list must therefore come after
    // the mask, or the mask would take the presses meant for the elements.
    EXPECT_EQ(dd->itemButtonRoot->get_sibling_index(), canvas->transform()->child_count() - 1);
    EXPECT_EQ(dd->menuBgMask->get_sibling_index(), canvas->transform()->child_count() - 2);
    // The mask was built 10 wide and is stretched to the canvas when the list opens.
    EXPECT_EQ(dd->menuBgMask->rect().width, 800.0f);
    run_for(0.5);
    EXPECT_NEAR(list_scale_y(), 1.0f, 1e-4f);
    EXPECT_NEAR(dd->foldArrowFlag->local_euler_angles().z, 0.0f, 0.01f);

    // Choose: the value event, and the list stays open.
    ASSERT_TRUE(UiTestDriver::click("Canvas/List/Garage"));
    EXPECT_EQ(events, (Strings{"Garage"}));
    EXPECT_EQ(dd->Value(), "Garage");
    EXPECT_EQ(dd->selectValue->text(), "Garage");
    EXPECT_EQ(element_states(), (std::vector<bool>{false, true, false}));
    EXPECT_FALSE(dd->foldFlag);
    // The chosen one again: no event.
    ASSERT_TRUE(UiTestDriver::click("Canvas/List/Garage"));
    EXPECT_EQ(events.size(), 1u);

    // Close on the mask: everything goes back below the control.
    ASSERT_TRUE(UiTestDriver::click("Canvas/Mask"));
    EXPECT_TRUE(dd->foldFlag);
    EXPECT_FALSE(dd->menuBgMask->game_object()->active_self());
    // The parents are restored as soon as the mask is pressed, before the closing motion has run.
    EXPECT_EQ(dd->itemButtonRoot->parent(), dd->transform());
    EXPECT_EQ(dd->menuBgMask->parent(), dd->transform());
    run_for(0.5);
    EXPECT_NEAR(list_scale_y(), 0.0f, 1e-4f);
    EXPECT_NEAR(dd->foldArrowFlag->local_euler_angles().z, 90.0f, 0.01f);
    EXPECT_EQ(events.size(), 1u);
}

// Without a menu root of its own the control lifts itself, and goes back to its place.
TEST_F(DropDownItemTest, ControlThatLiftsItselfReturnsToItsOwnParent) {
    RectTransform* panel = make_rect("Panel", canvas, {0, 0}, {400, 300});
    // "Before" and "After" are created around the move of the control, which puts it at index 1. A
    // return to either end of the panel would then be noticed.
    make_rect("Before", panel->game_object(), {0, 0}, {10, 10});
    dd->transform()->set_parent(panel, true);
    make_rect("After", panel->game_object(), {0, 0}, {10, 10});
    dd->_menuRoot = nullptr;
    dd->Init(Strings{"A", "B"}, "A");
    EXPECT_EQ(dd->transform()->parent(), panel);
    EXPECT_EQ(dd->transform()->get_sibling_index(), 1);
    // The argument is the fold state wanted: false opens the list, true closes it.
    dd->ToggleFold(false);
    EXPECT_EQ(dd->transform()->parent(), canvas->transform());
    EXPECT_EQ(dd->transform()->get_sibling_index(), canvas->transform()->child_count() - 1);
    dd->ToggleFold(true);
    EXPECT_EQ(dd->transform()->parent(), panel);
    EXPECT_EQ(dd->transform()->get_sibling_index(), 1);
    EXPECT_EQ(dd->menuBgMask->parent(), dd->transform());
    EXPECT_FALSE(dd->menuBgMask->game_object()->active_self());
}

TEST_F(DropDownItemTest, MotionTakesTimeInProportionToTheDistanceLeft) {
    // The group is added before Init, and its alpha is expected to rise together with the scale.
    auto* group = dd->itemButtonRoot->game_object()->add_component<engine::CanvasGroup>();
    dd->Init(Strings{"A", "B"}, "A");
    engine::Engine::current().time().set_time_scale(0);  // the list moves on unscaled time
    dd->ToggleFold(false);
    // The full way from 0 to 1 takes half a second. The tolerance is one and a half frames.
    EXPECT_NEAR(seconds_until_scale(1.0f), 0.5, 1.5 / 60);
    EXPECT_NEAR(group->alpha(), 1.0f, 1e-4f);
    dd->ToggleFold(true);
    run_for(0.25);
    float half = list_scale_y();
    // These bounds make sure the motion was caught midway; otherwise the last check would measure
    // a full or an empty way.
    EXPECT_GT(half, 0.1f);
    EXPECT_LT(half, 0.9f);
    dd->ToggleFold(false);
    // Turning back takes half a second times the distance left: from a scale of 0.5 it is 0.25 s,
    // not the full 0.5 s.
    EXPECT_NEAR(seconds_until_scale(1.0f), (1.0f - half) * 0.5f, 1.5 / 60);
}

TEST_F(DropDownItemTest, ArraysOfControlsSkipAndLogDeadEntries) {
    GameObject* other_go = GameObject::create("Other", canvas->transform());
    auto* other = other_go->add_component<DropDownItem>();
    GameObject* gone_go = GameObject::create("Gone", canvas->transform());
    engine::Ref<DropDownItem> gone(gone_go->add_component<DropDownItem>());
    // Destroying the object at once leaves a dead reference at index 1, between two live controls.
    engine::destroy_immediate(gone_go);
    std::vector<engine::Ref<DropDownItem>> items{dd, gone, other};

    DropDownItem::Init(Strings{"A", "B"}, "B", items);
    EXPECT_EQ(dd->Value(), "B");
    // This control has no header, list or template, yet Init still sets its value.
    EXPECT_EQ(other->Value(), "B");
    EXPECT_TRUE(log().has(engine::LogLevel::Error, "Init items Null Element Item At Index 1 -> 0"));

    int calls = 0;
    DropDownItem::AddListener([&calls](DropDownItem*) { ++calls; }, items);
    EXPECT_TRUE(log().has(engine::LogLevel::Error, "AddListener items Null Element Item At Index 1 -> 0"));
    dd->set_Value("A");
    other->set_Value("A");
    // One call comes from each live control, so the dead entry neither stopped the loop nor
    // received a listener.
    EXPECT_EQ(calls, 2);
}

TEST_F(DropDownItemTest, EnumerationFormsListParseAndLogFailures) {
    EXPECT_EQ(DropDownItem::GetEnumStringList<Weather>(), (Strings{"Sunny", "Rain", "Fog"}));
    dd->Init(Weather::Rain);
    EXPECT_EQ(dd->Value(), "Rain");
    EXPECT_EQ(dd->GetEnumValue<Weather>(), Weather::Rain);
    Weather w = Weather::Sunny;
    EXPECT_TRUE(dd->TryGetEnumValue(w));
    EXPECT_EQ(w, Weather::Rain);

    // "Snow" is one of the texts, so Init accepts it, but it is no member of Weather and cannot be
    // parsed.
    dd->Init(Strings{"Sunny", "Snow"}, "Snow");
    EXPECT_THROW(dd->GetEnumValue<Weather>(), EnumParseError);
    // The variable is set to a value the parse would not give, to show that a failed attempt
    // leaves it untouched.
    w = Weather::Fog;
    EXPECT_FALSE(dd->TryGetEnumValue(w));
    EXPECT_EQ(w, Weather::Fog);
    EXPECT_TRUE(log().contains("Parse Value(Snow) to  EnumType(Weather) Exception :"));

    std::vector<engine::Ref<DropDownItem>> items{dd};
    DropDownItem::Init(std::vector<Weather>{Weather::Fog, Weather::Sunny}, Weather::Sunny, items);
    // Given a list of enumerators, the control offers just these, in the order given.
    EXPECT_EQ(dd->itemList, (Strings{"Fog", "Sunny"}));
    EXPECT_EQ(dd->Value(), "Sunny");
}

TEST_F(DropDownItemTest, AutoInitRunsAfterItsDelayOnUnscaledTime) {
    dd->itemList = {"A", "B"};
    // The field is written directly, so the value is in place before the delayed Init, which then
    // keeps it as the selection.
    dd->_value = "B";
    dd->AutoInit = true;
    dd->autoInitDelayTime = 0.5f;
    engine::Engine::current().time().set_time_scale(0);
    step();  // start
    run_for(0.4);
    // At 0.4 s the delay of 0.5 s has not passed. The next 0.2 s carry the time beyond it.
    EXPECT_TRUE(dd->itemButtons.empty());
    run_for(0.2);
    EXPECT_EQ(element_names(), (Strings{"A", "B"}));
    EXPECT_EQ(dd->Value(), "B");
}

} // namespace
