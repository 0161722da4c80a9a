/*
 * Holds the paging state and the small helpers that turn page indexes into positions. Page indexes
 * count from 0, and values are offsets from the content's starting position, in the units of its
 * anchored position. NextPage() and PreviousPage() only change the index and raise the event;
 * update() then moves the content, unless PageStep() is called with withoutTween, which places it
 * at once.
 */
#pragma once
// Turns a scroll view into a paged view: follows a drag and counts pages,
// snaps to the nearest page when the drag ends (the next one on a short
// flick), steps pages on request and raises a page-change event.

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/ScrollRect.h"
#include "services/promotion/PromotScrollList.h"

namespace Quenvo {

class PromotScrollListPageSelect : public engine::Behaviour, public engine::IDragHandler, public engine::IEndDragHandler {
    ENGINE_COMPONENT(PromotScrollListPageSelect)
public:
    engine::Event<> pageChangeEvent;
    engine::Ref<PromotScrollList> scrollList;
    engine::Ref<engine::ScrollRect> _scrollRect;
    int pageElementCount = 1;
    int _nowPage = 0;
    int _maxPage = 5;
    // Distance between neighbouring pages. Its sign gives the direction in which page values grow:
    // with -100, page 2 rests at -200.
    float pageOffset = 100;
    bool dragging = false;
    bool inSnapingPosition = false;
    float smoothTime = 0.2f;
    // Speed of the easing in update(), kept between frames so that the movement stays smooth.
    float velocity = 0;
    float moveOffset = 0;
    int moveOffsetPageDirection = 1;
    int moveOffsetValueDirection = 1;
    float oldPagePosition = 0;
    float quickPageStepDuration = 0.25f;
    float quickPageStepMinOffset = 30;
    // Seconds since the first drag event, added up in update() and compared with
    // quickPageStepDuration when the drag ends.
    float nowPointDownTime = 0;
    int oldPage = 0;
    bool inited = false;
    // Content position that counts as value 0; read once in Init().
    float initOffset = 0;
    float oldValue = 0;
    float tempTargetValue = 0;

    engine::ScrollRect* scrollRect();
    int nowPage() const { return _nowPage; }
    void set_nowPage(int page) {
        _nowPage = page;
        TriggerPageChangeEvent();
    }
    int maxPage() const { return _maxPage; }
    void set_maxPage(int value);
    float nowValue();
    void set_nowValue(float value);

    void Init();
    void TriggerPageChangeEvent() { pageChangeEvent.invoke(); }
    void SetAndClampNowPageIndex(int pageIndex, bool withoutTween = false);
    void PageStep(int step, bool withoutTween = false) { SetAndClampNowPageIndex(_nowPage + step, withoutTween); }
    void NextPage() { PageStep(1); }
    void PreviousPage() { PageStep(-1); }
    void SetMaxPage(int totalCount);
    void SetMaxPage(int totalCount, int countPerPage);
    void CheckAndSetMaxPage();
    // Goes through set_nowValue(), so the jump also works before start() has run Init().
    void FixToPagePosition() { set_nowValue(pageOffset * static_cast<float>(_nowPage)); }
    float GetMoveOffset() { return CurrentValue() - oldPagePosition; }
    float NowPageValue() const { return pageOffset * static_cast<float>(_nowPage); }
    float PageValue(int pageIndex) const { return pageOffset * static_cast<float>(pageIndex); }
    int GetPageOffset(float value) const;
    // With 3 elements per page, element 7 is on page 7 / 3 = 2; the zero test avoids a division by
    // zero.
    int GetElementPageIndex(int elementIndex) const { return pageElementCount == 0 ? 0 : elementIndex / pageElementCount; }
    static float GetNearstTargetValue(float, float target) { return target; }
    static float GetValue(engine::Vector2 position, engine::ScrollRect* view);
    static void SetValue(engine::Vector2& position, engine::ScrollRect* view, float value);

    void on_drag(engine::PointerEventData& data) override;
    void on_end_drag(engine::PointerEventData& data) override;
    void start() override { Init(); }
    void update() override;

private:
    float CurrentValue();  // without Init
    void WriteValue(float value);
};

} // namespace Quenvo
