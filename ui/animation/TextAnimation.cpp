/*
 * Reveals a string character by character by tweening a plain number. Each tween step stores the
 * number in currentLength, and FreshText turns it into a prefix of tipInfo. StartTween and
 * EndTween share an id made from this object, which is how a restart or the destruction finds the
 * tween.
 */
#include "ui/animation/TextAnimation.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Text.h"

namespace tw = engine::tween;

ENGINE_CLASS(TextAnimation, engine::Behaviour, "TextAnimation") {
    c.field("delay", &TextAnimation::delay);
    c.field("tipInfo", &TextAnimation::tipInfo);
    c.field("currentLength", &TextAnimation::currentLength);
    c.field("duration", &TextAnimation::duration);
    c.field("startValue", &TextAnimation::startValue);
    c.field("endValue", &TextAnimation::endValue);
    c.field("loopCount", &TextAnimation::loopCount);
    c.method("StartTween", &TextAnimation::StartTween);
    c.method("EndTween", &TextAnimation::EndTween);
    c.method("FreshText", &TextAnimation::FreshText);
}

namespace {
// Byte length of the first n characters of a UTF-8 text.
std::size_t prefix_bytes(const std::string& s, long n) {
    std::size_t i = 0;
    for (long count = 0; i < s.size() && count < n; ++count) {
        // Steps over a lead byte, then over its continuation bytes (10xxxxxx), so valid UTF-8 is
        // not cut inside a character. For the bytes C3 A9 31 and n = 1 the result is 2.
        ++i;
        while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) ++i;
    }
    return i;
}
} // namespace

void TextAnimation::start() { StartTween(); }

void TextAnimation::on_destroy() { EndTween(); }

void TextAnimation::StartTween() {
    EndTween();
    currentLength = startValue;
    FreshText();
    tw::to<float>([this] { return currentLength; },
                  [this](float v) {
                      currentLength = v;
                      FreshText();
                  },
                  endValue, duration)
        .set_target(this)
        .set_id(tw::TweenId(static_cast<const engine::Object*>(this)))
        .set_loops(loopCount, loopType)
        .set_update(true)
        .set_ease(easeType)
        .set_delay(delay);
}

// The setter captures this, so the tween must not outlive the component. The id has to be built
// from the same cast as in StartTween to match.
void TextAnimation::EndTween() { tw::kill_by_id(tw::TweenId(static_cast<const engine::Object*>(this))); }

void TextAnimation::FreshText() {
    engine::Text* text = item.get();
    if (!text) return;
    // A length that is not finite counts as 0, and the clamp keeps the cast within a 32-bit long.
    // A length of 2.9 shows two characters.
    long n = std::isfinite(currentLength) ? static_cast<long>(std::trunc(std::clamp(currentLength, -1e9f, 1e9f))) : 0;
    n = std::max(0L, n);
    text->set_text(tipInfo.substr(0, prefix_bytes(tipInfo, n)));
}
