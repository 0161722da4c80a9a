/*
 * Works out where an object lies on the screen and feeds pointer input there, so that the event
 * system treats it like a player's. A click by path runs through find(), can_press() and press(),
 * then steps the engine so that the queued press is handled. send() skips the hit test and hands
 * its event straight to the object.
 */
#include "engine/ui/UiTestDriver.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"

namespace engine {

bool UiTestDriver::screen_center(const GameObject& target, Vector2& center) {
    auto* rt = dynamic_cast<RectTransform*>(target.transform());
    if (!rt) return false;
    // The centre is in the rectangle's own space, hence the transform. World x and y are then
    // taken as screen pixels, which can_press() accepts only under a screen-space canvas.
    Vector2 c = rt->rect().center();
    Vector3 world = rt->transform_point({c.x, c.y, 0});
    center = {world.x, world.y};
    return true;
}

bool UiTestDriver::can_press(const GameObject& target) {
    if (!target.active_in_hierarchy()) return false;
    Vector2 center(0, 0);
    if (!screen_center(target, center)) return false;
    Canvas* canvas = target.get_component_in_parent<Canvas>();
    if (!canvas || !canvas->is_screen_space()) return false;
    auto hits = EventSystem::current().raycast_all(center);
    if (hits.empty()) return false;
    // Only the first hit counts, since a graphic of another object on top would get the press
    // instead.
    GameObject* top = hits.front().game_object.get();
    return top && top->transform()->is_child_of(target.transform());
}

bool UiTestDriver::press(GameObject& target) {
    if (!can_press(target)) return false;
    Vector2 center(0, 0);
    // The result can be ignored: can_press() has just got a centre from the same object.
    screen_center(target, center);
    Input& input = Engine::current().input();
    input.set_pointer_position(center);
    input.press_key(KeyCode::Mouse0);
    return true;
}

bool UiTestDriver::click(GameObject& target, double frame_dt) {
    if (!press(target)) return false;
    Engine& engine = Engine::current();
    engine.step(frame_dt);
    // The second frame delivers the release; after one frame the button would still be down.
    engine.step(frame_dt);
    return true;
}

bool UiTestDriver::click(std::string_view path, double frame_dt) {
    GameObject* target = find(path);
    return target && click(*target, frame_dt);
}

void UiTestDriver::drag(Vector2 from, Vector2 to, int steps, double frame_dt) {
    Engine& engine = Engine::current();
    Input& input = engine.input();
    input.set_pointer_position(from);
    input.set_mouse_button(0, true);
    engine.step(frame_dt);
    // From (0,0) to (100,0) in 4 steps the pointer stops at x 25, 50, 75 and 100, and the whole
    // drag takes 6 frames with press and release.
    for (int i = 1; i <= steps; ++i) {
        float t = static_cast<float>(i) / static_cast<float>(steps);
        input.set_pointer_position(from + (to - from) * t);
        engine.step(frame_dt);
    }
    input.set_mouse_button(0, false);
    engine.step(frame_dt);
}

bool UiTestDriver::send(GameObject& target, EventTriggerType type, PointerEventData& data) {
    return ExecuteEvents::execute(&target, data, type);
}

bool UiTestDriver::send(GameObject& target, EventTriggerType type) {
    PointerEventData data;
    Vector2 center(0, 0);
    if (screen_center(target, center)) {
        data.position = center;
        data.press_position = center;
    }
    return send(target, type, data);
}

GameObject* UiTestDriver::find(std::string_view path) {
    // "Canvas/Menu" and "/Canvas/Menu" reach the same object.
    if (!path.empty() && path.front() == '/') return GameObject::find(path);
    return GameObject::find("/" + std::string(path));
}

} // namespace engine
