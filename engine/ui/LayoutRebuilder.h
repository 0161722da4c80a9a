#pragma once
// The layout pass (see LayoutUtility.h) over the enabled layout controllers:
// for each axis, horizontal first, the groups compute their sizes from the
// deepest up, then the controllers apply them from the top down (on one
// object, the controllers of its own size first). The engine runs it over
// every enabled controller at the render point of each frame; call
// force_rebuild_layout_immediate to see positions at once after a change.

#include <vector>

namespace engine {

class Component;
class RectTransform;

class LayoutRebuilder {
public:
    // The pass over the controllers on `root` and below it.
    static void force_rebuild_layout_immediate(RectTransform& root);
    static void rebuild(const std::vector<Component*>& controllers);
};

} // namespace engine
