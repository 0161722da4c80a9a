#pragma once
// Two additions to a scroll view:
//  - the scrollbar's canvas group fades out after a time without scrolling:
//    after ResetAutoHideTimeLeft it stays fully visible until the last
//    autoHideFadeTime seconds of autoHideScrollInterval and fades out
//    linearly over them (unscaled time); until the first reset it keeps its
//    alpha;
//  - requestMoreContensEvent is raised once when the content is pulled past
//    its end (left past the right end of a horizontal list, up past the
//    bottom of a vertical one) by more than minOutRangeOffset for longer than
//    minOutRangeDuration, and again only after the content came back in range.

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class CanvasGroup;
class RectTransform;
class ScrollRect;
} // namespace engine

class ScrollRectAdjust : public engine::Behaviour {
    ENGINE_COMPONENT(ScrollRectAdjust)
public:
    ScrollRectAdjust() = default;
    ScrollRectAdjust(const ScrollRectAdjust&) = default;

    engine::Ref<engine::ScrollRect> scrollRect;
    engine::Ref<engine::RectTransform> scrollRectRectTransform;
    engine::Ref<engine::RectTransform> contentRectTransform;
    bool hasSendEvent = false;
    engine::Event<> requestMoreContensEvent;
    bool inOutRangeState = false;
    float minOutRangeDuration = 0.5f;
    float currentOutRangeRangeTime = 0;
    float minOutRangeOffset = 10;
    engine::Vector2 scrollRectSize{0, 0};
    engine::Vector2 contentSize{0, 0};
    engine::Vector2 contentSizeOffset{0, 0};
    engine::Vector2 contentHorizontalPositionRange{0, 0};
    engine::Vector2 contentVerticalPositionRange{0, 0};
    engine::Vector2 currentContentPosition{0, 0};
    engine::Vector2 anchorPositionOffset{0, 0};
    engine::Vector2 pivotPositionOffset{0, 0};
    float autoHideFadeTime = 1;
    float autoHideScrollInterval = 5;
    float autoHideScrollIntervalTimeLeft = 0;
    engine::Ref<engine::CanvasGroup> autoHideScrollbarCanvasGroup;

    void ResetAutoHideTimeLeft() { autoHideScrollIntervalTimeLeft = autoHideScrollInterval; }
    void InvokeRequestMoreContensEvent();
    // Takes the scroll view on this object when none is set, and its rectangle
    // and content when either rectangle is missing.
    void GetItems();
    bool CheckOutRange();
    // One axis: writes back the axis's range without over-scroll and the three
    // lengths, and answers whether the position is past the range's low end
    // (checkMinRange) or its high end by more than maxOffset.
    static bool CheckAnchorPositionRange(engine::Vector2& range, float& freeMoveSizeOffset,
                                         float& anchorPositionOffset, float& pivotPositionOffset,
                                         float currentPosition, float maxOffset, bool checkMinRange,
                                         float scrollRectSizeValue, float contentSizeValue, float contentAnchorMin,
                                         float contentAnchorMax, float contentPivot);
    void CheckAutoHideScrollBar();

    void update() override;
};
