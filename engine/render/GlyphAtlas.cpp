/*
 * Packs a font's glyphs into one bitmap and places the characters of a text as textured quads. The
 * constructor reads the font's metrics and packs the fixed ranges; add_glyphs gathers further
 * characters by the font that has them and packs everything anew. Measuring and layout only read
 * the resulting sorted glyph table, so a text's characters have to be added before it is laid out,
 * or they show as "?". Wrapping is shared by best_fit_size and layout, which keeps their line
 * breaks alike. The font bytes are shared by the atlases and stay in memory, because stb_truetype
 * reads from them in place.
 */
#include "engine/render/GlyphAtlas.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb_rect_pack.h>
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_truetype.h>

#include "engine/core/Log.h"

namespace engine {

namespace {

// The code points packed: Latin (with its supplement and extension A),
// Greek and Cyrillic, and a few symbols the UI uses.
struct Range {
    // A start and a length, not an end: {0x400, 0x60} covers 0x400 to 0x45F.
    std::uint32_t first, count;
};
// The ranges must not overlap, since pack() adds one glyph for each entry. The first has to hold
// 32 to 126: add_glyphs skips plain ASCII because of it, and "?" stands in for missing characters.
constexpr Range kRanges[] = {{32, 95}, {160, 224}, {0x370, 0x90}, {0x400, 0x60}, {0x2010, 0x20}, {0x20AC, 1},
                             {0x2190, 4}, {0x2605, 2}};

// The fonts a process reads, each once, when first needed: regular, bold,
// and the fallback for what the Latin font lacks (Chinese, Japanese and Korean
// texts among them). None (and one logged error) when the system has no such file.
enum class FontSlot { Regular, Bold, Fallback };

// The returned pointer stays good for the rest of the process, as a slot's bytes are filled once
// and not changed again.
const std::vector<unsigned char>* cached_font(FontSlot slot) {
    static std::vector<unsigned char> files[3];
    static bool loaded[3] = {false, false, false};
    const auto i = static_cast<std::size_t>(slot);
    if (!loaded[i]) {
        // Set before the file is read, so that a missing font is looked for and logged once
        // instead of at each call.
        loaded[i] = true;
        const std::string path = slot == FontSlot::Fallback ? GlyphAtlas::fallback_font_path()
                                                            : GlyphAtlas::font_path(slot == FontSlot::Bold);
        std::ifstream in(path, std::ios::binary);
        if (in) files[i].assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        if (files[i].empty())
            log_error(slot == FontSlot::Fallback ? std::string("No font for the characters the main font lacks: they show as \"?\"")
                                                 : "No font to draw text with: " +
                                                       (path.empty() ? std::string("DejaVuSans.ttf") : path));
    }
    return files[i].empty() ? nullptr : &files[i];
}

const std::vector<unsigned char>* font_file(bool bold) { return cached_font(bold ? FontSlot::Bold : FontSlot::Regular); }
const std::vector<unsigned char>* fallback_file() { return cached_font(FontSlot::Fallback); }

} // namespace

// `at` must lie inside the text, as the first byte is read without a check. It moves on by at
// least one byte, so loops over a text end. Example: E2 82 AC gives 2, then 0x82, then 0x20AC.
std::uint32_t next_codepoint(std::string_view s, std::size_t& at) {
    auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    unsigned char c = byte(at++);
    if (c < 0x80) return c;
    // The lead byte tells how many bytes follow; 0x80 to 0xBF can only continue a character, so it
    // is broken as a first byte.
    int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : -1;
    if (extra < 0) return 0xFFFD;
    // Keeps the lead byte's payload bits: the mask is 0x1F, 0x0F or 0x07 for one, two or three
    // following bytes.
    std::uint32_t cp = c & (0x3F >> extra);
    for (int k = 0; k < extra; ++k) {
        // The byte that breaks the sequence is not consumed, so an intact character right after a
        // cut-off one is still decoded.
        if (at >= s.size() || (byte(at) & 0xC0) != 0x80) return 0xFFFD;
        cp = (cp << 6) | (byte(at++) & 0x3F);
    }
    return cp;
}

// A missing bold file gives an empty path; the regular one does not take its place.
std::string GlyphAtlas::font_path(bool bold) {
    const char* name = bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf";
    for (const char* dir : {"/usr/share/fonts/truetype/dejavu/", "/usr/local/share/fonts/truetype/dejavu/"}) {
        std::string path = std::string(dir) + name;
        if (std::ifstream(path).good()) return path;
    }
    return {};
}

std::string GlyphAtlas::fallback_font_path() {
    for (const char* path : {"/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
                             "/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf"})
        if (std::ifstream(path).good()) return path;
    return {};
}

// The size is held to 1 to 256, so pixel_size() can differ from what was asked for. On an early
// return the bitmap stays empty, which is what valid() tests.
GlyphAtlas::GlyphAtlas(bool bold, int pixel_size) : bold_(bold), pixel_size_(std::clamp(pixel_size, 1, 256)) {
    const std::vector<unsigned char>* file = font_file(bold);
    if (!file) return;
    stbtt_fontinfo info;
    // The offset lookup finds the first font in the file, which also makes collections (.ttc)
    // readable.
    if (!stbtt_InitFont(&info, file->data(), stbtt_GetFontOffsetForIndex(file->data(), 0))) {
        log_error("The font file cannot be read: " + font_path(bold));
        return;
    }
    float scale = stbtt_ScaleForPixelHeight(&info, static_cast<float>(pixel_size_));
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&info, &ascent, &descent, &gap);
    ascent_ = ascent * scale;
    // The font counts the descent as negative below the baseline; it is kept as a positive height,
    // so ascent_ + descent_ is the height of one line's glyphs.
    descent_ = -descent * scale;
    pack();
}

bool GlyphAtlas::add_glyphs(std::string_view text) {
    if (!valid()) return false;
    bool plain = true;  // printable ASCII is always packed
    for (char c : text)
        if (static_cast<unsigned char>(c) >= 0x7F || static_cast<unsigned char>(c) < 32) {
            plain = false;
            break;
        }
    if (plain) return false;
    const std::vector<unsigned char>* main = font_file(bold_);
    stbtt_fontinfo main_info, fallback_info;
    bool main_ok = false, fallback_ok = false, looked = false;
    bool added = false;
    for (std::size_t at = 0; at < text.size();) {
        const std::uint32_t cp = next_codepoint(text, at);
        // Control characters such as line breaks need no glyph. Remembering the absent characters
        // spares repeated texts another search through both fonts.
        if (cp < 32 || cp == 0xFFFD || find(cp) || std::binary_search(absent_.begin(), absent_.end(), cp)) continue;
        // The fonts are parsed only at the first character not yet known, so a text that is fully
        // packed costs no more than lookups.
        if (!looked) {
            looked = true;
            const std::vector<unsigned char>* fallback = fallback_file();
            main_ok = stbtt_InitFont(&main_info, main->data(), stbtt_GetFontOffsetForIndex(main->data(), 0));
            fallback_ok = fallback && stbtt_InitFont(&fallback_info, fallback->data(),
                                                     stbtt_GetFontOffsetForIndex(fallback->data(), 0));
        }
        const int code = static_cast<int>(cp);
        std::vector<int>* into = nullptr;
        // Glyph index 0 means the font lacks the character. The main font goes first, so the
        // fallback serves only what it lacks.
        if (main_ok && stbtt_FindGlyphIndex(&main_info, code)) into = &extra_main_;
        else if (fallback_ok && stbtt_FindGlyphIndex(&fallback_info, code)) into = &extra_fallback_;
        if (!into) {
            // Inserted in order, because the binary search above relies on it.
            absent_.insert(std::lower_bound(absent_.begin(), absent_.end(), cp), cp);
            continue;
        }
        // A character that occurs twice in the text is not found in the glyph table until pack()
        // has run, so the list itself is checked for it.
        if (std::find(into->begin(), into->end(), code) == into->end()) {
            into->push_back(code);
            added = true;
        }
    }
    // Packed once for the whole text. Glyphs already there may move too, so quads laid out earlier
    // no longer match the new bitmap.
    if (added) pack();
    return added;
}

// Needs a readable main font, which the callers have checked. `packed`, `ranges` and `codepoints`
// are filled in the same order, so that entry i of `packed` belongs to entry i of `codepoints`.
void GlyphAtlas::pack() {
    const std::vector<unsigned char>* file = font_file(bold_);
    const std::vector<unsigned char>* fallback = extra_fallback_.empty() ? nullptr : fallback_file();
    std::size_t total = extra_main_.size() + (fallback ? extra_fallback_.size() : 0);
    for (const Range& r : kRanges) total += r.count;
    // Given its full size now: the ranges point into it, and growing it later would leave them
    // dangling.
    std::vector<stbtt_packedchar> packed(total);
    std::vector<stbtt_pack_range> ranges;
    std::vector<std::uint32_t> codepoints;
    codepoints.reserve(total);
    std::size_t offset = 0;
    // With a list, the characters are those it names and `first` has no effect; without one, they
    // are `count` consecutive code points from `first`.
    auto add_range = [&](int first, int count, int* list) {
        stbtt_pack_range pr{};
        pr.font_size = static_cast<float>(pixel_size_);
        pr.first_unicode_codepoint_in_range = first;
        pr.array_of_unicode_codepoints = list;
        pr.num_chars = count;
        pr.chardata_for_range = packed.data() + offset;
        ranges.push_back(pr);
        offset += static_cast<std::size_t>(count);
    };
    for (const Range& r : kRanges) {
        add_range(static_cast<int>(r.first), static_cast<int>(r.count), nullptr);
        for (std::uint32_t k = 0; k < r.count; ++k) codepoints.push_back(r.first + k);
    }
    if (!extra_main_.empty()) add_range(0, static_cast<int>(extra_main_.size()), extra_main_.data());
    for (int cp : extra_main_) codepoints.push_back(static_cast<std::uint32_t>(cp));
    // Ranges before this index are drawn from the main font, those from it on from the fallback.
    const std::size_t main_ranges = ranges.size();
    if (fallback) {
        add_range(0, static_cast<int>(extra_fallback_.size()), extra_fallback_.data());
        for (int cp : extra_fallback_) codepoints.push_back(static_cast<std::uint32_t>(cp));
    }
    // Grow the atlas until every glyph fits.
    std::vector<std::uint8_t> bitmap;
    int side = 256;
    // Each try starts with a blank bitmap and a new context, as a failed one leaves some glyphs
    // placed. The sides go 256, 512 and so on up to 4096.
    for (; side <= 4096; side *= 2) {
        std::vector<std::uint8_t> pixels(static_cast<std::size_t>(side) * side, 0);
        stbtt_pack_context pc;
        // One pixel of padding keeps neighbouring glyphs from bleeding into each other when the
        // texture is filtered.
        if (!stbtt_PackBegin(&pc, pixels.data(), side, side, 0, 1, nullptr)) break;
        int ok = stbtt_PackFontRanges(&pc, file->data(), 0, ranges.data(), static_cast<int>(main_ranges));
        if (ok && fallback)
            ok = stbtt_PackFontRanges(&pc, fallback->data(), 0, ranges.data() + main_ranges,
                                      static_cast<int>(ranges.size() - main_ranges));
        // Frees the context's memory, so it comes before the retry as well as before success.
        stbtt_PackEnd(&pc);
        if (!ok) continue;
        bitmap = std::move(pixels);
        break;
    }
    if (bitmap.empty()) {
        log_error("The font does not fit an atlas at " + std::to_string(pixel_size_) + " pixels");
        return;
    }
    // Size, bitmap and glyphs are replaced together and only after a successful pack; on failure
    // the former ones stay in use.
    width_ = height_ = side;
    bitmap_ = std::move(bitmap);
    glyphs_.clear();
    for (std::size_t i = 0; i < codepoints.size(); ++i) {
        const stbtt_packedchar& p = packed[i];
        Glyph g{};
        g.codepoint = codepoints[i];
        g.x0 = p.xoff;
        g.y0 = p.yoff;
        g.x1 = p.xoff2;
        g.y1 = p.yoff2;
        // Pixels become shares of the atlas' side: x0 = 64 in a 256 wide atlas gives 0.25.
        g.s0 = p.x0 / static_cast<float>(width_);
        g.t0 = p.y0 / static_cast<float>(height_);
        g.s1 = p.x1 / static_cast<float>(width_);
        g.t1 = p.y1 / static_cast<float>(height_);
        g.advance = p.xadvance;
        glyphs_.push_back(g);
    }
    // The added characters come after the fixed ranges in any order, while find() needs them
    // sorted.
    std::sort(glyphs_.begin(), glyphs_.end(), [](const Glyph& a, const Glyph& b) { return a.codepoint < b.codepoint; });
}

// The pointer holds only until the next pack(), which rebuilds the table.
const GlyphAtlas::Glyph* GlyphAtlas::find(std::uint32_t cp) const {
    auto it = std::lower_bound(glyphs_.begin(), glyphs_.end(), cp,
                               [](const Glyph& g, std::uint32_t c) { return g.codepoint < c; });
    return it != glyphs_.end() && it->codepoint == cp ? &*it : nullptr;
}

// Takes the width of "?" for a missing character, as layout() draws that in its place; measured
// and drawn widths thus agree.
float GlyphAtlas::advance(std::uint32_t cp) const {
    if (const Glyph* g = find(cp)) return g->advance;
    const Glyph* fallback = find('?');
    return fallback ? fallback->advance : pixel_size_ * 0.5f;
}

float GlyphAtlas::line_width(std::string_view line) const {
    float w = 0;
    for (std::size_t at = 0; at < line.size();) w += advance(next_codepoint(line, at));
    return w;
}

// Returns at least one line, an empty one for an empty text, so callers can take size() - 1. A
// line break at the end adds an empty last line.
std::vector<std::string> GlyphAtlas::wrap_lines(std::string_view text, float width, bool wrap) const {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (true) {
        std::size_t end = text.find('\n', start);
        std::string_view para = text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        if (!wrap || line_width(para) <= width) {
            lines.emplace_back(para);
        } else {
            // Greedy: words while they fit; a word wider than the line breaks between characters.
            std::string line;
            float line_w = 0;
            std::size_t at = 0;
            while (at < para.size()) {
                std::size_t word_end = para.find(' ', at);
                if (word_end == std::string_view::npos) word_end = para.size();
                std::string_view word = para.substr(at, word_end - at);
                float word_w = line_width(word);
                float space_w = line.empty() ? 0 : advance(' ');
                // With advances of 10 and a width of 50, "ab cde" breaks here: 20 + 10 + 30 is 60,
                // so "ab" is finished and "cde" starts the next line without the space.
                if (!line.empty() && line_w + space_w + word_w > width) {
                    lines.push_back(line);
                    line.clear();
                    line_w = 0;
                    space_w = 0;
                }
                if (line.empty() && word_w > width) {
                    for (std::size_t c = 0; c < word.size();) {
                        std::size_t from = c;
                        float cw = advance(next_codepoint(word, c));
                        // A line takes at least one character even if that is wider than the box.
                        // The word's last piece stays open, so the next word can join it.
                        if (!line.empty() && line_w + cw > width) {
                            lines.push_back(line);
                            line.clear();
                            line_w = 0;
                        }
                        line.append(word.substr(from, c - from));
                        line_w += cw;
                    }
                } else {
                    if (!line.empty()) line += ' ';
                    line.append(word);
                    line_w += space_w + word_w;
                }
                // Steps over a single space; further ones count as empty words, which keep their
                // space inside a line and vanish at its start.
                at = word_end + 1;
            }
            lines.push_back(line);
        }
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return lines;
}

int GlyphAtlas::best_fit_size(std::string_view text, float width, float height, const LayoutOptions& options,
                              int min_size) const {
    if (!valid() || pixel_size_ <= min_size || width <= 0 || height <= 0) return pixel_size_;
    // Goes down one pixel at a time, so the first size that fits is the largest.
    for (int size = pixel_size_; size > min_size; --size) {
        // At `size` every advance and height is this atlas' times k: wrap in a box 1/k as wide.
        const float k = static_cast<float>(size) / static_cast<float>(pixel_size_);
        // For example, a 20 pixel atlas tried at size 10 has k = 0.5, so a box 100 wide wraps
        // these glyphs at 200.
        std::vector<std::string> lines = wrap_lines(text, width / k, options.wrap);
        float widest = 0;
        for (const std::string& line : lines) widest = std::max(widest, line_width(line));
        const float block = pixel_size_ * options.line_spacing * static_cast<float>(lines.size() - 1) + ascent_ + descent_;
        // Half a pixel of tolerance keeps rounding errors from rejecting a size that just fits.
        if (block * k <= height + 0.5f && widest * k <= width + 0.5f) return size;
    }
    return min_size;
}

std::vector<GlyphAtlas::Quad> GlyphAtlas::layout(std::string_view text, const Rect& rect,
                                                  const LayoutOptions& options) const {
    std::vector<Quad> quads;
    if (!valid()) return quads;
    std::vector<std::string> lines = wrap_lines(text, rect.width, options.wrap);
    const float line_h = pixel_size_ * options.line_spacing;
    const float glyph_h = ascent_ + descent_;
    // Lines that would reach below the rectangle are dropped (the first always shows).
    if (options.truncate) {
        // With line and glyph heights of 20 and a rectangle 50 high, the second line fits (40) and
        // the third does not (60), so two remain.
        std::size_t fit = 1;
        while (fit < lines.size() && line_h * fit + glyph_h <= rect.height + 0.5f) ++fit;
        if (lines.size() > fit) lines.resize(fit);
    }
    const float block_h = line_h * (lines.size() - 1) + glyph_h;
    const float ay = alignment_on_axis(options.alignment, 1);  // 0 upper, 1 lower
    const float ax = alignment_on_axis(options.alignment, 0);
    // Shares out the free height: 100 high with a block of 40, an `ay` of 0.5 puts the top 30
    // below the upper edge.
    const float top = rect.y_max() - (rect.height - block_h) * ay;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        float pen = rect.x + (rect.width - line_width(line)) * ax;
        const float baseline = top - ascent_ - line_h * static_cast<float>(i);
        for (std::size_t at = 0; at < line.size();) {
            std::uint32_t cp = next_codepoint(line, at);
            const Glyph* g = find(cp);
            if (!g) g = find('?');
            if (!g) continue;
            // A glyph without a picture, such as the space, adds no quad but still moves the pen.
            // The glyph's y runs down, so it is subtracted from the baseline.
            if (g->x1 > g->x0 && g->y1 > g->y0)
                quads.push_back({std::round(pen) + g->x0, baseline - g->y1, std::round(pen) + g->x1, baseline - g->y0,
                                 g->s0, g->t0, g->s1, g->t1});
            // The pen itself stays unrounded; only the quads snap to whole pixels, so rounding
            // errors do not add up along the line.
            pen += g->advance;
        }
    }
    return quads;
}

} // namespace engine
