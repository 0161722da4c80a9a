#pragma once
// Glyphs of a TrueType font rasterised at one pixel size into a single-channel
// atlas (stb_truetype), and the layout of a UI text in a rectangle with them:
// lines wrapped at word boundaries, aligned, and cut where they leave the
// rectangle. The game ships no font file of its own: DejaVu Sans from the
// system's fonts serves (fonts-dejavu-core), bold for bold styles, and a
// character it lacks (Chinese, Japanese, Korean) comes from WenQuanYi Micro
// Hei (fonts-wqy-microhei) once a text asks for it.
//
// Layout coordinates are pixels with y up; the atlas' rows are top first, so
// a glyph's top edge has the smaller t.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Rect.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

class GlyphAtlas {
public:
    struct Quad {
        float x0, y0, x1, y1;  // bottom left, top right
        float s0, t0, s1, t1;  // t0 at the top edge
    };
    struct LayoutOptions {
        float line_spacing = 1.0f;
        TextAnchor alignment = TextAnchor::UpperLeft;
        bool wrap = true;        // wrap at the rectangle's width
        bool truncate = true;    // drop lines that do not fit below
    };

    // Loads the font (bold or regular) at the pixel size; an atlas without
    // glyphs (and a logged error) when no font file can be read.
    GlyphAtlas(bool bold, int pixel_size);
    // The default font file for a style; empty when the system has none.
    static std::string font_path(bool bold);
    // The font for characters the default one lacks; empty when the system has none.
    static std::string fallback_font_path();
    // Packs the characters of the text not in the atlas yet, from the default
    // font or else the fallback one; true when the atlas changed (its bitmap
    // must be uploaded again). A character no font has shows as "?".
    bool add_glyphs(std::string_view text);

    bool valid() const { return !bitmap_.empty(); }
    int pixel_size() const { return pixel_size_; }
    int width() const { return width_; }
    int height() const { return height_; }
    const std::vector<std::uint8_t>& bitmap() const { return bitmap_; }

    // Advance of a line of UTF-8 text in pixels.
    float line_width(std::string_view line) const;
    std::vector<Quad> layout(std::string_view text, const Rect& rect, const LayoutOptions& options) const;
    // The largest pixel size from this atlas' size down to `min_size` at which
    // the text's layout fits the rectangle (no line wider, no line cut below),
    // measured with these glyphs scaled to each size; `min_size` when none fits.
    int best_fit_size(std::string_view text, float width, float height, const LayoutOptions& options,
                      int min_size) const;
    // The lines of a layout (the wrapped text), for tests and measuring.
    std::vector<std::string> wrap_lines(std::string_view text, float width, bool wrap) const;

private:
    struct Glyph {
        std::uint32_t codepoint;
        float x0, y0, x1, y1;   // offsets from the pen on the baseline, y down
        float s0, t0, s1, t1;
        float advance;
    };
    const Glyph* find(std::uint32_t codepoint) const;
    float advance(std::uint32_t codepoint) const;
    // (Re)packs the fixed ranges and the characters added since into a new bitmap.
    void pack();

    bool bold_;
    int pixel_size_;
    std::vector<int> extra_main_, extra_fallback_;  // added characters, by the font they come from
    std::vector<std::uint32_t> absent_;             // asked for, in no font (sorted)
    int width_ = 0, height_ = 0;
    float ascent_ = 0, descent_ = 0;
    std::vector<std::uint8_t> bitmap_;
    std::vector<Glyph> glyphs_;  // sorted by codepoint
};

// Decodes the next code point of UTF-8 text (U+FFFD for a broken sequence).
std::uint32_t next_codepoint(std::string_view text, std::size_t& at);

} // namespace engine
