#pragma once
// A labelled stat display of the garage with up to three bars (current value,
// target value, maximum) filled against a full value, and each label showing
// header + value in the number format + trailing text. A trailing text with
// "{0}" shows the full value there in the same format.

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}
class ProcessBar;

class PropertyDisplayer : public engine::Behaviour {
    ENGINE_COMPONENT(PropertyDisplayer)
public:
    float fullValue = 1.0f;
    std::string headerStr;
    std::string valueStringForamt = "D1";
    std::string _trailStr;
    engine::Ref<engine::Text> maxInfoText;
    engine::Ref<ProcessBar> max;
    engine::Ref<engine::Text> targetInfoText;
    engine::Ref<ProcessBar> target;
    engine::Ref<engine::Text> currentInfoText;
    engine::Ref<ProcessBar> current;

    std::string trailStr() const;
    void set_trailStr(const std::string& value) { _trailStr = value; }

    void Fill(float currentValue);
    void Fill(float currentValue, float targetValue);
    void Fill(float currentValue, float targetValue, float maxValue);
    void FillInfoValue(engine::Text* text, float value);

    // An empty format gives the number's default text; a "D" format cuts the
    // fraction off first (52.9 with "D1" shows 52).
    static std::string ValueToStringWithFormatCheck(float value, const std::string& format);
    static bool RequireIntFormat(const std::string& format);

    static void SetFullValue(const std::vector<engine::Ref<PropertyDisplayer>>& list, float value);
    static void Fill(const std::vector<engine::Ref<PropertyDisplayer>>& list, float currentValue);
    static void Fill(const std::vector<engine::Ref<PropertyDisplayer>>& list, float currentValue, float targetValue);
};
