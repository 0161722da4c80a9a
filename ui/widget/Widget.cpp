/*
 * Show and Hide drive the main tween and the extra tweens of uiTweenList, either animated or as a
 * snap. The event is raised first, so its listeners still see the old m_isActive. An animated hide
 * leaves the switching off to a one-shot callback on the main tween, so the object can still be
 * active while m_isActive is already false.
 */
#include "ui/widget/Widget.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "ui/widget/UITween.h"

namespace Orvane::Widget {

ENGINE_CLASS(Widget, engine::Behaviour, "Orvane.Widget.Widget") {
    c.require<engine::CanvasGroup>();
    c.field("m_id", &Widget::m_id);
    c.field("m_isActive", &Widget::m_isActive);
    c.field("m_isPool", &Widget::m_isPool);
    c.field("m_isDialog", &Widget::m_isDialog);
    c.method("Init", &Widget::Init);
    c.method("UpdateWidget", &Widget::UpdateWidget);
    c.method("DestroyWidget", &Widget::DestroyWidget);
    c.method("SetShow", &Widget::SetShow);
    c.method("SetHide", &Widget::SetHide);
}

void Widget::awake() {
    if (auto* tween = get_component<UITween>()) m_tween = tween;
}

UITween* Widget::UITweens() {
    // The lookup repeats until a tween is found, so one added after awake() is picked up; one
    // given to set_UITweens is kept.
    if (!m_tween)
        if (auto* tween = get_component<UITween>()) m_tween = tween;
    return m_tween.get();
}

void Widget::set_UITweens(UITween* tween) { m_tween = tween; }

engine::CanvasGroup* Widget::CanvasGroup() {
    if (!m_canvasGroup) m_canvasGroup = get_component<engine::CanvasGroup>();
    if (!m_canvasGroup)
        engine::log_error("<color=red>Please attach a CanvasGroup to the widget's object:</color> " +
                              game_object()->name(),
                          this);
    return m_canvasGroup.get();
}

void Widget::DestroyWidget() { engine::destroy(game_object()); }

void Widget::Show(bool IsPlayTween) {
    OnShow.invoke();
    game_object()->set_active(true);
    UITween* tween = UITweens();
    // A hide still running must not switch the widget off once it is shown again.
    if (tween) tween->OverCallBack = nullptr;
    if (IsPlayTween) {
        if (tween) tween->Show();
        UITween::ShowTween(uiTweenList, true);
    } else {
        if (tween) tween->SetTarget();
        UITween::SetTweenTarget(uiTweenList);
    }
    m_isActive = true;
    if (auto* group = CanvasGroup()) group->set_interactable(true);
}

void Widget::Hide(bool IsPlayTween) {
    OnHide.invoke();
    UITween* tween = UITweens();
    if (IsPlayTween) {
        if (tween) {
            engine::Ref<engine::GameObject> object(game_object());
            // Set before Hide() so that it is in place whenever the tween ends. It holds a Ref and
            // tests it, because the object may be destroyed before then.
            tween->OverCallBack = [object] {
                if (object) object->set_active(false);
            };
            tween->Hide();
        }
        UITween::HideTween(uiTweenList, true);
    } else {
        // A snap has no end to wait for, so the object is switched off directly below.
        if (tween) tween->SetHide();
        UITween::SetTweenHide(uiTweenList);
        game_object()->set_active(false);
    }
    m_isActive = false;
}

} // namespace Orvane::Widget
