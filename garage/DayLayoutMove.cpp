/*
 * Works out where the row has to stand for today's cell and moves it there. FreshPosition, started
 * by a delayed call, fixes the target and arms the timer, and update carries the row towards it
 * frame by frame. Both take the distance from CellX, which reads the cell's position as it is at
 * that moment.
 */
#include "garage/DayLayoutMove.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/prefs/Prefs.h"
#include "engine/time/TimeState.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "garage/DailyBonusControl.h"
#include "garage/OneDayItem.h"

ENGINE_CLASS(DayLayoutMove, engine::Behaviour, "DayLayoutMove") {
    c.field("offset_XX", &DayLayoutMove::offset_XX);
    c.field("showNumber", &DayLayoutMove::showNumber);
    c.field("AlwaysUpdatePosition", &DayLayoutMove::AlwaysUpdatePosition);
    c.method("FreshPosition", &DayLayoutMove::FreshPosition);
}

void DayLayoutMove::start() {
    if (!dailyBonusControl) dailyBonusControl = get_component<DailyBonusControl>();
    if (!horizontalLayoutGroup) horizontalLayoutGroup = get_component_in_children<engine::HorizontalLayoutGroup>();
    invoke("FreshPosition", 0.2f);
    // The resting place is kept because the every-frame path measures from it; measuring from the
    // current position would shift the row further each frame.
    if (LayoutRoot) LayoutRootX = LayoutRoot->anchored_position().x;
}

int DayLayoutMove::TodayIndex() const {
    // With showNumber 5 the floor is 5 / 2 = 2, so stored days 0 to 2 give 2 and day 4 gives 4.
    return std::max({engine::prefs().get_int("DayNumber", 0), 0, showNumber / 2});
}

float DayLayoutMove::CellX() const {
    if (!dailyBonusControl) return 0;
    const auto& cells = dailyBonusControl->dayList;
    if (cells.empty()) return 0;
    // The index can pass the last cell, through the stored day or the floor in TodayIndex, so it
    // is cut to the list.
    const int i = std::min(TodayIndex(), static_cast<int>(cells.size()) - 1);
    const OneDayItem* cell = cells[static_cast<std::size_t>(i)].get();
    auto* rect = cell ? dynamic_cast<engine::RectTransform*>(cell->transform()) : nullptr;
    const float x = rect ? rect->anchored_position().x : 0;
    const float pad = horizontalLayoutGroup ? static_cast<float>(horizontalLayoutGroup->padding().left) : 0;
    return x - pad;
}

void DayLayoutMove::FreshPosition() {
    if (!LayoutRoot || !dailyBonusControl) return;
    if (showNumber < static_cast<int>(dailyBonusControl->dayList.size())) {
        targetX_ = offset_XX + (LayoutRoot->anchored_position().x - CellX());
        timer_ = 0;
        moving_ = true;
    } else if (auto* view = get_component_in_children<engine::ScrollRect>()) {
        view->set_enabled(false);
    }
}

void DayLayoutMove::update() {
    if (!LayoutRoot) return;
    engine::Vector2 at = LayoutRoot->anchored_position();
    if (moving_) {
        timer_ += engine::Time::delta_time();
        if (timer_ >= 1.0f) {
            at.x = targetX_;
            moving_ = false;
        } else {
            // The timer is the share of the remaining gap covered in this frame, so the branch
            // above has to set the exact target at the end.
            at.x += (targetX_ - at.x) * timer_;
        }
        LayoutRoot->set_anchored_position(at);
    }
    if (AlwaysUpdatePosition) {
        at.x = offset_XX + (LayoutRootX - CellX());
        LayoutRoot->set_anchored_position(at);
    }
}
