/*
 * Hides the scrollbar's own handle image and shows a copy that this component places itself, along
 * with a transparent, widened copy over the bar. start builds both copies; afterwards update works
 * in one of two directions. While drag is false the scrollbar's value positions the copy, and
 * while it is true the copy's position, moved by the pointer events, sets the value. The
 * scrollbar, handle and bar rectangle must be set, for example by Reset, before start, since the
 * first update without a handle copy disables the component.
 */
#include "ui/scroll/ScrollbarAdjust.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"

using Direction = engine::Scrollbar::Direction;

ENGINE_CLASS(ScrollbarAdjust, engine::Behaviour, "ScrollbarAdjust") {
    c.field("expandScrollBarAreaValue", &ScrollbarAdjust::expandScrollBarAreaValue);
    c.field("drag", &ScrollbarAdjust::drag);
    c.method("Reset", &ScrollbarAdjust::Reset);
}

void ScrollbarAdjust::Reset() {
    scrollbar = get_component<engine::Scrollbar>();
    // Without a scrollbar on this object, handle and scrollBarRect keep their earlier values.
    if (engine::Scrollbar* bar = scrollbar.get()) {
        handle = bar->handle_rect();
        scrollBarRect = bar->get_component<engine::RectTransform>();
    }
}

// A missing scrollbar counts as horizontal.
bool ScrollbarAdjust::vertical() const {
    const engine::Scrollbar* bar = scrollbar.get();
    return bar && (bar->direction() == Direction::BottomToTop || bar->direction() == Direction::TopToBottom);
}

void ScrollbarAdjust::start() { CloneHandle(); }

void ScrollbarAdjust::CloneHandle() {
    engine::RectTransform* h = handle.get();
    if (!h) return;
    // Only the image is turned off; the handle object stays as the template for the copies, and
    // copy_handle turns the image on again in each of them.
    if (auto* image = h->get_component<engine::Image>()) image->set_enabled(false);
    SetExpandArea();
    SetAnchor();
}

// Expects handle to be set, which both callers check first. The copy becomes a sibling of the
// handle.
engine::RectTransform* ScrollbarAdjust::copy_handle() {
    engine::RectTransform* h = handle.get();
    engine::GameObject* copy = engine::instantiate(*h->game_object(), h->transform()->parent(), false);
    if (auto* image = copy->get_component<engine::Image>()) image->set_enabled(true);
    return copy->get_component<engine::RectTransform>();
}

void ScrollbarAdjust::SetExpandArea() {
    engine::RectTransform* bar = scrollBarRect.get();
    if (!handle || !bar) return;
    // The copy is made once; later calls only lay it out again. update does not call this method,
    // so the area keeps the bar size measured here.
    if (!expandArea) {
        engine::RectTransform* area = copy_handle();
        if (auto* image = area->get_component<engine::Image>()) image->set_color({1, 1, 1, 0});
        area->game_object()->set_name("ExpandScrollArea");
        expandArea = area;
    }
    engine::RectTransform* area = expandArea.get();
    area->set_anchors({0.5f, 0.5f}, {0.5f, 0.5f});
    area->set_pivot({0.5f, 0.5f});
    area->set_anchored_position({0, 0});
    area->set_local_euler_angles({0, 0, 0});
    area->set_local_scale({1, 1, 1});
    engine::Vector2 size = bar->rect().size();
    // Only the thickness grows: a vertical bar of 20 by 300 with a factor of 3 gets an area of 60
    // by 300.
    area->set_size_delta(vertical() ? engine::Vector2(size.x * expandScrollBarAreaValue, size.y)
                                    : engine::Vector2(size.x, size.y * expandScrollBarAreaValue));
}

void ScrollbarAdjust::SetAnchor() {
    engine::RectTransform* bar = scrollBarRect.get();
    engine::Scrollbar* sb = scrollbar.get();
    if (!handle || !bar || !sb) return;
    if (!targetCloneHandle) {
        engine::RectTransform* copy = copy_handle();
        // The scrollbar's target graphic moves to the visible copy because the original image is
        // disabled.
        if (auto* image = copy->get_component<engine::Image>()) sb->set_target_graphic(image);
        targetCloneHandle = copy;
    }
    engine::RectTransform* copy = targetCloneHandle.get();
    // Centred anchors and pivot make anchored position 0 the middle, which the offset calculations
    // below rely on.
    copy->set_anchors({0.5f, 0.5f}, {0.5f, 0.5f});
    copy->set_pivot({0.5f, 0.5f});
    copy->set_local_euler_angles({0, 0, 0});
    copy->set_local_scale({1, 1, 1});
    engine::Vector2 size = bar->rect().size();
    // The copy's length is the scrollbar's size fraction of the bar: 0.2 of 300 gives 60.
    copy->set_size_delta(vertical() ? engine::Vector2(size.x, size.y * sb->size())
                                    : engine::Vector2(size.x * sb->size(), size.y));
}

// More than a test: a missing reference disables the component, so updates stop until something
// enables it again.
bool ScrollbarAdjust::ready() {
    if (targetCloneHandle && scrollbar && scrollBarRect) return true;
    set_enabled(false);
    return false;
}

void ScrollbarAdjust::update() {
    if (drag)
        AdjustScrollValue();
    else
        AdjustRect();
}

float ScrollbarAdjust::OffsetPercent() const {
    const engine::Scrollbar* sb = scrollbar.get();
    return sb ? (sb->value() - 0.5f) * (1 - sb->size()) : 0.0f;
}

// The inverse of OffsetPercent: 120 / 300 / 0.8 + 0.5 = 1. A bar of no length or a handle filling
// the whole bar would divide by zero, so both give the middle value. The result is not clamped
// here; ClampHandle limits the offset during a drag.
float ScrollbarAdjust::OffsetValue(float offset, float length) const {
    const engine::Scrollbar* sb = scrollbar.get();
    float free = sb ? 1 - sb->size() : 1.0f;
    if (length == 0 || free == 0) return 0.5f;
    return offset / length / free + 0.5f;
}

float ScrollbarAdjust::MaxOffsetValue() const {
    const engine::Scrollbar* sb = scrollbar.get();
    return sb ? (1 - sb->size()) * 0.5f : 0.5f;
}

void ScrollbarAdjust::AdjustRect() {
    if (!ready()) return;
    // Repeated on every update because the scrollbar's size, and with it the copy's length, can
    // change.
    SetAnchor();
    engine::RectTransform* copy = targetCloneHandle.get();
    engine::Vector2 size = scrollBarRect->rect().size();
    // Starting from the current position keeps the coordinate across the bar unchanged, as the
    // switch writes only the one along it.
    targetAnchorPosition = copy->anchored_position();
    float percent = OffsetPercent();
    switch (scrollbar->direction()) {
    case Direction::BottomToTop: targetAnchorPosition.y = percent * size.y; break;
    // The reversed directions flip the sign: value 0 at size 0.2 gives -0.4, which puts the copy
    // at +120, the top of a 300 high bar.
    case Direction::TopToBottom: targetAnchorPosition.y = -percent * size.y; break;
    case Direction::LeftToRight: targetAnchorPosition.x = percent * size.x; break;
    case Direction::RightToLeft: targetAnchorPosition.x = -percent * size.x; break;
    }
    copy->set_anchored_position(targetAnchorPosition);
}

void ScrollbarAdjust::AdjustScrollValue() {
    if (!ready()) return;
    SetAnchor();
    targetAnchorPosition = targetCloneHandle->anchored_position();
    engine::Vector2 size = scrollBarRect->rect().size();
    float value = 0.5f;
    switch (scrollbar->direction()) {
    case Direction::BottomToTop: value = OffsetValue(targetAnchorPosition.y, size.y); break;
    // The same sign flip as in AdjustRect, so that placing the copy and reading it back agree.
    case Direction::TopToBottom: value = OffsetValue(-targetAnchorPosition.y, size.y); break;
    case Direction::LeftToRight: value = OffsetValue(targetAnchorPosition.x, size.x); break;
    case Direction::RightToLeft: value = OffsetValue(-targetAnchorPosition.x, size.x); break;
    }
    scrollbar->set_value(value);
}

void ScrollbarAdjust::ClampHandle() {
    engine::RectTransform* copy = targetCloneHandle.get();
    engine::RectTransform* bar = scrollBarRect.get();
    if (!copy || !bar) return;
    engine::Vector2 p = copy->anchored_position();
    engine::Vector2 size = bar->rect().size();
    // At size 0.2 on a bar of 300 the copy may move 120 either way. The coordinate across the bar
    // is set to 0, so a pointer straying sideways does not pull the handle off it. std::clamp
    // needs ordered bounds, which holds while the scrollbar's size is at most 1.
    float limit = MaxOffsetValue();
    if (vertical())
        p = {0, std::clamp(p.y, -size.y * limit, size.y * limit)};
    else
        p = {std::clamp(p.x, -size.x * limit, size.x * limit), 0};
    copy->set_anchored_position(p);
}

void ScrollbarAdjust::follow(const engine::PointerEventData& data) {
    if (engine::RectTransform* copy = targetCloneHandle.get()) {
        // The copy's centre goes straight to the pointer, without keeping the distance from where
        // it was grabbed.
        copy->set_position({data.position.x, data.position.y, 0});
        ClampHandle();
    }
}

void ScrollbarAdjust::on_pointer_down(engine::PointerEventData& data) {
    // The scrollbar's value is not written here but in the next update, which reads the copy's
    // clamped position.
    drag = true;
    follow(data);
}

void ScrollbarAdjust::on_pointer_up(engine::PointerEventData& data) {
    // From the next update on, the scrollbar's value places the copy again, replacing the position
    // set by the follow below.
    drag = false;
    follow(data);
}

void ScrollbarAdjust::on_drag(engine::PointerEventData& data) { follow(data); }
void ScrollbarAdjust::on_end_drag(engine::PointerEventData& data) { follow(data); }
