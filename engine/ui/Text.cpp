/*
 * Estimates the room a string needs from the font size and the kind of each character. Known tags
 * are stripped, the rest is split at newlines, and each code point adds half or a whole font size.
 * line_count wraps those widths greedily and serves both the preferred height and the fit test,
 * which fitted_font_size repeats at smaller and smaller sizes. Results are not cached, so the
 * measuring methods scan the text again on each call.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "engine/ui/RectTransform.h"

namespace engine {

ENGINE_CLASS(Text, Graphic, "Text") {}

Text::Text() { color_ = Color(50.0f / 255.0f, 50.0f / 255.0f, 50.0f / 255.0f, 1.0f); }

namespace {

// Decodes one UTF-8 code point at `i` and moves past it (a bad byte counts as one character).
char32_t next_code_point(std::string_view s, std::size_t& i) {
    auto b0 = static_cast<unsigned char>(s[i]);
    // The top bits of the first byte tell how many bytes follow: 0xE3 gives 2, while a stray
    // continuation byte such as 0x81 gives -1.
    int extra = b0 < 0x80 ? 0 : (b0 & 0xE0) == 0xC0 ? 1 : (b0 & 0xF0) == 0xE0 ? 2 : (b0 & 0xF8) == 0xF0 ? 3 : -1;
    // A sequence cut short by the end of the string is taken byte by byte, which keeps reads in
    // bounds and `i` moving, so callers' loops end.
    if (extra <= 0 || i + static_cast<std::size_t>(extra) >= s.size()) {
        ++i;
        return b0;
    }
    // The mask keeps the payload bits of the first byte, and each later byte adds six: E3 81 82
    // goes 0x3, 0xC1, 0x3042.
    char32_t cp = b0 & (0x7F >> (extra + 1));
    for (int k = 1; k <= extra; ++k)
        cp = (cp << 6) | (static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]) & 0x3F);
    i += static_cast<std::size_t>(extra) + 1;
    return cp;
}

bool is_wide(char32_t cp) {
    return (cp >= 0x2E80 && cp <= 0x9FFF) || (cp >= 0xAC00 && cp <= 0xD7AF) || (cp >= 0xF900 && cp <= 0xFAFF) ||
           (cp >= 0xFF00 && cp <= 0xFF60) || (cp >= 0xFFE0 && cp <= 0xFFE6) || (cp >= 0x20000 && cp <= 0x3FFFF);
}

constexpr std::array<std::string_view, 6> kRichTags{"b", "i", "size", "color", "material", "quad"};

// The length of a rich-text tag starting at `at` ('<'), or 0 when it is none.
std::size_t rich_tag_length(std::string_view s, std::size_t at) {
    std::size_t close = s.find('>', at);
    if (close == std::string_view::npos) return 0;
    std::string_view inner = s.substr(at + 1, close - at - 1);
    if (!inner.empty() && inner[0] == '/') inner.remove_prefix(1);
    // For "<size=20>" the name is "size" and the length 9. Names must match exactly, so "<B>"
    // stays visible text; the part after '=' is not checked.
    std::string_view name = inner.substr(0, inner.find('='));
    for (auto tag : kRichTags)
        if (name == tag) return close - at + 1;
    return 0;
}

// Yields one line more than there are newlines, so "" gives one empty line and "a\n" gives two.
// The views point into the caller's string, which must outlive them.
std::vector<std::string_view> split_lines(std::string_view s) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    while (true) {
        std::size_t nl = s.find('\n', start);
        lines.push_back(s.substr(start, nl == std::string_view::npos ? std::string_view::npos : nl - start));
        if (nl == std::string_view::npos) break;
        start = nl + 1;
    }
    return lines;
}

} // namespace

std::string Text::displayed_text() const {
    if (!rich_text_) return text_;
    std::string out;
    out.reserve(text_.size());
    std::string_view s = text_;
    for (std::size_t i = 0; i < s.size();) {
        if (s[i] == '<') {
            if (std::size_t n = rich_tag_length(s, i)) {
                i += n;
                continue;
            }
        }
        out.push_back(s[i++]);
    }
    return out;
}

float Text::estimate_width(std::string_view line) const {
    float em = static_cast<float>(font_size_);
    float w = 0;
    for (std::size_t i = 0; i < line.size();) {
        char32_t cp = next_code_point(line, i);
        if (cp == '\r') continue;
        w += is_wide(cp) ? em : em * 0.5f;
    }
    return w;
}

float Text::preferred_width() const {
    // Held in a local because the split lines are views into it.
    std::string shown = displayed_text();
    float widest = 0;
    for (std::string_view line : split_lines(shown)) widest = std::max(widest, estimate_width(line));
    return widest;
}

int Text::line_count(float em, float width, float* widest_word) const {
    std::string shown = displayed_text();
    // Set before the early return, so the caller can read it for empty text too.
    if (widest_word) *widest_word = 0;
    if (shown.empty()) return 0;
    int lines = 0;
    for (std::string_view line : split_lines(shown)) {
        ++lines;
        // Greedy word wrap; wide characters may break anywhere.
        float current = 0, word = 0;
        for (std::size_t i = 0; i < line.size();) {
            char32_t cp = next_code_point(line, i);
            if (cp == '\r') continue;
            bool wide = is_wide(cp);
            float w = wide ? em : em * 0.5f;
            // A space never starts a new line, even past the width; the next character does the
            // wrapping.
            if (cp == ' ') {
                current += w;
                word = 0;
                continue;
            }
            if (width > 0 && current + w > width && current > 0) {
                ++lines;
                // The unfinished word moves down whole, unless it fills the line by itself and is
                // broken here. With em 10 and width 30, "ab cdef" reaches 30 at 'e'; 'f' wraps,
                // "cde" carries 15 over, and the second line becomes 20.
                current = (word > 0 && word < current) ? word : 0;
            }
            current += w;
            // A broken word keeps counting across its pieces, so widest_word reports its full
            // length; a wide character ends the word.
            word = wide ? 0 : word + w;
            if (widest_word && word > *widest_word) *widest_word = word;
        }
    }
    return lines;
}

float Text::preferred_height() const {
    float width = horizontal_overflow_ == HorizontalWrapMode::Wrap ? rect_transform()->rect().width : 0.0f;
    return static_cast<float>(line_count(static_cast<float>(font_size_), width, nullptr)) * line_height();
}

bool Text::fits_at(int size) const {
    const RectTransform* rt = rect_transform();
    if (!rt) return true;
    const Rect rect = rt->rect();
    // A rectangle without area counts as fitting, so best fit does not shrink the text for it.
    if (rect.width <= 0 || rect.height <= 0) return true;
    const float em = static_cast<float>(size);
    const bool wrap = horizontal_overflow_ == HorizontalWrapMode::Wrap;
    float widest_word = 0;
    const int lines = line_count(em, wrap ? rect.width : 0.0f, &widest_word);
    if (lines == 0) return true;
    const float slack = 0.5f;
    if (static_cast<float>(lines) * em * line_spacing_ > rect.height + slack) return false;
    // Wrapping would split a word wider than the rectangle, so a size that forces this is refused
    // even when the line count fits.
    if (wrap) return widest_word <= rect.width + slack;
    std::string shown = displayed_text();
    // The estimate scales with the size: the width at the font size, scaled.
    const float k = font_size_ > 0 ? em / static_cast<float>(font_size_) : 0.0f;
    for (std::string_view line : split_lines(shown))
        if (estimate_width(line) * k > rect.width + slack) return false;
    return true;
}

int Text::fitted_font_size() const {
    if (!best_fit_ || fits_at(font_size_)) return font_size_;
    // The minimum itself is not tested: it is the answer when nothing larger fits, and overflows()
    // then tells whether it does. A font size already below the minimum is kept, so 8 with a
    // minimum of 10 stays 8.
    for (int size = font_size_ - 1; size > best_fit_min_; --size)
        if (fits_at(size)) return size;
    return std::min(font_size_, best_fit_min_);
}

bool Text::overflows() const { return !fits_at(fitted_font_size()); }

} // namespace engine
