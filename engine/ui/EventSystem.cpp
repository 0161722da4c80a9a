/*
 * Turns mouse and touch input into UI events once per frame, from the Phase::Input hook. process()
 * sends UpdateSelected to the selected object, then handles the fingers and last the mouse. For
 * each pointer it refreshes an entry in pointers_, raycasts, and runs press, hover and drag in
 * that order. The entry carries the press, drag and hover state from frame to frame, so each step
 * builds on what earlier ones left there. Handlers may destroy objects in the middle of a step,
 * which is why several targets are fetched again after an event.
 */
#include "engine/ui/EventSystem.h"

#include "engine/input/Input.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/UiTestDriver.h"

namespace engine {

EventSystem::EventSystem(Engine& engine) : engine_(engine) {
    engine.add_phase_hook(Phase::Input, [this] { process(); });
    engine.input().set_click_handler([](GameObject& target) { return UiTestDriver::press(target); });
}

EventSystem& EventSystem::current() { return Engine::current().service<EventSystem>(); }

void EventSystem::set_selected_game_object(GameObject* selected) {
    PointerEventData blank;
    set_selected_game_object(selected, blank);
}

void EventSystem::set_selected_game_object(GameObject* selected, PointerEventData& data) {
    // Select and Deselect handlers run inside this function and may call it again. Such a nested
    // change is refused with an error, even for the object already selected, because this check
    // comes first.
    if (selecting_) {
        log_error("Attempting to select " + (selected ? selected->name() : std::string("nothing")) +
                  " while already selecting an object.");
        return;
    }
    if (selected_.get() == selected) return;
    selecting_ = true;
    ExecuteEvents::execute(selected_.get(), data, EventTriggerType::Deselect);
    // Changed between the two events: a Deselect handler still finds the old object selected, a
    // Select handler already finds the new one.
    selected_ = selected;
    ExecuteEvents::execute(selected, data, EventTriggerType::Select);
    selecting_ = false;
}

std::vector<RaycastResult> EventSystem::raycast_all(Vector2 screen_point) const {
    return GraphicRaycaster::raycast_all(screen_point);
}

bool EventSystem::is_pointer_over_game_object(int pointer_id) const {
    const PointerEventData* p = pointer_data(pointer_id);
    return p && p->pointer_enter;
}

// Points into pointers_ and is not to be kept across frames: a finger's entry is erased when the
// finger is released.
const PointerEventData* EventSystem::pointer_data(int pointer_id) const {
    auto it = pointers_.find(pointer_id);
    return it == pointers_.end() ? nullptr : &it->second;
}

void EventSystem::process() {
    if (!enabled_) return;
    if (GameObject* selected = selected_.get()) {
        PointerEventData blank;
        ExecuteEvents::execute(selected, blank, EventTriggerType::UpdateSelected);
    }
    // Fingers and the mouse are pointers of their own: a finger goes down
    // while the mouse holds another object (several fingers on a phone).
    if (engine_.input().touch_count() > 0 || !touches_down_.empty()) process_touches();
    process_mouse();
}

PointerEventData& EventSystem::pointer(int id, Vector2 position) {
    // An existing entry is reused, which is how the pressed object, drag target and hovered
    // objects survive from one frame to the next.
    auto [it, created] = pointers_.try_emplace(id);
    PointerEventData& p = it->second;
    p.pointer_id = id;
    p.reset();
    // Has to come before the position is overwritten. Moving from (10, 10) to (13, 14) gives (3,
    // 4); a new pointer has no earlier position and starts with no movement.
    p.delta = created ? Vector2(0, 0) : position - p.position;
    p.position = position;
    p.scroll_delta = {0, 0};
    p.button = InputButton::Left;
    return p;
}

GameObject* EventSystem::raycast_pointer(PointerEventData& p) const {
    auto hits = raycast_all(p.position);
    // The first hit counts as what the pointer is on; with no hit an empty result replaces last
    // frame's.
    p.pointer_current_raycast = hits.empty() ? RaycastResult{} : hits.front();
    return p.pointer_current_raycast.game_object.get();
}

void EventSystem::process_mouse() {
    Input& input = engine_.input();
    const bool down = input.get_mouse_button_down(0), up = input.get_mouse_button_up(0);
    // A pointer that stays where it was, with its button up, changes nothing:
    // without hovering, its look at the screen is left out (see the header),
    // unless what it was over has gone.
    auto known = pointers_.find(kMousePointerId);
    auto still_over = [](const PointerEventData& p) {
        return !p.pointer_enter || p.pointer_enter->active_in_hierarchy();
    };
    if (!hover_while_still_ && known != pointers_.end() && known->second.position == input.mouse_position() &&
        !down && !up && !input.get_mouse_button(0) && input.mouse_scroll_delta() == Vector2(0, 0) &&
        still_over(known->second)) {
        // Even on this short path the per-frame values are cleared, or last frame's movement and
        // scroll would still be readable.
        known->second.reset();
        known->second.delta = {0, 0};
        known->second.scroll_delta = {0, 0};
        return;
    }
    PointerEventData& p = pointer(kMousePointerId, input.mouse_position());
    GameObject* over = raycast_pointer(p);
    if (down && up && input.get_mouse_button(0)) {
        // Let go and put down again within one frame: the old press ends
        // before the new one starts, so that the object pressed before gets
        // its pointer-up (a pedal let go) and the new one stays held.
        process_press(p, false, true, over, false);
        process_press(p, true, false, over, false);
    } else {
        // A press and release in one frame that leave the button up also come here;
        // process_press() handles the press first, so this is a full click.
        process_press(p, down, up, over, false);
    }
    // Reads the object from the raycast result again, as a press handler may have destroyed it
    // since.
    process_move(p, p.pointer_current_raycast.game_object.get());
    process_drag(p);
    // The wheel scrolls what is under the pointer.
    if (over && input.mouse_scroll_delta() != Vector2(0, 0)) {
        p.scroll_delta = input.mouse_scroll_delta();
        ExecuteEvents::execute_hierarchy(over, p, EventTriggerType::Scroll);
    }
}

void EventSystem::process_touches() {
    // A copy, so the loop does not depend on the input's own list while handlers run.
    const std::vector<Touch> touches = engine_.input().touches();
    std::set<int> seen;
    for (const Touch& touch : touches) {
        int id = touch.finger_id;
        seen.insert(id);
        bool known = touches_down_.count(id) > 0;
        bool ending = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
        bool pressed = !known;  // a finger seen for the first time (it may also end in this frame)
        bool released = ending;
        PointerEventData& p = pointer(id, touch.position);
        GameObject* over = raycast_pointer(p);
        process_press(p, pressed, released, over, true);
        if (!released) {
            touches_down_.insert(id);
            process_move(p, p.pointer_current_raycast.game_object.get());
            process_drag(p);
        } else {
            touches_down_.erase(id);
            // Drops all the finger's state, last_press included, so a new touch with the same id
            // starts again at click count 1.
            pointers_.erase(id);
        }
    }
    // Fingers that went away without an end phase are released where they were.
    std::vector<int> gone;
    // Collected first, because erasing from touches_down_ while looping over it would break the
    // loop.
    for (int id : touches_down_)
        if (!seen.count(id)) gone.push_back(id);
    for (int id : gone) {
        auto it = pointers_.find(id);
        if (it != pointers_.end()) {
            // Passing the entry's own last position makes the delta zero.
            PointerEventData& p = pointer(id, it->second.position);
            GameObject* over = raycast_pointer(p);
            process_press(p, false, true, over, true);
            pointers_.erase(id);
        }
        touches_down_.erase(id);
    }
}

// Runs the press part before the release part, so one call with both flags set makes a complete
// click. The over object is what the pointer is on now, while the entry remembers what was pressed
// and what may be dragged.
void EventSystem::process_press(PointerEventData& p, bool pressed, bool released, GameObject* over, bool touch) {
    if (pressed) {
        p.eligible_for_click = true;
        p.delta = {0, 0};
        p.dragging = false;
        p.use_drag_threshold = true;
        p.press_position = p.position;
        p.pointer_press_raycast = p.pointer_current_raycast;
        // Comes before PointerDown, so that a selection made by the down handler is not cleared
        // again.
        deselect_if_selection_changed(over, p);
        // A finger does not hover before it touches, so the object gets its enter event here,
        // ahead of the down event.
        if (touch && p.pointer_enter.get() != over) handle_pointer_exit_and_enter(p, over);

        GameObject* pressed_object = ExecuteEvents::execute_hierarchy(over, p, EventTriggerType::PointerDown);
        // When nothing takes the down event, the nearest click handler becomes the pressed object,
        // so it can still be clicked.
        if (!pressed_object) pressed_object = ExecuteEvents::get_event_handler(over, EventTriggerType::PointerClick);
        double now = engine_.time().unscaled_time();
        // Pressing the same object again within kDoubleClickTime of the previous press counts 2,
        // then 3 and so on; another object or a longer pause starts at 1.
        if (pressed_object && pressed_object == p.last_press.get() && now - p.click_time < kDoubleClickTime)
            ++p.click_count;
        else
            p.click_count = 1;
        p.pointer_press = pressed_object;
        p.raw_pointer_press = over;
        p.click_time = now;
        // Looked up apart from the pressed object: a press on a button inside a draggable panel
        // has the button as pointer_press and the panel as pointer_drag.
        p.pointer_drag = ExecuteEvents::get_event_handler(over, EventTriggerType::Drag);
        // Sent at the press, before any dragging. As the threshold flag was set above, a handler
        // can clear it here to have the drag begin with the first movement.
        if (GameObject* drag = p.pointer_drag.get())
            ExecuteEvents::execute(drag, p, EventTriggerType::InitializePotentialDrag);
    }
    if (released) {
        GameObject* press = p.pointer_press.get();
        // Goes to the object that was pressed, wherever the pointer is now.
        ExecuteEvents::execute(press, p, EventTriggerType::PointerUp);
        GameObject* click_handler = ExecuteEvents::get_event_handler(over, EventTriggerType::PointerClick);
        press = p.pointer_press.get();  // the up handler may have destroyed it
        // A click needs the release to lead to the same handler as the press. A release that makes
        // a click sends no Drop, even after a drag.
        if (press && press == click_handler && p.eligible_for_click)
            ExecuteEvents::execute(press, p, EventTriggerType::PointerClick);
        else if (p.pointer_drag && p.dragging)
            ExecuteEvents::execute_hierarchy(over, p, EventTriggerType::Drop);
        p.eligible_for_click = false;
        // Kept after the release only for counting repeated clicks at the next press.
        p.last_press = p.pointer_press;
        p.pointer_press = nullptr;
        p.raw_pointer_press = nullptr;
        // EndDrag follows Drop, so the drop target is told first while dragging is still true.
        if (GameObject* drag = p.pointer_drag.get(); drag && p.dragging)
            ExecuteEvents::execute(drag, p, EventTriggerType::EndDrag);
        p.dragging = false;
        p.pointer_drag = nullptr;
        if (touch) {
            handle_pointer_exit_and_enter(p, nullptr);
        } else if (over != p.pointer_enter.get()) {
            // The first call exits everything, shared parents included, and the second enters the
            // new object's chain afresh. A single call would leave the shared parents untouched.
            handle_pointer_exit_and_enter(p, nullptr);
            handle_pointer_exit_and_enter(p, over);
        }
    }
}

void EventSystem::process_move(PointerEventData& p, GameObject* over) { handle_pointer_exit_and_enter(p, over); }

void EventSystem::process_drag(PointerEventData& p) {
    GameObject* drag = p.pointer_drag.get();
    if (!p.is_pointer_moving() || !drag) return;
    if (!p.dragging) {
        Vector2 d = p.press_position - p.position;
        float threshold = static_cast<float>(drag_threshold_);
        // Compares squared lengths and so needs no square root: with a threshold of 10, a move of
        // (6, 8) gives 36 + 64 = 100 and begins the drag.
        if (!p.use_drag_threshold || glm::dot(d, d) >= threshold * threshold) {
            ExecuteEvents::execute(drag, p, EventTriggerType::BeginDrag);
            p.dragging = true;
        }
    }
    if (!p.dragging) return;
    // Once a drag runs on another object, the pressed one gets its PointerUp early and loses the
    // click: dragging a panel by a button on it does not click the button. If both are the same
    // object, the press stays and a click may still follow.
    if (p.pointer_press.get() != p.pointer_drag.get()) {
        ExecuteEvents::execute(p.pointer_press.get(), p, EventTriggerType::PointerUp);
        p.eligible_for_click = false;
        p.pointer_press = nullptr;
        p.raw_pointer_press = nullptr;
    }
    // Fetched again rather than using drag, since the handlers above may have destroyed the
    // object.
    ExecuteEvents::execute(p.pointer_drag.get(), p, EventTriggerType::Drag);
}

namespace {
// Returns the nearest object that is a or b itself or a parent of both. Null means no shared
// parent, and the exit and enter walks then run up to the scene root.
GameObject* find_common_root(GameObject* a, GameObject* b) {
    if (!a || !b) return nullptr;
    for (GameObject* x = a; x; x = x->parent_object())
        for (GameObject* y = b; y; y = y->parent_object())
            if (x == y) return x;
    return nullptr;
}
} // namespace

// Sends events only for the part of the hierarchy that changes. Moving from A to B, both children
// of P, exits A and enters B, while P hears nothing. Both walks go from the inner object outwards
// and stop below the common parent.
void EventSystem::handle_pointer_exit_and_enter(PointerEventData& p, GameObject* new_enter) {
    if (!new_enter || !p.pointer_enter) {
        // Loops over a copy, so a handler that leads to changes in p.hovered does not disturb the
        // loop.
        auto hovered = p.hovered;
        for (auto& h : hovered) ExecuteEvents::execute(h.get(), p, EventTriggerType::PointerExit);
        p.hovered.clear();
        if (!new_enter) {
            p.pointer_enter = nullptr;
            return;
        }
    }
    if (p.pointer_enter.get() == new_enter) return;
    GameObject* common = find_common_root(p.pointer_enter.get(), new_enter);
    if (GameObject* old = p.pointer_enter.get()) {
        for (GameObject* go = old; go && go != common; go = go->parent_object()) {
            ExecuteEvents::execute(go, p, EventTriggerType::PointerExit);
            // Removes the object just left, along with entries whose object has gone.
            std::erase_if(p.hovered, [go](const Ref<GameObject>& h) { return !h || h.get() == go; });
        }
    }
    p.pointer_enter = new_enter;
    for (GameObject* go = new_enter; go && go != common; go = go->parent_object()) {
        ExecuteEvents::execute(go, p, EventTriggerType::PointerEnter);
        p.hovered.emplace_back(go);
    }
}

void EventSystem::deselect_if_selection_changed(GameObject* over, PointerEventData& p) {
    GameObject* handler = ExecuteEvents::get_event_handler(over, EventTriggerType::Select);
    // Only ever clears the selection; the pressed object has to select itself. A press on a child
    // of the selected object leads to the same handler and keeps the selection.
    if (handler != selected_.get()) set_selected_game_object(nullptr, p);
}

} // namespace engine
