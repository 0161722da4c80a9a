/*
 * Turns each message into wrapped, coloured lines and adds them to the text already shown. Append
 * lets splitMessage fill nowMessage, adds those lines to messages, sizes the text by the total
 * count and attaches only the new lines to the shown string. Wrapping uses the width last measured
 * by CaculateLimitValues, which update calls; widthCharLimit starts at 0, so a message appended
 * before the first measurement is not wrapped. Lines already shown are not wrapped again when the
 * width changes.
 */
#include "ui/scroll/ScrollableText.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Text.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"

ENGINE_CLASS(ScrollableText, engine::Behaviour, "ScrollableText") {
    c.field("pageCount", &ScrollableText::pageCount);
    c.field("colorFormat", &ScrollableText::colorFormat);
    c.method("ClearMessage", &ScrollableText::ClearMessage);
}

namespace {
// Characters (not bytes) of a UTF-8 text, each as its own string.
std::vector<std::string> characters(const std::string& s) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < s.size();) {
        // UTF-8 continuation bytes have the form 10xxxxxx, so the scan stops at the next byte that
        // starts a character. The two bytes C3 A9 become one entry, and a wrap between entries
        // cannot cut a character in half.
        std::size_t j = i + 1;
        while (j < s.size() && (static_cast<unsigned char>(s[j]) & 0xC0) == 0x80) ++j;
        out.push_back(s.substr(i, j - i));
        i = j;
    }
    return out;
}

std::string join(const std::vector<std::string>& chars, std::size_t from, std::size_t to) {
    std::string out;
    for (std::size_t i = from; i < to && i < chars.size(); ++i) out += chars[i];
    return out;
}

// Also removes the carriage return left by CRLF line ends, and turns a line of blanks into an
// empty one, which splitMessage drops. Leading blanks stay.
std::string trim_end(const std::string& s) {
    std::size_t end = s.size();
    while (end > 0 && (s[end - 1] == ' ' || s[end - 1] == '\t' || s[end - 1] == '\r' || s[end - 1] == '\n')) --end;
    return s.substr(0, end);
}
} // namespace

// Discards anything that was appended before start ran.
void ScrollableText::start() { ClearMessage(); }

void ScrollableText::update() { CaculateLimitValues(); }

void ScrollableText::CaculateLimitValues() {
    engine::Text* text = textCompoment.get();
    if (!text) return;
    auto* rect = text->get_component<engine::RectTransform>();
    rectSize = rect ? rect->rect().size() : engine::Vector2(0, 0);
    float font = static_cast<float>(text->font_size());
    float charWidth = fontSizeScale.x * font, lineHeight = fontSizeScale.y * font;
    // An estimate that counts every character as equally wide: a 200 wide rectangle with font size
    // 20 and scale 1 fits 10 characters, with scale 0.5 it fits 20. A result of 0 turns wrapping
    // off in splitMessage.
    widthCharLimit = charWidth > 0 ? static_cast<int>(std::floor(rectSize.x / charWidth)) : 0;
    heightLineCountLimit = lineHeight > 0 ? static_cast<int>(std::trunc(rectSize.y / lineHeight)) : 0;
}

float ScrollableText::GetTargetHeight(int count) const {
    const engine::Text* text = textCompoment.get();
    return fontSizeScale.y * static_cast<float>(text ? text->font_size() : 0) * static_cast<float>(count);
}

void ScrollableText::set_text_height(float height) {
    engine::Text* text = textCompoment.get();
    auto* rect = text ? text->get_component<engine::RectTransform>() : nullptr;
    if (!rect) return;
    engine::Vector2 size = rect->size_delta();
    rect->set_size_delta({size.x, height});
}

void ScrollableText::ClearMessage() {
    if (engine::Scrollbar* bar = scrollbar.get()) bar->set_value(1);
    messages.clear();
    nowMessage.clear();
    if (engine::Text* text = textCompoment.get()) text->set_text("");
    set_text_height(GetTargetHeight(pageCount));
}

void ScrollableText::Append(const std::string& messageStr, const engine::Color& targetColor) {
    std::vector<std::string> lines = splitMessage(messageStr, targetColor);
    // A message of nothing but blanks and line feeds ends here, leaving text and height as they
    // were.
    if (lines.empty()) return;
    messages.insert(messages.end(), lines.begin(), lines.end());
    // With pageCount 10, 3 lines still get the height of 10, and 12 lines get the height of 12.
    set_text_height(GetTargetHeight(std::max(pageCount, static_cast<int>(messages.size()))));
    if (engine::Text* text = textCompoment.get()) text->set_text(text->text() + GetAddShowMessage());
}

std::vector<std::string> ScrollableText::splitMessage(const std::string& sourceStr, const engine::Color& targetColor) {
    nowMessage.clear();
    if (sourceStr.empty()) return nowMessage;
    std::vector<std::string> lines;
    for (const std::string& raw : engine::text::split(sourceStr, "\n")) {
        std::vector<std::string> chars = characters(trim_end(raw));
        std::size_t at = 0;
        bool first = true;
        // A width of no characters cannot wrap: the line stays whole.
        std::size_t width = widthCharLimit > 0 ? static_cast<std::size_t>(widthCharLimit) : chars.size() + 1;
        // With a width of 10, 25 characters give pieces of 10, 10 and 5, the last two indented.
        // The indent is not counted, so a continuation line can hold 14 characters. As the loop
        // runs only while more than a full width remains, a line of exactly 10 stays whole and the
        // unsigned subtraction cannot wrap around.
        while (chars.size() - at > width) {
            lines.push_back(GetStringLine(join(chars, at, at + width), !first));
            at += width;
            first = false;
        }
        if (at < chars.size()) lines.push_back(GetStringLine(join(chars, at, chars.size()), !first));
    }
    // Colour is added after wrapping, so the tags neither use up width nor get cut, and each line
    // carries its own complete pair.
    std::string colour = GetColorHexString(targetColor);
    for (const std::string& line : lines) nowMessage.push_back(engine::text::fmt(colorFormat, colour, line));
    return nowMessage;
}

std::string ScrollableText::GetAddShowMessage() const {
    std::string out;
    // The line feed goes in front of each line so the block can be attached directly to the text
    // already shown.
    for (const std::string& line : nowMessage) out += "\n" + line;
    return out;
}

std::string ScrollableText::GetColorHexString(const engine::Color& c) const {
    // Clamping keeps each channel within two hex digits; 0.5 becomes 127.5, rounds to 128 and
    // prints as 80.
    auto byte = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    return "#" + TenToHex(byte(c.r)) + TenToHex(byte(c.g)) + TenToHex(byte(c.b)) + TenToHex(byte(c.a));
}

std::string ScrollableText::TenToHex(int target) {
    static const char* digits = "0123456789ABCDEF";
    // Only the low 8 bits count, and a leading zero is kept: 10 gives "0A".
    int low = target & 0xFF;
    return {digits[low >> 4], digits[low & 0xF]};
}

std::string ScrollableText::GetStringLine(const std::string& current, bool addTab) {
    return addTab ? "    " + current : current;
}
