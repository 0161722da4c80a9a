/*
 * Shows a long list through a few cell views that are reused as it scrolls. _Resize asks the data
 * source for sizes and builds tables of sizes and running ends, which give the container's length
 * and the positions. Scrolling changes _scrollPosition, _RefreshActive finds the visible range by
 * binary search, and _ResetVisibleCellViews recycles and adds views, while two padders stand in
 * for the cells not shown. A looping list holds three copies of its cells and shifts by one copy
 * near the ends. Jumps, tweens and snaps move the list through set_ScrollPosition.
 */
#include "ui/scroll/OlvexScroller.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "ui/scroll/IOlvexScrollerDelegate.h"
#include "ui/scroll/OlvexScrollerCellView.h"

namespace OlvexUI::OlvexScroller {

using engine::Vector2;
using engine::Vector3;

ENGINE_CLASS(OlvexScroller, engine::Behaviour, "OlvexScroller") {
    c.enum_field("scrollDirection", &OlvexScroller::scrollDirection, "ScrollDirectionEnum",
                 {"Vertical", "Horizontal"});
    c.field("spacing", &OlvexScroller::spacing);
    c.field("loop", &OlvexScroller::loop);
    c.enum_field("scrollbarVisibility", &OlvexScroller::scrollbarVisibility, "ScrollbarVisibilityEnum",
                 {"OnlyIfNeeded", "Always", "Never"});
    c.field("snapping", &OlvexScroller::snapping);
    c.field("snapVelocityThreshold", &OlvexScroller::snapVelocityThreshold);
    c.field("snapWatchOffset", &OlvexScroller::snapWatchOffset);
    c.field("snapJumpToOffset", &OlvexScroller::snapJumpToOffset);
    c.field("snapCellCenterOffset", &OlvexScroller::snapCellCenterOffset);
    c.field("snapUseCellSpacing", &OlvexScroller::snapUseCellSpacing);
    c.field("snapTweenType", &OlvexScroller::snapTweenType);
    c.field("snapTweenTime", &OlvexScroller::snapTweenTime);
    c.field("centerNumber", &OlvexScroller::centerNumber);
    c.field("dataNumberMuti", &OlvexScroller::dataNumberMuti);
    c.method("RefreshActiveCellViews", &OlvexScroller::RefreshActiveCellViews);
    c.method("RefreshActive", &OlvexScroller::RefreshActive);
    c.method("ClearActive", &OlvexScroller::ClearActive);
    c.method("ClearRecycled", &OlvexScroller::ClearRecycled);
    c.method("ClearAll", &OlvexScroller::ClearAll);
    c.method("ToggleLoop", &OlvexScroller::ToggleLoop);
    c.method("Snap", &OlvexScroller::Snap);
    c.method("OnDragEndIndex", &OlvexScroller::OnDragEndIndex);
    c.method("start", &OlvexScroller::StartPositionLater);
    c.method("StartPosition", &OlvexScroller::StartPosition);
}

// A copy carries the settings and the scene's listeners of DragEndEvent; the
// copy builds its own container, tables and pool when it wakes.
OlvexScroller::OlvexScroller(const OlvexScroller& other)
    : engine::Behaviour(other),
      engine::IEndDragHandler(other),
      DragEndEvent(other.DragEndEvent),
      scrollDirection(other.scrollDirection),
      spacing(other.spacing),
      padding(other.padding),
      loop(other.loop),
      scrollbarVisibility(other.scrollbarVisibility),
      snapping(other.snapping),
      snapVelocityThreshold(other.snapVelocityThreshold),
      snapWatchOffset(other.snapWatchOffset),
      snapJumpToOffset(other.snapJumpToOffset),
      snapCellCenterOffset(other.snapCellCenterOffset),
      snapUseCellSpacing(other.snapUseCellSpacing),
      snapTweenType(other.snapTweenType),
      snapTweenTime(other.snapTweenTime),
      centerNumber(other.centerNumber),
      dataNumberMuti(other.dataNumberMuti) {}

// --- creation and frame steps -------------------------------------------------

void OlvexScroller::awake() {
    _scrollRect = get_component<engine::ScrollRect>();
    if (!_scrollRect) {
        engine::log_error(engine::text::fmt("OlvexScroller: \"{0}\" has no scroll view; the list stays empty", name()),
                          this);
        return;
    }
    _scrollRectTransform = engine::RectTransform::ensure(*game_object());
    engine::RectTransform* content = _scrollRect->content();
    if (!content) {
        engine::log_error(
            engine::text::fmt("OlvexScroller: the scroll view of \"{0}\" has no content; the list stays empty", name()),
            this);
        return;
    }

    // The children are gathered first because destroying them changes the list being walked. They
    // go at once, so the padders made below are the container's first two children, which the
    // sibling indices in _AddCellView count on.
    std::vector<engine::GameObject*> children;
    for (engine::Transform* child : content->children()) children.push_back(child->game_object());
    for (engine::GameObject* child : children) engine::destroy_immediate(child);
    content->game_object()->set_name("Container");
    content->set_parent(_scrollRectTransform.get(), true);

    engine::GameObject* container_object = content->game_object();
    // The direction picks the layout group, the anchors, the scrollbar and the scroll axis here,
    // and they are not chosen again later, so it has to be settled before awake.
    if (_Vertical()) {
        auto* group = container_object->get_component<engine::VerticalLayoutGroup>();
        _layoutGroup = group ? group : container_object->add_component<engine::VerticalLayoutGroup>();
    } else {
        auto* group = container_object->get_component<engine::HorizontalLayoutGroup>();
        _layoutGroup = group ? group : container_object->add_component<engine::HorizontalLayoutGroup>();
    }
    _container = content;
    if (_Vertical()) {
        content->set_anchors({0, 1}, {1, 1});
        content->set_pivot({0.5f, 1});
    } else {
        content->set_anchors({0, 0}, {0, 1});
        content->set_pivot({0, 0.5f});
    }
    content->set_offset_min({0, 0});
    content->set_offset_max({0, 0});
    content->set_local_position({0, 0, 0});
    content->set_local_rotation(engine::math::kIdentity);
    content->set_local_scale({1, 1, 1});
    _scrollRect->set_content(content);

    _scrollbar = _Vertical() ? _scrollRect->vertical_scrollbar() : _scrollRect->horizontal_scrollbar();

    _layoutGroup->set_spacing(spacing);
    _layoutGroup->set_padding(padding);
    _layoutGroup->set_child_alignment(engine::TextAnchor::UpperLeft);
    _layoutGroup->set_child_force_expand_width(true);
    _layoutGroup->set_child_force_expand_height(true);
    _scrollRect->set_horizontal(!_Vertical());
    _scrollRect->set_vertical(_Vertical());

    auto make_padder = [&](const char* padder_name) {
        engine::GameObject* go = engine::GameObject::create(padder_name, content);
        go->add_component<engine::RectTransform>();
        return go->add_component<engine::LayoutElement>();
    };
    _firstPadder = make_padder("First Padder");
    _lastPadder = make_padder("Last Padder");
    engine::GameObject* recycled = engine::GameObject::create("Recycled Cells", _scrollRectTransform.get());
    _recycledCellViewContainer = recycled->add_component<engine::RectTransform>();
    // Pooled views hang under this inactive object, so they are hidden without being switched off
    // one by one.
    recycled->set_active(false);

    _lastScrollRectSize = ScrollRectSize();
    _lastLoop = loop;
    _lastScrollbarVisibility = scrollbarVisibility;
}

void OlvexScroller::on_enable() {
    // A tween cut off when the object was deactivated ends now.
    if (_tweenRunning && _tweenRoutine.done()) _FinishTween();
    if (!_scrollRect) return;
    engine::Ref<OlvexScroller> self(this);
    // The listener holds a Ref and not the bare pointer, so a call that comes after this object is
    // gone does nothing. on_disable takes the listener off, and 0 marks that none is held.
    _valueChangedListener = _scrollRect->on_value_changed.add_listener([self](Vector2 val) {
        if (OlvexScroller* s = self.get()) s->_ScrollRect_OnValueChanged(val);
    });
}

void OlvexScroller::on_disable() {
    if (_scrollRect && _valueChangedListener) _scrollRect->on_value_changed.remove_listener(_valueChangedListener);
    _valueChangedListener = 0;
}

void OlvexScroller::update() {
    if (_reloadData) ReloadData(0);
    // A looping list depends on the view's length for its copies and jump limits, so it is rebuilt
    // when the view changes. The second test catches loop changed as a plain field; it also comes
    // true after set_Loop, and keepPosition then holds the place chosen there.
    if ((loop && _lastScrollRectSize != ScrollRectSize()) || loop != _lastLoop) {
        _Resize(true);
        _lastScrollRectSize = ScrollRectSize();
        _lastLoop = loop;
    }
    if (_lastScrollbarVisibility != scrollbarVisibility) {
        set_ScrollbarVisibility(scrollbarVisibility);
        _lastScrollbarVisibility = scrollbarVisibility;
    }
    float velocity = LinearVelocity();
    if (velocity != 0 && !IsScrolling()) {
        set_IsScrolling(true);
        if (scrollerScrollingChanged) scrollerScrollingChanged(this, true);
    } else if (velocity == 0 && IsScrolling()) {
        set_IsScrolling(false);
        if (scrollerScrollingChanged) scrollerScrollingChanged(this, false);
    }
}

void OlvexScroller::late_update() {
    if (_refreshActive) _RefreshActive();
}

// --- properties -----------------------------------------------------------------

bool OlvexScroller::_Ready() const { return _scrollRect && _scrollRectTransform && _container; }

// A data source that is an engine object is watched through _delegateObject and reads as none once
// destroyed. Another kind cannot be watched, so its owner has to keep it alive or set a different
// one before it goes.
IOlvexScrollerDelegate* OlvexScroller::Delegate() const {
    if (_delegateIsObject && !_delegateObject.alive()) return nullptr;
    return _delegate;
}

void OlvexScroller::set_Delegate(IOlvexScrollerDelegate* value) {
    _delegate = value;
    auto* object = dynamic_cast<engine::Object*>(value);
    _delegateIsObject = object != nullptr;
    _delegateObject = engine::RefBase(object);
    _reloadData = true;
}

engine::ScrollRect* OlvexScroller::ScrollRect() const { return _scrollRect.get(); }

engine::RectTransform* OlvexScroller::container() const { return _container.get(); }

float OlvexScroller::ScrollRectSize() const {
    engine::RectTransform* rect = _scrollRectTransform.get();
    if (!rect) return 0;
    return _Vertical() ? rect->rect().height : rect->rect().width;
}

// Negative when the content is shorter than the view: 300 in a view of 400 gives -100. The callers
// test for this or raise it to zero.
float OlvexScroller::_ScrollSize() const {
    engine::RectTransform* c = _container.get();
    if (!c) return 0;
    float length = _Vertical() ? c->rect().height : c->rect().width;
    return length - ScrollRectSize();
}

float OlvexScroller::_LayoutSpacing() const {
    engine::HorizontalOrVerticalLayoutGroup* group = _layoutGroup.get();
    return group ? group->spacing() : spacing;
}

int OlvexScroller::NumberOfCells() const {
    IOlvexScrollerDelegate* source = Delegate();
    if (!source) return 0;
    int count = source->GetNumberOfCells(const_cast<OlvexScroller*>(this));
    return count > 0 ? count : 0;
}

int OlvexScroller::StartDataIndex() const {
    int n = NumberOfCells();
    return n == 0 ? _activeCellViewsStartIndex : _activeCellViewsStartIndex % n;
}

int OlvexScroller::EndDataIndex() const {
    int n = NumberOfCells();
    return n == 0 ? _activeCellViewsEndIndex : _activeCellViewsEndIndex % n;
}

Vector2 OlvexScroller::Velocity() const { return _scrollRect ? _scrollRect->velocity() : Vector2(0, 0); }

void OlvexScroller::set_Velocity(Vector2 value) {
    if (_scrollRect) _scrollRect->set_velocity(value);
}

float OlvexScroller::LinearVelocity() const {
    Vector2 v = Velocity();
    return _Vertical() ? v.y : v.x;
}

void OlvexScroller::set_LinearVelocity(float value) {
    set_Velocity(_Vertical() ? Vector2(0, value) : Vector2(value, 0));
}

void OlvexScroller::set_ScrollPosition(float value) {
    if (!_Ready()) return;
    float scroll_size = _ScrollSize();
    if (scroll_size <= 0) {
        // Nothing is hidden: the list stays at its start.
        value = 0;
    } else {
        float last = GetScrollPositionForCellViewIndex(_cellViewSizeArray.Count - 1, CellViewPositionEnum::Before);
        value = std::clamp(value, 0.0f, std::max(0.0f, last));
    }
    // An unchanged position asks for no refresh, so a caller that changed the cells themselves
    // must rebuild them, as _Resize does.
    if (value == _scrollPosition) return;
    // Stored before the scroll rect is moved: if the move comes back through
    // _ScrollRect_OnValueChanged, the value there differs by rounding alone and the exact one
    // stays. The vertical normalized position counts from the bottom, so 175 of 700 becomes 0.75,
    // while horizontally it is 0.25.
    _scrollPosition = value;
    if (_Vertical())
        _scrollRect->set_vertical_normalized_position(scroll_size > 0 ? 1.0f - value / scroll_size : 1.0f);
    else
        _scrollRect->set_horizontal_normalized_position(scroll_size > 0 ? value / scroll_size : 0.0f);
    _refreshActive = true;
}

void OlvexScroller::set_Loop(bool value) {
    if (value == loop) return;
    // _Resize moves the list to its start, so the position is saved first. Turning the loop on
    // shifts it into the middle copy. Turning it off takes the same shift back, which works
    // because _Resize leaves _loopFirstScrollPosition unchanged when loop is off.
    float original = _scrollPosition;
    loop = value;
    _Resize(false);
    set_ScrollPosition(loop ? original + _loopFirstScrollPosition : original - _loopFirstScrollPosition);
    set_ScrollbarVisibility(scrollbarVisibility);
}

void OlvexScroller::ToggleLoop() { set_Loop(!loop); }

void OlvexScroller::set_ScrollbarVisibility(ScrollbarVisibilityEnum value) {
    scrollbarVisibility = value;
    engine::Scrollbar* bar = _scrollbar.get();
    if (!bar || _cellViewOffsetArray.Count == 0) return;
    bool show;
    // A list that fits the view, or one that loops, shows the bar on Always alone; a longer one
    // shows it unless Never is set.
    if (_cellViewOffsetArray.Last() < ScrollRectSize() || loop)
        show = value == ScrollbarVisibilityEnum::Always;
    else
        show = value != ScrollbarVisibilityEnum::Never;
    if (bar->game_object()->active_self() != show) bar->game_object()->set_active(show);
}

// --- positions ------------------------------------------------------------------

float OlvexScroller::GetScrollPositionForCellViewIndex(int cellViewIndex, CellViewPositionEnum insertPosition) const {
    // Before is where a cell begins and After where it ends, counted from the container's start.
    // With cells of 100, spacing 10 and no padding the ends are 100, 210 and 320, so cell 1 begins
    // at 100 + 10 = 110 and ends at 210.
    if (NumberOfCells() == 0 || cellViewIndex < 0) return 0;
    if (cellViewIndex == 0 && insertPosition == CellViewPositionEnum::Before) return 0;
    float pad = static_cast<float>(_Vertical() ? padding.top : padding.left);
    int count = _cellViewOffsetArray.Count;
    if (cellViewIndex < count) {
        if (insertPosition == CellViewPositionEnum::Before)
            return _cellViewOffsetArray[cellViewIndex - 1] + spacing + pad;
        return _cellViewOffsetArray[cellViewIndex] + pad;
    }
    return count >= 2 ? _cellViewOffsetArray[count - 2] : 0.0f;
}

float OlvexScroller::GetScrollPositionForDataIndex(int dataIndex, CellViewPositionEnum insertPosition) const {
    return GetScrollPositionForCellViewIndex(loop ? _loopFirstCellIndex + dataIndex : dataIndex, insertPosition);
}

int OlvexScroller::GetCellViewIndexAtPosition(float position) const {
    return _GetCellIndexAtPosition(position, 0, _cellViewOffsetArray.Count - 1);
}

// Binary search for the first cell whose end is at or past the position; the spacing in front of a
// cell counts as part of it. With ends 100, 210 and 320, position 150 tries cell 1, then cell 0,
// and gives 1. A position past the last end gives the last cell, and an empty table gives 0.
int OlvexScroller::_GetCellIndexAtPosition(float position, int startIndex, int endIndex) const {
    float pad = static_cast<float>(_Vertical() ? padding.top : padding.left);
    while (startIndex < endIndex) {
        int middle = (startIndex + endIndex) / 2;
        if (_cellViewOffsetArray[middle] + pad >= position) endIndex = middle;
        else startIndex = middle + 1;
    }
    return startIndex;
}

void OlvexScroller::_CalculateCurrentActiveCellRange(int& startIndex, int& endIndex) const {
    startIndex = GetCellViewIndexAtPosition(_scrollPosition);
    endIndex = GetCellViewIndexAtPosition(_scrollPosition + ScrollRectSize());
}

// --- reload and resize ----------------------------------------------------------

void OlvexScroller::ReloadData(float scrollPositionFactor) {
    _reloadData = false;
    // The views go to the pool first, because _ResetVisibleCellViews would keep a view whose index
    // is still visible, with its old content.
    _RecycleAllCells();
    if (Delegate()) _Resize(false);
    if (!_Ready()) {
        _scrollPosition = 0;
        return;
    }
    // The factor is a share of the hidden length, 0 for the start and 1 for the end, and replaces
    // the position that _Resize chose.
    _scrollPosition = std::max(0.0f, _ScrollSize()) * scrollPositionFactor;
    if (_Vertical()) _scrollRect->set_vertical_normalized_position(1.0f - scrollPositionFactor);
    else _scrollRect->set_horizontal_normalized_position(scrollPositionFactor);
}

void OlvexScroller::_Resize(bool keepPosition) {
    if (!_Ready()) return;
    float original = _scrollPosition;
    _cellViewSizeArray.Clear();
    IOlvexScrollerDelegate* source = Delegate();
    int n = NumberOfCells();
    float layout_spacing = _LayoutSpacing();
    float offset = 0;
    for (int i = 0; i < n; ++i) {
        // The spacing in front of a cell is stored in its size, except for cell 0, so the running
        // sum gives cell ends. A missing data source counts as no cells, so a null source is not
        // used here.
        float size = source->GetCellViewSize(this, i) + (i == 0 ? 0.0f : layout_spacing);
        _cellViewSizeArray.Add(size);
        offset += size;
    }
    if (loop) {
        float view = ScrollRectSize();
        // A round of cells shorter than the view is repeated until it covers it: three cells
        // adding up to 320 in a view of 700 need ceil(2.19) = 3 more rounds, making 12 cells.
        if (offset > 0 && offset < view) {
            int additional = static_cast<int>(std::ceil(view / offset));
            _DuplicateCellViewSizes(additional, _cellViewSizeArray.Count);
        }
        // The first copy is complete here, so its count is the index where the middle copy starts.
        // Two more copies follow: 12 cells become 36, and the middle copy is cells 12 to 23.
        _loopFirstCellIndex = _cellViewSizeArray.Count;
        _loopLastCellIndex = _loopFirstCellIndex + _loopFirstCellIndex - 1;
        _DuplicateCellViewSizes(2, _cellViewSizeArray.Count);
    }
    _CalculateCellViewOffsets();

    float pad_along = _Vertical() ? static_cast<float>(padding.top + padding.bottom)
                                  : static_cast<float>(padding.left + padding.right);
    float length = (_cellViewOffsetArray.Count > 0 ? _cellViewOffsetArray.Last() : 0.0f) + pad_along;
    _container->set_size_with_current_anchors(
        _Vertical() ? engine::RectTransform::Axis::Vertical : engine::RectTransform::Axis::Horizontal, length);

    if (loop) {
        float view = ScrollRectSize();
        _loopFirstScrollPosition =
            GetScrollPositionForCellViewIndex(_loopFirstCellIndex, CellViewPositionEnum::Before) + spacing * 0.5f;
        _loopLastScrollPosition = GetScrollPositionForCellViewIndex(_loopLastCellIndex, CellViewPositionEnum::After) -
                                  view + spacing * 0.5f;
        // Past these limits the view stands wholly outside the middle copy. With 10 cells of 100,
        // no spacing and a view of 300, the middle copy runs from 1000 to 2000 and the limits are
        // 700 and 2000. The loop length is 1000, so position 690 later becomes 1690, where the
        // same cells are on screen.
        _loopFirstJumpTrigger = _loopFirstScrollPosition - view;
        _loopLastJumpTrigger = _loopLastScrollPosition + view;
        _loopLength = _loopFirstCellIndex > 0 ? _cellViewOffsetArray[_loopLastCellIndex] -
                                                    _cellViewOffsetArray[_loopFirstCellIndex - 1]
                                              : 0.0f;
    }

    // The views are rebuilt by hand because set_ScrollPosition does nothing when the position
    // comes out the same. If it does change, the refresh it asks for brings the cells of the new
    // place.
    _ResetVisibleCellViews();
    set_ScrollPosition(keepPosition ? original : (loop ? _loopFirstScrollPosition : 0.0f));
    set_ScrollbarVisibility(scrollbarVisibility);
}

// Appends copies of the first cellCount sizes. Entry 0 was stored without spacing, but its copies
// do follow another cell and so get it: 100, 110, 110 is followed by 110, 110, 110.
void OlvexScroller::_DuplicateCellViewSizes(int numberOfTimes, int cellCount) {
    float layout_spacing = _LayoutSpacing();
    for (int t = 0; t < numberOfTimes; ++t)
        for (int i = 0; i < cellCount; ++i)
            _cellViewSizeArray.Add(_cellViewSizeArray[i] + (i == 0 ? layout_spacing : 0.0f));
}

void OlvexScroller::_CalculateCellViewOffsets() {
    _cellViewOffsetArray.Clear();
    float offset = 0;
    for (int i = 0; i < _cellViewSizeArray.Count; ++i) {
        offset += _cellViewSizeArray[i];
        _cellViewOffsetArray.Add(offset);
    }
}

// --- cell views -----------------------------------------------------------------

OlvexScrollerCellView* OlvexScroller::GetCellView(OlvexScrollerCellView* cellPrefab) {
    if (!cellPrefab) {
        engine::log_error("OlvexScroller: GetCellView was given no cell view template", this);
        return nullptr;
    }
    // The pool is searched by identifier, so templates that share one also share views. Recycling
    // clears just the indices and the active flag, so the data source has to fill a pooled view
    // anew.
    for (int i = 0; i < _recycledCellViews.Count; ++i) {
        OlvexScrollerCellView* pooled = _recycledCellViews[i].get();
        if (pooled && pooled->cellIdentifier == cellPrefab->cellIdentifier) {
            _recycledCellViews.RemoveAt(i);
            return pooled;
        }
    }
    engine::GameObject* copy = engine::instantiate(*cellPrefab->game_object());
    auto* cellView = copy ? copy->get_component<OlvexScrollerCellView>() : nullptr;
    if (!cellView) {
        engine::log_error("OlvexScroller: the cell view template gave no cell view", this);
        if (copy) engine::destroy_immediate(copy);
        return nullptr;
    }
    if (_container) cellView->transform()->set_parent(_container.get(), true);
    cellView->transform()->set_local_position({0, 0, 0});
    cellView->transform()->set_local_rotation(engine::math::kIdentity);
    return cellView;
}

void OlvexScroller::_AddCellView(int cellIndex, ListPositionEnum listPosition) {
    int n = NumberOfCells();
    // An empty list still has the range 0 to 0, so cell 0 is asked for and turned away here. Past
    // this test Delegate() is not null, because without one the count is 0.
    if (n == 0 || !_Ready()) return;
    int dataIndex = cellIndex % n;
    OlvexScrollerCellView* cellView = Delegate()->GetCellView(this, dataIndex, cellIndex);
    if (!cellView) {
        engine::log_error(engine::text::fmt("OlvexScroller: the data source gave no cell view for data index {0}",
                                            dataIndex),
                          this);
        return;
    }
    cellView->cellIndex = cellIndex;
    cellView->dataIndex = dataIndex;
    cellView->active = true;
    engine::Transform* t = cellView->transform();
    t->set_parent(_container.get(), false);
    t->set_local_scale({1, 1, 1});

    auto* layout = cellView->get_component<engine::LayoutElement>();
    if (!layout) layout = cellView->game_object()->add_component<engine::LayoutElement>();
    // The layout group adds the spacing itself, so it is taken out of the stored size: 110 becomes
    // 100.
    float size = _cellViewSizeArray[cellIndex] - (cellIndex > 0 ? _LayoutSpacing() : 0.0f);
    if (_Vertical()) layout->set_min_height(size);
    else layout->set_min_width(size);

    // The padders stay outermost. A cell for the front goes to index 1, right behind the first
    // padder. One for the back stands after the last padder when it arrives, so with five children
    // it moves from index 4 to 3 and the padder to 4.
    if (listPosition == ListPositionEnum::First) {
        _activeCellViews.AddStart(cellView);
        t->set_sibling_index(1);
    } else {
        _activeCellViews.Add(cellView);
        t->set_sibling_index(_container->child_count() - 2);
    }
    if (cellViewVisibilityChanged) cellViewVisibilityChanged(cellView);
}

void OlvexScroller::_RecycleCell(OlvexScrollerCellView* cellView) {
    // This callback still sees the view's indices and its active flag. The later one comes after
    // they are cleared, so its listeners can tell showing from hiding by active.
    if (cellViewWillRecycle) cellViewWillRecycle(cellView);
    _activeCellViews.Remove(engine::Ref<OlvexScrollerCellView>(cellView));
    _recycledCellViews.Add(cellView);
    if (_recycledCellViewContainer) cellView->transform()->set_parent(_recycledCellViewContainer.get(), true);
    cellView->dataIndex = 0;
    cellView->cellIndex = 0;
    cellView->active = false;
    if (cellViewVisibilityChanged) cellViewVisibilityChanged(cellView);
}

void OlvexScroller::_RecycleAllCells() {
    while (_activeCellViews.Count > 0) {
        OlvexScrollerCellView* first = _activeCellViews[0].get();
        if (first) _RecycleCell(first);
        else _activeCellViews.RemoveAt(0);  // destroyed from outside: nothing to pool
    }
    _activeCellViewsStartIndex = 0;
    _activeCellViewsEndIndex = 0;
}

void OlvexScroller::_ResetVisibleCellViews() {
    int startIndex = 0, endIndex = 0;
    _CalculateCurrentActiveCellRange(startIndex, endIndex);

    _remainingCellIndices.Clear();
    int i = 0;
    // A view inside the new range is kept as it is. The index stays put after a removal, because
    // the next entry has moved into its place.
    while (i < _activeCellViews.Count) {
        OlvexScrollerCellView* view = _activeCellViews[i].get();
        if (!view) {
            _activeCellViews.RemoveAt(i);
        } else if (view->cellIndex < startIndex || view->cellIndex > endIndex) {
            _RecycleCell(view);
        } else {
            _remainingCellIndices.Add(view->cellIndex);
            ++i;
        }
    }

    if (_remainingCellIndices.Count == 0) {
        for (i = startIndex; i <= endIndex; ++i) _AddCellView(i, ListPositionEnum::Last);
    } else {
        // The kept views are in ascending order, and new cells go before the first or after the
        // last. If 4 to 6 are kept and 2 to 7 is wanted, the first loop counts down and puts 3,
        // then 2, in front; the second adds 7.
        int first_kept = _remainingCellIndices.First(), last_kept = _remainingCellIndices.Last();
        for (i = endIndex; i >= startIndex; --i)
            if (i < first_kept) _AddCellView(i, ListPositionEnum::First);
        for (i = startIndex; i <= endIndex; ++i)
            if (i > last_kept) _AddCellView(i, ListPositionEnum::Last);
    }

    _activeCellViewsStartIndex = startIndex;
    _activeCellViewsEndIndex = endIndex;
    _SetPadders();
}

void OlvexScroller::_SetPadders() {
    if (NumberOfCells() == 0 || !_firstPadder || !_lastPadder) return;
    int count = _cellViewOffsetArray.Count;
    if (count == 0) return;
    int start = std::clamp(_activeCellViewsStartIndex, 0, count - 1);
    int end = std::clamp(_activeCellViewsEndIndex, 0, count - 1);
    // The first padder ends where the last cell before the range ends. With ends 100, 210 and 320
    // and cell 2 shown first, that is 320 - 110 = 210, and the layout's spacing of 10 then puts
    // the cell at 220.
    float firstSize = _cellViewOffsetArray[start] - _cellViewSizeArray[start];
    float lastSize = _cellViewOffsetArray.Last() - _cellViewOffsetArray[end];
    if (_Vertical()) {
        _firstPadder->set_min_height(firstSize);
        _lastPadder->set_min_height(lastSize);
    } else {
        _firstPadder->set_min_width(firstSize);
        _lastPadder->set_min_width(lastSize);
    }
    engine::GameObject* first = _firstPadder->game_object();
    engine::GameObject* last = _lastPadder->game_object();
    if (first->active_self() != (firstSize > 0)) first->set_active(firstSize > 0);
    if (last->active_self() != (lastSize > 0)) last->set_active(lastSize > 0);
}

void OlvexScroller::RefreshActiveCellViews() {
    for (int i = 0; i < _activeCellViews.Count; ++i)
        if (OlvexScrollerCellView* view = _activeCellViews[i].get()) view->RefreshCellView();
}

void OlvexScroller::RefreshActive() { _RefreshActive(); }

void OlvexScroller::_RefreshActive() {
    _refreshActive = false;
    if (!_Ready()) return;
    if (loop) {
        // One copy on or back: the same cells stand in the same places, and a
        // fling carries on.
        if (_scrollPosition < _loopFirstJumpTrigger) {
            Vector2 velocity = _scrollRect->velocity();
            set_ScrollPosition(_scrollPosition + _loopLength);
            _scrollRect->set_velocity(velocity);
        } else if (_scrollPosition > _loopLastJumpTrigger) {
            Vector2 velocity = _scrollRect->velocity();
            set_ScrollPosition(_scrollPosition - _loopLength);
            _scrollRect->set_velocity(velocity);
        }
    }
    int startIndex = 0, endIndex = 0;
    _CalculateCurrentActiveCellRange(startIndex, endIndex);
    if (startIndex == _activeCellViewsStartIndex && endIndex == _activeCellViewsEndIndex) return;
    _ResetVisibleCellViews();
}

void OlvexScroller::_ScrollRect_OnValueChanged(Vector2 val) {
    float scroll_size = std::max(0.0f, _ScrollSize());
    float position = _Vertical() ? scroll_size * (1.0f - val.y) : scroll_size * val.x;
    // The way through the normalized position rounds: a position set here stays exact.
    if (std::fabs(position - _scrollPosition) > 0.01f) _scrollPosition = position;
    _refreshActive = true;
    // Listeners are told before the refresh, so the active views they find can still be those of
    // the former range.
    if (scrollerScrolled) scrollerScrolled(this, val, _scrollPosition);
    _RefreshActive();
}

// The visible range is not reset, so a refresh with the same range adds no views; ReloadData fills
// the list again.
void OlvexScroller::ClearActive() {
    for (int i = 0; i < _activeCellViews.Count; ++i)
        if (OlvexScrollerCellView* view = _activeCellViews[i].get()) engine::destroy_immediate(view->game_object());
    _activeCellViews.Clear();
}

void OlvexScroller::ClearRecycled() {
    for (int i = 0; i < _recycledCellViews.Count; ++i)
        if (OlvexScrollerCellView* view = _recycledCellViews[i].get()) engine::destroy_immediate(view->game_object());
    _recycledCellViews.Clear();
}

void OlvexScroller::ClearAll() {
    ClearActive();
    ClearRecycled();
}

// --- jumps, tweens and snapping -------------------------------------------------

void OlvexScroller::JumpToDataIndex(int dataIndex, float scrollerOffset, float cellOffset, bool useSpacing,
                                    TweenType tweenType, float tweenTime, std::function<void()> jumpComplete) {
    _FinishTween();
    int n = NumberOfCells();
    float cellOffsetPosition = 0;
    // cellOffset is a share of the item's size and scrollerOffset a share of the view. To centre
    // item 5 of cells 100 long in a view of 300, both are 0.5: the offset is 50 - 150 = -100 and
    // the position 500 - 100 = 400, which puts the middle of both at 550.
    if (cellOffset != 0) {
        IOlvexScrollerDelegate* source = Delegate();
        float cellSize = source ? source->GetCellViewSize(this, dataIndex) : 0.0f;
        if (useSpacing) {
            cellSize += spacing;
            if (dataIndex > 0 && dataIndex < n - 1) cellSize += spacing;
        }
        cellOffsetPosition = cellSize * cellOffset;
    }
    float offset = cellOffsetPosition - scrollerOffset * ScrollRectSize();

    float newScrollPosition;
    if (loop && n > 0) {
        // The copy of the item nearest to where the list stands; the later one on a tie.
        newScrollPosition = 0;
        float best = std::numeric_limits<float>::infinity();
        // With 10 items in three copies and cells 100 long, item 5 starts at 500, 1500 and 2500;
        // from 1200 the jump goes to 1500.
        for (int cell = dataIndex; cell < _cellViewSizeArray.Count; cell += n) {
            float candidate = GetScrollPositionForCellViewIndex(cell, CellViewPositionEnum::Before) + offset;
            float distance = std::fabs(_scrollPosition - candidate);
            if (distance <= best) {
                best = distance;
                newScrollPosition = candidate;
            }
        }
    } else {
        newScrollPosition = GetScrollPositionForDataIndex(dataIndex, CellViewPositionEnum::Before) + offset;
    }

    float last = std::max(0.0f, GetScrollPositionForCellViewIndex(_cellViewSizeArray.Count - 1,
                                                                   CellViewPositionEnum::Before));
    newScrollPosition = std::clamp(newScrollPosition, 0.0f, last);
    if (useSpacing) newScrollPosition = std::clamp(newScrollPosition - spacing, 0.0f, last);

    float start = _scrollPosition;
    // Stored ahead of both ways on, because _EndTween takes the completion from the member.
    _tweenComplete = std::move(jumpComplete);
    if (tweenType == TweenType::immediate || tweenTime == 0 || !game_object()->active_in_hierarchy()) {
        set_ScrollPosition(newScrollPosition);
        _EndTween();
        return;
    }
    _tweenRunning = true;
    _tweenRoutine = start_routine(_TweenPosition(tweenType, tweenTime, start, newScrollPosition));
}

// Goes there at once, with no tween callbacks of its own. With Before, the spacing step brings the
// gap in front of the item into view; with After, it skips the gap behind it.
void OlvexScroller::JumpToDataIndex(int dataIndex, CellViewPositionEnum position, bool useSpacing) {
    _FinishTween();
    set_ScrollPosition(GetScrollPositionForDataIndex(dataIndex, position));
    if (useSpacing) {
        if (position == CellViewPositionEnum::Before) set_ScrollPosition(_scrollPosition - spacing);
        else set_ScrollPosition(_scrollPosition + spacing);
    }
}

engine::Routine OlvexScroller::_TweenPosition(TweenType tweenType, float time, float start, float end) {
    if (_scrollRect) _scrollRect->set_velocity({0, 0});
    set_IsTweening(true);
    if (scrollerTweeningChanged) scrollerTweeningChanged(this, true);
    _tweenTimeLeft = 0;
    // _tweenTimeLeft counts up from 0 to time. It adds unscaled time, so a tween runs on while
    // game time stands still.
    while (_tweenTimeLeft < time) {
        float position = Ease(tweenType, start, end, _tweenTimeLeft / time);
        // The ease keeps its own straight course, and just the position set is moved by a copy.
        // From 1900 to 2100 with a limit of 2000 and a loop length of 1000, the eased 2050 is set
        // as 1050.
        if (loop) {
            if (end > start && position > _loopLastJumpTrigger) position -= _loopLength;
            else if (start > end && position < _loopFirstJumpTrigger) position += _loopLength;
        }
        set_ScrollPosition(position);
        _tweenTimeLeft += engine::Time::unscaled_delta_time();
        co_await engine::NextFrame{};
    }
    // The loop stops once the time is used up, without having set the end, so it is set here. The
    // flag is then cleared before _EndTween, which takes a raised flag for a new tween.
    set_ScrollPosition(end);
    _tweenRunning = false;
    _EndTween();
}

void OlvexScroller::_EndTween() {
    // The completion is moved out of the member before it runs, because it may jump again and
    // store its own there. The tweening state and its callback change after it has run.
    std::function<void()> complete = std::move(_tweenComplete);
    _tweenComplete = {};
    if (complete) complete();
    if (_tweenRunning) return;  // the completion started the next tween
    set_IsTweening(false);
    if (scrollerTweeningChanged) scrollerTweeningChanged(this, false);
}

// Stops a running tween where it stands, without moving to its end, and still runs its completion,
// on which a snap relies to give inertia back. The flag is cleared first, so a jump made by the
// completion finds no tween to finish.
void OlvexScroller::_FinishTween() {
    if (!_tweenRunning) return;
    _tweenRunning = false;
    stop_routine(_tweenRoutine);
    _tweenRoutine = {};
    _EndTween();
}

void OlvexScroller::Snap() {
    if (NumberOfCells() == 0 || !_Ready()) return;
    // An interrupted snap restores the inertia in its completion, so it has to be finished before
    // the setting is saved below; otherwise the false it had set would be saved.
    _FinishTween();
    _snapJumping = true;
    set_LinearVelocity(0);
    _snapInertia = _scrollRect->inertia();
    _scrollRect->set_inertia(false);
    // The snapped cell is the one under a watch point in the view: at position 420 with a view of
    // 300 and an offset of 0.5 that is 570, in cell 5 when cells are 100 long.
    float snapPosition = _scrollPosition + ScrollRectSize() * engine::math::clamp01(snapWatchOffset);
    _snapCellViewIndex = GetCellViewIndexAtPosition(snapPosition);
    _snapDataIndex = _snapCellViewIndex % NumberOfCells();
    JumpToDataIndex(_snapDataIndex, snapJumpToOffset, snapCellCenterOffset, snapUseCellSpacing, snapTweenType,
                    snapTweenTime, [this] { _SnapJumpComplete(); });
}

void OlvexScroller::_SnapJumpComplete() {
    _snapJumping = false;
    if (_scrollRect) _scrollRect->set_inertia(_snapInertia);
    if (scrollerSnapped) scrollerSnapped(this, _snapCellViewIndex, _snapDataIndex);
    OnDragEndIndex(centerDestNumber());
}

void OlvexScroller::OnEndDrag(engine::PointerEventData&) {
    if (snapping && !_snapJumping) _StartSnapWait();
}

void OlvexScroller::_StartSnapWait() {
    // The former wait is stopped, so quick drags one after another lead to one snap.
    stop_routine(_snapWaitRoutine);
    _snapWaitRoutine = start_routine(_SnapWait());
}

engine::Routine OlvexScroller::_SnapWait() {
    while (std::fabs(LinearVelocity()) > snapVelocityThreshold) co_await engine::WaitForEndOfFrame{};
    Snap();
}

void OlvexScroller::OnDragEndIndex(int _number) {
    if (DragEndEvent.listener_count() > 0) DragEndEvent.invoke(_number);
}

int OlvexScroller::centerDestNumber() const {
    // The result wraps at the number of items divided by dataNumberMuti: 12 and 3 give 4, so
    // centerNumber 1 and cell 6 become 7 % 4 = 3. If the division gives 0, the sum is returned
    // unwrapped.
    int divisor = dataNumberMuti == 0 ? 0 : NumberOfCells() / dataNumberMuti;
    if (divisor == 0) return centerNumber + _snapCellViewIndex;
    return (centerNumber + _snapCellViewIndex) % divisor;
}

void OlvexScroller::StartPositionLater() { invoke("StartPosition", 1.0f); }

void OlvexScroller::StartPosition() {
    // Runs the scroll handler by hand, so position and views are worked out without moving the
    // scroll rect; for a vertical list y = 1 is position 0.
    _ScrollRect_OnValueChanged({1, 1});
    if (snapping && !_snapJumping) _StartSnapWait();
    _RefreshActive();
}

// --- eases ------------------------------------------------------------------------

namespace {

constexpr float kPi = 3.14159265358979f;

// Four parabolas joined together. Since 7.5625 is 2.75 squared, the first reaches the end at t = 1
// / 2.75; the others dip to 3/4, 15/16 and 63/64 of the way and return to the end, the last at t =
// 1.
float ease_out_bounce(float start, float end, float t) {
    float c = end - start;
    if (t < 1.0f / 2.75f) return c * (7.5625f * t * t) + start;
    if (t < 2.0f / 2.75f) {
        t -= 1.5f / 2.75f;
        return c * (7.5625f * t * t + 0.75f) + start;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return c * (7.5625f * t * t + 0.9375f) + start;
    }
    t -= 2.625f / 2.75f;
    return c * (7.5625f * t * t + 0.984375f) + start;
}

float ease_in_bounce(float start, float end, float t) {
    float c = end - start;
    return c - ease_out_bounce(0, c, 1.0f - t) + start;
}

} // namespace

// Gives the value between s and e for t from 0 to 1, c being the whole change. The InOut cases
// draw two halves, an ease in up to the middle and an ease out after it. Some curves leave the
// range between s and e on the way; set_ScrollPosition clamps the result to the list.
float OlvexScroller::Ease(TweenType type, float s, float e, float t) {
    const float c = e - s;
    switch (type) {
    case TweenType::immediate: return e;
    case TweenType::linear: return s + c * t;
    case TweenType::spring: {
        float u = engine::math::clamp01(t);
        // The last factor carries the curve past the end and the power term dies out: at u = 0.5 v
        // is about 1.05, at u = 1 it is 1.
        float v = (std::sin(u * kPi * (0.2f + 2.5f * u * u * u)) * std::pow(1.0f - u, 2.2f) + u) *
                  (1.0f + 1.2f * (1.0f - u));
        return s + c * v;
    }
    case TweenType::easeInQuad: return c * t * t + s;
    case TweenType::easeOutQuad: return -c * t * (t - 2) + s;
    case TweenType::easeInOutQuad:
        t *= 2;
        if (t < 1) return c / 2 * t * t + s;
        t -= 1;
        return -c / 2 * (t * (t - 2) - 1) + s;
    case TweenType::easeInCubic: return c * t * t * t + s;
    case TweenType::easeOutCubic:
        t -= 1;
        return c * (t * t * t + 1) + s;
    case TweenType::easeInOutCubic:
        t *= 2;
        if (t < 1) return c / 2 * t * t * t + s;
        t -= 2;
        return c / 2 * (t * t * t + 2) + s;
    case TweenType::easeInQuart: return c * t * t * t * t + s;
    case TweenType::easeOutQuart:
        t -= 1;
        // An even power of the negative t is positive, so -c turns it round; the cubic and quintic
        // keep the sign and add it.
        return -c * (t * t * t * t - 1) + s;
    case TweenType::easeInOutQuart:
        t *= 2;
        if (t < 1) return c / 2 * t * t * t * t + s;
        t -= 2;
        return -c / 2 * (t * t * t * t - 2) + s;
    case TweenType::easeInQuint: return c * t * t * t * t * t + s;
    case TweenType::easeOutQuint:
        t -= 1;
        return c * (t * t * t * t * t + 1) + s;
    case TweenType::easeInOutQuint:
        t *= 2;
        if (t < 1) return c / 2 * t * t * t * t * t + s;
        t -= 2;
        return c / 2 * (t * t * t * t * t + 2) + s;
    case TweenType::easeInSine: return -c * std::cos(t * (kPi / 2)) + c + s;
    case TweenType::easeOutSine: return c * std::sin(t * (kPi / 2)) + s;
    case TweenType::easeInOutSine: return -c / 2 * (std::cos(kPi * t) - 1) + s;
    case TweenType::easeInExpo: return c * std::pow(2.0f, 10 * (t - 1)) + s;
    case TweenType::easeOutExpo: return c * (-std::pow(2.0f, -10 * t) + 1) + s;
    case TweenType::easeInOutExpo:
        t *= 2;
        if (t < 1) return c / 2 * std::pow(2.0f, 10 * (t - 1)) + s;
        t -= 1;
        return c / 2 * (-std::pow(2.0f, -10 * t) + 2) + s;
    case TweenType::easeInCirc: return -c * (std::sqrt(1 - t * t) - 1) + s;
    case TweenType::easeOutCirc:
        t -= 1;
        return c * std::sqrt(1 - t * t) + s;
    case TweenType::easeInOutCirc:
        t *= 2;
        if (t < 1) return -c / 2 * (std::sqrt(1 - t * t) - 1) + s;
        t -= 2;
        return c / 2 * (std::sqrt(1 - t * t) + 1) + s;
    case TweenType::easeInBounce: return ease_in_bounce(s, e, t);
    case TweenType::easeOutBounce: return ease_out_bounce(s, e, t);
    case TweenType::easeInOutBounce:
        // Both halves run at double speed over half the change and meet at s + c / 2.
        if (t < 0.5f) return ease_in_bounce(0, c, t * 2) * 0.5f + s;
        return ease_out_bounce(0, c, t * 2 - 1) * 0.5f + c * 0.5f + s;
    case TweenType::easeInBack: {
        const float o = 1.70158f;
        // For small t the bracket is negative, so the curve first backs away from the end: at t =
        // 0.5 it stands at about s - 0.088c.
        return c * t * t * ((o + 1) * t - o) + s;
    }
    case TweenType::easeOutBack: {
        const float o = 1.70158f;
        t -= 1;
        return c * (t * t * ((o + 1) * t + o) + 1) + s;
    }
    case TweenType::easeInOutBack: {
        const float o = 1.70158f * 1.525f;
        t *= 2;
        if (t < 1) return c / 2 * (t * t * ((o + 1) * t - o)) + s;
        t -= 2;
        return c / 2 * (t * t * ((o + 1) * t + o) + 2) + s;
    }
    case TweenType::easeInElastic: {
        // A sine whose swing grows by powers of two. The shift of a quarter period makes the sine
        // -1 where the swing is largest, so the curve meets e at t = 1. At the other end 1/1024 of
        // the swing is left, so t = 0 returns s directly.
        const float p = 0.3f, a = c, shift = p / 4;
        if (t == 0) return s;
        if (t == 1) return e;
        t -= 1;
        return -(a * std::pow(2.0f, 10 * t) * std::sin((t - shift) * (2 * kPi) / p)) + s;
    }
    case TweenType::easeOutElastic: {
        const float p = 0.3f, a = c, shift = p / 4;
        if (t == 0) return s;
        if (t == 1) return e;
        return a * std::pow(2.0f, -10 * t) * std::sin((t - shift) * (2 * kPi) / p) + c + s;
    }
    case TweenType::easeInOutElastic: {
        const float p = 0.3f, a = c, shift = p / 4;
        if (t == 0) return s;
        t *= 2;
        if (t == 2) return e;
        t -= 1;
        // t now runs from -1 to 1 with the largest swing in the middle, where both halves give s +
        // c / 2.
        if (t < 0) return -0.5f * (a * std::pow(2.0f, 10 * t) * std::sin((t - shift) * (2 * kPi) / p)) + s;
        return a * std::pow(2.0f, -10 * t) * std::sin((t - shift) * (2 * kPi) / p) * 0.5f + c + s;
    }
    }
    return e;
}

} // namespace OlvexUI::OlvexScroller
