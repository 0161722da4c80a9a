#pragma once
// A recycling scroll list over the scroll view on the same object. A data
// source tells how many cells there are, how long each is and which cell view
// shows an item; the list keeps views only for the visible cells and moves
// the views that leave the view into a pool, from which the data source takes
// them again by identifier. The content object becomes the "Container" with a
// layout group; two padders stand in for the cells before and after the
// visible range, so that the layout pass places the visible cells where they
// belong.
//
// In loop mode the size table holds three copies of the data (more when the
// data is shorter than the view: the data is first repeated until it is at
// least as long); the middle one is the home copy, and the list jumps by one
// copy whenever the view runs past the copy before or after it, keeping the
// scroll view's velocity, so that the list has no end.
//
// Moving: JumpToDataIndex puts an item at a place of the view, at once or by
// a position tween over unscaled time with one of 33 eases; after a drag the
// list can snap to the cell under a watch point once it has slowed down, and
// then raises DragEndEvent with the data number of the centre item,
// centerNumber cells after the snapped one.
//
// Decisions where the list's rules leave a choice:
//  - A list whose content is not longer than its view cannot scroll: its
//    scroll position stays 0 and the scroll view is held at the start.
//  - In loop mode an item's position (GetScrollPositionForDataIndex) is that
//    of its cell in the home copy, and a jump goes to the copy of the item
//    nearest to the current position, the later one on a tie. With three
//    copies of the data these are the data count plus the item, and the
//    nearest of the three copies; a short list repeats its data more often
//    and then also jumps to its nearest copy, never across the table.
//  - A jump while a position tween runs takes over: the running tween stops
//    where it is and finishes at once (its completion runs), then the new one
//    starts from there. A snap that is under way therefore reports its cell
//    before the next jump moves the list.
//  - A loop jump moves the position by exactly the length of one copy, the
//    sum of its sizes with their spacing, so that the cells stay in place
//    also when the cells have spacing between them.
//  - For an index at or beyond the end of a table of fewer than two cells,
//    GetScrollPositionForCellViewIndex answers 0.

#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/LayoutGroup.h"
#include "ui/scroll/SmallList.h"

namespace engine {
class HorizontalOrVerticalLayoutGroup;
class LayoutElement;
class RectTransform;
class Scrollbar;
class ScrollRect;
struct PointerEventData;
} // namespace engine

namespace OlvexUI::OlvexScroller {

class OlvexScroller;
class OlvexScrollerCellView;
class IOlvexScrollerDelegate;

using CellViewVisibilityChangedDelegate = std::function<void(OlvexScrollerCellView* cellView)>;
using CellViewWillRecycleDelegate = std::function<void(OlvexScrollerCellView* cellView)>;
using ScrollerScrolledDelegate =
    std::function<void(OlvexScroller* scroller, engine::Vector2 val, float scrollPosition)>;
using ScrollerSnappedDelegate = std::function<void(OlvexScroller* scroller, int cellIndex, int dataIndex)>;
using ScrollerScrollingChangedDelegate = std::function<void(OlvexScroller* scroller, bool scrolling)>;
using ScrollerTweeningChangedDelegate = std::function<void(OlvexScroller* scroller, bool tweening)>;

class OlvexScroller : public engine::Behaviour, public engine::IEndDragHandler {
    ENGINE_COMPONENT(OlvexScroller)
public:
    enum class ScrollDirectionEnum { Vertical, Horizontal };
    enum class CellViewPositionEnum { Before, After };
    enum class ScrollbarVisibilityEnum { OnlyIfNeeded, Always, Never };
    enum class ListPositionEnum { First, Last };
    enum class TweenType {
        immediate, linear, spring,
        easeInQuad, easeOutQuad, easeInOutQuad,
        easeInCubic, easeOutCubic, easeInOutCubic,
        easeInQuart, easeOutQuart, easeInOutQuart,
        easeInQuint, easeOutQuint, easeInOutQuint,
        easeInSine, easeOutSine, easeInOutSine,
        easeInExpo, easeOutExpo, easeInOutExpo,
        easeInCirc, easeOutCirc, easeInOutCirc,
        easeInBounce, easeOutBounce, easeInOutBounce,
        easeInBack, easeOutBack, easeInOutBack,
        easeInElastic, easeOutElastic, easeInOutElastic,
    };

    OlvexScroller() = default;
    OlvexScroller(const OlvexScroller& other);

    // Raised with the centre data number after each snap.
    engine::Event<int> DragEndEvent;
    ScrollDirectionEnum scrollDirection = ScrollDirectionEnum::Vertical;
    float spacing = 0.0f;
    engine::RectOffset padding;
    bool loop = false;
    ScrollbarVisibilityEnum scrollbarVisibility = ScrollbarVisibilityEnum::OnlyIfNeeded;
    bool snapping = false;
    // Units per second the list must slow to before it snaps.
    float snapVelocityThreshold = 0.0f;
    // Fractions of the view: the watch point and where the snapped cell goes.
    float snapWatchOffset = 0.0f;
    float snapJumpToOffset = 0.0f;
    // Fraction of the cell placed at snapJumpToOffset.
    float snapCellCenterOffset = 0.0f;
    bool snapUseCellSpacing = false;
    TweenType snapTweenType = TweenType::immediate;
    float snapTweenTime = 0.0f;
    CellViewVisibilityChangedDelegate cellViewVisibilityChanged;
    CellViewWillRecycleDelegate cellViewWillRecycle;
    ScrollerScrolledDelegate scrollerScrolled;
    ScrollerSnappedDelegate scrollerSnapped;
    ScrollerScrollingChangedDelegate scrollerScrollingChanged;
    ScrollerTweeningChangedDelegate scrollerTweeningChanged;
    // Cells from the snapped cell to the centre cell.
    int centerNumber = 2;
    // How many times the data source repeats its items.
    int dataNumberMuti = 5;

    // --- the list
    IOlvexScrollerDelegate* Delegate() const;
    // Stores the data source and asks for a reload at the next frame.
    void set_Delegate(IOlvexScrollerDelegate* value);
    void ReloadData(float scrollPositionFactor = 0.0f);
    void RefreshActiveCellViews();
    void RefreshActive();
    // A pooled view with the template's identifier, else a new copy of the template.
    OlvexScrollerCellView* GetCellView(OlvexScrollerCellView* cellPrefab);
    void ClearActive();
    void ClearRecycled();
    void ClearAll();
    void ToggleLoop();

    float ScrollPosition() const { return _scrollPosition; }
    void set_ScrollPosition(float value);
    bool Loop() const { return loop; }
    void set_Loop(bool value);
    ScrollbarVisibilityEnum ScrollbarVisibility() const { return scrollbarVisibility; }
    void set_ScrollbarVisibility(ScrollbarVisibilityEnum value);
    engine::Vector2 Velocity() const;
    void set_Velocity(engine::Vector2 value);
    float LinearVelocity() const;
    void set_LinearVelocity(float value);
    bool IsScrolling() const { return _isScrolling; }
    void set_IsScrolling(bool value) { _isScrolling = value; }
    bool IsTweening() const { return _isTweening; }
    void set_IsTweening(bool value) { _isTweening = value; }
    engine::ScrollRect* ScrollRect() const;
    float ScrollRectSize() const;
    int NumberOfCells() const;
    int StartCellViewIndex() const { return _activeCellViewsStartIndex; }
    int EndCellViewIndex() const { return _activeCellViewsEndIndex; }
    int StartDataIndex() const;
    int EndDataIndex() const;
    SmallList<engine::Ref<OlvexScrollerCellView>>& activeCellViews() { return _activeCellViews; }

    float GetScrollPositionForCellViewIndex(int cellViewIndex, CellViewPositionEnum insertPosition) const;
    float GetScrollPositionForDataIndex(int dataIndex, CellViewPositionEnum insertPosition) const;
    int GetCellViewIndexAtPosition(float position) const;

    // --- moving
    // Puts the item at `scrollerOffset` of the view (a fraction of its length
    // from the start edge), with `cellOffset` of the item's cell there.
    void JumpToDataIndex(int dataIndex, float scrollerOffset = 0.0f, float cellOffset = 0.0f, bool useSpacing = true,
                         TweenType tweenType = TweenType::immediate, float tweenTime = 0.0f,
                         std::function<void()> jumpComplete = {});
    // Moves at once to the start or end edge of the item (less or plus the spacing).
    void JumpToDataIndex(int dataIndex, CellViewPositionEnum position, bool useSpacing = true);
    // Jumps to the cell under the watch point.
    void Snap();
    virtual void OnEndDrag(engine::PointerEventData& eventData);
    void OnDragEndIndex(int _number);
    int centerDestNumber() const;
    // Calls StartPosition after one second ("start" by name).
    void StartPositionLater();
    void StartPosition();

    // The ease of a position tween: from `start` to `end` at `t` (0..1) of its time.
    static float Ease(TweenType type, float start, float end, float t);

    // Tables and state, read by tests and by the benchmark.
    const SmallList<float>& cellViewSizeArray() const { return _cellViewSizeArray; }
    const SmallList<float>& cellViewOffsetArray() const { return _cellViewOffsetArray; }
    const SmallList<engine::Ref<OlvexScrollerCellView>>& recycledCellViews() const { return _recycledCellViews; }
    int loopFirstCellIndex() const { return _loopFirstCellIndex; }
    int loopLastCellIndex() const { return _loopLastCellIndex; }
    float loopFirstScrollPosition() const { return _loopFirstScrollPosition; }
    float loopLastScrollPosition() const { return _loopLastScrollPosition; }
    float loopFirstJumpTrigger() const { return _loopFirstJumpTrigger; }
    float loopLastJumpTrigger() const { return _loopLastJumpTrigger; }
    engine::RectTransform* container() const;
    bool snapJumping() const { return _snapJumping; }

    void awake() override;
    void on_enable() override;
    void on_disable() override;
    void update() override;
    void late_update() override;
    void on_end_drag(engine::PointerEventData& eventData) override { OnEndDrag(eventData); }

private:
    bool _Ready() const;
    float _ScrollSize() const;
    float _LayoutSpacing() const;
    bool _Vertical() const { return scrollDirection == ScrollDirectionEnum::Vertical; }
    void _ScrollRect_OnValueChanged(engine::Vector2 val);
    void _Resize(bool keepPosition);
    void _DuplicateCellViewSizes(int numberOfTimes, int cellCount);
    void _CalculateCellViewOffsets();
    void _RecycleAllCells();
    void _RecycleCell(OlvexScrollerCellView* cellView);
    void _AddCellView(int cellIndex, ListPositionEnum listPosition);
    void _SetPadders();
    void _ResetVisibleCellViews();
    void _CalculateCurrentActiveCellRange(int& startIndex, int& endIndex) const;
    int _GetCellIndexAtPosition(float position, int startIndex, int endIndex) const;
    void _RefreshActive();
    void _StartSnapWait();
    engine::Routine _SnapWait();
    void _SnapJumpComplete();
    engine::Routine _TweenPosition(TweenType tweenType, float time, float start, float end);
    // Ends a running position tween where it stands (see the decisions above).
    void _FinishTween();
    void _EndTween();

    bool _isScrolling = false;
    bool _isTweening = false;
    engine::Ref<engine::ScrollRect> _scrollRect;
    engine::Ref<engine::RectTransform> _scrollRectTransform;
    engine::Ref<engine::Scrollbar> _scrollbar;
    engine::Ref<engine::RectTransform> _container;
    engine::Ref<engine::HorizontalOrVerticalLayoutGroup> _layoutGroup;
    IOlvexScrollerDelegate* _delegate = nullptr;
    engine::RefBase _delegateObject;  // the data source's own life, when it is a scene object
    bool _delegateIsObject = false;
    bool _reloadData = false;
    bool _refreshActive = false;
    SmallList<engine::Ref<OlvexScrollerCellView>> _recycledCellViews;
    engine::Ref<engine::LayoutElement> _firstPadder;
    engine::Ref<engine::LayoutElement> _lastPadder;
    engine::Ref<engine::RectTransform> _recycledCellViewContainer;
    SmallList<float> _cellViewSizeArray;
    SmallList<float> _cellViewOffsetArray;
    float _scrollPosition = 0.0f;
    SmallList<engine::Ref<OlvexScrollerCellView>> _activeCellViews;
    int _activeCellViewsStartIndex = 0;
    int _activeCellViewsEndIndex = 0;
    int _loopFirstCellIndex = 0;
    int _loopLastCellIndex = 0;
    float _loopFirstScrollPosition = 0.0f;
    float _loopLastScrollPosition = 0.0f;
    float _loopFirstJumpTrigger = 0.0f;
    float _loopLastJumpTrigger = 0.0f;
    float _loopLength = 0.0f;  // the home copy's length: what a loop jump moves
    float _lastScrollRectSize = 0.0f;
    bool _lastLoop = false;
    int _snapCellViewIndex = 0;
    int _snapDataIndex = 0;
    bool _snapJumping = false;
    bool _snapInertia = false;
    ScrollbarVisibilityEnum _lastScrollbarVisibility = ScrollbarVisibilityEnum::OnlyIfNeeded;
    float _tweenTimeLeft = 0.0f;

    SmallList<int> _remainingCellIndices;  // scratch of _ResetVisibleCellViews
    std::int64_t _valueChangedListener = 0;
    engine::RoutineHandle _snapWaitRoutine;
    engine::RoutineHandle _tweenRoutine;
    std::function<void()> _tweenComplete;
    bool _tweenRunning = false;
};

} // namespace OlvexUI::OlvexScroller
