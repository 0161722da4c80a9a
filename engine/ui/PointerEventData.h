#pragma once
// What a pointer event carries: where the pointer is and was pressed, how far
// it moved since the last frame, which objects it is over, pressed and
// dragging, and whether a handler has used the event. The mouse is pointer
// -1; a finger is its finger id.

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

class GraphicRaycaster;

enum class InputButton { Left, Right, Middle };

// A graphic under a pointer.
struct RaycastResult {
    Ref<GameObject> game_object;
    Ref<GraphicRaycaster> module;
    int sorting_order = 0;  // the effective sorting order of the graphic's canvas
    int canvas_rank = 0;    // draw rank of its root canvas among the root canvases
    int depth = 0;          // draw index inside its root canvas
    Vector2 screen_position{0, 0};
    Vector3 world_position{0, 0, 0};
    bool is_valid() const { return static_cast<bool>(game_object); }
};

struct PointerEventData {
    int pointer_id = -1;
    Vector2 position{0, 0};
    Vector2 delta{0, 0};
    Vector2 press_position{0, 0};
    Vector2 scroll_delta{0, 0};
    InputButton button = InputButton::Left;
    int click_count = 0;
    double click_time = 0;
    bool dragging = false;
    bool eligible_for_click = false;
    bool use_drag_threshold = true;

    Ref<GameObject> pointer_enter;      // the object the pointer is over
    Ref<GameObject> pointer_press;      // the object that took the press (handles down or click)
    Ref<GameObject> raw_pointer_press;  // the object hit when pressed
    Ref<GameObject> last_press;         // the last pointer_press (for click counts)
    Ref<GameObject> pointer_drag;       // the object being dragged
    std::vector<Ref<GameObject>> hovered;
    RaycastResult pointer_current_raycast;
    RaycastResult pointer_press_raycast;

    void use() { used_ = true; }
    bool used() const { return used_; }
    void reset() { used_ = false; }
    bool is_pointer_moving() const { return delta.x != 0.0f || delta.y != 0.0f; }
    bool is_scrolling() const { return scroll_delta.x != 0.0f || scroll_delta.y != 0.0f; }
    GameObject* enter_object() const { return pointer_enter.get(); }
    GameObject* press_object() const { return pointer_press.get(); }
    GameObject* drag_object() const { return pointer_drag.get(); }

private:
    bool used_ = false;
};

} // namespace engine
