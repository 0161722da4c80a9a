/*
 * Turns stat values into label texts and bar fractions. The Fill overloads build on each other:
 * the one with three values calls the one with two, which calls the one with a single value, so
 * each adds one label and bar. Every fraction is the value divided by fullValue, which therefore
 * has to be set, and nonzero, before filling.
 */
#include "garage/PropertyDisplayer.h"

#include "engine/core/Text.h"
#include "engine/ui/Text.h"
#include "garage/ProcessBar.h"

ENGINE_CLASS(PropertyDisplayer, engine::Behaviour, "PropertyDisplayer") {
    c.field("fullValue", &PropertyDisplayer::fullValue);
    c.field("headerStr", &PropertyDisplayer::headerStr);
    c.field("valueStringForamt", &PropertyDisplayer::valueStringForamt);
    c.field("_trailStr", &PropertyDisplayer::_trailStr);
}

bool PropertyDisplayer::RequireIntFormat(const std::string& format) {
    // A d of either case anywhere in the format counts, even inside literal text.
    return format.find('D') != std::string::npos || format.find('d') != std::string::npos;
}

std::string PropertyDisplayer::ValueToStringWithFormatCheck(float value, const std::string& format) {
    if (format.empty()) return engine::text::to_text(value);
    // The cast cuts toward zero, so -2.7 becomes -2 rather than -3.
    if (RequireIntFormat(format)) return engine::text::format_number(static_cast<double>(static_cast<int>(value)), true, format);
    return engine::text::format_number(value, false, format);
}

std::string PropertyDisplayer::trailStr() const {
    // Only the first "{0}" is replaced: a trailing text of "/{0}" with a full value of 200 and the
    // format "D1" gives "/200".
    const auto at = _trailStr.find("{0}");
    if (at == std::string::npos) return _trailStr;
    std::string out = _trailStr;
    out.replace(at, 3, ValueToStringWithFormatCheck(fullValue, valueStringForamt));
    return out;
}

void PropertyDisplayer::FillInfoValue(engine::Text* text, float value) {
    if (text) text->set_text(headerStr + ValueToStringWithFormatCheck(value, valueStringForamt) + trailStr());
}

void PropertyDisplayer::Fill(float currentValue) {
    FillInfoValue(currentInfoText.get(), currentValue);
    // A current value of 50 against a full value of 200 fills the bar to 0.25; a bar that is not
    // set is skipped by the static Fill.
    ProcessBar::Fill(current.get(), currentValue / fullValue);
}

void PropertyDisplayer::Fill(float currentValue, float targetValue) {
    Fill(currentValue);
    FillInfoValue(targetInfoText.get(), targetValue);
    ProcessBar::Fill(target.get(), targetValue / fullValue);
}

void PropertyDisplayer::Fill(float currentValue, float targetValue, float maxValue) {
    Fill(currentValue, targetValue);
    ProcessBar::Fill(max.get(), maxValue / fullValue);
    FillInfoValue(maxInfoText.get(), maxValue);
}

// This only stores the number; labels and bars keep their old look until the next Fill.
void PropertyDisplayer::SetFullValue(const std::vector<engine::Ref<PropertyDisplayer>>& list, float value) {
    for (const auto& d : list)
        if (d) d->fullValue = value;
}

void PropertyDisplayer::Fill(const std::vector<engine::Ref<PropertyDisplayer>>& list, float currentValue) {
    // Empty entries are skipped, so a list may have unset slots.
    for (const auto& d : list)
        if (d) d->Fill(currentValue);
}

void PropertyDisplayer::Fill(const std::vector<engine::Ref<PropertyDisplayer>>& list, float currentValue,
                             float targetValue) {
    for (const auto& d : list)
        if (d) d->Fill(currentValue, targetValue);
}
