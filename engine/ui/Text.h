#pragma once
// A text drawn in the rectangle. Headless there is no font rasteriser: the
// layout sizes are an estimate from the characters. A character is half the
// font size wide (a full font size for CJK ideographs, kana, Hangul and
// full-width forms), a line is font_size * line_spacing high. With rich text,
// the tags b, i, size, color, material and quad do not count. The preferred
// width is that of the longest line; the preferred height counts the lines,
// wrapped at the rectangle's width when the horizontal overflow wraps.
//
// Best fit (on by default, unlike a plain text box): a text too long for its
// rectangle is drawn at the largest size from its font size down to
// best_fit_min_size at which its wrapped lines fit the rectangle, so a long
// caption shrinks instead of losing its last lines. The renderer measures with
// the real glyphs; fitted_font_size() and overflows() use the estimate, for
// tests and headless runs.

#include <memory>
#include <string>

#include "engine/render/Font.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

class Text : public Graphic, public ILayoutElement {
    ENGINE_COMPONENT(Text)
public:
    enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };
    enum class HorizontalWrapMode { Wrap, Overflow };
    enum class VerticalWrapMode { Truncate, Overflow };

    Text();

    const std::string& text() const { return text_; }
    void set_text(std::string text) { text_ = std::move(text); }
    const std::shared_ptr<Font>& font() const { return font_; }
    void set_font(std::shared_ptr<Font> font) { font_ = std::move(font); }
    int font_size() const { return font_size_; }
    void set_font_size(int size) { font_size_ = size < 0 ? 0 : size; }
    FontStyle font_style() const { return font_style_; }
    void set_font_style(FontStyle style) { font_style_ = style; }
    float line_spacing() const { return line_spacing_; }
    void set_line_spacing(float spacing) { line_spacing_ = spacing; }
    bool support_rich_text() const { return rich_text_; }
    void set_support_rich_text(bool value) { rich_text_ = value; }
    TextAnchor alignment() const { return alignment_; }
    void set_alignment(TextAnchor anchor) { alignment_ = anchor; }
    HorizontalWrapMode horizontal_overflow() const { return horizontal_overflow_; }
    void set_horizontal_overflow(HorizontalWrapMode mode) { horizontal_overflow_ = mode; }
    VerticalWrapMode vertical_overflow() const { return vertical_overflow_; }
    void set_vertical_overflow(VerticalWrapMode mode) { vertical_overflow_ = mode; }

    bool resize_text_for_best_fit() const { return best_fit_; }
    void set_resize_text_for_best_fit(bool value) { best_fit_ = value; }
    int best_fit_min_size() const { return best_fit_min_; }
    void set_best_fit_min_size(int size) { best_fit_min_ = size < 1 ? 1 : size; }
    // The size the text is laid out at: the font size, or with best fit the
    // largest size down to the minimum at which it fits its rectangle.
    int fitted_font_size() const;
    // Whether the text, at its fitted size, reaches out of its rectangle: more
    // lines than its height holds, or a line (unwrapped) or a word wider than it.
    bool overflows() const;

    // The text as shown: without rich-text tags when rich text is on.
    std::string displayed_text() const;
    // Estimated width of a line of displayed text.
    float estimate_width(std::string_view line) const;
    float line_height() const { return static_cast<float>(font_size_) * line_spacing_; }

    float min_width() const override { return 0; }
    float preferred_width() const override;
    float flexible_width() const override { return -1; }
    float min_height() const override { return 0; }
    float preferred_height() const override;
    float flexible_height() const override { return -1; }

private:
    // Whether the text at that size fits the rectangle (always, without a rectangle).
    bool fits_at(int size) const;
    // Lines of the displayed text at that size, wrapped at `width` (0: no wrap), and its widest word.
    int line_count(float em, float width, float* widest_word) const;

    std::string text_;
    std::shared_ptr<Font> font_;
    int font_size_ = 14;
    FontStyle font_style_ = FontStyle::Normal;
    float line_spacing_ = 1.0f;
    bool rich_text_ = true;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontal_overflow_ = HorizontalWrapMode::Wrap;
    VerticalWrapMode vertical_overflow_ = VerticalWrapMode::Truncate;
    bool best_fit_ = true;
    int best_fit_min_ = 10;
};

} // namespace engine
