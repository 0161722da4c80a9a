/*
 * Rereads two texts in update and fills an image by their ratio, so a changed text shows on the
 * next update with no call from outside. A value that is not a number counts as zero, and such a
 * maximum gives way to the configured star count.
 */
#include "ui/images/SetStarFill.h"

#include <charconv>
#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "missions/selection/GameConfiguration.h"

ENGINE_CLASS(SetStarFill, engine::Behaviour, "SetStarFill") {
    c.field("curValue", &SetStarFill::curValue);
    c.field("maxValue", &SetStarFill::maxValue);
}

namespace {

// The whole text read as a decimal number (surrounding spaces allowed).
std::optional<float> parse_number(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return std::nullopt;
    const auto last = text.find_last_not_of(" \t\r\n");
    const char* begin = text.data() + first;
    const char* end = text.data() + last + 1;
    // from_chars accepts neither a leading plus sign nor leading spaces, hence the trimming by
    // hand.
    if (*begin == '+') ++begin;
    float value = 0;
    auto [ptr, ec] = std::from_chars(begin, end, value);
    // Trailing characters make the whole text invalid: "12" is read as 12, "12/30" is refused.
    if (ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

} // namespace

void SetStarFill::start() {
    selfImage = get_component<engine::Image>();
}

void SetStarFill::update() {
    const std::optional<float> cur = CurValueText ? parse_number(CurValueText->text()) : std::nullopt;
    curValue = cur.value_or(0.0f);
    const std::optional<float> max = maxValueText ? parse_number(maxValueText->text()) : std::nullopt;
    maxValue = max.value_or(static_cast<float>(GameConfiguration::NeedUnlockStar));
    if (selfImage) selfImage->set_fill_amount(curValue / maxValue);
}
