/*
 * Draws the recorded GUI calls by reducing them to textured triangles and passing these to the
 * renderer in one go. The paint method orders the calls by depth, then a switch breaks each one
 * into quads through small helper lambdas that share one growing list of batches. GUI rectangles
 * count y downwards from the top left while the quads count it upwards, so the helpers flip every
 * rectangle with the height of the screen. Nothing reaches draw_ui_batches until all calls are
 * converted.
 */
#include "engine/render/GuiPainter.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "engine/gui/Gui.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/GlyphAtlas.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

namespace {

const Color kPanel(0.16f, 0.17f, 0.2f, 0.85f);
const Color kButton(0.3f, 0.32f, 0.36f, 0.95f);
const Color kRim(0.78f, 0.8f, 0.84f, 1.0f);

Color Tint(const Color& a, const Color& b) { return Color(a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a); }

} // namespace

void GuiPainter::paint(GlRenderer& renderer, int width, int height) {
    Gui* gui = renderer.engine_.find_service<Gui>();
    if (!gui || gui->calls().empty() || width <= 0 || height <= 0) return;
    const std::vector<GuiCall>& calls = gui->calls();
    std::vector<std::size_t> order(calls.size());
    std::iota(order.begin(), order.end(), 0);
    // Indices are sorted because the call list is const. Stability keeps call order within a
    // depth: depths 0, 5, 0 give the order 1, 0, 2.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return calls[a].depth > calls[b].depth; });

    const float H = static_cast<float>(height);
    std::vector<GlRenderer::UiBatch> batches;
    auto batch_for = [&](unsigned texture, bool alpha_only) -> GlRenderer::UiBatch& {
        // Only the last batch may grow. Adding to an earlier one with the same texture would put
        // the quad beneath whatever was batched in between.
        if (batches.empty() || batches.back().texture != texture || batches.back().alpha_only != alpha_only)
            batches.push_back({texture, alpha_only, false, {0, 0, 0, 0}, {}});
        return batches.back();
    };
    // A rectangle in y-up pixels (x0, y0 bottom left) with its texture coordinates.
    auto quad = [&](GlRenderer::UiBatch& b, float x0, float y0, float x1, float y1, float s0, float t0, float s1, float t1,
                    const Color& c) {
        const GlRenderer::UiVertex v0{x0, y0, s0, t0, c.r, c.g, c.b, c.a}, v1{x0, y1, s0, t1, c.r, c.g, c.b, c.a},
            v2{x1, y1, s1, t1, c.r, c.g, c.b, c.a}, v3{x1, y0, s1, t0, c.r, c.g, c.b, c.a};
        b.vertices.insert(b.vertices.end(), {v0, v1, v2, v0, v2, v3});
    };
    auto panel = [&](const GuiRect& r, const Color& c) {
        // On a screen 600 high, a rectangle at y 10 with height 30 spans 560 to 590 here.
        quad(batch_for(renderer.white_texture_, false), r.x, H - r.y - r.height, r.x + r.width, H - r.y, 0, 0, 1, 1, c);
    };
    auto text = [&](const GuiRect& r, const std::string& s, int px, TextAnchor anchor, const Color& c) {
        if (s.empty() || px <= 0) return;
        unsigned texture = 0;
        const GlyphAtlas* atlas = renderer.atlas_for(false, px, texture, s);
        if (!atlas) return;
        GlyphAtlas::LayoutOptions options;
        options.alignment = anchor;
        options.truncate = false;
        GlRenderer::UiBatch& b = batch_for(texture, true);
        // The inset may exceed a small rectangle: a width of 6 would give -2, so it is held at 0.
        const Rect box(std::round(r.x + 4), std::round(H - r.y - r.height + 2), std::max(0.0f, std::round(r.width - 8)),
                       std::max(0.0f, std::round(r.height - 4)));
        // The t coordinates go in swapped, so the lower edge of the quad gets t1.
        for (const GlyphAtlas::Quad& q : atlas->layout(s, box, options)) quad(b, q.x0, q.y0, q.x1, q.y1, q.s0, q.t1, q.s1, q.t0, c);
    };

    for (std::size_t i : order) {
        const GuiCall& call = calls[i];
        const GuiRect& r = call.rect;
        switch (call.kind) {
        case GuiCall::Kind::Texture:
            if (call.texture)
                quad(batch_for(renderer.texture_for(call.texture), false), r.x, H - r.y - r.height, r.x + r.width, H - r.y,
                     0, 0, 1, 1, call.color);
            break;
        case GuiCall::Kind::Label:
            // A height of 25 gives 17 pixels, 12 is raised to 10 and 40 is cut to 20.
            text(r, call.text, std::clamp(static_cast<int>(r.height * 0.7f), 10, 20), TextAnchor::UpperLeft, call.color);
            break;
        case GuiCall::Kind::Box:
            panel(r, Tint(kPanel, call.color));
            text(r, call.text, 16, TextAnchor::UpperCenter, call.color);
            break;
        case GuiCall::Kind::Button: {
            panel(r, Tint(kRim, call.color));
            // Drawn after the rim and 2 pixels smaller on each side, which leaves the rim showing
            // as a border.
            panel({r.x + 2, r.y + 2, r.width - 4, r.height - 4}, Tint(kButton, call.color));
            text(r, call.text, std::clamp(static_cast<int>(r.height * 0.45f), 10, 24), TextAnchor::MiddleCenter, call.color);
            break;
        }
        }
    }
    renderer.draw_ui_batches(batches, width, height);
}

} // namespace engine
