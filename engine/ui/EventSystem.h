#pragma once
// The UI event system: at the input point of each frame it takes the pointer
// from engine::Input (the mouse position and button 0, and the touches when
// there are any, each finger a pointer of its own), finds the topmost graphic under each pointer
// (GraphicRaycaster) and sends the pointer events to its object's handlers:
//
//   enter / exit   to the object under the pointer and its parents, as the
//                  pointer comes onto and leaves them (a finger leaves on release)
//   down           to the nearest handler up from the object hit; the object
//                  that takes the press is that one, or the nearest click
//                  handler when no one handles down
//   up             to the object that took the press, on release
//   click          to it too, when released over the same click handler and
//                  no drag began
//   initialize-potential-drag, begin drag, drag, end drag
//                  to the nearest drag handler up from the object pressed;
//                  the drag begins once the pointer is pixel_drag_threshold
//                  pixels from where it was pressed, and then the press no
//                  longer counts as a click (unless the pressed object is the
//                  one dragged)
//   drop           to the object released over, after a drag
//   select / deselect / update-selected
//                  the selected object (selectables select themselves when
//                  pressed; pressing elsewhere deselects); update-selected each frame
//
// Presses within 0.3 s on the same object count up click_count.
//
// A mouse that stays still with its button up is not looked for on the screen
// again (a tap's pointer, as on a phone, rests where it was let go): what lies
// under it keeps its enter state until the pointer moves or is pressed, or the
// object it is over goes away. A
// window's real mouse hovers (set_hover_while_still): then it is looked for
// every frame, so a panel that comes up under the resting mouse is entered.
// The event system also serves engine::Input::click (the app's "click <path>"
// script step): a press through the pointer at the centre of the object.

#include <map>
#include <set>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

class EventSystem : public Service {
public:
    explicit EventSystem(Engine& engine);
    static EventSystem& current();

    bool enabled() const { return enabled_; }
    void set_enabled(bool value) { enabled_ = value; }
    bool hover_while_still() const { return hover_while_still_; }
    void set_hover_while_still(bool value) { hover_while_still_ = value; }
    int pixel_drag_threshold() const { return drag_threshold_; }
    void set_pixel_drag_threshold(int pixels) { drag_threshold_ = pixels < 0 ? 0 : pixels; }

    GameObject* current_selected_game_object() const { return selected_.get(); }
    void set_selected_game_object(GameObject* selected);
    void set_selected_game_object(GameObject* selected, PointerEventData& data);
    bool already_selecting() const { return selecting_; }

    // The graphics under a screen point, topmost first.
    std::vector<RaycastResult> raycast_all(Vector2 screen_point) const;
    // Whether the pointer is over a UI object (-1: the mouse).
    bool is_pointer_over_game_object(int pointer_id = -1) const;
    // The state of a pointer, none while it is not tracked.
    const PointerEventData* pointer_data(int pointer_id) const;

    // One pass over the pointers (run by the engine at the input point of each frame).
    void process();

    static constexpr int kMousePointerId = -1;
    static constexpr double kDoubleClickTime = 0.3;

private:
    PointerEventData& pointer(int id, Vector2 position);
    void process_mouse();
    void process_touches();
    void process_press(PointerEventData& p, bool pressed, bool released, GameObject* over, bool touch);
    void process_move(PointerEventData& p, GameObject* over);
    void process_drag(PointerEventData& p);
    void handle_pointer_exit_and_enter(PointerEventData& p, GameObject* new_enter);
    void deselect_if_selection_changed(GameObject* over, PointerEventData& p);
    GameObject* raycast_pointer(PointerEventData& p) const;

    Engine& engine_;
    std::map<int, PointerEventData> pointers_;
    std::set<int> touches_down_;
    Ref<GameObject> selected_;
    bool selecting_ = false;
    bool enabled_ = true;
    bool hover_while_still_ = false;
    int drag_threshold_ = 10;
};

} // namespace engine
