#pragma once
// Plays the show or the hide of several groups of widget-library tweens one
// group after the other, a fixed interval apart (a staggered entrance of list
// items), and answers how long the staggering takes. A group with no component
// on an active object is left out, taking no interval, unless
// ignoreInactiveItemDelay is cleared. The hide order is the show order, or
// its reverse, as built last by HideTweens(true) or SetTweenInitHide(); before
// the first build nothing is hidden. The delayed group starts run on unscaled
// time and play the group's list as it is when they fire.

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "ui/widget/UITween.h"

namespace Orvane::Widget {

class UITweenList : public engine::Behaviour {
    ENGINE_COMPONENT(UITweenList)
public:
    struct TweenElement {
        std::vector<engine::Ref<UITween>> items;
        // At least one component that is there and sits on an active object.
        bool CheckIfActiveItems() const;
    };
    using TweenEventMethod = std::function<void(const std::vector<engine::Ref<UITween>>&, bool ingorePreState)>;
    using TweenStateMethod = std::function<void(const std::vector<engine::Ref<UITween>>&)>;

    UITweenList() = default;
    UITweenList(const UITweenList&) = default;

    bool ignoreInactiveItemDelay = true;
    float showInterval = 0.3f;
    float hideInterval = 0.3f;
    bool hideElemntWithReverOrder = true;
    // Shared, so that a group's start that is still waiting plays the group's items as they are then.
    std::vector<std::shared_ptr<TweenElement>> elementList;

    float ShowTweens(bool setInitState = false);
    float HideTweens(bool setInitState = false);
    void SetTweensInitShow();
    void SetTweenInitHide();

    // The hide order last built.
    const std::vector<std::shared_ptr<TweenElement>>& hide_order() const { return elementHideList; }

private:
    void CheckElementHideList();
    static float StartTweens(const TweenEventMethod& method, const std::vector<std::shared_ptr<TweenElement>>& list,
                             float interval, bool ignoreInactiveItemDelay, const engine::Object* owner);
    static void StartTweens(const TweenEventMethod& method, const std::shared_ptr<TweenElement>& element,
                            float delay, const engine::Object* owner);
    static void SetTweenState(const TweenStateMethod& method, const std::vector<std::shared_ptr<TweenElement>>& list);
    static void SetTweenState(const TweenStateMethod& method, const std::shared_ptr<TweenElement>& element);

    std::vector<std::shared_ptr<TweenElement>> elementHideList;
};

} // namespace Orvane::Widget
