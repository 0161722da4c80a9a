#pragma once
// The base of every panel and dialog of the widget stack. Its object always
// carries a canvas group (the engine adds one with the component). Show and
// Hide are the same for every widget: they raise OnShow / OnHide, play or snap
// the main show/hide tween and the extra tweens of uiTweenList, and switch the
// object on, or off once the main tween's hide has ended. Derived widgets react
// through OnShow, OnHide, Init (run on every push, before Show) and the
// object's enable and disable.
//
// Show first drops an end callback that a still-running hide gave the main
// tween, so a widget shown again during its hide stays on screen.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "ui/widget/IWidget.h"
#include "ui/widget/WidgetEvent.h"
#include "ui/widget/WidgetName.h"

namespace engine {
class CanvasGroup;
}

namespace Orvane::Widget {

class UITween;

class Widget : public engine::Behaviour, public IWidget {
    ENGINE_COMPONENT(Widget)
public:
    Widget() = default;
    Widget(const Widget&) = default;

    WidgetName m_id = WidgetName::None;
    bool m_isActive = false;
    bool m_isPool = false;
    bool m_isDialog = false;
    engine::Ref<UITween> m_tween;
    // Extra tweens played together with the main one (entries may be none).
    std::vector<engine::Ref<UITween>> uiTweenList;
    engine::Ref<engine::CanvasGroup> m_canvasGroup;
    // Raised at the start of every Show and of every Hide.
    WidgetEvent OnShow;
    WidgetEvent OnHide;

    WidgetName Id() const override { return m_id; }
    void set_Id(WidgetName id) override { m_id = id; }
    bool IsActive() const override { return m_isActive; }
    void set_IsActive(bool active) override { m_isActive = active; }
    bool IsPoolOnLoad() const override { return m_isPool; }
    void set_IsPoolOnLoad(bool pooled) override { m_isPool = pooled; }
    bool IsDialogWidget() const { return m_isDialog; }
    void set_IsDialogWidget(bool dialog) { m_isDialog = dialog; }
    // The main tween: when none is set, the show/hide tween on the own object (kept).
    UITween* UITweens();
    void set_UITweens(UITween* tween);
    // The canvas group of the own object (kept); a red log line when there is none.
    engine::CanvasGroup* CanvasGroup();

    // The start-up hook: the show/hide tween on the own object becomes the main tween.
    void awake() override;
    // Run on every push, also of a reused widget. Nothing in the base.
    void Init() override {}
    // Nothing in the base; the stack's UpdateWidget and composites call it.
    void UpdateWidget() override {}
    // Destroys the widget's object (a second call has no further effect).
    void DestroyWidget() override;

    void Show(bool IsPlayTween = true) final;
    void Hide(bool IsPlayTween = true) final;
    void SetShow() { Show(false); }
    void SetHide() { Hide(false); }
};

} // namespace Orvane::Widget
