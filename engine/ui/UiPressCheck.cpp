/*
 * Tells whether a press at the centre of a UI object would reach it, and if not, what stands in
 * the way. check rules out hidden objects, then those that take no press, then those not
 * interactable, and last casts a ray at the centre and judges the topmost hit. pressables applies
 * the same check across a subtree or the loaded scenes. Both rely on a current Engine and
 * EventSystem.
 */
#include "engine/ui/UiPressCheck.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/DPadAxis.h"
#include "engine/input/VirtualJoystick.h"
#include "engine/os/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiTestDriver.h"

namespace engine {

namespace {

// Either handler is enough: a Slider acts on the pointer going down, a Toggle on the click.
bool takes_press(const GameObject& go) {
    return ExecuteEvents::can_handle(&go, EventTriggerType::PointerClick) ||
           ExecuteEvents::can_handle(&go, EventTriggerType::PointerDown);
}

// The object's rectangle on the screen, from its world corners.
bool screen_rect(const GameObject& go, Vector2& lo, Vector2& hi) {
    auto* rt = dynamic_cast<RectTransform*>(go.transform());
    if (!rt) return false;
    Rect r = rt->rect();
    Vector3 a = rt->transform_point({r.x, r.y, 0});
    Vector3 b = rt->transform_point({r.x_max(), r.y_max(), 0});
    // A negative scale swaps the two corners, so they are sorted on each axis.
    lo = {std::min(a.x, b.x), std::min(a.y, b.y)};
    hi = {std::max(a.x, b.x), std::max(a.y, b.y)};
    return true;
}

// Why a player cannot see the object; "" when it shows.
std::string hidden_why(const GameObject& go) {
    // The first reason that applies wins, and shown() compares these texts word for word, so
    // changing one here changes its answer.
    if (!go.active_in_hierarchy()) return "switched off";
    for (const Transform* t = go.transform(); t; t = t->parent()) {
        Vector3 s = t->local_scale();
        // A flat scale on x or y, here or in an ancestor, hides everything below it. Tested before
        // the size, because such an object would otherwise be called "of no size", which shown()
        // still accepts.
        if (std::abs(s.x) < 1e-4f || std::abs(s.y) < 1e-4f)
            return t == go.transform() ? std::string("scaled to nothing")
                                       : "inside " + UiPressCheck::path_of(*t->game_object()) + ", scaled to nothing";
    }
    Canvas* canvas = go.get_component_in_parent<Canvas>();
    if (!canvas || !canvas->is_screen_space()) return "not on a screen canvas";
    Vector2 lo, hi;
    if (!screen_rect(go, lo, hi)) return "not a UI object";
    if (hi.x - lo.x < 0.5f || hi.y - lo.y < 0.5f) return "of no size";
    const Screen& screen = Engine::current().screen();
    // Only the centre has to be on the screen: a panel hanging halfway over the edge still passes.
    Vector2 c = (lo + hi) * 0.5f;
    if (c.x < 0 || c.y < 0 || c.x > static_cast<float>(screen.width()) || c.y > static_cast<float>(screen.height()))
        return "off the screen";
    return "";
}

} // namespace

// Looser than check: a missing size, screen canvas or UI rectangle does not count as hidden,
// whereas being switched off, scaled to nothing or off the screen does.
bool UiPressCheck::shown(const GameObject& go) {
    const std::string why = hidden_why(go);
    return why.empty() || why == "of no size" || why == "not on a screen canvas" || why == "not a UI object";
}

std::string UiPressCheck::Answer::describe(std::string_view path) const {
    std::string p(path);
    switch (result) {
    case Result::Pressable: return p + " pressable";
    case Result::NoObject: return "no object " + p;
    case Result::Hidden: return p + " hidden (" + why + ")";
    case Result::Covered: return p + " covered by " + cover;
    case Result::NotPressable: return p + " not pressable (" + why + ")";
    }
    return p;
}

GameObject* UiPressCheck::find_any(std::string_view path) {
    // "/Menu/Play" and "Menu/Play" are the same path: a root named "Menu", then "Play" looked up
    // below it.
    if (!path.empty() && path.front() == '/') path.remove_prefix(1);
    if (path.empty()) return nullptr;
    auto slash = path.find('/');
    std::string_view first = path.substr(0, slash);
    for (Scene* scene : Engine::current().scenes().loaded_scenes_and_kept())
        for (GameObject* root : scene->root_objects()) {
            if (root->name() != first) continue;
            if (slash == std::string_view::npos) return root;
            // Roots may share a name, so when this one lacks the rest of the path the search goes
            // on to the next.
            if (Transform* t = root->transform()->find(path.substr(slash + 1))) return t->game_object();
        }
    return nullptr;
}

// Builds the form find_any reads, without a leading slash. Objects with equal names can share a
// path, so looking it up may return a different one.
std::string UiPressCheck::path_of(const GameObject& go) {
    std::string path = go.name();
    for (const Transform* t = go.transform()->parent(); t; t = t->parent()) path = t->game_object()->name() + "/" + path;
    return path;
}

std::string UiPressCheck::kind_of(const GameObject& go) {
    if (!takes_press(go)) return "";
    // Toggle and Slider are Selectables too, so they must be asked for first or they would be
    // reported as buttons.
    if (go.get_component<Toggle>()) return "toggle";
    if (go.get_component<Slider>()) return "slider";
    if (go.get_component<Selectable>()) return "button";
    if (go.get_component<DPadAxis>()) return "pedal";
    if (go.get_component<VirtualJoystick>()) return "wheel";
    return "control";
}

UiPressCheck::Answer UiPressCheck::check(std::string_view path) {
    GameObject* go = find_any(path);
    if (!go) return Answer{};
    return check(*go);
}

UiPressCheck::Answer UiPressCheck::check(GameObject& target) {
    Answer a;
    a.target = &target;
    a.why = hidden_why(target);
    if (!a.why.empty()) {
        a.result = Result::Hidden;
        return a;
    }
    if (!takes_press(target)) {
        a.result = Result::NotPressable;
        a.why = "it takes no press";
        return a;
    }
    // A Selectable can have a press handler and still ignore the press while not interactable, as
    // Toggle does with clicks.
    if (auto* s = target.get_component<Selectable>(); s && !s->is_interactable()) {
        a.result = Result::NotPressable;
        a.why = "switched off for presses";
        return a;
    }
    Vector2 center;
    UiTestDriver::screen_center(target, center);
    // Only the centre is probed, so an object covered at its edges still counts as pressable.
    auto hits = EventSystem::current().raycast_all(center);
    GameObject* top = hits.empty() ? nullptr : hits.front().game_object.get();
    if (!top) {
        a.result = Result::NotPressable;
        a.why = "no graphic takes the pointer there";
        return a;
    }
    // A label or mark of its own passes the press on; a child that takes
    // presses itself, or anything else on top, takes it.
    bool own = top == &target;
    if (!own && top->transform()->is_child_of(target.transform())) {
        own = true;
        // Climbs from the hit to just below the target. For Play/Icon/Label with Label hit, both
        // Label and Icon are asked, and if either takes presses itself, Play counts as covered.
        for (const Transform* t = top->transform(); t && t != target.transform(); t = t->parent())
            if (takes_press(*t->game_object())) {
                own = false;
                break;
            }
    }
    if (!own) {
        a.result = Result::Covered;
        // Names the object that would get the click rather than the graphic that was hit, so a
        // label on another button is reported as that button; without a handler the hit itself is
        // named.
        GameObject* taker = ExecuteEvents::get_event_handler(top, EventTriggerType::PointerClick);
        a.cover = path_of(taker ? *taker : *top);
        return a;
    }
    a.result = Result::Pressable;
    return a;
}

std::vector<UiPressCheck::Item> UiPressCheck::pressables(std::string_view under) {
    std::vector<Item> out;
    auto visit = [&](GameObject& root) {
        root.visit_hierarchy(false, [&](const GameObject& go) {
            std::string kind = kind_of(go);
            // The kind is tested first, which spares the raycast for objects that take no press.
            if (!kind.empty() && check(const_cast<GameObject&>(go)).ok()) out.push_back({path_of(go), kind});
            return true;
        });
    };
    if (!under.empty()) {
        // An unknown path gives an empty list, just like a subtree with nothing to press.
        if (GameObject* root = find_any(under)) visit(*root);
        return out;
    }
    for (Scene* scene : Engine::current().scenes().loaded_scenes_and_kept())
        for (GameObject* root : scene->root_objects()) visit(*root);
    return out;
}

} // namespace engine
