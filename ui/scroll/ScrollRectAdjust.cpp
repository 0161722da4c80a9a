/*
 * Runs the scrollbar fade and then the out-of-range test on each update, the latter feeding a
 * timer that raises the request event. The fade needs only the canvas group, while the range test
 * needs the scroll view and both rectangles. update does not look these up itself, so GetItems or
 * a direct assignment has to supply them first. Both timers use unscaled time and so keep running
 * while the game's time scale is zero.
 */
#include "ui/scroll/ScrollRectAdjust.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

ENGINE_CLASS(ScrollRectAdjust, engine::Behaviour, "ScrollRectAdjust") {
    c.field("minOutRangeDuration", &ScrollRectAdjust::minOutRangeDuration);
    c.field("minOutRangeOffset", &ScrollRectAdjust::minOutRangeOffset);
    c.field("autoHideFadeTime", &ScrollRectAdjust::autoHideFadeTime);
    c.field("autoHideScrollInterval", &ScrollRectAdjust::autoHideScrollInterval);
    c.method("ResetAutoHideTimeLeft", &ScrollRectAdjust::ResetAutoHideTimeLeft);
    c.method("InvokeRequestMoreContensEvent", &ScrollRectAdjust::InvokeRequestMoreContensEvent);
    c.method("GetItems", &ScrollRectAdjust::GetItems);
}

void ScrollRectAdjust::InvokeRequestMoreContensEvent() {
    // Set before the listeners run, so they already see the request as sent. The flag is not
    // tested here: a direct call raises the event regardless.
    hasSendEvent = true;
    requestMoreContensEvent.invoke();
}

void ScrollRectAdjust::GetItems() {
    if (!scrollRect) scrollRect = get_component<engine::ScrollRect>();
    engine::ScrollRect* view = scrollRect.get();
    // Both rectangles are fetched together, so one that was set by hand is replaced when the other
    // is missing.
    if (view && (!scrollRectRectTransform || !contentRectTransform)) {
        scrollRectRectTransform = view->get_component<engine::RectTransform>();
        contentRectTransform = view->content();
    }
}

void ScrollRectAdjust::update() {
    CheckAutoHideScrollBar();
    engine::ScrollRect* view = scrollRect.get();
    if (!view || !contentRectTransform || !scrollRectRectTransform) return;
    currentContentPosition = contentRectTransform->anchored_position();
    inOutRangeState = CheckOutRange();
    if (inOutRangeState) {
        currentOutRangeRangeTime += engine::Time::unscaled_delta_time();
        // The comparison is strict: at 0.25 s per frame and a limit of 0.5 s, the third frame out
        // of range (0.75 s) raises the event.
        if (!hasSendEvent && currentOutRangeRangeTime > minOutRangeDuration) InvokeRequestMoreContensEvent();
    } else {
        // A single frame in range clears both, so short pulls do not add up.
        hasSendEvent = false;
        currentOutRangeRangeTime = 0;
    }
}

void ScrollRectAdjust::CheckAutoHideScrollBar() {
    engine::CanvasGroup* group = autoHideScrollbarCanvasGroup.get();
    // The step that takes the time to zero or below still sets the alpha; after that the group is
    // left alone until the next reset.
    if (!group || autoHideScrollIntervalTimeLeft <= 0) return;
    autoHideScrollIntervalTimeLeft -= engine::Time::unscaled_delta_time();
    float rest = autoHideScrollIntervalTimeLeft;
    // With the default 5 s interval and 1 s fade, alpha is 1 while more than 1 s is left, 0.4 at
    // 0.4 s and 0 at the end. A fade time of zero skips the division and goes straight from 1 to
    // 0.
    if (rest > autoHideFadeTime)
        group->set_alpha(1);
    else if (autoHideFadeTime <= 0)
        group->set_alpha(0);
    else
        group->set_alpha(std::max(0.0f, rest / autoHideFadeTime));
}

bool ScrollRectAdjust::CheckOutRange() {
    engine::ScrollRect* view = scrollRect.get();
    engine::RectTransform* window = scrollRectRectTransform.get();
    engine::RectTransform* content = contentRectTransform.get();
    if (!view || !window || !content) return false;
    scrollRectSize = window->rect().size();
    contentSize = content->rect().size();
    contentSizeOffset = contentSize - scrollRectSize;
    currentContentPosition = content->anchored_position();
    bool out = false;
    // The compound assignment does not short-circuit, so with both axes enabled both ranges are
    // refreshed even if the first is already out.
    if (view->horizontal())
        out |= CheckAnchorPositionRange(contentHorizontalPositionRange, contentSizeOffset.x, anchorPositionOffset.x,
                                        pivotPositionOffset.x, currentContentPosition.x, minOutRangeOffset, true,
                                        scrollRectSize.x, contentSize.x, content->anchor_min().x,
                                        content->anchor_max().x, content->pivot().x);
    if (view->vertical())
        out |= CheckAnchorPositionRange(contentVerticalPositionRange, contentSizeOffset.y, anchorPositionOffset.y,
                                        pivotPositionOffset.y, currentContentPosition.y, minOutRangeOffset, false,
                                        scrollRectSize.y, contentSize.y, content->anchor_min().y,
                                        content->anchor_max().y, content->pivot().y);
    return out;
}

bool ScrollRectAdjust::CheckAnchorPositionRange(engine::Vector2& range, float& freeMoveSizeOffset,
                                                float& anchorOffset, float& pivotOffset, float currentPosition,
                                                float maxOffset, bool checkMinRange, float scrollRectSizeValue,
                                                float contentSizeValue, float contentAnchorMin, float contentAnchorMax,
                                                float contentPivot) {
    // Content smaller than the window has no free travel, and its range shrinks to one point.
    freeMoveSizeOffset = std::max(contentSizeValue - scrollRectSizeValue, 0.0f);
    range = {-freeMoveSizeOffset / 2, freeMoveSizeOffset / 2};
    // The range is first built around the window's centre; the anchor and pivot offsets move it
    // into anchored-position coordinates. Vertical example: window 400, content 1000, anchors and
    // pivot at 1 give a free length of 600, an anchor offset of -200 and a pivot offset of 500, so
    // the range {-300, 300} becomes {0, 600}. With maxOffset 10, position 615 is out and 610 is
    // not.
    anchorOffset = ((0.5f - contentAnchorMax) * contentPivot + (0.5f - contentAnchorMin) * (1 - contentPivot)) *
                   scrollRectSizeValue;
    pivotOffset = (contentPivot - 0.5f) * contentSizeValue;
    range += engine::Vector2(anchorOffset + pivotOffset, anchorOffset + pivotOffset);
    if (checkMinRange) return (range.x - currentPosition) > maxOffset;
    return (currentPosition - range.y) > maxOffset;
}
