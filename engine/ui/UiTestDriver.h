#pragma once
// Drives the UI as a player would, through engine::Input and the real event
// system (hit tests included), for tests and for the app's "click <path>"
// script step. Paths are object paths from a scene root ("Canvas/Menu/Career").

#include <string_view>

#include "engine/core/Math.h"
#include "engine/ui/EventInterfaces.h"

namespace engine {

class GameObject;
struct PointerEventData;

class UiTestDriver {
public:
    static constexpr double kFrame = 1.0 / 60.0;

    // The centre of an object's rectangle in screen pixels (false without a rect transform).
    static bool screen_center(const GameObject& target, Vector2& center);
    // Whether a press at the object's centre would land on it (or on one of its
    // children): it is active, under a screen-space canvas, and the topmost
    // graphic there is its own.
    static bool can_press(const GameObject& target);
    // Puts the pointer on the object's centre and queues a press of the
    // primary button: down in the next frame, up in the frame after. False,
    // with nothing queued, when the object cannot be pressed.
    static bool press(GameObject& target);
    // Presses the object and runs the two frames of the press and release.
    static bool click(GameObject& target, double frame_dt = kFrame);
    static bool click(std::string_view path, double frame_dt = kFrame);
    // Presses at `from`, moves in `steps` equal steps (one frame each) to `to`, releases.
    static void drag(Vector2 from, Vector2 to, int steps, double frame_dt = kFrame);
    // Delivers one event to that object only (no hit test); true when a handler took it.
    static bool send(GameObject& target, EventTriggerType type, PointerEventData& data);
    // The same with event data for the pointer at the object's centre.
    static bool send(GameObject& target, EventTriggerType type);
    // An active object by path from its scene root.
    static GameObject* find(std::string_view path);
};

} // namespace engine
