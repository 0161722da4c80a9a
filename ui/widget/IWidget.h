/*
 * Declares, without any state of its own, the identity, the active and pool flags and the show,
 * hide, update and destroy calls of a widget.
 */
#pragma once
// What the widget stack asks of every widget.

#include "ui/widget/WidgetName.h"

namespace Orvane::Widget {

class IWidget {
public:
    // Lets a concrete widget be deleted through an IWidget pointer.
    virtual ~IWidget() = default;
    virtual WidgetName Id() const = 0;
    virtual void set_Id(WidgetName id) = 0;
    virtual bool IsActive() const = 0;
    virtual void set_IsActive(bool active) = 0;
    virtual bool IsPoolOnLoad() const = 0;
    virtual void set_IsPoolOnLoad(bool pooled) = 0;
    virtual void Init() = 0;
    virtual void Show(bool IsPlayTween = true) = 0;
    virtual void Hide(bool IsPlayTween = true) = 0;
    virtual void UpdateWidget() = 0;
    virtual void DestroyWidget() = 0;
};

} // namespace Orvane::Widget
