#pragma once
// The one look of the game's controls, put on a built hierarchy: every button
// and toggle drawn as a plain box gets the rounded, shaded button picture
// (nine-sliced, in its own colour), and a control whose name the icon table
// knows shows its icon beside its caption (or above it on a square button).
// The driving controls (pedals, steering wheel) are drawn as themselves.
// A caption of symbols only ("<", "II") gives way to the icon. A panel (an
// object named "...Panel..." smaller than the screen, drawn as a plain box)
// becomes a rounded card with a border and shade, in its own colour.

#include <string_view>

namespace engine {
class GameObject;
}

class ButtonLook {
public:
    // Dresses every control under the root (inactive ones included).
    static void dress(engine::GameObject& root);
    // The icon picture's name for a control, from its own name and its
    // parent's ("TruckUi/Left" before "Left"); empty when it has none.
    static std::string_view icon_for(std::string_view parent, std::string_view name);
    // The picture that stands for the whole control (pedals, wheel); empty for none.
    static std::string_view picture_for(std::string_view name);
};
