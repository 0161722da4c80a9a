#pragma once
// A widget with tabs: each tab is a button and a content widget (a child of
// the composite); exactly one tab widget is shown after a change, the one of
// currentElement. The tabs are prepared once, on the first change or toggle:
// every tab widget gets its record's id and is hidden, every button unchosen.

#include <vector>

#include "engine/core/Ref.h"
#include "ui/widget/Widget.h"

class ThreeStateButton;

namespace Orvane::Widget {

class CompositieWidget : public Widget {
    ENGINE_COMPONENT(CompositieWidget)
public:
    struct TabWidgetElement {
        WidgetName id = WidgetName::None;
        engine::Ref<ThreeStateButton> tabButton;
        engine::Ref<Widget> tabWidget;
    };

    CompositieWidget() = default;
    CompositieWidget(const CompositieWidget&) = default;

    bool hasInited = false;
    TabWidgetElement currentElement;
    // The tabs, in the order searched for the first available one.
    std::vector<TabWidgetElement> tabWidgets;
    // Widgets updated every frame.
    std::vector<engine::Ref<Widget>> autoUpdateWidgets;

    // Switches to the tab of that id; nothing when it is already shown; an
    // error line when there is no such tab.
    void ChangeToWidget(WidgetName id, bool isPlayHideTween, bool isPlayShowTween);
    void ChangeToWidget(const TabWidgetElement& preElement, const TabWidgetElement& nextElement,
                        bool isPlayHideTween, bool isPlayShowTween);
    // Shows or hides the button of a tab; hiding the current tab's button
    // moves to the first tab whose button is still shown.
    void ToggleTabWidget(Widget* tabWidget, bool flag);
    void ChangeToTopAavaiableWidget();
    void CheckInitTabWidgets();
    // The first tab record of that id, or none.
    TabWidgetElement* GetTabWidget(WidgetName id);
    // Authoring: orders the tabs by their buttons' places among their siblings.
    void SortTabWidgets();

    void UpdateWidget() override;
    void update() override;
};

} // namespace Orvane::Widget
