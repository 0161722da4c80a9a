/*
 * Holds the data and declares the operations of a window that shows one of several tabs. Each
 * record in taps ties a button to its sliding window and scroll list, and GetTapByButton leads
 * from a button back to its record. The shared state is currentTap, an index that current() turns
 * into a record or null. Running slides are kept in inTweeningTweens, with a parallel list of ids
 * beside it.
 */
#pragma once
// The more-games window: tabs, each a window holding a promotion scroll
// list; the chosen tab's window slides in from one side while the previous
// one slides out to the other, the direction following the tabs' order.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "services/promotion/PromotScrollList.h"

namespace Quenvo {

class PromotMoregameTapButton;
using PromotMoregameTapButtonEvent = engine::Event<PromotMoregameTapButton*>;

class PromotMoregameTapButton : public engine::Behaviour {
    ENGINE_COMPONENT(PromotMoregameTapButton)
public:
    PromotMoregameTapButtonEvent onClickEvent;
    engine::Ref<engine::Image> stateImage;
    std::shared_ptr<engine::Sprite> onStateSprite, offStateSprite;
    engine::Ref<engine::Text> stateLable;
    engine::Color onStateLableColor{1, 1, 1, 1}, offStateLableColor{1, 1, 1, 1};

    // Passes the button itself, so one handler can serve several buttons and tell them apart.
    void InvokeClickEvent() { onClickEvent.invoke(this); }
    void SetButtonStateView(bool flag);
};

struct PromotMoregamesTap {
    int tapIndex = -1;
    bool disactiveInHide = true;
    engine::Ref<PromotMoregameTapButton> tapButton;
    engine::Ref<engine::RectTransform> tapWindow;
    engine::Ref<PromotScrollList> scrollList;

    // The references in a record may be unset: this call and SetButtonStateView then do nothing,
    // so callers need no test of their own.
    void CaculateScrollContentSize() {
        if (scrollList) scrollList->CaculateScrollContentSize();
    }
    void SetButtonStateView(bool flag) {
        if (tapButton) tapButton->SetButtonStateView(flag);
    }
    static PromotMoregamesTap* GetTapByButton(std::vector<PromotMoregamesTap>& taps, const PromotMoregameTapButton* button);
};

class PromotMoregames : public engine::Behaviour {
    ENGINE_COMPONENT(PromotMoregames)
public:
    bool destroyToClose = true;
    engine::tween::Ease hideTweenType = engine::tween::Ease::OutQuad;
    engine::tween::Ease showTweenType = engine::tween::Ease::OutQuad;
    float tweenDuration = 0.3f;
    engine::Ref<engine::RectTransform> leftSideHideTransform, centerShowTransform, rightSideHideTransform;
    std::vector<engine::tween::Tween> inTweeningTweens;
    int currentTap = -1;  // index into taps; -1 = none
    std::vector<PromotMoregamesTap> taps;

    engine::Vector2 leftSideHidePosition() const;
    engine::Vector2 centerShowPosition() const;
    engine::Vector2 rightSideHidePosition() const;
    // Checks both ends of the range: with three taps, indexes 0 to 2 give a record, while -1 and 3
    // give null. The pointer aims into the vector, so it must not be kept across a change that
    // moves or removes its elements.
    PromotMoregamesTap* current() { return currentTap >= 0 && currentTap < static_cast<int>(taps.size()) ? &taps[currentTap] : nullptr; }

    void InitTapWindows();
    void OnTapClick(PromotMoregameTapButton* button);
    void ChangeToTap(PromotMoregamesTap* nextTap, bool withoutTween);
    void Close();
    void CaculateScrollContentSize();
    void FinishWindowTweening();

    void start() override { InitTapWindows(); }

private:
    void TweenTap(PromotMoregamesTap* tap, engine::Vector2 from, engine::Vector2 to, engine::tween::Ease ease,
                  bool deactivateAtEnd);
    std::vector<int> tweenIds_;  // beside inTweeningTweens, to find a completed slide
    int tweenSerial_ = 0;
};

} // namespace Quenvo
