#pragma once
// A scrolling message log on one text element: each message is cut at line
// feeds and wrapped at the number of characters that fit in the text's width,
// every continuation line indented by four blanks, each line wrapped in a
// rich-text colour tag, and the text's height grows with the number of lines
// (never below pageCount lines). Empty messages and empty lines are dropped.

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Scrollbar;
class Text;
} // namespace engine

class ScrollableText : public engine::Behaviour {
    ENGINE_COMPONENT(ScrollableText)
public:
    ScrollableText() = default;
    ScrollableText(const ScrollableText&) = default;

    std::vector<std::string> messages;
    std::vector<std::string> nowMessage;
    int pageCount = 10;
    engine::Ref<engine::Text> textCompoment;
    int heightLineCountLimit = 2;
    int widthCharLimit = 0;
    engine::Vector2 fontSizeScale{1, 1};
    engine::Vector2 rectSize{0, 0};
    engine::Ref<engine::Scrollbar> scrollbar;
    std::string colorFormat = "<color={0}>{1}</color>";

    void Append(const std::string& message) { Append(message, engine::Color(1, 1, 1, 1)); }
    void Append(const std::string& messageStr, const engine::Color& targetColor);
    void ClearMessage();
    std::vector<std::string> splitMessage(const std::string& sourceStr, const engine::Color& targetColor);
    std::string GetAddShowMessage() const;
    std::string GetColorHexString(const engine::Color& targetColor) const;
    static std::string TenToHex(int target);
    static std::string GetStringLine(const std::string& current, bool addTab);
    float GetTargetHeight(int count) const;
    void CaculateLimitValues();

    void start() override;
    void update() override;

private:
    void set_text_height(float height);
};
