#pragma once
// One toast line of the hint overlay: shown for its time, then fading out on
// unscaled time, then back to the overlay's pool.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class RectTransform;
class Text;
} // namespace engine

namespace KeshHintInfo {

class HintInfo : public engine::Behaviour {
    ENGINE_COMPONENT(HintInfo)
public:
    engine::Ref<engine::Text> showinfo;
    float showtime = 0;
    bool isActivate = false;
    engine::Ref<engine::RectTransform> rect;
    bool isInit = false;
    engine::Color nowcolor{1, 1, 1, 0};
    bool isFixedlocation = false;
    engine::Vector2 nowInfoSize{0, 0};
    float nowtime = 0;
    bool ishide = false;

    void InitData(const std::string& text, const engine::Color& color, float time, bool isFixed = false);
    // Estimates the text's box (15 units a CJK ideograph, 6 any other UTF-16
    // unit, rows of at most 180) and sizes and lifts the toast by it.
    void CalculateInfoSize(const std::string& text);
    // Places the toast and keeps it there: newer toasts no longer push it.
    void SetAnchoredPosition(engine::Vector2 position);
    void MovePosition(engine::Vector2 offset);
    void Clear();

    void update() override;
};

} // namespace KeshHintInfo
