#pragma once
// Whether a player could press a UI object now, and why not: the app's
// "click", "hold" and "list" script steps ask it before they press.
//
// A press needs the object itself to take a press (a button, toggle, slider,
// pedal or another pointer handler on the object, not on a parent or child),
// to be shown (active, not scaled to nothing, on the screen), and its centre
// not to be covered by another object's graphic (its own children's labels
// and marks do not count, a child that takes presses itself does).

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;

class UiPressCheck {
public:
    enum class Result { Pressable, NoObject, Hidden, Covered, NotPressable };

    struct Answer {
        Result result = Result::NoObject;
        GameObject* target = nullptr;   // the object named, when there is one
        std::string why;                // what hides it or why it takes no press
        std::string cover;              // the path of the object over it (Covered)
        bool ok() const { return result == Result::Pressable; }
        // "no object P", "P hidden (...)", "P covered by Q", "P not pressable (...)"
        std::string describe(std::string_view path) const;
    };

    // The object at a path from its scene root, active or not.
    static GameObject* find_any(std::string_view path);
    // The object's path from its scene root ("Canvas/Menu/Career").
    static std::string path_of(const GameObject& go);
    // "button", "toggle", "slider", "pedal", "wheel" or "control"; "" when the
    // object itself takes no press.
    static std::string kind_of(const GameObject& go);

    // Whether the object shows: active, not scaled to nothing, its centre on
    // the screen (for UI objects under a canvas).
    static bool shown(const GameObject& go);

    static Answer check(std::string_view path);
    static Answer check(GameObject& target);

    struct Item {
        std::string path;
        std::string kind;
    };
    // Every object of the loaded scenes (or under `under`, a path) that a
    // player could press now, in hierarchy order.
    static std::vector<Item> pressables(std::string_view under = {});
};

} // namespace engine
