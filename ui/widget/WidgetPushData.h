#pragma once
// A push record: every argument of a composite push, able to push itself on
// the scene's widget stack. Note that a record replaces the top by default
// (lastActive false), unlike WidgetManager::Push.

#include <string>

#include "ui/widget/WidgetName.h"

namespace Orvane::Widget {

class Widget;

struct WidgetPushData {
    WidgetName compositieId = WidgetName::None;
    WidgetName id = WidgetName::DailyPanel;
    bool isPlayHideTween = true;
    bool lastActive = false;
    bool lastInteractive = false;
    bool firstChild = false;
    bool isPlayShowTween = true;

    WidgetPushData() = default;
    explicit WidgetPushData(WidgetName id_, bool isPlayHideTween_ = true, bool lastActive_ = false,
                            bool lastInteractive_ = false, bool firstChild_ = false, bool isPlayShowTween_ = true)
        : id(id_), isPlayHideTween(isPlayHideTween_), lastActive(lastActive_), lastInteractive(lastInteractive_),
          firstChild(firstChild_), isPlayShowTween(isPlayShowTween_) {}

    // The composite push of the scene's widget stack; none without a stack.
    Widget* Push() const;
    // "None, DailyPanel, True, False, False, False": the composite and the id,
    // then the hide-tween, last-active, last-interactive and first-child flags.
    std::string ToString() const;
};

} // namespace Orvane::Widget
