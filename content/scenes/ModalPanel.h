#pragma once
// Panels that open over a running screen (the pause, win and fail panels, the
// big map, the screenshot pop-up and browser): each draws on a canvas of its
// own, sorted above the driving controls and the cab panel, and covers the
// whole screen so that nothing behind it takes a press while it shows.

#include <vector>

#include "engine/core/Ref.h"

namespace engine {
class Button;
class GameObject;
} // namespace engine

namespace content {

// Above the driving controls and the tip (10), below the economy dialogs (40)
// and the message boxes (50).
inline constexpr int kModalSortingOrder = 30;

// Gives `panel` its own canvas sorted at `order` and a dialog report whose
// back key presses the first of `back` a player could press; a panel of the
// whole 1280x720 screen is stretched over its parent.
void make_modal(engine::GameObject* panel, std::vector<engine::Ref<engine::Button>> back,
                int order = kModalSortingOrder);

} // namespace content
