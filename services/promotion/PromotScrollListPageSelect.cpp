/*
 * Moves the content of a scroll view from page to page along its scrolling axis. Positions are
 * offsets from initOffset, the place the content had when Init() first ran, so page n rests at n
 * times pageOffset. During a drag update() counts pages from the distance moved; afterwards it
 * eases the content towards the value of _nowPage. SetAndClampNowPageIndex() keeps the index in
 * range and raises the event. Init() has to run before a position is read or written, as
 * initOffset is zero until then.
 */
#include "services/promotion/PromotScrollListPageSelect.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/time/TimeState.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "services/promotion/PromotDebug.h"

namespace Quenvo {

ENGINE_CLASS(PromotScrollListPageSelect, engine::Behaviour, "PromotScrollListPageSelect") {
    c.field("pageElementCount", &PromotScrollListPageSelect::pageElementCount);
    c.field("pageOffset", &PromotScrollListPageSelect::pageOffset);
    c.method("NextPage", &PromotScrollListPageSelect::NextPage);
    c.method("PreviousPage", &PromotScrollListPageSelect::PreviousPage);
}

namespace {
std::string now_text() { return std::to_string(engine::Engine::current().time().realtime_since_startup()); }

// One axis should scroll, not both. With both on, the callers below use x; with both off, reads
// give 0 and writes change nothing.
void check_direction(engine::ScrollRect* view) {
    if (view->horizontal() == view->vertical())
        PromotDebug::LogError(view->game_object()->name() + "->  Error Scroll Direction Config! ->" + now_text());
}
} // namespace

engine::ScrollRect* PromotScrollListPageSelect::scrollRect() {
    if (scrollList && scrollList->scrollRect && _scrollRect.get() != scrollList->scrollRect.get())
        _scrollRect = scrollList->scrollRect;
    return _scrollRect.get();
}

float PromotScrollListPageSelect::GetValue(engine::Vector2 position, engine::ScrollRect* view) {
    if (!view) return 0;
    check_direction(view);
    if (view->horizontal()) return position.x;
    if (view->vertical()) return position.y;
    return 0;
}

void PromotScrollListPageSelect::SetValue(engine::Vector2& position, engine::ScrollRect* view, float value) {
    if (!view) return;
    check_direction(view);
    if (view->horizontal())
        position.x = value;
    else if (view->vertical())
        position.y = value;
}

float PromotScrollListPageSelect::CurrentValue() {
    engine::ScrollRect* view = scrollRect();
    if (!view || !view->content()) return 0;
    return GetValue(view->content()->anchored_position(), view) - initOffset;
}

void PromotScrollListPageSelect::WriteValue(float value) {
    engine::ScrollRect* view = scrollRect();
    if (!view || !view->content()) return;
    engine::Vector2 p = view->content()->anchored_position();
    SetValue(p, view, initOffset + value);
    view->content()->set_anchored_position(p);
}

float PromotScrollListPageSelect::nowValue() {
    Init();
    return CurrentValue();
}

void PromotScrollListPageSelect::set_nowValue(float value) {
    Init();
    WriteValue(value);
}

void PromotScrollListPageSelect::Init() {
    if (inited) return;
    // Set before the rest, because listeners of the page-change event below may call nowValue() or
    // FixToPagePosition(), which call Init() again.
    inited = true;
    if (engine::ScrollRect* view = scrollRect()) {
        if (view->inertia()) {
            view->set_inertia(false);
            PromotDebug::LogError(view->game_object()->name() + "->  ScrollRect.inertia should be false " + now_text());
        }
        if (view->movement_type() == engine::ScrollRect::MovementType::Elastic) {
            view->set_movement_type(engine::ScrollRect::MovementType::Unrestricted);
            PromotDebug::LogError(view->game_object()->name() + "->  ScrollRect.movementType can't be Elastic " + now_text());
        }
        if (view->content()) initOffset = GetValue(view->content()->anchored_position(), view);
    }
    WriteValue(0);
    TriggerPageChangeEvent();
    CheckAndSetMaxPage();
}

void PromotScrollListPageSelect::set_maxPage(int value) {
    // An unchanged count returns here, so the check made by update() each frame raises no event. A
    // new count clamps the page: on page 4, going from 5 pages to 3 gives page 2.
    if (value == _maxPage) return;
    _maxPage = std::max(1, value);
    SetAndClampNowPageIndex(_nowPage);
}

void PromotScrollListPageSelect::SetAndClampNowPageIndex(int pageIndex, bool withoutTween) {
    set_nowPage(std::clamp(pageIndex, 0, std::max(0, _maxPage - 1)));
    if (withoutTween) FixToPagePosition();
}

void PromotScrollListPageSelect::SetMaxPage(int totalCount) {
    // Rounds up: 7 elements at 3 per page give (7 - 1) / 3 + 1 = 3 pages. Zero elements still end
    // as one page, through the lower bound in set_maxPage().
    set_maxPage(pageElementCount <= 0 ? 1 : (totalCount - 1) / pageElementCount + 1);
}

void PromotScrollListPageSelect::SetMaxPage(int totalCount, int countPerPage) {
    pageElementCount = countPerPage;
    SetMaxPage(totalCount);
}

void PromotScrollListPageSelect::CheckAndSetMaxPage() {
    if (scrollList) {
        const int n = static_cast<int>(scrollList->infos.size());
        set_maxPage(pageElementCount <= 0 || n == 0 ? 1 : (n - 1) / pageElementCount + 1);
    } else if (!_scrollRect) {
        set_maxPage(1);
    }
}

int PromotScrollListPageSelect::GetPageOffset(float value) const {
    if (pageOffset == 0) return 0;
    // Halves go to the even number: with pageOffset 100, a move of 50 gives 0 pages, 150 gives 2
    // and 250 also gives 2.
    return static_cast<int>(engine::math::round_half_even(value / pageOffset));
}

void PromotScrollListPageSelect::on_drag(engine::PointerEventData& data) {
    // Only the first event of a drag gets past this line; it records the start values that
    // update() measures against.
    if (dragging || !data.dragging) return;
    Init();
    oldValue = oldPagePosition = CurrentValue();
    nowPointDownTime = 0;
    oldPage = _nowPage;
    dragging = true;
}

void PromotScrollListPageSelect::on_end_drag(engine::PointerEventData&) {
    dragging = false;
    moveOffset = CurrentValue() - oldPagePosition;
    // A flick counts only if the distance has not already changed the page. With the defaults, 40
    // units in 0.1 seconds round to 0 pages, pass the 30-unit minimum and, as 100 * 40 * 1 is
    // positive, step one page forward.
    const bool flick = _nowPage == oldPage && nowPointDownTime < quickPageStepDuration &&
                       std::fabs(moveOffset) >= quickPageStepMinOffset;
    if (flick) PageStep(pageOffset * moveOffset * static_cast<float>(moveOffsetPageDirection) > 0 ? 1 : -1);
    moveOffset = 0;
    oldValue = NowPageValue();
}

void PromotScrollListPageSelect::update() {
    CheckAndSetMaxPage();
    const float dt = engine::Time::unscaled_delta_time();
    if (dragging) {
        nowPointDownTime += dt;
        moveOffset = CurrentValue() - oldPagePosition;
        // Counted from oldPage because moveOffset is the whole distance since the drag began;
        // adding it to _nowPage would count the same pages again each frame.
        SetAndClampNowPageIndex(oldPage + moveOffsetPageDirection * GetPageOffset(moveOffset));
        WriteValue(oldValue + moveOffset * static_cast<float>(moveOffsetValueDirection));
        inSnapingPosition = true;
        return;
    }
    tempTargetValue = NowPageValue();
    const float current = CurrentValue();
    if (current == tempTargetValue) {
        inSnapingPosition = false;
        return;
    }
    float next = tempTargetValue;
    // Within 0.1 the target itself is written, so the easing ends instead of creeping closer.
    if (std::fabs(current - tempTargetValue) > 0.1f)
        next = engine::math::smooth_damp(current, tempTargetValue, velocity, smoothTime,
                                         std::numeric_limits<float>::infinity(), dt);
    WriteValue(next);
    inSnapingPosition = true;
}

} // namespace Quenvo
