/*
 * Runs one pooled toast from display to fade-out. InitData resets every part a reused toast may
 * have left over, estimates its size and starts the clock; update waits for showtime, then blends
 * the text colour towards nowcolor, its transparent twin. Clear ends the cycle by handing the
 * toast to HintInfoManage, which deactivates it and keeps it for the next InitData.
 */
#include "ui/hints/HintInfo.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/time/TimeState.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/hints/HintInfoManage.h"

namespace KeshHintInfo {

ENGINE_CLASS(HintInfo, engine::Behaviour, "HintInfo") {
    c.field("showtime", &HintInfo::showtime);
    c.field("isActivate", &HintInfo::isActivate);
    c.field("isFixedlocation", &HintInfo::isFixedlocation);
    c.field("ishide", &HintInfo::ishide);
    c.method("Clear", &HintInfo::Clear);
}

namespace {

// Calls unit(code) once per UTF-16 unit of the UTF-8 text (a character beyond
// the basic plane is two units; its code is passed for both).
template <class F>
void for_each_utf16_unit(const std::string& text, F unit) {
    // For the bytes E4 B8 AD the lead gives 4, the second byte makes it 0x138 and the third
    // 0x4E2D, which is one unit.
    std::size_t i = 0;
    while (i < text.size()) {
        const unsigned char lead = static_cast<unsigned char>(text[i]);
        std::size_t length = 1;
        char32_t code = lead;
        if (lead >= 0xF0) {
            length = 4;
            code = lead & 0x07;
        } else if (lead >= 0xE0) {
            length = 3;
            code = lead & 0x0F;
        } else if (lead >= 0xC0) {
            length = 2;
            code = lead & 0x1F;
        }
        // A sequence cut off at the end of the text is shortened to the bytes left, so the loop
        // never reads past the string.
        if (i + length > text.size()) length = text.size() - i;
        for (std::size_t k = 1; k < length; ++k) code = (code << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        unit(code);
        if (code > 0xFFFF) unit(code);
        i += length;
    }
}

} // namespace

void HintInfo::InitData(const std::string& text, const engine::Color& color, float time, bool isFixed) {
    // Components are looked up once; later uses of the pooled toast keep the same references.
    if (!isInit) {
        showinfo = get_component<engine::Text>();
        rect = get_component<engine::RectTransform>();
        isInit = true;
    }
    // The target of the fade: same red, green and blue with zero alpha, so only the opacity
    // changes.
    nowcolor = engine::Color(color.r, color.g, color.b, 0);
    isFixedlocation = isFixed;
    transform()->set_local_scale({1, 1, 1});
    // Has to come before CalculateInfoSize, which moves the toast relative to where it stands;
    // otherwise a reused toast would start from its old place.
    if (rect) rect->set_anchored_position(HintInfoManage::InitShowPosition);
    CalculateInfoSize(text);
    game_object()->set_active(true);
    if (showinfo) {
        showinfo->set_text(text);
        showinfo->set_color(color);
    }
    showtime = time;
    nowtime = static_cast<float>(engine::Time::unscaled_time());
    ishide = false;
    isActivate = true;
    engine::log_info(text);
}

void HintInfo::CalculateInfoSize(const std::string& text) {
    const float rowWidth = HintInfoManage::eachRowMaxLengthWidth;
    nowInfoSize = {15, 20};
    float width = 0;
    for_each_utf16_unit(text, [&](char32_t code) {
        width += (code >= 0x4E00 && code <= 0x9FBB) ? 15.0f : 6.0f;
        // Thirty Latin letters make exactly 180 and stay on one row; the 31st gives 186, so the
        // box becomes 180 by 40 and the count restarts at 0. The unit that overflows is not
        // carried to the new row.
        if (width > rowWidth) {
            nowInfoSize.x = rowWidth;
            nowInfoSize.y += 20;
            width = 0;
        }
    });
    float boxWidth = nowInfoSize.x;
    // A single row shrinks to the estimated width, so an empty text gives a width of 0 and a
    // height of 20.
    if (nowInfoSize.y <= 20) {
        boxWidth = width;
        nowInfoSize.x = width;
    }
    if (rect) rect->set_size_delta({boxWidth, nowInfoSize.y});
    // One row needs no lift. Two rows are 40 high and rise by 20, which keeps the bottom edge in
    // place because the pivot is at the top.
    MovePosition({0, nowInfoSize.y - 20});
}

void HintInfo::SetAnchoredPosition(engine::Vector2 position) {
    if (rect) rect->set_anchored_position(position);
    isFixedlocation = true;
}

void HintInfo::MovePosition(engine::Vector2 offset) {
    if (rect) rect->set_anchored_position(rect->anchored_position() + offset);
}

void HintInfo::Clear() {
    isActivate = false;
    HintInfoManage::RecoverInfo(this);
}

void HintInfo::update() {
    if (!isActivate) return;
    if (!ishide) {
        if (engine::Time::unscaled_time() > static_cast<double>(nowtime) + showtime)
            ishide = true;
        else
            return;
    }
    // With no text component there is no alpha to watch, so the toast is given back at once.
    if (!showinfo) {
        Clear();
        return;
    }
    // Each frame covers a share of the remaining distance: at 0.02 second the factor is 0.1 and
    // alpha goes 1, 0.9, 0.81. It only approaches zero, hence the cut-off at 0.01 below.
    const float factor = engine::math::clamp01(engine::Time::unscaled_delta_time() * 5);
    const engine::Color colour = engine::math::lerp(showinfo->color(), nowcolor, factor);
    showinfo->set_color(colour);
    if (colour.a <= 0.01f) Clear();
}

} // namespace KeshHintInfo
