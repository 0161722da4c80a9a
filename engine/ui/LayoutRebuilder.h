#pragma once
// The layout pass over a hierarchy (see LayoutUtility.h). The engine runs it
// over every root canvas at the render point of each frame; call it directly
// to see positions at once after changing a layout.

namespace engine {

class RectTransform;

class LayoutRebuilder {
public:
    static void force_rebuild_layout_immediate(RectTransform& root);
};

} // namespace engine
