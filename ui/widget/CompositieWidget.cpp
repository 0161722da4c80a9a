/*
 * Switches between tab widgets and keeps their buttons in step. A change by id prepares the tabs
 * once, finds the record and hands it to the overload that hides the old tab, shows the new one
 * and stores it in currentElement. ToggleTabWidget uses the same path when the current tab loses
 * its button.
 */
#include "ui/widget/CompositieWidget.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/time/TimeState.h"
#include "garage/UnlockTypePanel.h"
#include "ui/controls/ThreeStateButton.h"

namespace Orvane::Widget {

ENGINE_CLASS(CompositieWidget, Widget, "Orvane.Widget.CompositieWidget") {
    c.field("hasInited", &CompositieWidget::hasInited);
    c.method("ChangeToTopAavaiableWidget", &CompositieWidget::ChangeToTopAavaiableWidget);
    c.method("CheckInitTabWidgets", &CompositieWidget::CheckInitTabWidgets);
    c.method("SortTabWidgets", &CompositieWidget::SortTabWidgets);
}

void CompositieWidget::CheckInitTabWidgets() {
    if (hasInited) return;
    // Set before the loop, so a nested call made while a widget hides returns at once.
    hasInited = true;
    for (auto& tab : tabWidgets) {
        if (tab.tabWidget) {
            tab.tabWidget->set_Id(tab.id);
            tab.tabWidget->Hide(false);
        }
        if (tab.tabButton) tab.tabButton->SetChoosed(false);
    }
}

CompositieWidget::TabWidgetElement* CompositieWidget::GetTabWidget(WidgetName id) {
    for (auto& tab : tabWidgets)
        if (tab.id == id) return &tab;
    return nullptr;
}

void CompositieWidget::ChangeToWidget(WidgetName id, bool isPlayHideTween, bool isPlayShowTween) {
    CheckInitTabWidgets();
    // The id alone is not enough: before the first change currentElement has an id but no widget.
    if (currentElement.tabWidget && currentElement.id == id) return;
    TabWidgetElement* next = GetTabWidget(id);
    if (!next) {
        engine::log_error(game_object()->name() + " -> Didn't contain target widget :" + to_text(id) + " -> " +
                              engine::text::to_text(static_cast<float>(engine::Time::time())),
                          game_object());
        return;
    }
    ChangeToWidget(currentElement, *next, isPlayHideTween, isPlayShowTween);
}

void CompositieWidget::ChangeToWidget(const TabWidgetElement& preElement, const TabWidgetElement& nextElement,
                                      bool isPlayHideTween, bool isPlayShowTween) {
    // The arguments may refer to currentElement and to an entry of tabWidgets, so copies keep both
    // steady while Hide and Show run.
    const TabWidgetElement pre = preElement;
    const TabWidgetElement next = nextElement;
    if (pre.tabWidget) {
        pre.tabWidget->Hide(isPlayHideTween);
        if (pre.tabButton) pre.tabButton->SetChoosed(false);
    }
    if (next.tabButton) next.tabButton->SetChoosed(true);
    if (next.tabWidget) {
        next.tabWidget->transform()->set_as_last_sibling();
        next.tabWidget->Show(isPlayShowTween);
    }
    // Stored last, so during Hide and Show currentElement still names the old tab.
    currentElement = next;
}

void CompositieWidget::ChangeToTopAavaiableWidget() {
    for (const auto& tab : std::vector<TabWidgetElement>(tabWidgets)) {
        // Only the button's own active flag counts, not its parents'. When no tab qualifies, the
        // current one stays.
        if (tab.tabButton && tab.tabButton->game_object()->active_self()) {
            ChangeToWidget(tab.id, true, true);
            return;
        }
    }
}

void CompositieWidget::ToggleTabWidget(Widget* tabWidget, bool flag) {
    CheckInitTabWidgets();
    if (!tabWidget) return;
    TabWidgetElement* tab = GetTabWidget(tabWidget->Id());
    if (!tab) return;
    const engine::Ref<ThreeStateButton> button = tab->tabButton;
    // Must come before the search below, which could otherwise find this same button still active
    // and stay on the tab.
    UnlockTypePanel::ToggleOjectActive(button.get(), flag);
    if (!flag && currentElement.tabWidget.get() == tabWidget) {
        ChangeToTopAavaiableWidget();
        return;
    }
    if (button) button->SetChoosed(false);
}

void CompositieWidget::SortTabWidgets() {
    std::stable_sort(tabWidgets.begin(), tabWidgets.end(), [](const TabWidgetElement& a, const TabWidgetElement& b) {
        // A tab without a button counts as 0, and ties keep their order: places 2, none, 1 become
        // none, 1, 2.
        int ia = a.tabButton ? a.tabButton->transform()->get_sibling_index() : 0;
        int ib = b.tabButton ? b.tabButton->transform()->get_sibling_index() : 0;
        return ia < ib;
    });
}

void CompositieWidget::UpdateWidget() {
    // Walks a copy, so a widget may change the list during its update.
    for (const auto& w : std::vector<engine::Ref<Widget>>(autoUpdateWidgets))
        if (w) w->UpdateWidget();
}

void CompositieWidget::update() { UpdateWidget(); }

} // namespace Orvane::Widget
