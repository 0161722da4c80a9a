/*
 * Moves the whole widget stack into a static list of push records and back. Caching reads the top
 * widget, records it and pops it until the stack is empty; restoring pushes the records in list
 * order. The list is shared by all buttons, so one can restore what another cached.
 */
#include "ui/widget/WidgetPopAndCacheButton.h"

#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "ui/widget/Widget.h"
#include "ui/widget/WidgetManager.h"

using Orvane::Widget::Widget;
using Orvane::Widget::WidgetManager;
using Orvane::Widget::WidgetName;
using Orvane::Widget::WidgetPushData;

ENGINE_CLASS(WidgetPopAndCacheButton, engine::Behaviour, "WidgetPopAndCacheButton") {
    c.method("OnButtonClick", &WidgetPopAndCacheButton::OnButtonClick);
}

std::vector<WidgetPushData> WidgetPopAndCacheButton::cacheWidgets;

namespace {
engine::StaticReset reset_cache([] { WidgetPopAndCacheButton::cacheWidgets.clear(); });
} // namespace

void WidgetPopAndCacheButton::start() {
    if (!button) return;
    // The listener may outlive this component, so it holds a Ref and tests it.
    engine::Ref<WidgetPopAndCacheButton> self(this);
    button->on_click.add_listener([self] {
        if (self) self->OnButtonClick();
    });
}

void WidgetPopAndCacheButton::OnButtonClick() {
    if (!cacheWidgets.empty()) CheckPushCacheWidgets(true);
    else CacheWidgets();
}

void WidgetPopAndCacheButton::CacheWidgets() {
    if (!cacheWidgets.empty())
        engine::log_error("Already Cache widgets before, Please push it before cache widgets again");
    WidgetManager* manager = WidgetManager::Instance();
    if (!manager) return;
    for (;;) {
        // A dead entry at the front would read as no top and end the loop early.
        manager->ClearNullItems();
        Widget* top = manager->GetTopWidget();
        if (!top) break;
        Widget* lower = manager->GetWidget(1);
        engine::CanvasGroup* lower_group = lower ? lower->CanvasGroup() : nullptr;
        // Read before the pop, which shows the lower widget and could alter its state. The lower
        // group's interactable flag becomes lastInteractive, so the later push sets it again;
        // without a lower widget it is false.
        WidgetPushData record(top->Id(), false, true, lower_group && lower_group->interactable(),
                              top->transform()->get_sibling_index() == 0, true);
        record.compositieId = WidgetName::None;
        // Popping C, B, A from the top down gives the list A, B, C, so pushing in order puts C
        // back on top.
        cacheWidgets.insert(cacheWidgets.begin(), record);
        manager->Pop(false);
    }
}

void WidgetPopAndCacheButton::PushCacheWidgets() {
    if (WidgetManager* manager = WidgetManager::Instance()) manager->PushWidgets(std::vector<WidgetPushData>(cacheWidgets));
    cacheWidgets.clear();
}

bool WidgetPopAndCacheButton::CheckPushCacheWidgets(bool pushCache) {
    WidgetManager* manager = WidgetManager::Instance();
    // Worked out before the push, which fills the stack and empties the cache.
    const bool result = !cacheWidgets.empty() && manager && manager->nowStackSize() == 0;
    if (pushCache) PushCacheWidgets();
    return result;
}
