/*
 * Feeds mouse, wheel and touch input to the event system and checks which object gets which event,
 * in what order and with what data. Tests place images or buttons around screen point (400, 300),
 * the canvas centre, attach listeners that count or log, then set input and run frames.
 * UiTestDriver calls finish their press or drag before they return; raw input set on the engine
 * takes effect in later frames. The pointer stays where it was last put, so many presses build on
 * an earlier position.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Mask.h"
#include "engine/ui/UiTestDriver.h"
#include "tests/engine/ui/UiTest.h"

namespace ui_test {
namespace {

class EventSystemTest : public UiTest {
protected:
    GameObject* canvas_ = nullptr;
    void SetUp() override { canvas_ = make_canvas(); }

    // A 100 x 100 button in the middle of the screen counting its clicks.
    Button* make_button(const std::string& name, GameObject* parent, int& clicks) {
        // The click counter is held by reference, so the caller's int must outlive the button's
        // clicks. Every button starts in the same central place, and callers move or reparent them
        // when they must not overlap.
        Image* image = make_image(name, parent, {0, 0}, {100, 100});
        auto* button = image->game_object()->add_component<Button>();
        button->on_click.add_listener([&clicks] { ++clicks; });
        return button;
    }
};

TEST_F(EventSystemTest, MouseWheelScrollsWhatIsUnderThePointerForOneFrame) {
    Image* list = make_image("List", canvas_, {0, 0}, {100, 100});
    std::vector<Vector2> scrolls;
    list->game_object()->add_component<EventTrigger>()->add_entry(EventTriggerType::Scroll).add_listener(
        [&](PointerEventData& data) { scrolls.push_back(data.scroll_delta); });
    Input& input = engine().input();
    input.set_pointer_position({400, 300});
    input.set_mouse_scroll_delta({0, -2});
    // The delta is set once but three frames run. One event shows that the wheel movement is used
    // up by a single frame and not repeated.
    run_frames(3);
    ASSERT_EQ(scrolls.size(), 1u);
    EXPECT_EQ(scrolls[0], Vector2(0, -2));
    input.set_pointer_position({10, 10});  // off the list: nothing scrolls
    input.set_mouse_scroll_delta({0, 1});
    run_frames(2);
    EXPECT_EQ(scrolls.size(), 1u);
}

TEST_F(EventSystemTest, ClickReachesTheTopmostRaycastTargetOnly) {
    int below = 0, above = 0;
    Button* first = make_button("Below", canvas_, below);
    make_button("Above", canvas_, above);  // a later sibling draws on top

    EXPECT_FALSE(UiTestDriver::click(*first->game_object()));  // covered: cannot be pressed
    Input& input = engine().input();
    input.set_pointer_position({400, 300});
    // A click needs the key to go down and come up again, so two frames are run after press_key
    // before the counts are read.
    input.press_key(KeyCode::Mouse0);
    run_frames(2);
    EXPECT_EQ(above, 1);
    EXPECT_EQ(below, 0);

    // An image on top that is no raycast target lets the pointer through.
    GameObject* upper = GameObject::find("Above");
    // This alone opens the way to the button below: the upper button is still active and
    // interactable, but its image no longer stops the ray.
    upper->get_component<Image>()->set_raycast_target(false);
    EXPECT_TRUE(UiTestDriver::click(*first->game_object()));
    EXPECT_EQ(below, 1);
    EXPECT_EQ(above, 1);

    // A panel with a canvas group blocks the button under it, unless the group lets rays through.
    Image* panel = make_image("Panel", canvas_, {0, 0}, {300, 300});
    auto* group = panel->game_object()->add_component<CanvasGroup>();
    // The pointer still rests on (400, 300), inside the panel and both buttons, so no new position
    // is needed.
    input.press_key(KeyCode::Mouse0);
    run_frames(2);
    EXPECT_EQ(below, 1);
    // The panel's image remains a raycast target; the group's setting overrides it and takes the
    // whole panel out of the hit test.
    group->set_blocks_raycasts(false);
    input.press_key(KeyCode::Mouse0);
    run_frames(2);
    EXPECT_EQ(below, 2);

    // A button in a group that is not interactable takes the press but does not click.
    GameObject* holder = make_rect("Holder", canvas_, {0, 0}, {800, 600})->game_object();
    int grouped = 0;
    // The holder covers the screen but has no image, so it hits nothing itself. As the last
    // sibling it puts this button above all the earlier ones.
    Button* inside = make_button("Inside", holder, grouped);
    auto* holder_group = holder->add_component<CanvasGroup>();
    holder_group->set_interactable(false);
    // The disabled state comes from the group on the parent; the button's own interactable flag
    // was never touched.
    EXPECT_EQ(inside->current_selection_state(), Selectable::SelectionState::Disabled);
    // True means that the press reached the object, not that a click handler ran: the count stays
    // 0.
    EXPECT_TRUE(UiTestDriver::click(*inside->game_object()));
    EXPECT_EQ(grouped, 0);
    holder_group->set_interactable(true);
    EXPECT_TRUE(UiTestDriver::click(*inside->game_object()));
    EXPECT_EQ(grouped, 1);
}

TEST_F(EventSystemTest, HigherSortingOrderCanvasIsOnTop) {
    int clicks = 0;
    make_button("Button", canvas_, clicks);
    // Order 5 puts the full-screen cover over the first canvas, so the centre press never reaches
    // the button.
    GameObject* overlay = make_canvas("Overlay", 5);
    make_image("Cover", overlay, {0, 0}, {800, 600});
    engine().input().set_pointer_position({400, 300});
    engine().input().press_key(KeyCode::Mouse0);
    run_frames(2);
    EXPECT_EQ(clicks, 0);
    // At -1 the overlay sorts behind the first canvas and the same press now gets through.
    overlay->get_component<Canvas>()->set_sorting_order(-1);
    engine().input().press_key(KeyCode::Mouse0);
    run_frames(2);
    EXPECT_EQ(clicks, 1);
    // The list holds covered objects too, topmost first, which is why the cover still appears as
    // the second hit.
    auto hits = EventSystem::current().raycast_all({400, 300});
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].game_object->name(), "Button");
    EXPECT_EQ(hits[1].game_object->name(), "Cover");
}

TEST_F(EventSystemTest, HiddenMaskedAndInactiveObjectsAreNotHit) {
    int clicks = 0;
    Button* button = make_button("Button", canvas_, clicks);
    button->transform()->set_local_scale({0, 0, 0});  // hidden by its scale
    EXPECT_FALSE(UiTestDriver::can_press(*button->game_object()));
    button->transform()->set_local_scale({1, 1, 1});

    // Under a mask, only the part inside the mask's rectangle is hit.
    Image* window = make_image("Window", canvas_, {0, 100}, {100, 100});
    // The window's centre is at (400, 400), so it shows y from 350 to 450. The tall button shares
    // that centre but spans 200 to 600, which leaves parts of it outside the mask both above and
    // below.
    window->game_object()->add_component<Mask>();
    int masked = 0;
    Button* tall = make_button("Tall", window->game_object(), masked);
    tall->rect_transform()->set_size_delta({100, 400});
    // This point lies exactly on the lower edge of the first button, which spans y from 250 to
    // 350. The click count of 1 therefore also relies on that edge counting as inside.
    engine().input().set_pointer_position({400, 250});  // outside the window, on the tall button
    engine().input().press_key(KeyCode::Mouse0);
    run_frames(2);
    EXPECT_EQ(masked, 0);
    EXPECT_EQ(clicks, 1);  // the button below got it
    engine().input().set_pointer_position({400, 420});
    engine().input().press_key(KeyCode::Mouse0);
    run_frames(2);
    EXPECT_EQ(masked, 1);

    button->game_object()->set_active(false);
    EXPECT_FALSE(UiTestDriver::can_press(*button->game_object()));
    button->game_object()->set_active(true);
    // The button is active and at full scale again, so the world-space render mode alone is what
    // makes it impossible to press.
    canvas_->get_component<Canvas>()->set_render_mode(Canvas::RenderMode::WorldSpace);
    EXPECT_FALSE(UiTestDriver::can_press(*button->game_object()));
}

TEST_F(EventSystemTest, DragSendsBeginDragAndEndWithDeltas) {
    Image* pad = make_image("Pad", canvas_, {0, 0}, {300, 300});
    auto* trigger = pad->game_object()->add_component<EventTrigger>();
    std::vector<std::string> events;
    std::vector<Vector2> deltas;
    // Builds one listener per event name. The name is kept as a pointer, which is fine for the
    // string literals passed here. The inner check states that dragging is still false while
    // BeginDrag is sent and true for Drag and EndDrag.
    auto record = [&](const char* what) {
        return [&events, &deltas, what](PointerEventData& d) {
            events.push_back(what);
            deltas.push_back(d.delta);
            EXPECT_EQ(d.dragging, std::string(what) != "begin");
        };
    };
    trigger->add_entry(EventTriggerType::BeginDrag).add_listener(record("begin"));
    trigger->add_entry(EventTriggerType::Drag).add_listener(record("drag"));
    trigger->add_entry(EventTriggerType::EndDrag).add_listener(record("end"));

    // Forty units in four moves make 10 each. The first move already crosses the drag threshold,
    // so it sends both begin and drag with the same delta.
    UiTestDriver::drag({400, 300}, {440, 300}, 4);
    ASSERT_EQ(events, (std::vector<std::string>{"begin", "drag", "drag", "drag", "drag", "end"}));
    // The first five entries are the begin and the four drags. The end comes from the release,
    // where the pointer has not moved, so its delta is zero.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(deltas[static_cast<std::size_t>(i)], Vector2(10, 0));
    EXPECT_EQ(deltas[5], Vector2(0, 0));

    // Moves within the threshold are no drag.
    events.clear();
    // Five moves of 1 unit are measured from the press point, and their sum of 5 does not reach
    // the threshold. Not even a begin is sent.
    UiTestDriver::drag({400, 300}, {405, 300}, 5);
    EXPECT_TRUE(events.empty());
}

TEST_F(EventSystemTest, DraggingAwayFromAButtonInADragHandlerCancelsTheClick) {
    Image* list = make_image("List", canvas_, {0, 0}, {400, 400});
    auto* trigger = list->game_object()->add_component<EventTrigger>();
    int drags = 0;
    trigger->add_entry(EventTriggerType::Drag).add_listener([&](PointerEventData&) { ++drags; });
    int clicks = 0;
    Button* button = make_button("Item", list->game_object(), clicks);
    // A trigger on the button with only a click entry does not catch the drag.
    auto* own = button->game_object()->add_component<EventTrigger>();
    int own_clicks = 0;
    // The button's own trigger must not swallow the drag merely by being there: without a drag
    // entry, the search goes on up to the list.
    own->add_entry(EventTriggerType::PointerClick).add_listener([&](PointerEventData&) { ++own_clicks; });

    // The pointer ends 30 units above the centre, still inside the button, which reaches 50 up. So
    // the click is lost to the drag and not because the pointer left the button.
    UiTestDriver::drag({400, 300}, {400, 330}, 3);
    EXPECT_EQ(drags, 3);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(own_clicks, 0);
    // Without a drag, one click serves both components on the object, the Button and the trigger.
    EXPECT_TRUE(UiTestDriver::click(*button->game_object()));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(own_clicks, 1);
}

TEST_F(EventSystemTest, EnterExitDownUpAndClickCount) {
    Image* image = make_image("Spot", canvas_, {0, 0}, {100, 100});
    auto* trigger = image->game_object()->add_component<EventTrigger>();
    std::vector<std::string> events;
    int last_count = 0;
    for (auto [type, name] : {std::pair{EventTriggerType::PointerEnter, "enter"},
                              std::pair{EventTriggerType::PointerExit, "exit"},
                              std::pair{EventTriggerType::PointerDown, "down"},
                              std::pair{EventTriggerType::PointerUp, "up"},
                              std::pair{EventTriggerType::PointerClick, "click"}}) {
        // Each listener captures its own string by value, since the loop's variables are gone by
        // the time events arrive.
        std::string n = name;
        trigger->add_entry(type).add_listener([&events, &last_count, n](PointerEventData& d) {
            events.push_back(n);
            // Every event overwrites this, so the count has to be read before another event, such
            // as the exit, comes in.
            last_count = d.click_count;
        });
    }
    Input& input = engine().input();
    // The pointer is first parked off the image for a frame, so that the next move is a real
    // enter.
    input.set_pointer_position({0, 0});
    step();
    input.set_pointer_position({400, 300});
    step();
    input.press_key(KeyCode::Mouse0);
    run_frames(2);
    input.press_key(KeyCode::Mouse0);
    run_frames(2);
    EXPECT_EQ(last_count, 2);  // a second press within 0.3 s
    input.set_pointer_position({0, 0});
    step();
    EXPECT_EQ(events, (std::vector<std::string>{"enter", "down", "up", "click", "down", "up", "click", "exit"}));

    // A finger enters on touch and leaves on release.
    events.clear();
    // The finger, id 3, touches the image while the mouse stays at (0, 0), so the mouse adds
    // nothing to the log. The touch gives enter and down; its end gives up, click and exit. The
    // empty list after that clears the finger away and must add no event.
    input.set_touches({Touch{3, {400, 300}, {0, 0}, TouchPhase::Began}});
    step();
    input.set_touches({Touch{3, {400, 300}, {0, 0}, TouchPhase::Ended}});
    step();
    input.set_touches({});
    step();
    EXPECT_EQ(events, (std::vector<std::string>{"enter", "down", "up", "click", "exit"}));
}

// A panel comes up under a mouse resting where it was let go: a hovering
// (window) mouse enters it at once; a tap's resting pointer enters it only
// when it moves or is pressed, and a press there without a move still lands.
TEST_F(EventSystemTest, APanelUnderAStillMouseIsEnteredAtOnceOnlyByAHoveringMouse) {
    for (bool hover : {false, true}) {
        SCOPED_TRACE(hover ? "hovering" : "resting");
        EventSystem::current().set_hover_while_still(hover);
        Input& input = engine().input();
        // The pointer settles for two frames before the panel exists, so it is already still when
        // the panel appears under it.
        input.set_pointer_position({400, 300});
        run_frames(2);
        int clicks = 0;
        Button* panel = make_button(hover ? "PanelH" : "PanelR", canvas_, clicks);
        std::vector<std::string> events;
        auto* trigger = panel->game_object()->add_component<EventTrigger>();
        trigger->add_entry(EventTriggerType::PointerEnter).add_listener([&](PointerEventData&) { events.push_back("enter"); });
        run_frames(2);
        EXPECT_EQ(events.size(), hover ? 1u : 0u);
        EXPECT_EQ(EventSystem::current().is_pointer_over_game_object(), hover);
        // The press makes the resting pointer enter the panel. The hovering one is inside already
        // and must not enter twice, so both passes end with one enter.
        input.press_key(KeyCode::Mouse0);
        run_frames(2);
        EXPECT_EQ(clicks, 1);
        EXPECT_EQ(events.size(), 1u);
        EXPECT_TRUE(EventSystem::current().is_pointer_over_game_object());
        // Hiding the panel also clears the place for the next pass, which builds its own panel at
        // the same point.
        panel->game_object()->set_active(false);
        run_frames(2);
        EXPECT_FALSE(EventSystem::current().is_pointer_over_game_object());  // left when it goes away
    }
}

// The mouse let go on one object and put down on another within one frame
// (a finger sliding from pedal to pedal): the first gets its up, the second
// its down and stays pressed.
TEST_F(EventSystemTest, MouseLetGoAndPutDownInOneFrameEndsTheOldPressFirst) {
    std::vector<std::string> events;
    // Offsets of -200 and 200 from the canvas centre put A at screen x 200 and B at 600.
    for (auto [name, x] : {std::pair{"A", -200.0f}, std::pair{"B", 200.0f}}) {
        auto* trigger = make_image(name, canvas_, {x, 0}, {100, 100})->game_object()->add_component<EventTrigger>();
        std::string n = name;
        trigger->add_entry(EventTriggerType::PointerDown).add_listener([&events, n](PointerEventData&) {
            events.push_back(n + " down");
        });
        trigger->add_entry(EventTriggerType::PointerUp).add_listener([&events, n](PointerEventData&) {
            events.push_back(n + " up");
        });
    }
    Input& input = engine().input();
    input.set_pointer_position({200, 300});
    // This holds the button until it is set false, unlike press_key, which lets go by itself; the
    // test needs control of each edge.
    input.set_mouse_button(0, true);
    step();
    // Release, move and press all happen before the next frame. The button is down at both ends of
    // that frame, so comparing states alone would miss the change. The up must still go to A,
    // although the pointer is already over B.
    input.set_mouse_button(0, false);
    input.set_pointer_position({600, 300});
    input.set_mouse_button(0, true);
    // The second frame shows that B is held: no "B up" may appear before the release below.
    run_frames(2);
    EXPECT_EQ(events, (std::vector<std::string>{"A down", "A up", "B down"}));
    input.set_mouse_button(0, false);
    step();
    EXPECT_EQ(events.back(), "B up");

    // A tap within one frame is still a down and an up on the same object.
    events.clear();
    // The reverse case: the button is up before and after the frame, yet both edges have to be
    // delivered. The pointer is still over B.
    input.set_mouse_button(0, true);
    input.set_mouse_button(0, false);
    step();
    EXPECT_EQ(events, (std::vector<std::string>{"B down", "B up"}));
}

TEST_F(EventSystemTest, ClickByPathAndThroughTheInputClickHandler) {
    GameObject* menu = make_rect("Menu", canvas_, {0, 0}, {800, 600})->game_object();
    int clicks = 0;
    make_button("Career", menu, clicks);
    // The driver runs the whole press inside the call, so the count can be checked at once. A path
    // that finds nothing gives false.
    EXPECT_TRUE(UiTestDriver::click("Canvas/Menu/Career"));
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(UiTestDriver::click("Canvas/Menu/Nothing"));

    // The app's "click <path>" step: engine::Input::click presses it over the next two frames.
    GameObject* career = GameObject::find("/Canvas/Menu/Career");
    ASSERT_NE(career, nullptr);
    // The engine's click merely accepts the request. The count is still 1 straight afterwards and
    // rises once the two frames have run.
    EXPECT_TRUE(engine().input().click(*career));
    EXPECT_EQ(clicks, 1);
    run_frames(2);
    EXPECT_EQ(clicks, 2);
    // A press also selects the button it lands on.
    EXPECT_EQ(EventSystem::current().current_selected_game_object(), career);
}

TEST_F(EventSystemTest, SelectionMovesWithPressesAndSendsUpdates) {
    int a_clicks = 0, b_clicks = 0;
    Button* a = make_button("A", canvas_, a_clicks);
    Button* b = make_button("B", canvas_, b_clicks);
    // Both buttons are made in the same central place; moved 200 to each side, neither covers the
    // other.
    a->rect_transform()->set_anchored_position({-200, 0});
    b->rect_transform()->set_anchored_position({200, 0});
    auto* trigger = a->game_object()->add_component<EventTrigger>();
    std::vector<std::string> events;
    trigger->add_entry(EventTriggerType::Select).add_listener([&](PointerEventData&) { events.push_back("select"); });
    trigger->add_entry(EventTriggerType::Deselect).add_listener([&](PointerEventData&) { events.push_back("deselect"); });
    int updates = 0;
    trigger->add_entry(EventTriggerType::UpdateSelected).add_listener([&](PointerEventData&) { ++updates; });

    UiTestDriver::click(*a->game_object());
    EXPECT_TRUE(a->has_selection());
    run_frames(3);
    // At least three, not exactly three, because frames run by the click itself may add updates.
    EXPECT_GE(updates, 3);
    UiTestDriver::click(*b->game_object());
    EXPECT_FALSE(a->has_selection());
    EXPECT_TRUE(b->has_selection());
    // The trigger sits on A alone, so B's selection shows up here just as A's deselect.
    EXPECT_EQ(events, (std::vector<std::string>{"select", "deselect"}));
    // A press on nothing deselects.
    engine().input().set_pointer_position({10, 10});
    engine().input().press_key(KeyCode::Mouse0);
    run_frames(2);
    EXPECT_EQ(EventSystem::current().current_selected_game_object(), nullptr);
}

} // namespace
} // namespace ui_test
