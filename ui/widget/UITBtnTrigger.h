#pragma once
// A pointer handler on a UI element: a click, a press or a release (by type)
// shows or hides (useShow) every tween id of ids, in order, through
// the widget library's show/hide tween (the empty id reaches none).

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/ui/EventInterfaces.h"

namespace Orvane::Widget {
class UITBtnTrigger : public engine::Behaviour,
                      public engine::IPointerClickHandler,
                      public engine::IPointerUpHandler,
                      public engine::IPointerDownHandler {
    ENGINE_COMPONENT(UITBtnTrigger)
public:
    enum class UITweenButtonEventType : int { OnClick = 0, OnUp = 1, OnDown = 2 };

    UITBtnTrigger() = default;
    UITBtnTrigger(const UITBtnTrigger&) = default;

    UITweenButtonEventType type = UITweenButtonEventType::OnClick;
    bool useShow = true;
    std::vector<std::string> ids{""};

    void on_pointer_click(engine::PointerEventData& data) override;
    void on_pointer_up(engine::PointerEventData& data) override;
    void on_pointer_down(engine::PointerEventData& data) override;

private:
    void Trigger();
};

} // namespace Orvane::Widget
