/*
 * Drives toggles, a toggle group, a slider and a text field through both their setters and
 * simulated input, and checks which callbacks each change raises. Each test builds its controls
 * under the canvas made in SetUp and collects events in local vectors that the listeners hold by
 * reference. Pointer tests rely on layout: the canvas centre is at screen (400, 300), so an
 * object's screen place is that point plus its offset. Setters act at once, while a press or key
 * needs frames to run before its result can be checked.
 */
#include <vector>

#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UiTestDriver.h"
#include "tests/engine/ui/UiTest.h"

namespace ui_test {
namespace {

class ControlsTest : public UiTest {
protected:
    GameObject* canvas_ = nullptr;
    void SetUp() override { canvas_ = make_canvas(); }

    // The listener keeps a reference to the caller's vector, so the vector must live as long as
    // the toggle can raise events.
    Toggle* make_toggle(const std::string& name, float x, std::vector<bool>& events) {
        Image* bg = make_image(name, canvas_, {x, 0}, {50, 50});
        Image* mark = make_image("Checkmark", bg->game_object(), {0, 0}, {20, 20});
        // The mark lies over the middle of the background, where a click lands. Taking it out of
        // raycasts leaves the background, which carries the Toggle, as the object hit.
        mark->set_raycast_target(false);
        auto* toggle = bg->game_object()->add_component<Toggle>();
        toggle->set_graphic(mark);
        toggle->on_value_changed.add_listener([&events](bool on) { events.push_back(on); });
        return toggle;
    }
};

TEST_F(ControlsTest, ToggleRaisesItsEventOnlyOnAChange) {
    std::vector<bool> events;
    Toggle* toggle = make_toggle("Sound", 0, events);
    EXPECT_TRUE(toggle->is_on());
    // A new toggle is already on, so writing true changes nothing and raises nothing.
    toggle->set_is_on(true);
    EXPECT_TRUE(events.empty());
    toggle->set_is_on(false);
    EXPECT_EQ(events, std::vector<bool>{false});
    EXPECT_FLOAT_EQ(toggle->graphic()->cross_fade_tint().a, 0);
    // The silent write turns it on again without an event. The click below then has an on state to
    // flip, which gives the second false.
    toggle->set_is_on_without_notify(true);
    EXPECT_EQ(events.size(), 1u);
    EXPECT_TRUE(toggle->is_on());
    EXPECT_TRUE(UiTestDriver::click(*toggle->game_object()));
    EXPECT_EQ(events, (std::vector<bool>{false, false}));
    toggle->set_interactable(false);
    UiTestDriver::click(*toggle->game_object());
    EXPECT_EQ(events.size(), 2u);
}

TEST_F(ControlsTest, ToggleGroupKeepsOneOn) {
    std::vector<bool> a_events, b_events;
    Toggle* a = make_toggle("A", -100, a_events);
    Toggle* b = make_toggle("B", 100, b_events);
    // Toggles start on, so B is put off before it joins; otherwise the group would begin with two
    // on. The silent setter also keeps b_events empty.
    b->set_is_on_without_notify(false);
    auto* group = canvas_->add_component<ToggleGroup>();
    a->set_group(group);
    b->set_group(group);

    // One click raises two events: B's own true, and A's false as the group turns A off.
    UiTestDriver::click(*b->game_object());
    EXPECT_TRUE(b->is_on());
    EXPECT_FALSE(a->is_on());
    EXPECT_EQ(a_events, std::vector<bool>{false});
    EXPECT_EQ(b_events, std::vector<bool>{true});

    UiTestDriver::click(*b->game_object());  // the one that is on stays on, silently
    EXPECT_TRUE(b->is_on());
    EXPECT_EQ(b_events.size(), 1u);

    group->set_allow_switch_off(true);
    UiTestDriver::click(*b->game_object());
    EXPECT_FALSE(b->is_on());
    EXPECT_FALSE(group->any_toggles_on());
    EXPECT_EQ(b_events, (std::vector<bool>{true, false}));

    // Enabled again with none on, a group that must keep one on turns its first on.
    group->set_allow_switch_off(false);
    // The group restores its rule when it is enabled, hence the off and on. A is chosen although B
    // was the last one on.
    group->set_enabled(false);
    group->set_enabled(true);
    EXPECT_TRUE(a->is_on());
    EXPECT_EQ(group->get_first_active_toggle(), a);
}

TEST_F(ControlsTest, SliderValueFillAndHandleFollowThePointer) {
    RectTransform* track = make_rect("Slider", canvas_, {0, 0}, {200, 20});
    track->game_object()->add_component<Image>();
    RectTransform* fill_area = make_rect("Fill Area", track->game_object(), {0, 0}, {0, 0});
    // With anchors at opposite corners and no extra size, the area takes the track's whole
    // rectangle. The slider can then place the fill and handle by anchor fractions alone.
    fill_area->set_anchors({0, 0}, {1, 1});
    RectTransform* fill = make_rect("Fill", fill_area->game_object(), {0, 0}, {0, 0});
    RectTransform* handle_area = make_rect("Handle Area", track->game_object(), {0, 0}, {0, 0});
    handle_area->set_anchors({0, 0}, {1, 1});
    RectTransform* handle = make_rect("Handle", handle_area->game_object(), {0, 0}, {20, 20});
    handle->game_object()->add_component<Image>();
    auto* slider = track->game_object()->add_component<Slider>();
    slider->set_fill_rect(fill);
    slider->set_handle_rect(handle);
    slider->set_max_value(10);
    std::vector<float> values;
    slider->on_value_changed.add_listener([&](float v) { values.push_back(v); });

    // 2.5 of the range 0 to 10 is 0.25, which becomes the fill's right anchor and the handle's
    // left one.
    slider->set_value(2.5f);
    EXPECT_FLOAT_EQ(slider->normalized_value(), 0.25f);
    EXPECT_EQ(fill->anchor_max(), Vector2(0.25f, 1));
    EXPECT_EQ(handle->anchor_min(), Vector2(0.25f, 0));
    // 25 is cut to the maximum, and the listener gets the cut value 10, not 25.
    slider->set_value(25);
    EXPECT_FLOAT_EQ(slider->value(), 10);

    // A press on the track jumps there (three quarters along: x = 300 + 50).
    engine().input().set_pointer_position({450, 300});
    engine().input().press_key(KeyCode::Mouse0);
    run_frames(2);
    EXPECT_FLOAT_EQ(slider->value(), 7.5f);
    // Switching to whole numbers rounds the present 7.5 to 8 and counts as a change, so it raises
    // an event.
    slider->set_whole_numbers(true);
    EXPECT_FLOAT_EQ(slider->value(), 8);
    slider->set_value_without_notify(1);
    EXPECT_EQ(values, (std::vector<float>{2.5f, 10, 7.5f, 8}));
    // The silent value 1 is 0.1 of the range. Filled from the right, it covers 0.9 to 1, so the
    // lower anchor moves instead of the upper.
    slider->set_direction(Slider::Direction::RightToLeft);
    EXPECT_EQ(fill->anchor_min(), Vector2(0.9f, 0));
}

TEST_F(ControlsTest, InputFieldTypesWhileFocusedAndEndsOnReturn) {
    Image* bar = make_image("Bar", canvas_, {0, 0}, {300, 30});
    Text* display = make_rect("InputOrder", bar->game_object(), {0, 0}, {300, 30})->game_object()->add_component<Text>();
    // Both texts cover the whole bar, so neither may take the click meant for the field.
    display->set_raycast_target(false);
    Text* hint = make_rect("Placeholder", bar->game_object(), {0, 0}, {300, 30})->game_object()->add_component<Text>();
    hint->set_raycast_target(false);
    auto* field = bar->game_object()->add_component<InputField>();
    field->set_text_component(display);
    field->set_placeholder(hint);
    field->set_character_limit(8);
    std::vector<std::string> ended;
    field->on_end_edit.add_listener([&](const std::string& t) { ended.push_back(t); });

    // Typed text is dropped while the field has no focus; set_text near the end works without it.
    field->append("ignored");
    EXPECT_EQ(field->text(), "");
    EXPECT_TRUE(hint->enabled());
    EXPECT_TRUE(UiTestDriver::click(*bar->game_object()));
    EXPECT_TRUE(field->is_focused());
    field->append("Help");
    // The second piece is cut, not refused: four characters are in, so four of its seven still
    // fit.
    field->append(" me now");
    EXPECT_EQ(field->text(), "Help me ");  // eight characters
    EXPECT_EQ(display->text(), "Help me ");
    EXPECT_FALSE(hint->enabled());

    engine().input().press_key(KeyCode::Return);
    step();
    EXPECT_FALSE(field->is_focused());
    EXPECT_EQ(ended, std::vector<std::string>{"Help me "});
    field->set_text("");
    EXPECT_TRUE(hint->enabled());
    EXPECT_EQ(display->text(), "");
}

} // namespace
} // namespace ui_test
