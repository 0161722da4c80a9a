#pragma once
// Draws the immediate-mode GUI pass (gui/Gui) over the canvases: the calls of
// the last completed pass, higher depths first (lower depths on top), in call
// order within a depth. Textures are stretched over their rectangle and tinted
// with the call's colour; labels are white text from the top left; boxes are
// dark panels with their text centred at the top; buttons are panels with a
// light rim and their text in the middle. Rectangles are screen pixels from
// the top left.

namespace engine {

class GlRenderer;

class GuiPainter {
public:
    // Called by the renderer once per frame it draws, after the canvases.
    static void paint(GlRenderer& renderer, int width, int height);
};

} // namespace engine
