/*
 * Turns a click into a push, a pop or a bare copy of a template. start() subscribes to the button,
 * the click schedules a delayed call, and that call reaches OnButtonClick, which tests addCanvas
 * first and the top of the stack second. Meanwhile update() repeats the same top test every frame
 * to keep the look in step. The manager is fetched anew for each use and may be null.
 */
#include "ui/widget/WidgetButton.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/resources/Resources.h"
#include "engine/time/TimeState.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "ui/controls/ThreeStateButton.h"
#include "ui/widget/WidgetManager.h"

using Orvane::Widget::WidgetManager;

ENGINE_CLASS(WidgetButton, engine::Behaviour, "WidgetButton") {
    c.field("togglePushAndPopClick", &WidgetButton::togglePushAndPopClick);
    c.field("addCanvas", &WidgetButton::addCanvas);
    c.field("actionDelayTime", &WidgetButton::actionDelayTime);
    c.method("OnButtonClickWithDelay", &WidgetButton::OnButtonClickWithDelay);
    c.method("OnButtonClick", &WidgetButton::OnButtonClick);
    c.method("OnPushClick", &WidgetButton::OnPushClick);
    c.method("OnPopClick", &WidgetButton::OnPopClick);
}

void WidgetButton::start() {
    if (!button) return;
    // The listener holds a Ref, not a bare this, so a click that comes after the component is
    // destroyed does nothing. The delayed call below is guarded the same way.
    engine::Ref<WidgetButton> self(this);
    button->on_click.add_listener([self] {
        if (self) self->OnButtonClickWithDelay();
    });
}

void WidgetButton::update() {
    if (widgetStateItem) widgetStateItem->SetChoosed(CheckTopWidget(widgetData.id));
}

bool WidgetButton::CheckTopWidget(Orvane::Widget::WidgetName id) {
    WidgetManager* manager = WidgetManager::Instance();
    return manager && manager->CheckTopWidget(id);
}

void WidgetButton::OnButtonClickWithDelay() {
    engine::Ref<WidgetButton> self(this);
    // Clicks are not merged: with the default 0.3, clicks at 0 and 0.1 act at about 0.3 and 0.4,
    // and the second decides on the stack as the first left it.
    engine::tween::delayed_call(
        actionDelayTime,
        [self] {
            if (self) self->OnButtonClick();
        },
        true);
}

void WidgetButton::OnButtonClick() {
    if (addCanvas) {
        AddCanvasOnly();
        return;
    }
    const bool on_top = CheckTopWidget(widgetData.id);
    engine::log_info(game_object()->name() + " OnButtonClick : togglePushAndPopClick" +
                         engine::text::to_text(togglePushAndPopClick) + "--> " +
                         engine::text::to_text(static_cast<float>(engine::Time::time())) + "-----" +
                         engine::text::to_text(on_top),
                     game_object());
    // A widget that is open but lies below the top is pushed again, not popped.
    if (togglePushAndPopClick && on_top) OnPopClick();
    else OnPushClick();
}

void WidgetButton::OnPushClick() { widgetData.Push(); }

void WidgetButton::OnPopClick() {
    WidgetManager* manager = WidgetManager::Instance();
    // The pop names no widget, it takes what the stack has on top. OnButtonClick has tested that
    // beforehand; a direct caller has to do so itself.
    if (manager && manager->nowStackSize() > 0) manager->Pop(true);
}

void WidgetButton::AddCanvasOnly() {
    WidgetManager* manager = WidgetManager::Instance();
    if (!manager) {
        engine::log_error("<color=red>There is no WidgetManager in the scene to find the widget:</color> " +
                              Orvane::Widget::to_text(widgetData.id),
                          game_object());
        return;
    }
    const std::string path = manager->GetPerfabPath(widgetData.id);
    // An empty path skips the load, so an unknown path and a failed load end in the same log line.
    engine::GameObject* original = path.empty() ? nullptr : engine::Engine::current().resources().load_template(path);
    if (!original) {
        engine::log_error("<color=red>Can't find the template of target widget:</color> " +
                              Orvane::Widget::to_text(widgetData.id),
                          game_object());
        return;
    }
    engine::instantiate(*original);
}
