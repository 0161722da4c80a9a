#pragma once
// A button that opens its widget (a push record) when clicked and, with
// togglePushAndPopClick, closes it when clicked while the widget is on top.
// The action runs actionDelayTime seconds of unscaled time after the click;
// the choice between push and pop is made then. Its three-state look shows
// chosen while its widget is on top (or is the shown tab of the composite on
// top). With addCanvas a click only makes a copy of the widget's template at
// the scene root, outside the stack.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "ui/widget/WidgetName.h"
#include "ui/widget/WidgetPushData.h"

namespace engine {
class Button;
}
class ThreeStateButton;

class WidgetButton : public engine::Behaviour {
    ENGINE_COMPONENT(WidgetButton)
public:
    bool togglePushAndPopClick = true;
    bool addCanvas = false;
    float actionDelayTime = 0.3f;
    engine::Ref<engine::Button> button;
    engine::Ref<ThreeStateButton> widgetStateItem;
    Orvane::Widget::WidgetPushData widgetData;

    // Registered on the button's click when the component first runs.
    void OnButtonClickWithDelay();
    void OnButtonClick();
    void OnPushClick();
    void OnPopClick();
    // The stack's CheckTopWidget (false without a stack).
    static bool CheckTopWidget(Orvane::Widget::WidgetName id);

    void start() override;
    void update() override;

private:
    void AddCanvasOnly();
};
