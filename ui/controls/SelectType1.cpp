/*
 * Turns drag events into a strip position and a current page, then eases the strip onto that page.
 * Pointer down records the starting page, each drag step moves the strip and derives the page from
 * its offset, and the end of the drag may turn one more page. While draging is set, update leaves
 * the strip to the drag. Offsets are measured from the anchored position stored in awake, so the
 * strip must stand on page 0 at that moment.
 */
#include "ui/controls/SelectType1.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/os/Screen.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "frame/data/Main.h"
#include "frame/data/UserDataData.h"

ENGINE_CLASS(SelectType1, PageSelect, "SelectType1") {
    c.field("draging", &SelectType1::draging);
    c.field("moveScale", &SelectType1::moveScale);
    c.field("moveSpeed", &SelectType1::moveSpeed);
    c.field("movePageByDragSpeed", &SelectType1::movePageByDragSpeed);
    c.field("moveX", &SelectType1::moveX);
    c.field("moveY", &SelectType1::moveY);
    c.field("fixLimit", &SelectType1::fixLimit);
    c.field("pageDistance", &SelectType1::pageDistance);
    c.field("oldPage", &SelectType1::oldPage);
    c.field("screenScale", &SelectType1::screenScale);
}

void SelectType1::awake() {
    int width = engine::Engine::current().screen().width();
    // Scales screen pixels to a width of 800: on a screen 1600 wide the factor is 0.5, so a 10
    // pixel drag at moveScale 3 moves the strip 15 units.
    screenScale = width > 0 ? 800.0f / static_cast<float>(width) : 1.0f;
    if (engine::RectTransform* strip = rectTransfrom.get()) oldAnchoredPosition = strip->anchored_position();
    else engine::log_error("SelectType1: no strip to move is set", this);
    auto user = Main::Sington()->GetUserData();
    // Levels count from 1: levels 1 to 10 give page 0, and level 37 gives 36 / 10 = page 3.
    if (user) nowPage = (user->nowlevel() - 1) / 10;
    else engine::log_warning("SelectType1: there is no user row; the pager opens on its first page", this);
}

// The inner max keeps the upper bound at 0 when there are no pages, as clamp needs a bound no
// lower than 0.
void SelectType1::ClampPage() { nowPage = std::clamp(nowPage, 0, std::max(0, maxPage - 1)); }

void SelectType1::PageStep(int step) { nowPage += step; }

void SelectType1::OnPointerDown(engine::PointerEventData&) { oldPage = nowPage; }

void SelectType1::OnPointerUp(engine::PointerEventData&) {}

void SelectType1::OnDrag(engine::PointerEventData& eventData) {
    engine::RectTransform* strip = rectTransfrom.get();
    if (!strip) return;
    engine::Vector2 position = strip->anchored_position();
    engine::Vector2 rel = position - oldAnchoredPosition;
    // The page comes from the position before this step's move. An offset of -1500 with pages 1280
    // apart is -1.17, which rounds to -1 and gives page 1.
    if (moveX) nowPage = -engine::math::round_to_int(rel.x / pageDistance);
    if (moveY) nowPage = -engine::math::round_to_int(rel.y / pageDistance);
    ClampPage();

    engine::Vector2 move = eventData.delta * moveScale * screenScale;
    if (moveX) position.x += move.x;
    if (moveY) position.y += move.y;
    if (fixLimit) {
        // The strip may lie between its start and the last page: with 5 pages of 1280 the offset
        // stays within -5120 and 0.
        float last = -pageDistance * static_cast<float>(std::max(0, maxPage - 1));
        for (int axis = 0; axis < 2; ++axis) {
            if ((axis == 0 && !moveX) || (axis == 1 && !moveY)) continue;
            float offset = position[axis] - oldAnchoredPosition[axis];
            if (offset < last) position[axis] = oldAnchoredPosition[axis] + last;
            else if (offset > 0) position[axis] = oldAnchoredPosition[axis];
        }
    }
    strip->set_anchored_position(position);
    draging = eventData.dragging;
    // Kept unscaled, so OnEndDrag compares the flick threshold with raw pointer movement.
    vec = eventData.delta;
}

void SelectType1::OnEndDrag(engine::PointerEventData&) {
    draging = false;
    // A drag that already changed the page must not turn another. Moving right or up goes back a
    // page, as the strip itself moves that way; the clamp below catches a flick past either end.
    if (nowPage == oldPage) {
        if (moveX) {
            if (vec.x > movePageByDragSpeed) nowPage -= 1;
            else if (vec.x < -movePageByDragSpeed) nowPage += 1;
        }
        if (moveY) {
            if (vec.y > movePageByDragSpeed) nowPage -= 1;
            else if (vec.y < -movePageByDragSpeed) nowPage += 1;
        }
    }
    ClampPage();
}

void SelectType1::update() {
    engine::RectTransform* strip = rectTransfrom.get();
    if (draging || !strip) return;
    // Each frame covers a share of the distance left, so the glide slows as it arrives: 5 per
    // second at 0.02 s is a tenth. The cap at 1 stops a long frame from overshooting.
    float t = std::min(1.0f, moveSpeed * engine::Time::delta_time());
    float distance = pageDistance * static_cast<float>(nowPage);
    if (moveX)
        strip->set_anchored_position(engine::math::lerp(
            strip->anchored_position(), {oldAnchoredPosition.x - distance, oldAnchoredPosition.y}, t));
    if (moveY)
        strip->set_anchored_position(engine::math::lerp(
            strip->anchored_position(), {oldAnchoredPosition.x, oldAnchoredPosition.y - distance}, t));
}
