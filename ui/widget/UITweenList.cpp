/*
 * A show and a hide take the same path: the list overload of StartTweens walks the groups and
 * gives each one it starts a delay, and the single-group overload plays that group at once or
 * leaves it to a delayed call. The directions differ in the callable passed in and in the list
 * walked, elementList or elementHideList. The two SetTweenState overloads hand groups to a snap in
 * the same way, but with no delay. Both lists point to the same group objects, so building the
 * hide order copies pointers, not items.
 */
#include "ui/widget/UITweenList.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"

namespace Orvane::Widget {

ENGINE_CLASS(UITweenList, engine::Behaviour, "Orvane.Widget.UITweenList") {
    c.field("ignoreInactiveItemDelay", &UITweenList::ignoreInactiveItemDelay);
    c.field("showInterval", &UITweenList::showInterval);
    c.field("hideInterval", &UITweenList::hideInterval);
    c.field("hideElemntWithReverOrder", &UITweenList::hideElemntWithReverOrder);
    c.method("SetTweensInitShow", &UITweenList::SetTweensInitShow);
    c.method("SetTweenInitHide", &UITweenList::SetTweenInitHide);
}

bool UITweenList::TweenElement::CheckIfActiveItems() const {
    return std::any_of(items.begin(), items.end(), [](const engine::Ref<UITween>& t) {
        return t && t->game_object()->active_self() && t->game_object()->active_in_hierarchy();
    });
}

float UITweenList::ShowTweens(bool setInitState) {
    if (setInitState) SetTweensInitShow();
    TweenEventMethod show = [](const std::vector<engine::Ref<UITween>>& list, bool ingore) {
        UITween::ShowTween(list, ingore);
    };
    return StartTweens(show, elementList, showInterval, ignoreInactiveItemDelay, this);
}

float UITweenList::HideTweens(bool setInitState) {
    // Only the order is rebuilt here, nothing is snapped. With false the order built last is
    // played, so groups added to elementList since then are not hidden.
    if (setInitState) CheckElementHideList();
    TweenEventMethod hide = [](const std::vector<engine::Ref<UITween>>& list, bool ingore) {
        UITween::HideTween(list, ingore);
    };
    return StartTweens(hide, elementHideList, hideInterval, ignoreInactiveItemDelay, this);
}

void UITweenList::SetTweensInitShow() {
    SetTweenState([](const std::vector<engine::Ref<UITween>>& list) { UITween::SetTweenShow(list); }, elementList);
}

void UITweenList::SetTweenInitHide() {
    CheckElementHideList();
    SetTweenState([](const std::vector<engine::Ref<UITween>>& list) { UITween::SetTweenTarget(list); },
                  elementHideList);
}

void UITweenList::CheckElementHideList() {
    elementHideList = elementList;
    if (hideElemntWithReverOrder) std::reverse(elementHideList.begin(), elementHideList.end());
}

float UITweenList::StartTweens(const TweenEventMethod& method, const std::vector<std::shared_ptr<TweenElement>>& list,
                               float interval, bool ignoreInactiveItemDelay, const engine::Object* owner) {
    // A negative interval counts as zero: all groups then start at once and the result is 0.
    float step = interval > 0 ? interval : 0.0f;
    int started = 0;
    for (const auto& element : list) {
        if (!element) continue;
        // Activity is tested once, now; a group that turns inactive while it waits is still
        // played.
        if (!ignoreInactiveItemDelay || element->CheckIfActiveItems()) {
            StartTweens(method, element, step * static_cast<float>(started), owner);
            ++started;
        }
    }
    // One interval is counted for each started group, the last included: three groups at 0.3 start
    // at 0, 0.3 and 0.6, and the result is 0.9.
    return step * static_cast<float>(started);
}

void UITweenList::StartTweens(const TweenEventMethod& method, const std::shared_ptr<TweenElement>& element,
                              float delay, const engine::Object* owner) {
    if (delay <= 0) {
        method(element->items, true);
        return;
    }
    // Method and group are captured by value because the call runs after this function has
    // returned; the shared pointer keeps the group alive even if the lists drop it meanwhile.
    engine::tween::delayed_call(delay, [method, element] { method(element->items, true); }, true)
        .set_target(const_cast<engine::Object*>(owner));
}

void UITweenList::SetTweenState(const TweenStateMethod& method,
                                const std::vector<std::shared_ptr<TweenElement>>& list) {
    for (const auto& element : list) SetTweenState(method, element);
}

void UITweenList::SetTweenState(const TweenStateMethod& method, const std::shared_ptr<TweenElement>& element) {
    if (element) method(element->items);
}

} // namespace Orvane::Widget
